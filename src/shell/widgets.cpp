/*
 * Connects clicks, game events and visibility changes to the view elements the player sees. A
 * component lists its elements in the UI registry, then writes to them at once or through a named
 * scheduler call. A click travels as an operation name and is resolved again when its delay ends;
 * a notice passes through Display and Hiden, which bring up waiting texts in turn. Scheduled calls
 * hold the component's address, so Info_text and Scroll_open cancel theirs on destruction.
 */
#include "shell/widgets.h"

#include <algorithm>

#include "core/save.h"
#include "platform/clips.h"

namespace shell {

// --- New_Button

New_Button::New_Button(core::Context& ctx) : ctx_(ctx) { bind(ctx.ui); }

bool New_Button::Click(const std::string& operation, const std::vector<int>& args) {
  if (!ctx_.ui.find_operation(operation)) {
    ctx_.pf.log.log("Button: no operation " + operation);
    return false;
  }
  ctx_.ev.sound_event.publish(platform::clip::Button);
  Normal();
  // Pending clicks do not replace each other: two quick clicks run the action twice.
  ctx_.pf.scheduler.invoke(this, "Invoke_click", kDelay, [this, operation, args] { Invoke_click(operation, args); });
  return true;
}

void New_Button::Pressed() { anima.play("Pressed"); }
void New_Button::Normal() {
  // Each play() raises the animator's counter and so notifies listeners even for an unchanged
  // state; with no front end shown that work is skipped.
  if (ctx_.ui.shown()) anima.play("Normal");
}

// If the name is listed again during the delay, the newer operation runs.
void New_Button::Invoke_click(const std::string& operation, const std::vector<int>& args) {
  // Looked up again: the registry owns the operation, the click only names it.
  if (const auto* op = ctx_.ui.find_operation(operation)) (*op)(args);
}

void New_Button::bind(ui::Registry& ui) { ui.scope("New_Button").element("anima", anima); }

// --- Info_text

Info_text::Info_text(core::Context& ctx) : ctx_(ctx) {
  ctx.ev.info_event.subscribe([this](const std::string& text) { Show(text); });
  // The text is looked up when the event comes, because Withdraw finds a notice by its exact
  // wording.
  ctx.ev.new_name_event.subscribe([this] { Withdraw(ctx_.pf.localization.text("Info.Name")); });
  ctx.ev.info_wait_event.subscribe([this](const std::string& text) { Show_later(text); });
  bind(ctx.ui);
}

Info_text::~Info_text() {
  ctx_.pf.scheduler.cancel_invoke(this, "Hiden");
  ctx_.pf.scheduler.cancel_invoke(this, "Next");
}

// The answer to a press: while another notice shows it is dropped; the player sees that nothing
// happened and presses again.
void Info_text::Show(const std::string& text) {
  // In the gap between two notices the line is hidden while the next text still waits, so
  // visibility alone would let a press jump the queue.
  if (info_t.visible() || !waiting_.empty()) return;
  Display(text);
}

void Info_text::Show_later(const std::string& text) {
  if (!info_t.visible() && waiting_.empty()) {
    Display(text);
    return;
  }
  // With A showing and B waiting, another A or B is ignored and C is queued behind B.
  if (info_t.visible() && info_t.text() == text) return;
  if (std::find(waiting_.begin(), waiting_.end(), text) == waiting_.end()) waiting_.push_back(text);
}

void Info_text::Display(const std::string& text) {
  info_t.set_text(text);
  info_t.set_visible(true);
  // A notice shown at 0 s is hidden at 2.0 s, and a waiting one follows at 2.2 s.
  ctx_.pf.scheduler.invoke(this, "Hiden", kShowTime, [this] { Hiden(); });
}

void Info_text::Hiden() {
  info_t.set_visible(false);
  if (waiting_.empty()) return;
  ctx_.pf.scheduler.invoke(this, "Next", kGap, [this] {
    std::string next = std::move(waiting_.front());
    waiting_.pop_front();
    Display(next);
  });
}

void Info_text::Withdraw(const std::string& text) {
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), text), waiting_.end());
  if (!info_t.visible() || info_t.text() != text) return;
  // The old timer must go before hiding early: for a notice withdrawn at 0.5 s the next one
  // appears at 0.7 s, and the timer left at 2.0 s would cut it short.
  ctx_.pf.scheduler.cancel_invoke(this, "Hiden");
  Hiden();
}

void Info_text::bind(ui::Registry& ui) { ui.scope("Info_text").element("info_t", info_t); }

// --- Score

Score::Score(core::Context& ctx) : ctx_(ctx) {
  ctx.ev.new_score_event.subscribe([this] { New_Score(); });
  bind(ctx.ui);
}

void Score::New_Score() {
  if (!ctx_.ui.shown()) return;
  // The event carries no amounts, so all four balances are read afresh; a counter whose text is
  // unchanged does not notify its listeners.
  const auto& rec = ctx_.save.save;
  cristal_t.set_text(std::to_string(rec.cristals_count));
  coint_t.set_text(std::to_string(rec.coint_count));
  ticket_t.set_text(std::to_string(rec.ticket_count));
  star_t.set_text(std::to_string(rec.star_count));
}

void Score::bind(ui::Registry& ui) {
  ui.scope("Score")
      .element("cristal_t", cristal_t)
      .element("coint_t", coint_t)
      .element("ticket_t", ticket_t)
      .element("star_t", star_t);
}

// --- Scroll_open

Scroll_open::Scroll_open(core::Context& ctx, ui::Element& object, bool horizontal_list)
    : horizontal(horizontal_list), ctx_(ctx), was_visible_(object.visible()) {
  scrollBar.set_value(horizontal ? 0 : 1);
  object.listen([this](const ui::Element& e) {
    // The listener hears of every property change, so the last visibility is kept to pick out the
    // step from hidden to visible.
    const bool now = e.visible();
    if (now && !was_visible_) On_enable();
    was_visible_ = now;
  });
}

Scroll_open::~Scroll_open() { ctx_.pf.scheduler.cancel_invoke(this, "Reset"); }

void Scroll_open::On_enable() {
  ctx_.pf.scheduler.invoke(this, "Reset", kDelay, [this] { scrollBar.set_value(horizontal ? 0 : 1); });
}

void Scroll_open::bind(ui::Registry& ui, const std::string& name) { ui.scope(name).element("scrollBar", scrollBar); }

// --- settings applied once

ScreenMobile::ScreenMobile(core::Context& ctx) { ctx.pf.device.keep_screen_on(); }

Other_Setting::Other_Setting(core::Context& ctx) { ctx.pf.device.disable_multitouch(); }

// The slot's address is kept, not its value, so the slot must outlive this object.
Instance::Instance(const Instance*& slot) : slot_(&slot) {
  if (!slot) slot = this;
}

Instance::~Instance() {
  // A refused object leaves the record alone; once the kept one is gone, the slot is free for
  // another.
  if (*slot_ == this) *slot_ = nullptr;
}

}  // namespace shell
