/*
 * Sends review requests by two routes: for each rate event, and once unprompted. A closing reward
 * sets due_ when more than one hero is owned; the request goes out at once if the main panel is
 * visible or was not found, otherwise when its listener sees it visible.
 */
#include "services/rate.h"

#include "core/save.h"

namespace services {

Rate::Rate(core::Context& ctx, platform::ReviewService& review) : review(review), ctx_(ctx) {
  ctx.ev.rate_event.subscribe([this] { Review(); });
  if (!ctx.save.save.rate) check_token_ = ctx.ev.close_addReward_event.subscribe([this] { Check_Review(); });
  main_panel_ = ctx.ui.find_element("Panel_Manager.main_panel");
  if (main_panel_) {
    main_panel_->listen([this, alive = std::weak_ptr<bool>(alive_)](const ui::Element& e) {
      if (alive.lock() && due_ && e.visible()) Ask_on_own();
    });
  }
}

void Rate::Review() {
  ctx_.pf.log.log("Review");
  IReview();
}

void Rate::Check_Review() {
  if (ctx_.save.save.list_hero.size() <= 1) return;
  due_ = true;
  if (!main_panel_ || main_panel_->visible()) Ask_on_own();
}

void Rate::Ask_on_own() {
  if (!due_) return;
  due_ = false;
  // The subscription, due_ and the saved flag are settled before Review, so a later reward or
  // panel change cannot start a second unprompted request.
  ctx_.ev.close_addReward_event.unsubscribe(check_token_);
  check_token_ = 0;
  ctx_.save.save.rate = true;
  Review();
}

// The service answers later or at once; the component lives for the whole run.
void Rate::IReview() {
  review.request_review([this](bool ok, const std::string& error) {
    if (!ok) {
      ctx_.pf.log.log("Error Review " + error);
      return;
    }
    review.launch_review([this](bool launched, const std::string& launch_error) {
      if (!launched) ctx_.pf.log.log("Error Review2 " + launch_error);
    });
  });
}

}  // namespace services
