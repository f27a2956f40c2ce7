/*
 * Takes a typed message through checking, sending and the result notice. Send_start validates the
 * fields and starts ISend, which builds the mail and hands it to the mailer; the answer comes back
 * to Sent. busy_ spans one attempt, while unsent_ lasts until a mail is sent and makes Show keep
 * the text.
 */
#include "services/send_panel.h"

#include "platform/mail_address.h"

namespace services {

Send_panel::Send_panel(core::Context& ctx, platform::Mailer& mailer) : ctx_(ctx), mailer_(mailer) {
  ctx.ev.open_send_panel_event.subscribe([this] { Show(); });
  bind(ctx.ui);
}

Send_panel::~Send_panel() { ctx_.pf.scheduler.stop_routine(this, "ISend"); }

void Send_panel::Open() { ctx_.ev.open_send_panel_event.publish(); }

// A message that has not been taken yet is kept for the next opening.
void Send_panel::Show() {
  if (unsent_) return;
  input_mail.set_text("");
  input_text.set_text("");
}

void Send_panel::Send_start() {
  if (busy_) return;
  auto& loc = ctx_.pf.localization;
  const std::string address = input_mail.text();
  // Empty fields are handled first, so a blank address gets the missing-text notice and not the
  // bad-address one.
  if (address.empty() || input_text.text().empty()) {
    ctx_.ev.info_event.publish(loc.text("Info.NoSendMail"));
    return;
  }
  if (!platform::is_plain_mail_address(address)) {
    ctx_.ev.info_event.publish(loc.text("Info.BadMail"));
    return;
  }
  busy_ = true;
  unsent_ = true;
  sending.set_visible(true);
  ctx_.pf.scheduler.start_routine(this, "ISend", ISend());
}

platform::Routine Send_panel::ISend() {
  co_await platform::Wait{0};
  auto& loc = ctx_.pf.localization;
  platform::Mail mail;
  mail.reply_to = input_mail.text();
  mail.subject = loc.text("Send.Head");
  mail.body = loc.text("Send.Info_body") + " " + input_text.text();
  // The routine can finish before the mailer answers, and stopping it would not cancel the
  // callback. The weak pointer lets a late answer be dropped once the form is gone.
  std::weak_ptr<bool> alive = alive_;
  mailer_.send(mail, [this, alive](const platform::MailResult& r) {
    if (!alive.expired()) Sent(r);
  });
}

void Send_panel::Sent(const platform::MailResult& result) {
  using Outcome = platform::MailResult::Outcome;
  busy_ = false;
  sending.set_visible(false);
  auto& loc = ctx_.pf.localization;
  if (result.outcome == Outcome::sent) {
    ctx_.pf.log.log("Mail: sent");
    unsent_ = false;
    input_mail.set_text("");
    input_text.set_text("");
    if (form_open()) ctx_.ev.open_main_panel_event.publish();
    ctx_.ev.info_wait_event.publish(loc.text("Info.SendMail"));
    return;
  }
  ctx_.pf.log.log("Mail: not sent: " + result.detail);
  // Outcomes other than the two named share the refused text. unsent_ stays true on this path, so
  // the fields keep the message and Send_start can be pressed again.
  const char* key = result.outcome == Outcome::no_settings ? "Info.SendNoSettings"
                    : result.outcome == Outcome::network   ? "Info.SendNoNetwork"
                                                           : "Info.SendRefused";
  // The mail's outcome comes when it comes, maybe over another notice, and nothing else tells it.
  ctx_.ev.info_wait_event.publish(loc.text(key));
}

// The player may have left the form while the mail was on its way: then stay where they are.
bool Send_panel::form_open() const {
  const ui::Element* page = ctx_.ui.find_element("Panel_Manager.send_panel");
  // If the page is not found, the form counts as open, and a sent mail still leads to the main
  // panel.
  return !page || page->visible();
}

void Send_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Send_panel");
  s.element("input_mail", input_mail).element("input_text", input_text).element("sending", sending);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); })).operation("Send_start", Op([this] { Send_start(); }));
}

}  // namespace services
