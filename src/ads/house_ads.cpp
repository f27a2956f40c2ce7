/*
 * Simulates an ad network on the game's scheduler: an ad object requests a delayed load from
 * House_ads, keeps the result in its own Load_state, and a full-screen ad spends it when shown.
 * Interstitials and rewarded ads share one screen slot, held as shown_i_ and shown_r_. show_screen
 * fills the slot, a one-second routine counts it down, and hide_screen empties it before a closed
 * notice goes out. Ad objects use the network in their destructors, so they must be destroyed
 * before it.
 */
#include "ads/house_ads.h"

#include <utility>

#include "ads/ads.h"

namespace ads {
namespace {

bool is_test_unit(const std::string& unit) {
  return unit == kTestRewarded || unit == kTestInterstitial || unit == kTestBanner;
}

}  // namespace

// What every ad object does with its loads: one at a time, and a filled one is kept until shown.
struct House_ads::Load_state {
  bool loading = false;
  bool loaded = false;

  // Starts a load for `owner` unless one runs or an ad is ready; `after` runs once it has ended.
  void start(House_ads& net, const void* owner, std::function<void(bool filled)> after = {}) {
    // A request dropped here also drops its `after`, so the caller gets no notice for it.
    if (loading || loaded) return;
    loading = true;
    net.start_load(owner, [this, after = std::move(after)](bool filled) {
      // Both flags are settled before `after` runs, so a handler of the failure notice can call
      // load() again and really start a new request.
      loading = false;
      loaded = filled;
      if (after) after(filled);
    });
  }
  // The ready ad, shown once.
  bool take() { return std::exchange(loaded, false); }
};

class House_ads::Interstitial final : public platform::InterstitialAd {
 public:
  Interstitial(House_ads& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
  ~Interstitial() override {
    net_.cancel(this);
    // An ad destroyed while on screen takes the screen down without a closed notice.
    if (net_.shown_i_ == this) net_.hide_screen();
  }
  void load(const platform::AdRequest&) override {
    // A filled interstitial is not announced; callers find out through is_loaded().
    state_.start(net_, this, [this](bool filled) {
      if (!filled) failed_to_load.publish();
    });
  }
  bool is_loaded() const override { return state_.loaded; }
  void show() override {
    // The screen is tested first: take() would otherwise use up the ready ad while another one
    // occupies the slot.
    if (!net_.on_screen() && state_.take()) net_.show_screen(this, nullptr, unit_);
  }

 private:
  House_ads& net_;
  std::string unit_;
  Load_state state_;
};

class House_ads::Rewarded final : public platform::RewardedAd {
 public:
  Rewarded(House_ads& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
  ~Rewarded() override {
    net_.cancel(this);
    if (net_.shown_r_ == this) net_.hide_screen();
  }
  void load(const platform::AdRequest&) override {
    // An unfilled request says so after the same latency, as a real network does: whoever
    // waits for the ad must not wait for good.
    state_.start(net_, this, [this](bool filled) {
      if (filled)
        loaded.publish();
      else
        failed_to_load.publish();
    });
  }
  bool is_loaded() const override { return state_.loaded; }
  void show() override {
    if (!net_.on_screen() && state_.take()) net_.show_screen(nullptr, this, unit_);
  }

 private:
  House_ads& net_;
  std::string unit_;
  Load_state state_;
};

class House_ads::Banner final : public platform::BannerView {
 public:
  Banner(House_ads& net, std::string unit) : net_(net), unit_(std::move(unit)) { net_.banners_.push_back(this); }
  ~Banner() override {
    net_.cancel(this);
    // The banner leaves the list before the refresh, which would otherwise still consider the one
    // being destroyed.
    std::erase(net_.banners_, this);
    net_.refresh_banner();
  }
  void load(const platform::AdRequest&) override {
    // The result needs no handling here because visible() reads it: a banner shown before its load
    // is filled appears at this refresh.
    state_.start(net_, this, [this](bool) { net_.refresh_banner(); });
  }
  void show() override {
    // Only a change from hidden to shown picks a new promotion. The counter is shared with the
    // full-screen ads: at 5 it gives 5 % 4, so "1".
    if (!shown_) net_.banner_promo.set_text(std::to_string(net_.next_promo_++ % kPromos));
    shown_ = true;
    net_.refresh_banner();
  }
  void hide() override {
    shown_ = false;
    net_.refresh_banner();
  }
  // Nothing takes a banner's load, so once filled it survives hide() and show(), and later load()
  // calls do nothing.
  bool visible() const { return shown_ && state_.loaded; }
  bool test() const { return is_test_unit(unit_); }

