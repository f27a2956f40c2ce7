#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace platform {

// The advertising network, in the shape a mobile advertising SDK has, cut down to what the ad
// controllers use. Every notice arrives on the game thread. An ad object stops sending notices
// once it is destroyed.

struct AdRequest {};  // a plain request: no targeting

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  Event<> failed_to_load;  // the load ended with no ad to show
  Event<> closed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  Event<> loaded;
  Event<> failed_to_load;  // the load ended with no ad to show
  Event<> earned_reward;
  Event<> closed;
};

// A banner's size: the network's adaptive size, or width by height.
struct AdSize {
  bool adaptive = true;
  int width = 0;
  int height = 0;
};
enum class AdPosition { top, bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // `done` hears the state of each mediation adapter once the network is ready.
  virtual void initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
  virtual std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit) = 0;
  virtual std::unique_ptr<RewardedAd> create_rewarded(const std::string& unit) = 0;
  virtual std::unique_ptr<BannerView> create_banner(const std::string& unit, AdSize size, AdPosition pos) = 0;
};

// For tests: nothing happens by itself; the test drives every notice by hand through the ads
// it finds here (the newest of each kind last).
class FakeAdNetwork final : public AdNetwork {
 public:
  struct Interstitial;
  struct Rewarded;
  struct Banner;

  void initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override {
    ++initializations;
    on_initialized = std::move(done);
  }
  std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit) override;
  std::unique_ptr<RewardedAd> create_rewarded(const std::string& unit) override;
  std::unique_ptr<BannerView> create_banner(const std::string& unit, AdSize size, AdPosition pos) override;

  // Live ads (destroyed ones leave these lists).
  std::vector<Interstitial*> interstitials;
  std::vector<Rewarded*> rewardeds;
  std::vector<Banner*> banners;
  Interstitial* interstitial() const { return interstitials.empty() ? nullptr : interstitials.back(); }
  Rewarded* rewarded() const { return rewardeds.empty() ? nullptr : rewardeds.back(); }
  // Units asked for, in order, by kind.
  std::vector<std::string> interstitial_units, rewarded_units, banner_units;
  std::function<void(const std::vector<AdapterStatus>&)> on_initialized;
  int initializations = 0;

  struct Interstitial final : InterstitialAd {
    Interstitial(FakeAdNetwork& n, std::string u) : net(n), unit(std::move(u)) {}
    ~Interstitial() override { std::erase(net.interstitials, this); }
    void load(const AdRequest&) override { ++loads; }
    bool is_loaded() const override { return filled; }
    void show() override { ++shows; }
    // The test's hand: the load completes (or fails), the player closes the ad.
    void fill() { filled = true; }
    void fail() { failed_to_load.publish(); }
    void close() { closed.publish(); }
    FakeAdNetwork& net;
    std::string unit;
    bool filled = false;
    int loads = 0, shows = 0;
  };
  struct Rewarded final : RewardedAd {
    Rewarded(FakeAdNetwork& n, std::string u) : net(n), unit(std::move(u)) {}
    ~Rewarded() override { std::erase(net.rewardeds, this); }
    void load(const AdRequest&) override { ++loads; }
    bool is_loaded() const override { return filled; }
    void show() override { ++shows; }
    void fill() {
      filled = true;
      loaded.publish();
    }
    void fail() { failed_to_load.publish(); }
    void earn() { earned_reward.publish(); }
    void close() { closed.publish(); }
    FakeAdNetwork& net;
    std::string unit;
    bool filled = false;
    int loads = 0, shows = 0;
  };
  struct Banner final : BannerView {
    Banner(FakeAdNetwork& n, std::string u, AdSize s, AdPosition p) : net(n), unit(std::move(u)), size(s), pos(p) {}
    ~Banner() override { std::erase(net.banners, this); }
    void load(const AdRequest&) override { ++loads; }
    void show() override { shown = true; }
    void hide() override { shown = false; }
    FakeAdNetwork& net;
    std::string unit;
    AdSize size;
    AdPosition pos;
    bool shown = false;
    int loads = 0;
  };
};

inline std::unique_ptr<InterstitialAd> FakeAdNetwork::create_interstitial(const std::string& unit) {
  interstitial_units.push_back(unit);
  auto ad = std::make_unique<Interstitial>(*this, unit);
  interstitials.push_back(ad.get());
  return ad;
}
inline std::unique_ptr<RewardedAd> FakeAdNetwork::create_rewarded(const std::string& unit) {
  rewarded_units.push_back(unit);
  auto ad = std::make_unique<Rewarded>(*this, unit);
  rewardeds.push_back(ad.get());
  return ad;
}
inline std::unique_ptr<BannerView> FakeAdNetwork::create_banner(const std::string& unit, AdSize size, AdPosition pos) {
  banner_units.push_back(unit);
  auto ad = std::make_unique<Banner>(*this, unit, size, pos);
  banners.push_back(ad.get());
  return ad;
}

}  // namespace platform
