// Opens chests in the real window offscreen, taps through them and checks what each step showed
// against the summary and against the record on disk.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/events.h"
#include "core/save.h"
#include "game/game.h"
#include "qt/app.h"
#include "qt/bridge.h"
#include "rewards/chest_panel.h"
#include "support/app_run.h"
#include "support/in_process_app.h"
#include "support/qt_loop.h"
#include "support/text_sheet.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

namespace fs = std::filesystem;
// The royal chest's price, as the chest panel charges it.
constexpr int kRoyal = rewards::Chest_panel::kChestPrice;
using nlohmann::json;

using testing_support::AppRun;
using testing_support::run_until;

namespace {

// The item of that name in the window's scene, searched through visual children (not QObject ones).
QQuickItem* find(QQuickItem* at, const QString& name) {
  if (at->objectName() == name) return at;
  for (QQuickItem* c : at->childItems())
    if (QQuickItem* f = find(c, name)) return f;
  return nullptr;
}

// One screenshot's texts, read as the steps of the reward panel.
struct Shot : testing_support::Shot {
  // The step panel on show (0 to 12), or -1 when the reward panel is gone.
  int step() const {
    for (int i = 0; i < 13; ++i)
      if (has("#reward_" + std::to_string(i))) return i;
    return -1;
  }
  std::string key() const {
    return std::to_string(step()) + "|" + named("amount") + "|" + named("name_t") + "|" + named("item_count_t");
  }
  // The amount of a summary line, 0 when the line is not shown.
  int line(int i) const {
    const std::string name = "reward_add_" + std::to_string(i);
    if (!has("#" + name)) return 0;
    const std::string t = after(name);
    return std::atoi(t.c_str() + (!t.empty() && t[0] == '+' ? 1 : 0));
  }
};

int amount(const std::string& shown) {  // "+308" -> 308
  if (shown.empty()) return -1;
  return std::atoi(shown.c_str() + (shown[0] == '+' ? 1 : 0));
}

constexpr int kCoins = 4, kCristals = 5, kTickets = 6, kDoubler = 7, kHero = 3, kPower = 9, kSummary = 11;

// What one chest showed, step after step, and the record left on disk.
struct Played {
  std::vector<Shot> steps;  // distinct states in order, from the closed chest to the main panel
  Shot closed;              // the closed chest, after the second press
  json record;
  std::string err;
};

class RewardWindow : public testing_support::WindowTest {
 protected:
  // A player who has chosen a language and a name, with the record changed by `change`.
  AppRun& player(const std::string& name, const std::function<void(json&)>& change) {
    AppRun& a = app(name);
    a.flags = {"--seed", "1"};
    EXPECT_TRUE(a.player(change));
    return a;
  }
  static Shot read_shot(const AppRun& a, const std::string& name) { return Shot{a.read_shot(name)}; }

  // Opens the royal chest with two quick presses, then taps `taps` times. Each tap comes with two
  // more inside the step's block, which the game must ignore; a picture follows each tap.
  // With `back_after`, the back key is pressed after that many taps instead.
  Played open_royal_chest(AppRun& d, int taps, std::optional<int> back_after = std::nullopt) {
    std::string script = "wait 1\n" + d.shot("main") +
                         "press Chest_panel.Open_chest_3\nwait 0.2\npress Chest_panel.Open_chest_3\nwait 1\n" +
                         d.shot("closed");
    for (int i = 0; i < taps; ++i) {
      if (back_after && i == *back_after) {
        // The first back shows the summary, the second leaves.
        script += "back\nwait 0.6\n" + d.shot("tap" + std::to_string(i)) + "back\nwait 0.6\n" +
                  d.shot("tap" + std::to_string(i + 1));
        break;
      }
      // The extra presses come close behind: on a loaded machine a longer gap can outlast the block.
      // The picture waits for the amount to have counted up (the coins come 0.3 s after the tap).
      script += "press Add_reward.Show_open_chest\nwait 0.05\npress Add_reward.Show_open_chest\nwait 0.05\n"
                "press Add_reward.Show_open_chest\nwait 1.1\n" +
                d.shot("tap" + std::to_string(i));
    }
    script += "wait 0.3\n" + d.shot("done");
    Played p;
    const auto run = d.run_to_shot(script, "done");
    EXPECT_EQ(run.status, 0) << run.err;
    p.err = run.err;
    p.closed = read_shot(d, "closed");
    p.steps.push_back(p.closed);
    for (int i = 0; i < taps && d.has_shot("tap" + std::to_string(i)); ++i) {
      Shot s = read_shot(d, "tap" + std::to_string(i));
      if (s.key() != p.steps.back().key()) p.steps.push_back(std::move(s));
    }
    p.record = d.record();
    return p;
  }

