// The desktop window's platform behaviour, over the real app and its QML window offscreen, in
// this process: pause, resume and close reaching the hub, the back key and the mouse's back
// button, the sound switches, the screen-saver request and single-touch input.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTouchEvent>
#include <QtQml/QQmlExtensionPlugin>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/events.h"
#include "core/save.h"
#include "game/game.h"
#include "platform/audio.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "qt/app.h"
#include "qt/qt_services.h"
#include "qt/scheduler_driver.h"
#include "rewards/chest_panel.h"
#include "support/qt_loop.h"
#include "ui/elements.h"
#include "ui/registry.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

namespace fs = std::filesystem;
using testing_support::run_until;

namespace {

// One Qt application for the whole run, and a private session bus when this machine can start one
// (the screen-saver test needs it; the others run the same with or without).
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    start_bus();
    static int argc = 1;
    static char name[] = "window_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    app_->setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    app_.reset();
    if (bus_) {
      bus_->kill();
      bus_->waitForFinished(3000);
      bus_.reset();
    }
  }
  static QString bus_address;

 private:
  void start_bus() {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return;
    bus_ = std::make_unique<QProcess>();
    // The bus ends with this process, also when a test crashes it.
    bus_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    bus_->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus_->waitForStarted(30000) || !bus_->waitForReadyRead(30000)) {
      bus_->kill();
      bus_->waitForFinished(3000);
      bus_.reset();
      return;
    }
    bus_address = QString::fromUtf8(bus_->readLine()).trimmed();
    if (!bus_address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", bus_address.toUtf8());
  }
  std::unique_ptr<QProcess> bus_;
  std::unique_ptr<QGuiApplication> app_;
};
QString QtEnvironment::bus_address;
const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Lets whatever is already due run (a back key is handled on the scheduler's next turn).
void settle(int ms = 60) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The record's store, counting the writes of the record.
class CountingStore final : public platform::SettingsStore {
 public:
  bool has_key(std::string_view key) const override { return inner.has_key(key); }
  std::optional<std::string> get(std::string_view key) const override { return inner.get(key); }
  bool set(std::string_view key, std::string_view value) override {
    if (key == "Save") ++saves;
    return inner.set(key, value);
  }
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override {
    return inner.keep_aside(key, value, stamp);
  }
  platform::MemorySettingsStore inner;
  int saves = 0;
};

// Sound output that remembers what it was asked. Effects end at once, so none is ever dropped.
class RecordingAudio final : public platform::Audio {
 public:
  bool load_clip(int) override { return true; }
  bool effect_playing(int) const override { return false; }
  void play_effect(int, int clip) override {
    if (enabled) effects.push_back(clip);
  }
  bool music_playing() const override { return music_on; }
  void play_music(int clip, bool) override {
    if (!enabled) return;
    music_clip = clip;
    music_on = true;
    ++music_starts;
  }
  void stop_music() override { music_on = false; }
  void set_enabled(bool e) override {
    enabled = e;
    if (!e) music_on = false;
  }
  bool played(int clip) const { return std::count(effects.begin(), effects.end(), clip) > 0; }

  std::vector<int> effects;
  int music_clip = -1;
  int music_starts = 0;
  bool music_on = false;
  bool enabled = true;
};

const char* const kPanels[] = {"name_panel",      "main_panel",    "statistics_panel", "hero_panel",
                               "rewards_panel",   "event_panel",   "shop_panel",       "hero_info_panel",
                               "ads_panel",       "pass_panel",    "play_panel",       "addreward_panel",
                               "rules_panel",     "menu_panel",    "language_panel",   "rating_panel",
                               "send_panel"};

// The app on a fresh record (a first run), with a recording sound output and a counted store.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chestbound-window-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    game::Options o;
    o.data_dir = dir_;
    o.seed = 11;
    o.lang = "English";
    qtfront::AppParts parts;
    parts.audio = &audio;
    parts.store = &store;
    parts.exit = [this](int status) {
      exits.push_back(status);
      saves_at_exit = store.saves;
    };
    app = std::make_unique<qtfront::App>(*qApp, o, parts);
    const auto status = app->start("window_test");
    ASSERT_FALSE(status.has_value()) << "the app did not start";
    ASSERT_NE(app->window(), nullptr);
    watch();
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(dir_);
  }

  void watch() {
    core::Events& ev = app->game()->events();
    ev.push_notisication_event.subscribe([this] { ++pushes; });
    ev.remove_notisication_event.subscribe([this] { ++removes; });
  }
  void started() { ASSERT_TRUE(run_until([&] { return app->main_started(); })) << "the main screen never started"; }

  QQuickWindow* win() { return app->window(); }
  core::Events& ev() { return app->game()->events(); }
  core::Save& save() { return app->game()->save(); }
  bool shown(const std::string& panel) {
    const ui::Element* e = app->game()->registry().find_element("Panel_Manager." + panel);
    return e && e->visible();
  }
  std::set<std::string> shown_panels() {
    std::set<std::string> out;
    for (const char* p : kPanels)
      if (shown(p)) out.insert(p);
    return out;
  }
  void esc() { QTest::keyClick(win(), Qt::Key_Escape); }

  fs::path dir_;
  CountingStore store;
  RecordingAudio audio;
  std::unique_ptr<qtfront::App> app;
  std::vector<int> exits;
  int saves_at_exit = -1;
  int pushes = 0, removes = 0;
};

