#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/scheduler.h"
#include "ui/registry.h"

namespace ads {

// The desktop build's ad network: our own full-screen promotions of the game's features and a
// banner strip, with a share of requests filled and a load time taken from the settings; a request
// left unfilled reports a failed load after that time. An interstitial can be closed after 3
// seconds; a rewarded ad pays only when watched for its whole 10 seconds and closes by itself then;
// closing it earlier pays nothing. Ads of a test unit are marked as test ads. Everything runs on
// the scheduler, so notices arrive on the game thread.
class House_ads final : public platform::AdNetwork {
 public:
  static constexpr int kInterstitialClosable = 3;  // seconds
  static constexpr int kRewardedLength = 10;       // seconds
  static constexpr int kPromos = 4;

  House_ads(platform::Scheduler& scheduler, double fill, double latency, std::uint64_t seed = 1);
  ~House_ads() override;
  House_ads(const House_ads&) = delete;
  House_ads& operator=(const House_ads&) = delete;

  // The screens the window draws.
  ui::Panel interstitial{false};
  ui::Panel rewarded{false};
  ui::Text countdown;          // whole seconds left: to the close control, or to the reward
  ui::Panel can_close{false};  // the interstitial's close control is live
  ui::Panel test_ad{false};    // the ad on screen is a test ad
  ui::Text promo;              // which promotion the screen shows, "0" to "3"
  ui::Panel banner{false};     // the strip at the bottom
  ui::Panel banner_test{false};
  ui::Text banner_promo;

  // The close control of the ad on screen (an interstitial only once it may be closed).
  void Close();
  // The back key: closes an interstitial that may be closed. True while an ad is on screen, so
  // the key never reaches the panels below it.
  bool Back();
  bool on_screen() const { return shown_i_ || shown_r_; }

  // "House_ads.<name>"
  void bind(ui::Registry& ui);

  void initialize(std::function<void(const std::vector<platform::AdapterStatus>&)> done) override;
  std::unique_ptr<platform::InterstitialAd> create_interstitial(const std::string& unit) override;
  std::unique_ptr<platform::RewardedAd> create_rewarded(const std::string& unit) override;
  std::unique_ptr<platform::BannerView> create_banner(const std::string& unit, platform::AdSize size,
                                                      platform::AdPosition pos) override;

  class Interstitial;
  class Rewarded;
  class Banner;

 private:
  friend class Interstitial;
  friend class Rewarded;
  friend class Banner;
  struct Load_state;
  // Starts a load for `owner`: after the latency, `done(filled)`.
  void start_load(const void* owner, std::function<void(bool)> done);
  void cancel(const void* owner);
  void show_screen(Interstitial* i, Rewarded* r, const std::string& unit);
  void hide_screen();
  platform::Routine ITick();
  void Tick();
  void refresh_banner();

  platform::Scheduler& scheduler_;
  double fill_;
  double latency_;
  std::mt19937_64 draw_;
  Interstitial* shown_i_ = nullptr;
  Rewarded* shown_r_ = nullptr;
  int left_ = 0;
  int next_promo_ = 0;
  std::vector<Banner*> banners_;
};

}  // namespace ads
