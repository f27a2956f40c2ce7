/*
 * Works through a queue of hints: Begin fills due_ with the unseen ones, and Dismiss removes the
 * front one and reports it. Queue changes and panel listeners all lead to update, which derives
 * the hint's name and visibility afresh.
 */
#include "shell/guide.h"

#include <algorithm>

namespace shell {

Guide::Guide(core::Context& ctx) : ctx_(ctx) {
  hint.set("name", std::string{});
  bind(ctx.ui);
  std::vector<const char*> watched{kMain};
  watched.insert(watched.end(), std::begin(kCovers), std::end(kCovers));
  for (const char* name : watched) {
    if (ui::Element* e = ctx.ui.find_element(name)) {
      e->listen([this, alive = std::weak_ptr<bool>(alive_)](const ui::Element&) {
        if (alive.lock()) update();
      });
    }
  }
}

void Guide::Begin(const std::vector<std::string>& seen) {
  due_.clear();
  // The order of kHints is kept: if only "Chest" was seen, the queue is Play, Road, Heroes.
  for (const char* h : kHints)
    if (std::find(seen.begin(), seen.end(), h) == seen.end()) due_.emplace_back(h);
  update();
}

void Guide::Dismiss() {
  // Only the hint the player sees: a tap cannot use up one still waiting.
  if (!hint.visible() || due_.empty()) return;
  // The name is copied because the erase destroys the original, and on_seen runs with the queue
  // already moved on.
  const std::string name = due_.front();
  due_.erase(due_.begin());
  if (on_seen) on_seen(name);
  update();
}

bool Guide::covered() const {
  const ui::Element* main = ctx_.ui.find_element(kMain);
  // A main panel that is not found does not hold hints back.
  if (main && !main->visible()) return true;
  for (const char* name : kCovers) {
    const ui::Element* e = ctx_.ui.find_element(name);
    if (e && e->visible()) return true;
  }
  return false;
}

void Guide::update() {
  static const ui::Element::Key k_name("name");
  hint.set(k_name, due_.empty() ? std::string{} : due_.front());
  hint.set_visible(!due_.empty() && !covered());
}

void Guide::bind(ui::Registry& ui) {
  auto s = ui.scope("Guide");
  s.element("hint", hint);
  s.operation("Dismiss", std::function<void()>([this] { Dismiss(); }));
}

}  // namespace shell