TEST_F(Window, HidingOrMinimisingPausesAndShowingResumesThroughTheHub) {
  // Before start-up the record in memory may not be the player's yet: a pause writes nothing.
  win()->hide();
  EXPECT_EQ(store.saves, 0);
  EXPECT_EQ(pushes, 0);
  win()->show();
  started();
  EXPECT_EQ(store.saves, 0);
  removes = 0;

  win()->hide();
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(removes, 0);
  win()->showMinimized();  // still paused: not a second pause
  EXPECT_EQ(store.saves, 1);
  win()->showNormal();
  EXPECT_EQ(removes, 1);

  win()->showMinimized();
  EXPECT_EQ(store.saves, 2);
  EXPECT_EQ(pushes, 2);
  win()->showNormal();
  EXPECT_EQ(removes, 2);

  // With an advertisement on screen: the record is written, reminders are neither set nor removed.
  save().ads = true;
  win()->hide();
  EXPECT_EQ(store.saves, 3);
  EXPECT_EQ(pushes, 2);
  win()->show();
  EXPECT_EQ(removes, 2);
  EXPECT_TRUE(exits.empty());
}

// The shell blanking the screen or bringing another app to the front: the window stays shown, the
// app stops being active. However many states it passes through, that is one pause and one resume.
TEST_F(Window, TheAppLeavingTheFrontPausesOnceAndComingBackResumesOnce) {
  const auto to = [](Qt::ApplicationState s) {
    QWindowSystemInterface::handleApplicationStateChanged<QWindowSystemInterface::SynchronousDelivery>(s);
  };
  started();
  ASSERT_EQ(qApp->applicationState(), Qt::ApplicationActive);
  struct Case {
    const char* what;
    std::vector<Qt::ApplicationState> away;
  };
  const Case cases[] = {
      {"another app in front", {Qt::ApplicationInactive}},
      {"the screen blanked", {Qt::ApplicationInactive, Qt::ApplicationSuspended}},
      {"sent to the back", {Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationSuspended}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int saves = store.saves, pushed = pushes, removed = removes;
    for (auto s : c.away) to(s);
    EXPECT_EQ(store.saves, saves + 1);
    EXPECT_EQ(pushes, pushed + 1);
    EXPECT_EQ(removes, removed);
    to(Qt::ApplicationActive);
    EXPECT_EQ(removes, removed + 1);
    EXPECT_EQ(store.saves, saves + 1);
  }

  // Away and hidden: active again with the window still hidden is no resume yet.
  const int saves = store.saves, removed = removes;
  to(Qt::ApplicationInactive);
  win()->hide();
  to(Qt::ApplicationActive);
  EXPECT_EQ(removes, removed);
  win()->show();
  to(Qt::ApplicationActive);
  EXPECT_EQ(removes, removed + 1);
  EXPECT_EQ(store.saves, saves + 1);
  EXPECT_TRUE(exits.empty());
}

// The on-screen keyboard over the lower part of the name panel, its top as the window hears it: the
// name and OK stay above it, whatever room is left, and the name pick between them while it fits.
TEST_F(Window, TheNameAndItsOkStayAboveTheOnScreenKeyboard) {
  started();
  ASSERT_TRUE(app->game()->press("language_panel.New_Language", {0}));
  ASSERT_TRUE(run_until([&] { return shown("name_panel"); }));
  const std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* at, const QString& name) {
    if (at->objectName() == name) return at;
    for (QQuickItem* child : at->childItems())
      if (QQuickItem* found = find(child, name)) return found;
    return static_cast<QQuickItem*>(nullptr);
  };
  // The panel's layout is made as it first shows, the name pick on it.
  QQuickItem *canvas = nullptr, *field = nullptr, *ok = nullptr, *pick = nullptr;
  ASSERT_TRUE(run_until([&] {
    canvas = find(win()->contentItem(), QStringLiteral("canvas"));
    field = find(win()->contentItem(), QStringLiteral("name_field"));
    ok = find(win()->contentItem(), QStringLiteral("name_ok"));
    pick = find(win()->contentItem(), QStringLiteral("name_pick"));
    return canvas && field && ok && pick && pick->isVisible();
  })) << "canvas " << canvas << ", name " << field << ", ok " << ok;
  const auto on_canvas = [&](QQuickItem* i) { return i->mapRectToItem(canvas, i->boundingRect()); };
  const QRectF field_at_rest = on_canvas(field), ok_at_rest = on_canvas(ok);
  EXPECT_GT(ok_at_rest.top(), 800);  // at the foot of the panel while no keyboard is up
  for (const double top : {960.0, 620.0, 420.0, 300.0, 250.0, 200.0}) {
    SCOPED_TRACE(top);
    win()->setProperty("keyboardTop", top);
    const QRectF f = on_canvas(field), o = on_canvas(ok), p = on_canvas(pick);
    EXPECT_GE(f.top(), 0);
    EXPECT_LE(f.bottom(), o.top());
    EXPECT_LE(o.bottom(), top);
    EXPECT_EQ(pick->isVisible(), top >= 250);
    if (pick->isVisible()) {
      EXPECT_LE(f.bottom(), p.top());
      EXPECT_LE(p.bottom(), o.top());
    }
  }
  win()->setProperty("keyboardTop", 960.0);
  EXPECT_EQ(on_canvas(field), field_at_rest);
  EXPECT_EQ(on_canvas(ok), ok_at_rest);
}

