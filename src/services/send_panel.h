#pragma once
#include <memory>

#include "core/context.h"
#include "platform/scheduler.h"
#include "platform/service_ports.h"
#include "ui/elements.h"

namespace services {

// The feedback form: the player's address and a message, mailed to the game's makers with the
// player's address as Reply-To. What was typed stays until the mail has been taken.
class Send_panel {
 public:
  Send_panel(core::Context& ctx, platform::Mailer& mailer);
  Send_panel(const Send_panel&) = delete;
  Send_panel& operator=(const Send_panel&) = delete;
  ~Send_panel();

  ui::Input input_mail;
  ui::Input input_text;
  ui::Panel sending{false};  // shown while a mail is on its way

  void Open();
  void Show();
  void Send_start();

  // "Send_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  platform::Routine ISend();
  void Sent(const platform::MailResult& result);
  bool form_open() const;

  core::Context& ctx_;
  platform::Mailer& mailer_;
  bool busy_ = false;    // a mail is on its way: a second press sends nothing more
  bool unsent_ = false;  // the fields hold a message that has not been taken yet
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