  // Bonus rolls that give tickets, the doubler or a rarity 2 hero; three heroes to spread power on.
  static void rich_chest(json& rec, int cristals) {
    rec["cristals_count"] = cristals;
    rec["chest_chan\u0441e"] = {0, 0, 0, 30000, 0, 0, 0, 0, 35000, 35000, 0, 0};
    json first = rec["list_hero"][0];
    for (int id : {1, 2}) {
      json h = first;
      h["id"] = id;
      h["skin_max"] = 2;
      rec["list_hero"].push_back(h);
    }
  }

  static const json* hero(const json& rec, int id) {
    for (const auto& h : rec["list_hero"])
      if (h["id"] == id) return &h;
    return nullptr;
  }
};

TEST_F(RewardWindow, RoyalChestShowsEveryStepOnceInOrderAndTheRecordHoldsThem) {
  // With reduced motion the chest keeps every step; only its motion goes.
  for (const bool reduced_motion : {false, true}) {
    SCOPED_TRACE(reduced_motion ? "reduced motion" : "full motion");
    AppRun& d = player(reduced_motion ? "royal_still" : "royal", [](json& r) { rich_chest(r, kRoyal); });
    if (reduced_motion) std::ofstream(d.data() / "settings.json") << json{{"reduced_motion", true}}.dump();
    const Played p = open_royal_chest(d, 14);
    EXPECT_EQ(p.err.find("qrc:"), std::string::npos) << p.err;

    // The quick second press spent nothing more and raised no "no cristals" notice.
    EXPECT_EQ(p.closed.step(), 2);
    EXPECT_FALSE(p.closed.has(sheet_.text("Info.NoCristal")));
    EXPECT_FALSE(p.closed.has("#ads_panel"));
    EXPECT_FALSE(p.closed.has("#count_item"));  // no counter before the chest opens

    // Closed chest, coins, main items, bonus items, summary, then back on the main panel.
    ASSERT_GE(p.steps.size(), 5u);
    ASSERT_EQ(p.steps[1].step(), kCoins);
    EXPECT_EQ(p.steps.back().step(), -1);
    EXPECT_TRUE(p.steps.back().has("#main_panel"));
    const auto summary_at = std::find_if(p.steps.begin(), p.steps.end(), [](const Shot& s) { return s.step() == kSummary; });
    ASSERT_NE(summary_at, p.steps.end());
    ASSERT_EQ(summary_at + 2, p.steps.end()) << "one tap after the summary closes the panel";
    const Shot& summary = *summary_at;

    // The counter counts down the steps still to come, main items first, then bonus items; a new
    // hero's card (a bonus item) fills the stage and goes without it, and still counts as a step.
    std::vector<const Shot*> main, bonus;
    for (auto it = p.steps.begin() + 2; it != summary_at; ++it) {
      const std::string caption = it->named("count_t");
      if (it->step() == kHero) {
        EXPECT_EQ(caption, "") << "the counter stood over the new hero's card";
        bonus.push_back(&*it);
        continue;
      }
      if (caption == sheet_.text("AddReward.Item_count")) {
        EXPECT_TRUE(bonus.empty()) << "a main item after a bonus item";
        main.push_back(&*it);
      } else {
        EXPECT_EQ(caption, sheet_.text("AddReward.Bonus_count"));
        bonus.push_back(&*it);
      }
    }
    EXPECT_EQ(amount(p.steps[1].named("item_count_t")), static_cast<int>(main.size()));
    for (std::size_t i = 0; i < main.size(); ++i)
      EXPECT_EQ(amount(main[i]->named("item_count_t")), static_cast<int>(main.size() - 1 - i));
    for (std::size_t i = 0; i < bonus.size(); ++i)
      if (bonus[i]->step() != kHero) EXPECT_EQ(amount(bonus[i]->named("item_count_t")), static_cast<int>(bonus.size() - 1 - i));

    // What the steps gave; every step is one item.
    int cristals = 0, tickets = 0, doubler = 0, new_hero = -1;
    std::map<int, int> power;
    std::multiset<int> power_steps;
    const int coins = amount(p.steps[1].named("amount"));
    for (const Shot* s : main) EXPECT_TRUE(s->step() == kCristals || s->step() == kPower) << s->key();
    for (const auto* group : {&main, &bonus}) {
      for (const Shot* s : *group) {
        const int a = amount(s->named("amount"));
        switch (s->step()) {
          case kCristals: cristals += a; break;
          case kTickets: tickets += a; break;
          case kDoubler: doubler += a; break;
          case kPower:
            power[sheet_.hero_named(s->named("name_t"))] += a;
            power_steps.insert(a);
            break;
          case kHero: new_hero = sheet_.hero_named(s->named("name_t")); break;
          default: ADD_FAILURE() << "unexpected step " << s->key();
        }
      }
    }
    // The draws of seed 1 reach every kind of step this test is about.
    EXPECT_GT(cristals, 0);
    EXPECT_FALSE(power.empty());
    EXPECT_GT(tickets + doubler, 0);
    ASSERT_GE(new_hero, 11);

    // The summary shows every item.
    EXPECT_EQ(summary.line(0), coins);
    EXPECT_EQ(summary.line(1) + summary.line(10), cristals);
    std::multiset<int> power_lines;
    for (int i = 2; i <= 8; ++i)
      if (summary.has("#reward_add_" + std::to_string(i))) power_lines.insert(summary.line(i));
    EXPECT_EQ(power_lines, power_steps);
    EXPECT_EQ(summary.line(11), doubler);
    EXPECT_EQ(summary.line(12), tickets);
    EXPECT_EQ(summary.after("reward_add_9", 2), sheet_.text("Hero.Name_" + std::to_string(new_hero)));

    // Closing wrote the record (the app was killed after, not quit) and refreshed the counters.
    const json& rec = p.record;
    EXPECT_EQ(rec["cristals_count"], cristals);
    EXPECT_EQ(rec["coint_count"], coins);
    EXPECT_EQ(rec["ticket_count"], tickets);
    EXPECT_EQ(rec["token_x2_count"], doubler);
    for (const auto& [id, gained] : power) {
      ASSERT_NE(hero(rec, id), nullptr) << id;
      EXPECT_EQ((*hero(rec, id))["power"], gained) << id;
    }
    ASSERT_EQ(rec["list_hero"].size(), 4u);
    EXPECT_EQ(rec["list_hero"][3]["id"], new_hero);
    const auto counters = p.steps.back().score();
    ASSERT_EQ(counters.size(), 4u);
    EXPECT_EQ(counters[0], std::to_string(cristals));
    EXPECT_EQ(counters[1], std::to_string(coins));
    EXPECT_EQ(counters[2], std::to_string(tickets));
  }
}

TEST_F(RewardWindow, BackKeyMidChestCreditsWhatIsLeftAndWritesTheRecord) {
  // The same chest twice: tapped through to the end, and left with the back key after two taps.
  const Played all = open_royal_chest(player("all", [](json& r) { rich_chest(r, 2 * kRoyal); }), 14);
  AppRun& d = player("back", [](json& r) { rich_chest(r, 2 * kRoyal); });
  const Played left = open_royal_chest(d, 4, 2);
  EXPECT_EQ(left.err.find("qrc:"), std::string::npos) << left.err;
  // Closed chest, coins, the first main item, the summary of everything, the main panel.
  ASSERT_EQ(left.steps.size(), 5u);
  EXPECT_EQ(left.steps[1].step(), kCoins);
  const Shot& summary = left.steps[3];
  EXPECT_EQ(summary.step(), kSummary);
  EXPECT_EQ(summary.line(0), amount(left.steps[1].named("amount")));
  EXPECT_TRUE(summary.has("#reward_add_9")) << "the new hero is on the summary";
  EXPECT_EQ(left.steps[4].step(), -1);
  EXPECT_TRUE(left.steps[4].has("#main_panel"));
  EXPECT_FALSE(read_shot(d, "done").has("#addreward_panel"));

  // Nothing was lost, nothing was given twice, and only one chest was paid for.
  for (const char* field : {"cristals_count", "coint_count", "ticket_count", "token_x2_count"})
    EXPECT_EQ(left.record[field], all.record[field]) << field;
  int cristals = 0;
  for (const Shot& s : all.steps)
    if (s.step() == kCristals) cristals += amount(s.named("amount"));
  EXPECT_EQ(all.record["cristals_count"], kRoyal + cristals);
  ASSERT_EQ(left.record["list_hero"].size(), all.record["list_hero"].size());
  for (std::size_t i = 0; i < all.record["list_hero"].size(); ++i) {
    EXPECT_EQ(left.record["list_hero"][i]["id"], all.record["list_hero"][i]["id"]) << i;
    EXPECT_EQ(left.record["list_hero"][i]["power"], all.record["list_hero"][i]["power"]) << i;
    EXPECT_EQ(left.record["list_hero"][i]["skin_active"], all.record["list_hero"][i]["skin_active"]) << i;
  }
  // The counters on the main panel show the whole chest at once.
  const auto counters = left.steps[4].score();
  ASSERT_EQ(counters.size(), 4u);
  EXPECT_EQ(counters[0], std::to_string(all.record["cristals_count"].get<int>()));
  EXPECT_EQ(counters[1], std::to_string(all.record["coint_count"].get<int>()));
}

// ---- the same window in this process, for rewards that no button of the app asks for yet ----

void pause_for(int ms) {
  bool over = false;
  QTimer::singleShot(ms, [&] { over = true; });
  run_until([&] { return over; });
}

void texts_of(QQuickItem* item, std::vector<std::string>& out) {
  if (!item || !item->isVisible() || item->opacity() <= 0.01) return;
  if (item->inherits("QQuickText")) {
    const QString t = item->property("text").toString();
    if (!t.isEmpty()) out.push_back(t.toStdString());
  }
  if (!item->objectName().isEmpty()) out.push_back("#" + item->objectName().toStdString());
  for (QQuickItem* child : item->childItems()) texts_of(child, out);
}

class RewardInProcess : public RewardWindow {
 protected:
  static QGuiApplication& qt() {
    auto& a = testing_support::qt_app<QGuiApplication>("reward_ui_test");
    a.setQuitOnLastWindowClosed(false);
    return a;
  }
  void start(const AppRun& d) {
    app_ = testing_support::in_process_app(qt(), d.data());
    ASSERT_FALSE(app_->start("reward_ui_test").has_value());
    ASSERT_TRUE(run_until([&] { return app_->main_started(); }));
    // The panels are built in the background: wait for the main panel and for nothing more to be
    // under construction.
    ASSERT_TRUE(run_until([&] { return on_screen().has("#main_panel") && settled(); }));
  }
  void TearDown() override {
    app_.reset();
    RewardWindow::TearDown();
  }
  core::Events& ev() { return app_->game()->events(); }
  bool settled() const {
    const QQmlEngine* e = qmlEngine(app_->window());
    const QQmlIncubationController* c = e ? e->incubationController() : nullptr;
    return !c || c->incubatingObjectCount() == 0;
  }
  Shot on_screen() const {
    Shot s;
    texts_of(app_->window()->contentItem(), s.lines);
    return s;
  }
  // A picture once the window shows what `ready` looks for (or after a generous limit).
  Shot look_when(const AppRun& d, const std::string& name, const std::function<bool(const Shot&)>& ready) {
    EXPECT_TRUE(run_until([&] { return ready(on_screen()); }, 20000, 10)) << name << " never came";
    return look(d, name);
  }
  Shot look(const AppRun& d, const std::string& name) {
    const QImage img = app_->window()->grabWindow();
    EXPECT_TRUE(img.save(QString::fromStdString((d.dir() / (name + ".png")).string()))) << name;
    Shot s;
    texts_of(app_->window()->contentItem(), s.lines);
    return s;
  }
  void back_key() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &press);
  }
  std::unique_ptr<qtfront::App> app_;
};

