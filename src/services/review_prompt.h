#pragma once
#include <memory>
#include <vector>

#include "core/context.h"
#include "platform/service_ports.h"
#include "ui/elements.h"

namespace services {

// The desktop's stand-in for the store's review service: a small prompt with five stars and
// "later". The answer is kept in the settings store (the data directory) under "Review".
// It never stands over a reward or an ad: asked while one is pending or on screen, or when one
// starts while it shows, it waits and shows once they are over.
class Review_prompt final : public platform::ReviewService {
 public:
  static constexpr const char* kKey = "Review";

  // The panels the prompt waits for: the reward panel and the ad flow's cover and wait.
  static constexpr const char* kCovers[] = {"Panel_Manager.addreward_panel", "ADS_Load_panel.ads_show",
                                            "ADS_Load_panel.ads_load"};

  explicit Review_prompt(core::Context& ctx);
  Review_prompt(const Review_prompt&) = delete;
  Review_prompt& operator=(const Review_prompt&) = delete;

  ui::Panel prompt{false};
  // Asked and not answered yet (shown or waiting).
  bool asked() const { return asked_; }

  void request_review(Done done) override;
  void launch_review(Done done) override;

  // The player's answer: 1 to 5 stars.
  void Star(int stars);
  void Later();

  // "Review_prompt.prompt", "Review_prompt.Star", "Review_prompt.Later"
  void bind(ui::Registry& ui);

 private:
  void answer(int stars);
  bool covered() const;
  void update();

  core::Context& ctx_;
  Done launched_;
  bool asked_ = false;
  // The covering panels, found once: they change on every reward.
  std::vector<const ui::Element*> covers_;
  // The panels' listeners outlive this component; they only act while it exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