TEST_F(Window, ClosingTheWindowWritesTheRecordAndQuits) {
  started();
  const int before = store.saves;
  win()->close();
  ASSERT_TRUE(run_until([&] { return !exits.empty(); }));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(saves_at_exit, before + 1);  // written before the app leaves
  ASSERT_TRUE(store.inner.get("Save").has_value());
  EXPECT_NE(store.inner.get("Save")->find("\"music\""), std::string::npos);
}

bool on_screen(QQuickItem* item, const QString& text) {
  if (!item || !item->isVisible() || item->opacity() <= 0.01) return false;
  if (item->inherits("QQuickText") && item->property("text").toString() == text) return true;
  for (QQuickItem* child : item->childItems())
    if (on_screen(child, text)) return true;
  return false;
}

// On the desktop Esc also closes things: on the main panel the first press only asks, the second
// writes the record and quits. The phone's own back key quits at once.
TEST_F(Window, EscOnTheMainPanelAsksThenASecondWritesTheRecordAndQuits) {
  started();
  ev().open_main_panel_event.publish();
  const QString ask = QString::fromStdString(app->game()->context().pf.localization.text("Info.QuitAgain"));
  const int before = store.saves;
  esc();
  ASSERT_TRUE(run_until([&] { return on_screen(win()->contentItem(), ask); })) << "no question on screen";
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(store.saves, before);
  esc();
  ASSERT_TRUE(run_until([&] { return !exits.empty(); }));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(saves_at_exit, before + 1);
  // The window is being left: hiding it now is no further pause.
  win()->hide();
  EXPECT_EQ(store.saves, before + 1);
}