TEST_F(RewardInProcess, PowerChoiceWaitsForAHeroThroughTheBackKeyThenCreditsThePick) {
  AppRun& d = player("power", [](json& r) { rich_chest(r, 0); });
  start(d);
  ev().addReward_event.publish({"power", 12, 0});
  const Shot choice = look_when(d, "choice", [](const Shot& s) { return s.step() == 10 && s.has("#hero_2"); });
  EXPECT_EQ(choice.step(), 10);
  EXPECT_EQ(choice.named("amount"), "+12");
  for (int id : {0, 1, 2}) EXPECT_TRUE(choice.has("#hero_" + std::to_string(id))) << id;
  EXPECT_FALSE(choice.has("#hero_3"));

  // The back key cannot leave the choice, and taps beside the heroes do nothing.
  back_key();
  app_->game()->press("Add_reward.Show_open_chest", {});
  pause_for(400);  // nothing to wait for: whatever they would do has had its time
  EXPECT_EQ(look(d, "choice_after_back").step(), 10);
  EXPECT_EQ(app_->game()->save().save.list_hero[1]->power, 0);

  ASSERT_TRUE(app_->game()->press("Add_reward.Chose_hero_add_power", {1}));
  const Shot gain = look_when(d, "gain", [&](const Shot& s) {
    return s.step() == kPower && s.named("amount") == "+12" && s.named("name_t") == sheet_.text("Hero.Name_1");
  });
  EXPECT_EQ(gain.step(), kPower);
  EXPECT_EQ(gain.named("amount"), "+12");
  EXPECT_EQ(gain.named("name_t"), sheet_.text("Hero.Name_1"));
  back_key();
  EXPECT_TRUE(look_when(d, "after", [](const Shot& s) { return s.has("#main_panel"); }).has("#main_panel"));
  // Leaving wrote the record.
  app_->game()->save().Finish_writes();
  const json rec = d.record();
  EXPECT_EQ(rec["list_hero"][1]["power"], 12);
}

