#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// A new player's first session: a few one-time hints on the main panel, one at a time, each a
// bubble by the control it explains, gone for good once tapped. A hint waits while the main panel
// is not on screen or a reward, an ad or the review prompt covers it. What has been seen belongs
// to the front end (with the window's own settings), not to the record: `Begin` hands it in and
// `on_seen` hands each newly seen hint back.
class Guide {
 public:
  // In the order they come: the play button, the chest meter, the booty road, the heroes.
  static constexpr const char* kHints[] = {"Play", "Chest", "Road", "Heroes"};
  static constexpr const char* kMain = "Panel_Manager.main_panel";
  static constexpr const char* kCovers[] = {"Panel_Manager.addreward_panel", "ADS_Load_panel.ads_show",
                                            "ADS_Load_panel.ads_load",       "House_ads.interstitial",
                                            "House_ads.rewarded",            "Review_prompt.prompt",
                                            "Odds_panel.odds_panel",         "Saves_panel.saves_panel"};

  explicit Guide(core::Context& ctx);
  Guide(const Guide&) = delete;
  Guide& operator=(const Guide&) = delete;

  // Shown while a hint is due; "name" is the hint (one of kHints), "" when none is left.
  ui::Panel hint{false};
  std::function<void(const std::string& name)> on_seen;

  // The first session has begun; `seen` are the hints already seen (a start over in this folder).
  void Begin(const std::vector<std::string>& seen);
  // The tap on the bubble: the hint shown is seen and the next one may come.
  void Dismiss();

  // "Guide.hint", "Guide.Dismiss"
  void bind(ui::Registry& ui);

 private:
  void update();
  bool covered() const;

  core::Context& ctx_;
  std::vector<std::string> due_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