TEST_F(Window, ThePhonesBackKeyOnTheMainPanelQuitsAtOnce) {
  started();
  ev().open_main_panel_event.publish();
  const int before = store.saves;
  QTest::keyClick(win(), Qt::Key_Back);
  ASSERT_TRUE(run_until([&] { return !exits.empty(); }));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(saves_at_exit, before + 1);
}

TEST_F(Window, AStopFromTheSystemIsANormalQuit) {
  started();
  const int before = store.saves;
  ::raise(SIGTERM);
  ASSERT_TRUE(run_until([&] { return !exits.empty(); }));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(saves_at_exit, before + 1);
}

TEST_F(Window, TearingTheAppDownIsNoPause) {
  started();
  app.reset();
  EXPECT_EQ(store.saves, 0);
  EXPECT_EQ(pushes, 0);
}

TEST_F(Window, BackKeyFollowsThePanelTable) {
  enum class Input { esc, back_key, mouse_back };
  struct Case {
    const char* from;
    std::function<void(core::Events&)> open;
    Input input;
    const char* lands_on;
  };
  const std::vector<Case> cases = {
      {"statistics", [](core::Events& e) { e.open_statistics_panel_event.publish(); }, Input::esc, "main_panel"},
      {"hero detail", [](core::Events& e) { e.open_hero_info_panel_event.publish(); }, Input::mouse_back,
       "hero_panel"},
      {"name", [](core::Events& e) { e.open_name_panel_event.publish(); }, Input::esc, "statistics_panel"},
      {"shop", [](core::Events& e) { e.open_shop_panel_event.publish(); }, Input::back_key, "main_panel"},
      {"rules", [](core::Events& e) { e.open_rules_panel_event.publish(); }, Input::esc, "main_panel"},
      {"gifts overlay", [](core::Events& e) { e.open_ads_panel_event.publish(); }, Input::esc, "main_panel"},
      {"language overlay", [](core::Events& e) { e.open_language_panel_event.publish(); }, Input::mouse_back,
       "main_panel"},
      // The menu closes, and the main panel follows a second later.
      {"menu", [](core::Events& e) { e.open_menu_panel_event.publish(); }, Input::esc, "main_panel"},
  };

  // During the loading screen there is no panel to go back from.
  esc();
  settle();
  started();
  EXPECT_TRUE(exits.empty());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // From the roster, so that the panel landed on is not already the one showing.
    ev().open_hero_panel_event.publish();
    c.open(ev());
    audio.effects.clear();
    switch (c.input) {
      case Input::esc:
        esc();
        break;
      case Input::back_key:
        QTest::keyClick(win(), Qt::Key_Back);
        break;
      case Input::mouse_back:
        QTest::mouseClick(win(), Qt::BackButton, {}, QPoint(40, 40));
        break;
    }
    EXPECT_TRUE(run_until([&] { return shown_panels() == std::set<std::string>{c.lands_on}; }, 5000))
        << "showing " << testing::PrintToString(shown_panels());
    EXPECT_TRUE(audio.played(27));
  }
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(store.saves, 0);
}

// Esc gives up the wait for a rewarded ad, as the wait's close control does: back on the gifts
// overlay, from which the next Esc leads to the main panel.
TEST_F(Window, EscWhileARewardedAdvertisementIsAwaitedGivesTheWaitUp) {
  started();
  ev().open_main_panel_event.publish();
  ev().open_ads_panel_event.publish();
  ev().open_connect_ads_event.publish();
  const ui::Element* waiting = app->game()->registry().find_element("ADS_Load_panel.ads_load");
  ASSERT_TRUE(waiting && waiting->visible());
  const auto before = shown_panels();
  audio.effects.clear();
  esc();
  ASSERT_TRUE(run_until([&] { return audio.played(27); }, 5000));
  settle();
  EXPECT_EQ(audio.effects, std::vector<int>{27});
  EXPECT_FALSE(waiting->visible());
  EXPECT_EQ(shown_panels(), before);
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(store.saves, 0);

  esc();
  ASSERT_TRUE(run_until([&] { return shown_panels() == std::set<std::string>{"main_panel"}; }, 5000));
  EXPECT_TRUE(exits.empty());
}