TEST_F(RewardInProcess, PassCardShowsAndATapCloses) {
  AppRun& d = player("pass", [](json& r) { r["buy_pass"] = true; });
  start(d);
  ev().addReward_event.publish({"pass", 0, 0});
  const Shot pass = look_when(d, "pass", [](const Shot& s) { return s.step() == 12; });
  EXPECT_EQ(pass.step(), 12);
  EXPECT_TRUE(pass.has(sheet_.text("AddReward.Pass")));
  pause_for(800);  // the card takes no tap for its first half second, a game timer
  app_->game()->press("Add_reward.Show_open_chest", {});
  EXPECT_TRUE(look_when(d, "after", [](const Shot& s) { return s.has("#main_panel"); }).has("#main_panel"));
}

// The balance strip (not a reward, but the window's harness is here): any balance up to 9 999 999
// shows in full, all four at one readable size, between the main panel's player badge and its menu
// button.
TEST_F(RewardInProcess, BalancesShowInFullBetweenThePlayerBadgeAndTheMenu) {
  AppRun& d = player("balances", [](json&) {});
  start(d);
  QQuickItem* root = app_->window()->contentItem();
  QQuickItem* strip = find(root, "score");
  QQuickItem* badge = find(root, "player_badge");
  QQuickItem* menu = find(root, "main_menu_b");
  ASSERT_TRUE(strip && badge && menu);
  ASSERT_FALSE(badge->childItems().isEmpty());
  const QRectF picture = badge->childItems()[0]->mapRectToScene(badge->childItems()[0]->boundingRect());
  const QRectF corner = menu->mapRectToScene(menu->boundingRect());
  for (int v : {0, 12345, 999999, 9999999}) {
    SCOPED_TRACE(v);
    auto& rec = app_->game()->save().save;
    rec.cristals_count = rec.coint_count = rec.ticket_count = rec.star_count = v;
    ev().new_score_event.publish();
    pause_for(100);
    const QRectF area = strip->mapRectToScene(strip->boundingRect());
    EXPECT_GE(area.left(), picture.right());
    EXPECT_LE(area.right(), corner.left());
    std::set<int> sizes;
    int pills = 0;
    for (QQuickItem* pill : strip->childItems())
      for (QQuickItem* t : pill->childItems()) {
        if (!t->inherits("QQuickText")) continue;
        ++pills;
        EXPECT_EQ(t->property("text").toString().toStdString(), std::to_string(v));
        EXPECT_LE(t->implicitWidth(), t->width() + 0.5) << "digits cut off";
        sizes.insert(t->property("font").value<QFont>().pixelSize());
      }
    EXPECT_EQ(pills, 4);
    ASSERT_EQ(sizes.size(), 1u) << "one size for all four";
    EXPECT_GE(*sizes.begin(), 10);
  }
}

}  // namespace

