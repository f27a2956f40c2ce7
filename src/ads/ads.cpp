/*
 * Runs the game's ads: rewarded videos that pay a gift, interstitials ahead of a match, a reward
 * or a level-up, and banners tied to panels. An event starts a controller, whose active flag lets
 * one flow run at a time; the flow ends in Ok, Skip or Ignore, and derived classes then publish
 * the event that lets the game go on. Follow-up steps wait in the scheduler under an owner and a
 * name, so the destructors must cancel them. ADS_Load_panel shows the cover and the waiting
 * indicator, and sets the test switch read whenever an ad is created.
 */
#include "ads/ads.h"

#include "core/check_time.h"
#include "core/save.h"

namespace ads {
namespace {

// Holds the names passed to invoke by the controllers and banners. A new delayed call must be
// added here, or it will survive its owner's destructor.
const char* const kCalls[] = {"CreateAndLoadRewardedAd", "CreateAndLoadInterstitial", "Music_on", "Close_ads",
                              "LvUp", "Deliver", "RequestBanner"};

// The scheduler outlives every component: nothing of a controller that is gone may run.
void cancel_all(platform::Scheduler& s, const void* owner) {
  for (const char* name : kCalls) s.cancel_invoke(owner, name);
}

}  // namespace

// ADS

ADS::ADS(core::Context& ctx, platform::AdNetwork& net, std::string id)
    : id_string(std::move(id)), ctx_(ctx), net_(net) {}

ADS::~ADS() { cancel_all(ctx_.pf.scheduler, this); }

// The owner is the ADS base pointer, for calls made by derived classes too, so ~ADS cancels those
// as well.
void ADS::after(const char* op, double delay, std::function<void()> call) {
  ctx_.pf.scheduler.invoke(this, op, delay, std::move(call));
}

// active stays true until Music_on runs a second later, so requests made in between are still
// refused.
void ADS::Ok() {
  after("Music_on", 1.0, [this] { Music_on(); });
}
void ADS::Skip() {
  after("Music_on", 1.0, [this] { Music_on(); });
}
void ADS::No_connect() {
  after("Music_on", 1.0, [this] { Music_on(); });
  ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.Connect"));
}
// Reached when no interstitial was ready: save.ads was never set, so only active needs clearing
// and no Music_on is scheduled.
void ADS::Ignore() { active = false; }

void ADS::StartLoad() {
  after("CreateAndLoadRewardedAd", 1.0, [this] { CreateAndLoadRewardedAd(); });
}
void ADS::StartLoadSkip() {
  after("CreateAndLoadInterstitial", 1.0, [this] { CreateAndLoadInterstitial(); });
}

void ADS::Check_connect_video_reward() {
  if (active) return;
  active = true;
  // Must be cleared before the ad shows: HandleRewardedAdClosed reads it to tell an earned reward
  // from a skipped video.
  reward_ok = false;
  Check_video_rewarded();
}

void ADS::Check_video_rewarded() {
  if (rewardedAd && rewardedAd->is_loaded())
    Show_reward();
  else
    Load_Show_reward();
}

void ADS::Show_reward() {
  ctx_.save.ads = true;
  // ADS_Load_panel hides the waiting indicator on this event, so it is gone before the ad appears.
  ctx_.ev.open_ads_event.publish();
  rewardedAd->show();
}

// Replaces even an ad that is still preloading, then waits on the new one: its loaded handler
// shows it, its failed handler ends the wait. The tokens are kept so that closing the wait can
// detach both.
void ADS::Load_Show_reward() {
  CreateAndLoadRewardedAd();
  loaded_token_ = rewardedAd->loaded.subscribe([this] { HandleRewardedAdLoaded(); });
  failed_token_ = rewardedAd->failed_to_load.subscribe([this] { HandleRewardedAdFailedToLoad(); });
  ctx_.ev.open_connect_ads_event.publish();
}

void ADS::HandleRewardedAdLoaded() {
  unregister_loaded();
  Show_reward();
}

void ADS::HandleRewardedAdFailedToLoad() {
  unregister_loaded();
  // Told even over another notice: nothing else says why the wait ended.
  ctx_.ev.info_wait_event.publish(ctx_.pf.localization.text("Info.NoAd"));
  // As the wait's close control does: the flow ends, the cover and the indicator go, and the
  // gift stays untaken for the next press.
  ctx_.ev.stop_connect_ads.publish();
}

// A token of 0 means no subscription, so calling this twice or without a pending wait does
// nothing.
void ADS::unregister_loaded() {
  if (rewardedAd) {
    if (loaded_token_) rewardedAd->loaded.unsubscribe(loaded_token_);
    if (failed_token_) rewardedAd->failed_to_load.unsubscribe(failed_token_);
  }
  loaded_token_ = 0;
  failed_token_ = 0;
}

void ADS::CreateAndLoadRewardedAd() {
  adUnitId = ADS_Load_panel::testADS ? kTestRewarded : id_string;
  // The previous ad goes with its handlers, so it can no longer pay or close this flow.
  loaded_token_ = 0;
  // Both tokens belong to the old ad's events. Left set, they would be used by unregister_loaded
  // against the new ad.
  failed_token_ = 0;
  rewardedAd = net_.create_rewarded(adUnitId);
  rewardedAd->earned_reward.subscribe([this] { HandleUserEarnedReward(); });
  rewardedAd->closed.subscribe([this] { HandleRewardedAdClosed(); });
  rewardedAd->load(platform::AdRequest{});
}

void ADS::Check_connect_video_skip() {
  if (active) return;
  active = true;
  reward_ok = false;
  Check_video_skip();
}

// Never makes the player wait: without a loaded interstitial it starts a load for next time and
// lets the flow go on through Ignore.
void ADS::Check_video_skip() {
  if (interstitial && interstitial->is_loaded()) {
    ctx_.save.ads = true;
    ctx_.ev.open_ads_event.publish();
    interstitial->show();
  } else {
    CreateAndLoadInterstitial();
    Ignore();
  }
}

void ADS::CreateAndLoadInterstitial() {
  adUnitId = ADS_Load_panel::testADS ? kTestInterstitial : id_string;
  interstitial = net_.create_interstitial(adUnitId);
  interstitial->closed.subscribe([this] { HandleInterstitiaClose(); });
  interstitial->load(platform::AdRequest{});
}

// The stop event can arrive with no flow running, hence the guard. Dropping the handlers keeps a
// late load from opening an ad after the player closed the wait; the ad object itself is kept for
// the next press.
void ADS::Stop_check_video() {
  if (!active) return;
  active = false;
  unregister_loaded();
  Skip();
}

// Common end of a flow that went through Ok or Skip. The flags are cleared before the event, so
// its handlers already see the flow as over.
void ADS::Music_on() {
  ctx_.save.ads = false;
  active = false;
  ctx_.ev.close_ads_event.publish();
}

void ADS::HandleInterstitiaClose() {
  // The next ad is loaded a second later, so this one is not replaced from inside its own closed
  // handler.
  after("CreateAndLoadInterstitial", 1.0, [this] { CreateAndLoadInterstitial(); });
  Ok();
}

// An earned reward has already scheduled Ok through HandleUserEarnedReward, so only an unrewarded
// close goes to Skip. This relies on the reward event coming before the close.
void ADS::HandleRewardedAdClosed() {
  if (!reward_ok) Skip();
  after("CreateAndLoadRewardedAd", 1.0, [this] { CreateAndLoadRewardedAd(); });
}

void ADS::HandleUserEarnedReward() {
  reward_ok = true;
  Ok();
}

// ADS_Game

ADS_Game::ADS_Game(core::Context& ctx, platform::AdNetwork& net, std::string id) : ADS(ctx, net, std::move(id)) {
  StartLoadSkip();
  ctx.ev.check_ads_game_event.subscribe([this](bool reward) { Check_ads(reward); });
  ctx.ev.startGame_event.subscribe([this] { Start_Timer_ads_game(); });
}

// The timer is a routine, not a named call, so cancel_all does not cover it.
ADS_Game::~ADS_Game() { ctx_.pf.scheduler.stop_routine(this, "ITimer_ads"); }

void ADS_Game::Ok() {
  ADS::Ok();
  Start_Timer_ads_game();
  // The 1.05 s falls just after the base class's Music_on at 1.0 s: active is cleared and
  // close_ads_event published before the match or reward opens. Skip and the other controllers use
  // the same spacing.
  after("Close_ads", 1.05, [this] { Close_ads(); });
}

void ADS_Game::Skip() {
  ADS::Skip();
  Start_Timer_ads_game();
  after("Close_ads", 1.05, [this] { Close_ads(); });
}

void ADS_Game::Ignore() {
  active = false;
  Start_Timer_ads_game();
  after("Close_ads", 1.05, [this] { Close_ads(); });
}

void ADS_Game::Check_ads(bool reward) {
  // A flow already running keeps the action it was started for: a second request must not turn
  // the pending match into a reward or the other way round.
  if (active) {
    // Only a request of the other kind is remembered. During a match flow (reward_ads false), a
    // reward request sets deferred, and further match requests are dropped; at the end Close_ads
    // publishes play, then reward.
    if (reward != reward_ads) {
      deferred = true;
      deferred_reward = reward;
    }
    return;
  }
  reward_ads = reward;
  Check_connect_video_skip();
}

// Restarts the pause between ads. The old routine is stopped first, so repeated calls leave one
// timer running with the newest deadline.
void ADS_Game::Start_Timer_ads_game() {
  ctx_.save.save.show_ads = false;
  ctx_.save.dateTime_ads = ctx_.time.NewTimerDateTimeString(kGraceMinutes, 0, 0);
  ctx_.pf.scheduler.stop_routine(this, "ITimer_ads");
  ctx_.pf.scheduler.start_routine(this, "ITimer_ads", ITimer_ads());
}

// Has no exit of its own; Check_ads_game stops it once show_ads is set.
platform::Routine ADS_Game::ITimer_ads() {
  for (;;) {
    co_await platform::Wait{1.0};
    Check_ads_game();
  }
}

void ADS_Game::Check_ads_game() {
  ctx_.time.Check_ads_game();
  if (ctx_.save.save.show_ads) ctx_.pf.scheduler.stop_routine(this, "ITimer_ads");
}

void ADS_Game::Close_ads() {
  if (reward_ads)
    ctx_.ev.close_ads_open_reward_event.publish();
  else
    ctx_.ev.close_ads_open_play_event.publish();
  if (!deferred) return;
  // The other request goes on now, without an ad of its own: one was just shown or skipped.
  deferred = false;
  if (deferred_reward)
    ctx_.ev.close_ads_open_reward_event.publish();
  else
    ctx_.ev.close_ads_open_play_event.publish();
}

// ADS_LvUp

ADS_LvUp::ADS_LvUp(core::Context& ctx, platform::AdNetwork& net, std::string id) : ADS(ctx, net, std::move(id)) {
  StartLoadSkip();
  ctx.ev.check_ads_lvUp_event.subscribe([this] { Check_connect_video_skip(); });
}

ADS_LvUp::~ADS_LvUp() = default;

void ADS_LvUp::Ok() {
  ADS::Ok();
  after("LvUp", 1.05, [this] { LvUp(); });
}

void ADS_LvUp::Skip() {
  ADS::Skip();
  after("LvUp", 1.05, [this] { LvUp(); });
}

void ADS_LvUp::Ignore() {
  active = false;
  after("LvUp", 1.05, [this] { LvUp(); });
}

// Ok, Skip and Ignore all lead here, so the hero levels up whether the ad was watched, closed or
// not available.
void ADS_LvUp::LvUp() { ctx_.ev.hero_lv_up_event.publish(); }

// ADS_Reward

ADS_Reward::ADS_Reward(core::Context& ctx, platform::AdNetwork& net, std::string id) : ADS(ctx, net, std::move(id)) {
  StartLoad();
  ctx.ev.stop_connect_ads.subscribe([this] { Stop_check_video(); });
  ctx.ev.check_show_ads_reward_event.subscribe([this](int n) { Check(n); });
}

ADS_Reward::~ADS_Reward() = default;

// Check admits only 0 to 2, so the default case stands for 2, the 1500 tokens.
core::Reward_request ADS_Reward::Gift_reward(int n) {
  switch (n) {
    case 0:
      return {"power", 200, 1, core::reward_from::ads};
    case 1:
      return {"cristal", 100, 1, core::reward_from::ads};
    default:
      return {"token", 1500, 1, core::reward_from::ads};
  }
}

void ADS_Reward::Ok() {
  ADS::Ok();
  after("Close_ads", 1.05, [this] { Close_ads(); });
}

// Does not schedule Close_ads, so an unfinished video pays nothing; the event takes the cover
// away.
void ADS_Reward::Skip() {
  ADS::Skip();
  ctx_.ev.no_block_ads_event.publish();
}

void ADS_Reward::No_connect() {
  ADS::No_connect();
  ctx_.ev.no_block_ads_event.publish();
}

void ADS_Reward::Check(int n) {
  // n later indexes ads_reward_show in Deliver, so a value outside 0 to 2 is refused here.
  if (n < 0 || n > 2) return;
  // An earned gift still waiting for the hub comes first; a new ad would only be wasted.
  if (delivery_pending()) return;
  n_reward = n;
  Check_connect_video_reward();
}

void ADS_Reward::Close_ads() {
  pending_gift_ = n_reward;
  Deliver();
}

// A pending_gift_ of -1 means nothing is owed. While the hub cannot take a reward, this
// reschedules itself every 0.1 s and keeps the gift.
void ADS_Reward::Deliver() {
  if (pending_gift_ < 0) return;
  // The hub drops a request while another was just accepted or is still on screen; the player
  // has watched the ad, so the gift waits and is handed over once the hub takes it.
  if (!ctx_.save.Takes_reward()) {
    after("Deliver", 0.1, [this] { Deliver(); });
    return;
  }
  const int n = pending_gift_;
  // Cleared before the events go out, so a further Deliver call returns at once and the gift is
  // not paid twice.
  pending_gift_ = -1;
  ctx_.ev.show_rewarded_event.publish();
  ctx_.save.save.ads_reward_show[static_cast<std::size_t>(n)] = true;
  ctx_.ev.addReward_event.publish(Gift_reward(n));
}

// Banners

ADS_Banner::ADS_Banner(core::Context& ctx, platform::AdNetwork& net, std::string id, bool bottom, bool adaptive,
                       int x, int y)
    : id_string(std::move(id)), botton(bottom), smart(adaptive), pozX(x), pozY(y), ctx_(ctx), net_(net) {}

// Banners do not derive from ADS, so they cancel their own delayed request.
ADS_Banner::~ADS_Banner() { cancel_all(ctx_.pf.scheduler, this); }

// Called from the derived constructors, not the base one, where AddListener could not yet reach
// the derived class's version.
void ADS_Banner::Start() {
  ctx_.pf.scheduler.invoke(this, "RequestBanner", 1.0, [this] { RequestBanner(); });
  AddListener();
}

void ADS_Banner::RequestBanner() {
  adUnitId = ADS_Load_panel::testADS ? kTestBanner : id_string;
  // Despite their names, pozX and pozY go into the banner's size and count only when smart is
  // false; botton alone picks the screen edge.
  const platform::AdSize size = smart ? platform::AdSize{} : platform::AdSize{false, pozX, pozY};
  bannerView = net_.create_banner(adUnitId, size, botton ? platform::AdPosition::bottom : platform::AdPosition::top);
  bannerView->load(platform::AdRequest{});
  // Starts hidden; the panel events subscribed in AddListener decide when it shows.
  bannerView->hide();
}

void ADS_Banner::Show_banner() {
  // bannerView is empty until RequestBanner runs, a second after Start; a show before that does
  // nothing.
  if (bannerView) bannerView->show();
}

void ADS_Banner::Hiden_banner() {
  if (bannerView) bannerView->hide();
}

ADS_Banner_Chest::ADS_Banner_Chest(core::Context& ctx, platform::AdNetwork& net, std::string id)
    : ADS_Banner(ctx, net, std::move(id), true, true) {
  Start();
}

void ADS_Banner_Chest::AddListener() {
  ctx_.ev.show_banner_event.subscribe([this] { Show_banner(); });
  ctx_.ev.close_addReward_event.subscribe([this] { Hiden_banner(); });
}

ADS_Banner_Game::ADS_Banner_Game(core::Context& ctx, platform::AdNetwork& net, std::string id)
    : ADS_Banner(ctx, net, std::move(id), true, true) {
  Start();
}

void ADS_Banner_Game::AddListener() {
  ctx_.ev.open_play_panel_event.subscribe([this] { Show_banner(); });
  ctx_.ev.close_game_panel_event.subscribe([this] { Hiden_banner(); });
}

// Native slot

ADS_Native::ADS_Native(std::string id) : id_string(std::move(id)), adUnitId(id_string) {}

// Loader

ADS_Load_panel::ADS_Load_panel(core::Context& ctx, platform::AdNetwork& net, bool test)
    : testADS_active(test), ctx_(ctx), net_(net) {
  // Copied to a static that the controllers read when creating an ad, not when they are
  // constructed.
  testADS = testADS_active;
  Initialize_ADS();
  ctx.ev.block_ads_event.subscribe([this] { Open_ads_panel(); });
  ctx.ev.no_block_ads_event.subscribe([this] { Close_ads_panel(); });
  ctx.ev.open_connect_ads_event.subscribe([this] { Open_load_ads(); });
  ctx.ev.open_ads_event.subscribe([this] { Close_load_ads(); });
  // However the wait ends (this close control, the back key, a load that failed), it goes.
  ctx.ev.stop_connect_ads.subscribe([this] { Close_load_ads(); });
  bind(ctx.ui);
}

void ADS_Load_panel::Initialize_ADS() {
  platform::DebugLog& log = ctx_.pf.log;
  // Captures the log instead of this, so the callback depends on the log's lifetime and not on the
  // panel's.
  net_.initialize([&log](const std::vector<platform::AdapterStatus>& adapters) {
    for (const auto& a : adapters) log.log("Adapter: " + a.name + (a.ready ? " is initialized." : " not ready."));
  });
}

void ADS_Load_panel::Open_ads_panel() { ads_show.set_visible(true); }
void ADS_Load_panel::Close_ads_panel() { ads_show.set_visible(false); }
void ADS_Load_panel::Open_load_ads() { ads_load.set_visible(true); }
void ADS_Load_panel::Close_load_ads() { ads_load.set_visible(false); }

// The event makes ADS_Reward end its flow through Stop_check_video, so closing the indicator also
// gives up the wait.
void ADS_Load_panel::Close_ads() {
  ctx_.ev.stop_connect_ads.publish();
  ads_load.set_visible(false);
}

void ADS_Load_panel::bind(ui::Registry& ui) {
  ui.scope("ADS_Load_panel")
      .element("ads_show", ads_show)
      .element("ads_load", ads_load)
      .operation("Close_ads", [this] { Close_ads(); });
}

}  // namespace ads