TEST_F(Window, MusicAndSoundSwitchesTakeEffectAtOnce) {
  started();
  // A first run starts with both on: the start-up sound and the menu music play.
  ASSERT_TRUE(save().save.music);
  ASSERT_TRUE(save().save.sound);
  EXPECT_TRUE(audio.played(0));
  EXPECT_TRUE(audio.music_on);
  EXPECT_GE(audio.music_clip, 18);
  EXPECT_LE(audio.music_clip, 24);

  ASSERT_TRUE(app->game()->press("Menu_panel.Music"));
  ASSERT_TRUE(run_until([&] { return !save().save.music; }, 5000));
  EXPECT_FALSE(audio.music_on);  // stopped in the same step as the switch
  // The switches change the record in memory only; it is written at the next save moment.
  EXPECT_EQ(store.saves, 0);
  const int starts = audio.music_starts;
  ev().close_game_panel_event.publish();  // the end of a match brings no music back
  EXPECT_FALSE(audio.music_on);
  EXPECT_EQ(audio.music_starts, starts);

  ASSERT_TRUE(app->game()->press("Menu_panel.Music"));
  ASSERT_TRUE(run_until([&] { return save().save.music; }, 5000));
  EXPECT_TRUE(audio.music_on);
  EXPECT_EQ(audio.music_starts, starts + 1);

  ASSERT_TRUE(app->game()->press("Menu_panel.Sound"));
  ASSERT_TRUE(run_until([&] { return !save().save.sound; }, 5000));
  audio.effects.clear();
  ASSERT_TRUE(app->game()->press("Menu_panel.Open"));  // not even the click sounds
  ev().sound_event.publish(5);
  settle(200);
  EXPECT_TRUE(audio.effects.empty());

  ASSERT_TRUE(app->game()->press("Menu_panel.Sound"));
  ASSERT_TRUE(run_until([&] { return save().save.sound; }, 5000));
  ev().sound_event.publish(5);
  EXPECT_TRUE(audio.played(5));

  // An advertisement silences everything; when it closes the music comes back.
  ev().open_ads_event.publish();
  EXPECT_FALSE(audio.enabled);
  EXPECT_FALSE(audio.music_on);
  ev().close_ads_event.publish();
  EXPECT_TRUE(audio.enabled);
  EXPECT_TRUE(audio.music_on);
}

// Sees the touch events that reach the window past the app's own filters.
class TouchObserver : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        ++events;
        most_points = std::max<qsizetype>(most_points, static_cast<QTouchEvent*>(event)->points().size());
        break;
      default:
        break;
    }
    return false;
  }
  int events = 0;
  qsizetype most_points = 0;
};

TEST_F(Window, TouchesReachTheWindowOneFingerAtATime) {
  TouchObserver seen;
  win()->installEventFilter(&seen);  // before the game limits touch, so it runs after that filter
  started();
  ASSERT_TRUE(app->device()->multitouch_off());
  QPointingDevice* touch = QTest::createTouchDevice();
  QTest::touchEvent(win(), touch).press(0, QPoint(60, 300)).press(1, QPoint(300, 300));
  QTest::touchEvent(win(), touch).move(0, QPoint(70, 310)).move(1, QPoint(310, 310));
  QTest::touchEvent(win(), touch).release(0, QPoint(70, 310)).release(1, QPoint(310, 310));
  EXPECT_GE(seen.events, 2);
  EXPECT_EQ(seen.most_points, 1);
  win()->removeEventFilter(&seen);
}

// The desktop's screen saver, as far as the game talks to it.
class FakeScreenSaver : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    if (m.interface() != QLatin1String("org.freedesktop.ScreenSaver")) return false;
    if (m.member() == QLatin1String("Inhibit")) {
      inhibited_by = m.arguments().value(0).toString();
      bus.send(m.createReply(QVariant::fromValue(kCookie)));
      return true;
    }
    if (m.member() == QLatin1String("UnInhibit")) {
      released.push_back(m.arguments().value(0).toUInt());
      bus.send(m.createReply());
      return true;
    }
    return false;
  }
  static constexpr uint kCookie = 4242;
  QString inhibited_by;
  std::vector<uint> released;
};