// The reward panel is built while the main panel shows, but holds its big pictures (the chests,
// the rays) only while it shows: a chest press starts loading that chest's pictures at once, a
// tenth of a second before the game opens the panel, and they go again when it closes.
TEST_F(RewardInProcess, ChestPicturesLoadFromTheChestPressAndGoWhenThePanelCloses) {
  AppRun& d = player("pictures", [](json& r) { r["cristals_count"] = 500; });
  start(d);
  QQuickItem* panel = nullptr;
  ASSERT_TRUE(run_until([&] { return (panel = find(app_->window()->contentItem(), "addreward_panel")) != nullptr; }));
  ASSERT_TRUE(run_until([&] { return settled(); }));
  // The pictures the panel's items ask for, by name ("Chest/Chest_2_lid").
  const auto held = [&] {
    std::set<std::string> names;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
      if (at->inherits("QQuickImage")) {
        const QString url = at->property("source").toUrl().toString();
        if (url.startsWith(QLatin1String("image://art/"))) names.insert(url.mid(12).toStdString());
      }
      for (QQuickItem* c : at->childItems()) walk(c);
    };
    walk(panel);
    return names;
  };
  const auto big = [](const std::set<std::string>& names) {
    std::set<std::string> out;
    for (const auto& n : names)
      if (n.rfind("Chest/", 0) == 0 || n == "Fx/ray") out.insert(n);
    return out;
  };
  EXPECT_EQ(big(held()), std::set<std::string>{}) << "the hidden panel holds chest pictures";

  qtfront::Bridge::instance()->press(QStringLiteral("Chest_panel.Open_chest_3"));
  ASSERT_FALSE(panel->isVisible()) << "the game opened the panel at the press itself";
  EXPECT_EQ(big(held()), (std::set<std::string>{"Chest/Chest_2_body", "Chest/Chest_2_lid", "Fx/ray"}));

  ASSERT_TRUE(run_until([&] { return panel->isVisible(); }));
  // Out through the summary: the back key, as often as it takes while the steps block it.
  ASSERT_TRUE(run_until([&] {
    if (panel->isVisible()) back_key();
    return !panel->isVisible();
  }, 20000, 200));
  EXPECT_EQ(big(held()), std::set<std::string>{}) << "the closed panel still holds chest pictures";
}

