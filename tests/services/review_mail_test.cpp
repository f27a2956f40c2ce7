/*
 * Drives the rating flow and the mail form in a test world whose events, record and clock each
 * test controls by hand. Rate is run first against a recording review service and then against
 * Review_prompt, so the same event ends either in a counted request or in a visible prompt. The
 * address check is tried alone and then through Send_panel. There a send goes in steps: fill the
 * fields, start, advance the clock, and hand the held mailer its answer, with notices and main
 * panel openings collected along the way.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/save.h"
#include "platform/mail_address.h"
#include "services/rate.h"
#include "services/review_prompt.h"
#include "services/send_panel.h"
#include "support/world.h"

namespace {

using platform::MailResult;
using services::Rate;
using services::Review_prompt;
using services::Send_panel;

// The list is cleared first, so n is the total number of heroes and not an addition; zero leaves
// it empty.
void own_heroes(testing_support::TestWorld& w, int n) {
  w.rec().list_hero.clear();
  for (int i = 0; i < n; ++i) w.rec().list_hero.push_back(std::make_shared<core::Hero>());
}

// Compares whole lines, so counting "Review" does not pick up "Error Review no store".
int count_lines(const platform::MemoryDebugLog& log, const std::string& line) {
  int n = 0;
  for (const auto& l : log.lines) n += l == line;
  return n;
}

TEST(Rate, AsksOnItsOwnOnceWithTwoHeroesAndNeverAgainAfterARestart) {
  testing_support::TestWorld w;
  platform::RecordingReview review;
  {
    Rate rate{w.ctx, review};
    // One hero is below the threshold: the first publish leaves requests at 0, and the same event
    // with two heroes raises it to 1.
    own_heroes(w, 1);
    w.ev.close_addReward_event.publish();
    EXPECT_EQ(review.requests, 0);
    own_heroes(w, 2);
    w.ev.close_addReward_event.publish();
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(review.launches, 1);
    EXPECT_TRUE(w.rec().rate);
    w.ev.close_addReward_event.publish();
    EXPECT_EQ(review.requests, 1);
  }
  // The next run reads rate = true from the record: no automatic request any more.
  testing_support::TestWorld next;
  next.rec().rate = true;
  // Three heroes meet the hero condition, so only the stored flag can hold the request back.
  own_heroes(next, 3);
  platform::RecordingReview review2;
  Rate rate2{next.ctx, review2};
  next.ev.close_addReward_event.publish();
  EXPECT_EQ(review2.requests, 0);
  EXPECT_EQ(count_lines(next.log, "Review"), 0);
}

TEST(Rate, TheMenuAsksEveryTimeAndFailuresOnlyReachTheLog) {
  testing_support::TestWorld w;
  // With the flag already set no automatic request can add to the count, so the three requests
  // come from rate_event alone.
  w.rec().rate = true;
  platform::RecordingReview review;
  Rate rate{w.ctx, review};
  for (int i = 0; i < 3; ++i) w.ev.rate_event.publish();
  EXPECT_EQ(review.requests, 3);
  EXPECT_EQ(count_lines(w.log, "Review"), 3);

  // A failed request must stop before the launch, so launches stays at the 3 from the loop. Once
  // this error is cleared, the next failure comes from the launch step, which logs under "Review2"
  // instead of "Review".
  review.request_error = "no store";
  w.ev.rate_event.publish();
  EXPECT_EQ(review.launches, 3);
  EXPECT_EQ(count_lines(w.log, "Error Review no store"), 1);
  review.request_error.clear();
  review.launch_error = "cancelled";
  w.ev.rate_event.publish();
  EXPECT_EQ(count_lines(w.log, "Error Review2 cancelled"), 1);
}

// A store whose writes fail, as on a full disk.
struct FullStore final : platform::SettingsStore {
  // Reads behave as on an empty store, and the false returned by set is the sole sign that a write
  // failed.
  bool has_key(std::string_view) const override { return false; }
  std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
  bool set(std::string_view, std::string_view) override { return false; }
  std::string keep_aside(std::string_view, std::string_view, std::string_view) override { return {}; }
};

TEST(ReviewPrompt, KeepsTheAnswerAndSaysWhenItCannot) {
  testing_support::TestWorld w;
  Review_prompt prompt{w.ctx};
  // The prompt is passed where the recording service was, so it must be built before Rate and
  // outlive it.
  Rate rate{w.ctx, prompt};
  w.ev.rate_event.publish();
  ASSERT_TRUE(prompt.prompt.visible());
  w.ev.rate_event.publish();  // asked again while it shows
  EXPECT_EQ(count_lines(w.log, "Error Review the prompt is already open"), 1);
  prompt.Star(6);  // no such star
  EXPECT_TRUE(prompt.prompt.visible());
  prompt.Star(4);
  EXPECT_FALSE(prompt.prompt.visible());
  // The answer is kept as JSON under "Review". Dereferencing the result relies on Star(4) having
  // stored it.
  auto kept = nlohmann::json::parse(*w.store.get("Review"));
  EXPECT_EQ(kept["stars"], 4);

  w.ev.rate_event.publish();
  // Putting the question off also counts as an answer: it overwrites the 4 stars with 0.
  prompt.Later();
  EXPECT_EQ(nlohmann::json::parse(*w.store.get("Review"))["stars"], 0);

  testing_support::TestWorld full;
  FullStore store;
  platform::Platform pf = full.pf;
  // The platform is rebuilt by position with the failing store in fourth place. The log and the
  // events are still those of full, so publishing there reaches rate2 and its error can be read
  // from full.log.
  platform::Platform broken{pf.clock, pf.scheduler, pf.random, store, pf.log, pf.localization, pf.audio,
                            pf.game_services, pf.update, pf.share, pf.device};
  core::Context ctx{broken, full.ev, full.save, full.heroes, full.time, full.ui};
  Review_prompt prompt2{ctx};
  Rate rate2{ctx, prompt2};
  full.ev.rate_event.publish();
  prompt2.Star(5);
  EXPECT_TRUE(full.log.contains("Error Review2 the answer could not be stored"));
}

TEST(MailAddress, OnlyOnePlainAddressIsTaken) {
  for (const char* ok : {"ann@example.org", "a.b+tag@mail.example.co", "x_y-z@sub-1.example.net"})
    EXPECT_TRUE(platform::is_plain_mail_address(ok)) << ok;
  // Covers absent parts, several addresses, display names, stray dots or hyphens, and letters
  // outside ASCII. The line breaks matter most: in a mail header, text after one could be read as
  // a further header such as Bcc.
  for (const char* bad :
       {"", "ann", "ann@", "@example.org", "ann@example", "ann@@example.org", "a@b@example.org",
        "ann@example.org, eve@example.org", "ann@example.org,eve@example.org", "Ann <ann@example.org>",
        "<ann@example.org>", "ann@example.org\r\nBcc: eve@example.org", "ann@example.org\n", "ann\r@example.org",
        "ann @example.org", "\"ann\"@example.org", "ann;eve@example.org", ".ann@example.org", "an..n@example.org",
        "ann@-example.org", "ann@example..org", "анна@example.org", "ann@exa_mple.org"})
    EXPECT_FALSE(platform::is_plain_mail_address(bad)) << bad;
}

// The base world is built before the members, so ctx is ready for the form, and mailer is declared
// ahead of form because the form takes it.
struct Form : testing_support::TestWorld {
  platform::HeldMailer mailer;
  Send_panel form{ctx, mailer};
  std::vector<std::string> notices;
  int mains = 0;
  ui::Panel page{true};  // the navigation's page of the form

  Form() {
    ui.element("Panel_Manager.send_panel", page);
    localization.read_sheets("Localization");
    // Both notice events feed one list, so a test need not know which was used, and a message
    // published on both would show up twice.
    ev.info_event.subscribe([this](const std::string& t) { notices.push_back(t); });
    ev.info_wait_event.subscribe([this](const std::string& t) { notices.push_back(t); });
    ev.open_main_panel_event.subscribe([this] { ++mains; });
  }
  void fill(const std::string& address, const std::string& text) {
    form.input_mail.edit(address);
    form.input_text.edit(text);
  }
  void send() {
    form.Send_start();
    advance(0.05);  // the mail routine waits a frame
  }
  std::string tr(const char* key) { return localization.text(key); }
};

TEST(SendPanel, RefusesEmptyFieldsAndAnythingButOnePlainAddress) {
  struct Case {
    const char* address;
    const char* text;
    const char* notice;
  };
  // An empty address with a text gives NoSendMail, not BadMail, so the check for empty fields
  // comes first.
  const Case cases[] = {
      {"", "", "Info.NoSendMail"},
      {"ann@example.org", "", "Info.NoSendMail"},
      {"", "Hello", "Info.NoSendMail"},
      {"ann@example.org, eve@example.org", "Hello", "Info.BadMail"},
      {"ann@example.org\r\nBcc: eve@example.org", "Hello", "Info.BadMail"},
      {"Ann <ann@example.org>", "Hello", "Info.BadMail"},
      {"not an address", "Hello", "Info.BadMail"},
  };
  for (const Case& c : cases) {
    // A new form for each case keeps earlier notices out of the exact comparison below.
    Form f;
    f.fill(c.address, c.text);
    f.send();
    EXPECT_TRUE(f.mailer.sent.empty()) << c.address;
    EXPECT_EQ(f.notices, std::vector<std::string>{f.tr(c.notice)}) << c.address;
    EXPECT_EQ(f.mains, 0);
    EXPECT_EQ(f.form.input_mail.text(), c.address);  // the form keeps what was typed
    EXPECT_EQ(f.form.input_text.text(), c.text);
  }
}

TEST(SendPanel, SendsToTheMakersAndConfirmsOnlyWhenTheServerTookIt) {
  Form f;
  f.localization.set_language("Russian");
  f.fill("ann@example.org", "Сундук не открылся\nдважды");
  f.form.Send_start();
  f.form.Send_start();  // a second press while it goes
  f.advance(0.05);
  ASSERT_EQ(f.mailer.sent.size(), 1u);
  const auto& m = f.mailer.sent[0];
  EXPECT_EQ(m.reply_to, "ann@example.org");
  EXPECT_EQ(m.subject, f.tr("Send.Head"));
  // The body is the translated introduction, one space, and the typed text with its line break
  // intact. Both sides use Russian, so the mail follows the chosen language.
  EXPECT_EQ(m.body, f.tr("Send.Info_body") + " Сундук не открылся\nдважды");
  EXPECT_TRUE(f.form.sending.visible());
  EXPECT_TRUE(f.notices.empty());  // nothing confirmed before the server answers
  EXPECT_EQ(f.form.input_text.text(), "Сундук не открылся\nдважды");

  f.mailer.answer({MailResult::Outcome::sent, ""});
  EXPECT_EQ(f.notices, std::vector<std::string>{f.tr("Info.SendMail")});
  EXPECT_EQ(f.mains, 1);
  EXPECT_FALSE(f.form.sending.visible());
  f.form.Show();
  EXPECT_EQ(f.form.input_mail.text(), "");  // the next opening starts empty
  EXPECT_EQ(f.form.input_text.text(), "");
}

TEST(SendPanel, AFailedSendSaysWhyAndKeepsTheMessageAlsoForTheNextOpening) {
  struct Case {
    MailResult::Outcome outcome;
    const char* notice;
  };
  for (const Case& c : {Case{MailResult::Outcome::no_settings, "Info.SendNoSettings"},
                        Case{MailResult::Outcome::network, "Info.SendNoNetwork"},
                        Case{MailResult::Outcome::refused, "Info.SendRefused"}}) {
    Form f;
    f.fill("ann@example.org", "Hello there");
    f.send();
    f.mailer.answer({c.outcome, "why"});
    EXPECT_EQ(f.notices, std::vector<std::string>{f.tr(c.notice)});
    // If the lookup merely gave the key back, the comparison above would still pass; this check
    // rules that out.
    EXPECT_NE(f.tr(c.notice), c.notice);
    EXPECT_EQ(f.mains, 0);
    f.form.Show();
    EXPECT_EQ(f.form.input_mail.text(), "ann@example.org");
    EXPECT_EQ(f.form.input_text.text(), "Hello there");
    f.send();  // and it can be sent again
    // The first mail remains in the list, so a size of 2 means the failure ended the sending state
    // and let a second one through.
    EXPECT_EQ(f.mailer.sent.size(), 2u);
  }
}

TEST(SendPanel, OpeningShowsEmptyFieldsAndALateAnswerLeavesThePlayerWhereTheyAre) {
  Form f;
  f.form.input_mail.set_text("old@example.org");
  f.form.input_text.set_text("old");
  // No failed send came before, so opening discards the old text; after a failure the fields would
  // be kept.
  f.form.Open();
  EXPECT_EQ(f.form.input_mail.text(), "");
  EXPECT_EQ(f.form.input_text.text(), "");

  f.fill("ann@example.org", "Hello");
  f.send();
  f.page.set_visible(false);  // the player went elsewhere meanwhile
  f.mailer.answer({MailResult::Outcome::sent, ""});
  // The result is still announced, but the main panel opens only if the form's page is visible
  // when the answer arrives.
  EXPECT_EQ(f.mains, 0);
  EXPECT_EQ(f.notices, std::vector<std::string>{f.tr("Info.SendMail")});
}

}  // namespace