TEST(WindowScreen, KeepsTheScreenOnOverTheSessionBusUntilTheGameQuits) {
  if (QtEnvironment::bus_address.isEmpty()) GTEST_SKIP() << "no dbus-daemon to make a session bus with";
  QDBusConnection saver_bus = QDBusConnection::connectToBus(QtEnvironment::bus_address, QStringLiteral("saver"));
  ASSERT_TRUE(saver_bus.isConnected());
  FakeScreenSaver saver;
  ASSERT_TRUE(saver_bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  ASSERT_TRUE(saver_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver));

  platform::MemoryDebugLog log;
  {
    qtfront::QtDevice device(log);
    device.keep_screen_on();
    ASSERT_TRUE(run_until([&] { return device.inhibited(); }, 5000)) << testing::PrintToString(log.lines);
    EXPECT_EQ(saver.inhibited_by, QStringLiteral("chestbound"));
    EXPECT_TRUE(log.contains("Screen: kept on"));
    int quits = 0;
    device.on_quit = [&] { ++quits; };
    device.quit_app();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(device.inhibited());
    ASSERT_TRUE(run_until([&] { return !saver.released.empty(); }, 5000));
    EXPECT_EQ(saver.released, std::vector<uint>{FakeScreenSaver::kCookie});
  }
  saver_bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
  saver_bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
  QDBusConnection::disconnectFromBus(QStringLiteral("saver"));
}

struct Stepper {};

TEST(WindowScheduler, FixedStepsKeepPaceWithTimeEvenWhenTheLoopStalls) {
  platform::Scheduler s;
  qtfront::SchedulerDriver driver(s);
  const double t0 = s.now();
  Stepper owner;
  int steps = 0;
  bool every_step_fixed = true;
  s.add_fixed_step(&owner, "Step", [&](double dt) {
    ++steps;
    every_step_fixed = every_step_fixed && dt == platform::Scheduler::kFixedStep;
  });
  // A busy frame: the steps it covered all run when the loop comes back, not fewer.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  ASSERT_TRUE(run_until([&] { return s.now() - t0 >= 0.3; }));
  const int expected = static_cast<int>(std::floor((s.now() - t0) / platform::Scheduler::kFixedStep + 1e-9));
  EXPECT_NEAR(steps, expected, 1);
  EXPECT_TRUE(every_step_fixed);
  s.stop_fixed_step(&owner, "Step");
  const int stopped_at = steps;
  settle(60);
  EXPECT_EQ(steps, stopped_at);
}

}  // namespace

namespace {

// A busy machine: the event loop stalls between two presses of the royal chest, so every one-second
// guard has run out by the time the second press is handled. One chest is paid for, and the reward
// panel still leaves normally (back shows the summary, back again closes it).
TEST_F(Window, ASecondChestPressAfterAStalledLoopSpendsNothingAndThePanelLeaves) {
  started();
  ev().open_main_panel_event.publish();
  save().save.cristals_count = 2 * rewards::Chest_panel::kChestPrice;
  int requests = 0;
  ev().addReward_event.subscribe([&](const core::Reward_request&) { ++requests; });
  ASSERT_TRUE(app->game()->press("Chest_panel.Open_chest_3"));
  settle(250);  // a button's action runs 0.1 s after the click
  ASSERT_EQ(save().save.cristals_count, rewards::Chest_panel::kChestPrice);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the loop stalls
  settle(20);  // the scheduler catches up first: every guard's timer runs out at once
  ASSERT_TRUE(app->game()->press("Chest_panel.Open_chest_3"));
  settle(300);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(save().save.cristals_count, rewards::Chest_panel::kChestPrice);

  ASSERT_TRUE(run_until([&] { return shown("addreward_panel"); }));
  esc();
  ASSERT_TRUE(run_until([&] {
    const ui::Element* summary = app->game()->registry().find_element("Add_reward.reward_11");
    return summary && summary->visible();
  }));
  EXPECT_TRUE(shown("addreward_panel"));
  esc();
  ASSERT_TRUE(run_until([&] { return !shown("addreward_panel"); }));
  EXPECT_TRUE(shown("main_panel"));
  EXPECT_TRUE(save().Takes_reward());
}

}  // namespace