// The reward panel's layout is built in the background from the press that opens it, its later
// steps and effects behind the closed chest, and goes when the panel closes. With the background
// building held up, every part the game shows is still built at once, in the frame that shows it:
// the closed chest, the sparks of its opening, the coins after the tap. The next chest, made
// afresh, comes closed.
TEST_F(RewardInProcess, WhatTheGameShowsIsBuiltAtOnceWhenTheBackgroundBuildIsLate) {
  AppRun& d = player("late", [](json& r) { r["cristals_count"] = 500; });
  start(d);
  QQuickItem* panel = nullptr;
  ASSERT_TRUE(run_until([&] { return (panel = find(app_->window()->contentItem(), "addreward_panel")) != nullptr; }));
  ASSERT_TRUE(run_until([&] { return settled(); }));

  // An incubation controller that never gives the background any time.
  struct Held : QQmlIncubationController {};
  Held held;
  QQmlEngine* engine = qmlEngine(app_->window());
  QQmlIncubationController* const window_controller = engine->incubationController();
  engine->setIncubationController(&held);
  struct Restore {
    QQmlEngine* e;
    QQmlIncubationController* c;
    Restore(QQmlEngine* engine, QQmlIncubationController* controller) : e(engine), c(controller) {}
    Restore(const Restore&) = delete;
    ~Restore() { e->setIncubationController(c); }
  };
  std::optional<Restore> restore(std::in_place, engine, window_controller);

  const auto sparks = [&]() -> QQuickItem* {
    QQuickItem* found = nullptr;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
      if (at->inherits("QQuickParticleSystem")) found = at;
      for (QQuickItem* c : at->childItems()) walk(c);
    };
    walk(panel);
    return found;
  };

  qtfront::Bridge::instance()->press(QStringLiteral("Chest_panel.Open_chest_3"));
  ASSERT_TRUE(run_until([&] { return panel->isVisible(); }));
  EXPECT_EQ(on_screen().step(), 2) << "the closed chest is on the panel's first frame";
  EXPECT_EQ(sparks(), nullptr) << "nothing more was built";

  // The chest takes its tap once its first half second is over (a game timer); taps before then
  // do nothing.
  const ui::Element* counter = app_->game()->registry().find_element("Add_reward.count_item");
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(run_until([&] {
    if (!counter->visible()) app_->game()->press("Add_reward.Show_open_chest", {});
    return counter->visible();
  }, 20000, 150));
  ASSERT_TRUE(run_until([&] { return sparks() != nullptr && !sparks()->property("empty").toBool(); }))
      << "the chest opened without its burst of sparks";
  const Shot coins = look_when(d, "coins", [](const Shot& s) { return s.step() == kCoins && !s.named("amount").empty(); });
  EXPECT_EQ(coins.step(), kCoins);
  restore.reset();

  ASSERT_TRUE(run_until([&] {
    if (panel->isVisible()) back_key();
    return !panel->isVisible();
  }, 20000, 200));
  const auto opened_chest_shows = [&] {
    bool seen = false;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
      if (!at->isVisible()) return;
      if (at->inherits("QQuickImage") && at->property("source").toString().endsWith(QLatin1String("Chest/Chest_2_open"))) seen = true;
      for (QQuickItem* c : at->childItems()) walk(c);
    };
    walk(panel);
    return seen;
  };
  qtfront::Bridge::instance()->press(QStringLiteral("Chest_panel.Open_chest_3"));
  ASSERT_TRUE(run_until([&] { return panel->isVisible(); }));
  EXPECT_EQ(on_screen().step(), 2);
  EXPECT_FALSE(opened_chest_shows()) << "the new chest played the last one's opening";
}

// The background's sun (sixteen rays) is made only while the game shows it: there in the first
// moment the game turns it on, gone once it has faded out.
TEST_F(RewardInProcess, TheBackgroundSunIsMadeOnlyWhileItShows) {
  AppRun& d = player("sun", [](json&) {});
  start(d);
  const auto shapes = [&] {
    int n = 0;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
      if (at->inherits("QQuickShape")) ++n;
      for (QQuickItem* c : at->childItems()) walk(c);
    };
    walk(app_->window()->contentItem());
    return n;
  };
  const int at_rest = shapes();
  const ui::Element* sun = app_->game()->registry().find_element("Back_anima.sun");
  ASSERT_NE(sun, nullptr);
  ASSERT_FALSE(sun->visible());

  ev().new_back_anima_event.publish("power");
  ASSERT_TRUE(sun->visible());
  EXPECT_EQ(shapes(), at_rest + 16);
  ev().new_back_anima_event.publish("normal");
  EXPECT_TRUE(run_until([&] { return shapes() == at_rest; })) << "the sun stays after it has gone";
}
