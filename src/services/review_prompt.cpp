/*
 * Holds one review question at a time: launch_review stores the callback and sets asked_, and
 * answer closes the prompt, stores the result and reports back. Listeners on the covering panels
 * call update, which hides or shows the prompt as they change.
 */
#include "services/review_prompt.h"

#include <nlohmann/json.hpp>

namespace services {

Review_prompt::Review_prompt(core::Context& ctx) : ctx_(ctx) {
  bind(ctx.ui);
  for (const char* name : kCovers) {
    if (ui::Element* e = ctx.ui.find_element(name)) {
      covers_.push_back(e);
      e->listen([this, alive = std::weak_ptr<bool>(alive_)](const ui::Element&) {
        if (alive.lock()) update();
      });
    }
  }
}

// A reward shows its panel, or the ad flow's cover, from its request on until it closes.
bool Review_prompt::covered() const {
  for (const ui::Element* e : covers_)
    if (e->visible()) return true;
  return false;
}

void Review_prompt::update() { prompt.set_visible(asked_ && !covered()); }

void Review_prompt::request_review(Done done) {
  if (asked_) {
    done(false, "the prompt is already open");
    return;
  }
  // Agreeing reserves nothing, so launch_review checks asked_ again.
  done(true, "");
}

void Review_prompt::launch_review(Done done) {
  if (asked_) {
    done(false, "the prompt is already open");
    return;
  }
  launched_ = std::move(done);
  asked_ = true;
  update();
}

void Review_prompt::Star(int stars) {
  if (stars < 1 || stars > 5) return;
  answer(stars);
}

void Review_prompt::Later() { answer(0); }

void Review_prompt::answer(int stars) {
  // The test is visibility, not asked_: an answer given while the prompt waits behind a cover is
  // dropped and the question stays open.
  if (!prompt.visible()) return;
  asked_ = false;
  prompt.set_visible(false);
  nlohmann::json j;
  j["stars"] = stars;  // 0: later
  j["time"] = ctx_.pf.clock.now().iso();
  const bool kept = ctx_.pf.store.set(kKey, j.dump());
  // The callback is taken out and the member cleared first, so a callback that launches another
  // prompt does not lose the one it stores.
  auto done = std::move(launched_);
  launched_ = nullptr;
  if (done) done(kept, kept ? "" : "the answer could not be stored");
}

void Review_prompt::bind(ui::Registry& ui) {
  auto s = ui.scope("Review_prompt");
  s.element("prompt", prompt);
  s.operation_int("Star", [this](int n) { Star(n); });
  s.operation("Later", std::function<void()>([this] { Later(); }));
}

}  // namespace services