 private:
  House_ads& net_;
  std::string unit_;
  Load_state state_;
  bool shown_ = false;
};

House_ads::House_ads(platform::Scheduler& scheduler, double fill, double latency, std::uint64_t seed)
    : scheduler_(scheduler), fill_(fill), latency_(latency), draw_(seed) {
  promo.set_text("0");
  banner_promo.set_text("0");
}

House_ads::~House_ads() {
  // initialize() queues its notice under "load" with the network itself as owner, so this drops
  // it.
  cancel(this);
  scheduler_.stop_routine(this, "ITick");
}

void House_ads::initialize(std::function<void(const std::vector<platform::AdapterStatus>&)> done) {
  scheduler_.invoke(this, "load", 0, [done = std::move(done)] { done({{"House promotions", true}}); });
}

std::unique_ptr<platform::InterstitialAd> House_ads::create_interstitial(const std::string& unit) {
  return std::make_unique<Interstitial>(*this, unit);
}
std::unique_ptr<platform::RewardedAd> House_ads::create_rewarded(const std::string& unit) {
  return std::make_unique<Rewarded>(*this, unit);
}
std::unique_ptr<platform::BannerView> House_ads::create_banner(const std::string& unit, platform::AdSize,
                                                               platform::AdPosition) {
  return std::make_unique<Banner>(*this, unit);
}

void House_ads::start_load(const void* owner, std::function<void(bool)> done) {
  bool filled = fill_ >= 1.0;
  // The outcome is drawn at the request, not after the latency. With a fill of 0.25 a draw of 0.2
  // is filled and 0.3 is not; at 0 or below, or from 1 up, no number is drawn.
  if (fill_ > 0.0 && fill_ < 1.0) filled = std::uniform_real_distribution<double>(0.0, 1.0)(draw_) < fill_;
  scheduler_.invoke(owner, "load", latency_, [done = std::move(done), filled] { done(filled); });
}

void House_ads::cancel(const void* owner) { scheduler_.cancel_invoke(owner, "load"); }

void House_ads::show_screen(Interstitial* i, Rewarded* r, const std::string& unit) {
  shown_i_ = i;
  shown_r_ = r;
  left_ = i ? kInterstitialClosable : kRewardedLength;
  countdown.set_text(std::to_string(left_));
  can_close.set_visible(false);
  test_ad.set_visible(is_test_unit(unit));
  promo.set_text(std::to_string(next_promo_++ % kPromos));
  interstitial.set_visible(i != nullptr);
  rewarded.set_visible(r != nullptr);
  // One step a second, only while an ad is on screen.
  scheduler_.stop_routine(this, "ITick");
  scheduler_.start_routine(this, "ITick", ITick());
}

// Publishes nothing and clears both pointers, so a caller that has a notice to send must copy its
// pointer first.
void House_ads::hide_screen() {
  scheduler_.stop_routine(this, "ITick");
  shown_i_ = nullptr;
  shown_r_ = nullptr;
  interstitial.set_visible(false);
  rewarded.set_visible(false);
  can_close.set_visible(false);
}

platform::Routine House_ads::ITick() {
  for (;;) {
    co_await platform::Wait{1.0};
    Tick();
  }
}

void House_ads::Tick() {
  // An interstitial starts at 3 and shows 2, 1, 0; the third step gets past the return below and
  // enables the close control.
  if (left_ > 0) --left_;
  countdown.set_text(std::to_string(left_));
  if (left_ > 0) return;
  scheduler_.stop_routine(this, "ITick");
  if (shown_i_) {
    can_close.set_visible(true);
  } else if (Rewarded* r = shown_r_) {
    // Watched to the end: it pays, then closes by itself.
    r->earned_reward.publish();
    // The ad's destructor clears shown_r_, so comparing the pointer values tells whether r may
    // still be used.
    if (shown_r_ != r) return;  // the ad went away while paying
    hide_screen();
    r->closed.publish();
  }
}

void House_ads::Close() {
  if (Interstitial* i = shown_i_) {
    if (left_ > 0) return;
    hide_screen();
    i->closed.publish();
  } else if (Rewarded* r = shown_r_) {
    // The slot is emptied before the notice, so a handler can show the next ad at once. No
    // earned_reward is sent on this path.
    hide_screen();
    r->closed.publish();
  }
}

bool House_ads::Back() {
  if (!on_screen()) return false;
  // For a rewarded ad the key is swallowed and the countdown goes on.
  if (shown_i_) Close();
  return true;
}

void House_ads::refresh_banner() {
  const Banner* top = nullptr;
  // The list is in creation order, so the last created of the visible banners decides the test
  // mark.
  for (const Banner* b : banners_)
    if (b->visible()) top = b;
  banner.set_visible(top != nullptr);
  banner_test.set_visible(top && top->test());
}

void House_ads::bind(ui::Registry& ui) {
  ui.scope("House_ads")
      .element("interstitial", interstitial)
      .element("rewarded", rewarded)
      .element("countdown", countdown)
      .element("can_close", can_close)
      .element("test_ad", test_ad)
      .element("promo", promo)
      .element("banner", banner)
      .element("banner_test", banner_test)
      .element("banner_promo", banner_promo)
      .operation("Close", [this] { Close(); });
}

}  // namespace ads
