#pragma once
#include <memory>
#include <string>

#include "core/context.h"
#include "platform/ad_network.h"
#include "platform/scheduler.h"
#include "ui/elements.h"

namespace ads {

// The network's published test units, used by every controller while test mode is on.
inline constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";

// The base of the three full-screen controllers: a rewarded and an interstitial ad of one unit,
// and the flow that shows one at a time. A request while a flow runs (`active`) is ignored.
class ADS {
 public:
  ADS(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  virtual ~ADS();
  ADS(const ADS&) = delete;
  ADS& operator=(const ADS&) = delete;

  std::string id_string;
  std::unique_ptr<platform::RewardedAd> rewardedAd;
  bool active = false;
  bool reward_ok = false;
  std::unique_ptr<platform::InterstitialAd> interstitial;
  std::string adUnitId;

  virtual void Ok();
  virtual void Skip();
  virtual void No_connect();
  virtual void Ignore();

  void StartLoad();
  void StartLoadSkip();
  void Check_connect_video_reward();
  void Check_video_rewarded();
  void Show_reward();
  void Load_Show_reward();
  void HandleRewardedAdLoaded();
  // The ad being waited for cannot come: the wait ends at once, with a notice, as if given up.
  void HandleRewardedAdFailedToLoad();
  void CreateAndLoadRewardedAd();
  void Check_connect_video_skip();
  void Check_video_skip();
  void CreateAndLoadInterstitial();
  void Stop_check_video();
  void Music_on();
  void HandleInterstitiaClose();
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();

 protected:
  // Runs `op` of this controller once, `delay` seconds from now.
  void after(const char* op, double delay, std::function<void()> call);

  core::Context& ctx_;
  platform::AdNetwork& net_;

 private:
  void unregister_loaded();
  platform::Event<>::Token loaded_token_ = 0;
  platform::Event<>::Token failed_token_ = 0;
};

// Interstitials before a match or a reward, at most one per 42-second grace.
class ADS_Game final : public ADS {
 public:
  static constexpr double kGraceMinutes = 0.7;

  ADS_Game(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  ~ADS_Game() override;

  bool reward_ads = false;
  // A request of the other kind that came while a flow ran: it is answered when that flow ends,
  // since the hub has already taken it and waits for the answer.
  bool deferred = false;
  bool deferred_reward = false;

  void Ok() override;
  void Skip() override;
  void Ignore() override;

  void Check_ads(bool reward);
  void Start_Timer_ads_game();
  platform::Routine ITimer_ads();
  void Check_ads_game();
  void Close_ads();
};

// An interstitial before each hero level-up, whenever one is loaded.
class ADS_LvUp final : public ADS {
 public:
  ADS_LvUp(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  ~ADS_LvUp() override;

  void Ok() override;
  void Skip() override;
  void Ignore() override;
  void LvUp();
};

// The rewarded ad behind the three gifts.
class ADS_Reward final : public ADS {
 public:
  ADS_Reward(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  ~ADS_Reward() override;

  int n_reward = 0;

  void Ok() override;
  void Skip() override;
  void No_connect() override;

  void Check(int n);
  void Close_ads();
  // A gift the player has earned but the hub could not take yet (another reward was just accepted
  // or is on screen): it is handed over, and the gift marked taken, as soon as the hub takes it.
  bool delivery_pending() const { return pending_gift_ >= 0; }

  static core::Reward_request Gift_reward(int n);

 private:
  void Deliver();
  int pending_gift_ = -1;
};

// A banner view of one unit, created hidden and shown or hidden by its subclass's events.
class ADS_Banner {
 public:
  ADS_Banner(core::Context& ctx, platform::AdNetwork& net, std::string id_string, bool botton, bool smart,
             int pozX = 0, int pozY = 0);
  virtual ~ADS_Banner();
  ADS_Banner(const ADS_Banner&) = delete;
  ADS_Banner& operator=(const ADS_Banner&) = delete;

  std::string id_string;
  bool botton;
  bool smart;
  int pozX;
  int pozY;
  std::unique_ptr<platform::BannerView> bannerView;
  std::string adUnitId;

  virtual void AddListener() {}
  void RequestBanner();
  void Show_banner();
  void Hiden_banner();

 protected:
  // Subclasses call this at the end of their constructor: the base's start runs the subclass's
  // AddListener, which a base constructor cannot.
  void Start();
  core::Context& ctx_;
  platform::AdNetwork& net_;
  // A show asked for before the delayed request created the view.
  bool want_shown_ = false;
};

class ADS_Banner_Chest final : public ADS_Banner {
 public:
  ADS_Banner_Chest(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  void AddListener() override;
};

class ADS_Banner_Game final : public ADS_Banner {
 public:
  ADS_Banner_Game(core::Context& ctx, platform::AdNetwork& net, std::string id_string);
  void AddListener() override;
};

// The view a native ad would fill. No native ad is requested, so it stays empty.
class ADS_Native_UI {
 public:
  ui::Panel adNativePanel{false};
  ui::Image bodyImage;
  ui::Image adChoices;
  ui::Text adHeadline;
  ui::Text adCallToAction;
  ui::Text adAdvertiser;
};

class ADS_Native {
 public:
  explicit ADS_Native(std::string id_string);
  ADS_Native_UI ui;
  std::string id_string;
  std::string adUnitId;
};

// Starts the network, holds the test switch, and shows the cover and the waiting indicator.
class ADS_Load_panel {
 public:
  ADS_Load_panel(core::Context& ctx, platform::AdNetwork& net, bool testADS_active);

  ui::Panel ads_show{false};  // the cover over the screen while an ad flow runs
  ui::Panel ads_load{false};  // the waiting indicator while a rewarded ad loads
  bool testADS_active;
  // Class-wide: every controller reads it when it picks its unit.
  static inline bool testADS = false;

  void Initialize_ADS();
  void Open_ads_panel();
  void Close_ads_panel();
  void Open_load_ads();
  void Close_load_ads();
  void Close_ads();

  // "ADS_Load_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  platform::AdNetwork& net_;
};

}  // namespace ads
