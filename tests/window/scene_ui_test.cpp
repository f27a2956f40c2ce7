// What the window's scene holds on the main panel at rest, in the real window offscreen in this
// process. The software renderer keeps a picture of the corners (and a painter for it) for every
// rounded rectangle it has a node for, whether it is shown or not: what the player does not see
// should hold none.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "qt/app.h"
#include "qt/ambient.h"
#include "qt/art_provider.h"
#include "qt/bridge.h"
#include "support/app_run.h"
#include "support/in_process_app.h"
#include "support/qt_loop.h"
#include "ui/elements.h"
#include "ui/registry.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

using testing_support::AppRun;
using testing_support::run_until;

namespace {

void walk(QQuickItem* at, const std::function<void(QQuickItem*)>& visit) {
  visit(at);
  for (QQuickItem* c : at->childItems()) walk(c, visit);
}

// The layout file the item is written in ("Card.qml").
std::string written_in(QQuickItem* item) {
  const QQmlContext* c = qmlContext(item);
  return c ? c->baseUrl().fileName().toStdString() : std::string();
}

bool is_type(QQuickItem* item, const char* qml_type) {
  return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(qml_type) + "_QML");
}

class Scene : public testing_support::WindowTest {
 protected:
  static QGuiApplication& qt() {
    auto& a = testing_support::qt_app<QGuiApplication>("scene_ui_test");
    a.setQuitOnLastWindowClosed(false);
    return a;
  }
  // `settings`, when given, is the data directory's settings.json.
  void start(const std::function<void(nlohmann::json&)>& record = {}, const nlohmann::json& settings = {}) {
    AppRun& d = app();
    d.flags = {"--seed", "1"};
    ASSERT_TRUE(d.player(record));
    if (!settings.is_null()) std::ofstream(d.data() / "settings.json") << settings.dump();
    app_ = testing_support::in_process_app(qt(), d.data());
    ASSERT_FALSE(app_->start("scene_ui_test").has_value());
    loading_at_start_ = count(is_loading_screen);
    ASSERT_TRUE(run_until([&] { return app_->main_started(); }));
    // The panels are built in the background: wait for the main panel and for nothing more to be
    // under construction.
    ASSERT_TRUE(run_until([&] { return main_panel_shown() && settled(); }));
  }
  void TearDown() override {
    app_.reset();
    testing_support::WindowTest::TearDown();
  }
  bool settled() const {
    const QQmlEngine* e = qmlEngine(app_->window());
    const QQmlIncubationController* c = e ? e->incubationController() : nullptr;
    return !c || c->incubatingObjectCount() == 0;
  }
  bool main_panel_shown() {
    return count([](QQuickItem* i) { return i->objectName() == QLatin1String("main_panel") && i->isVisible(); }) > 0;
  }
  int count(const std::function<bool(QQuickItem*)>& which) {
    int n = 0;
    walk(app_->window()->contentItem(), [&](QQuickItem* i) { n += which(i) ? 1 : 0; });
    return n;
  }
  static bool is_loading_screen(QQuickItem* i) { return is_type(i, "LoadingScreen"); }

  // What in the scene makes the window draw again and again: running animations (animators
  // too), running timers, particle systems that tick. Each by the file it is written in.
  std::vector<std::string> moving() const {
    // Items made by a repeater or a loader have no QObject parent: the item tree leads to them.
    std::set<QObject*> all;
    walk(app_->window()->contentItem(), [&](QQuickItem* i) {
      all.insert(i);
      for (QObject* o : i->findChildren<QObject*>()) all.insert(o);
    });
    for (QObject* o : app_->window()->findChildren<QObject*>()) all.insert(o);
    std::vector<std::string> out;
    for (QObject* o : all) {
      const bool ticks = (o->inherits("QQuickAbstractAnimation") || o->inherits("QQmlTimer") ||
                          o->inherits("QQuickParticleSystem")) &&
                         o->property("running").toBool() && !o->property("paused").toBool();
      if (!ticks) continue;
      const QQmlContext* c = qmlContext(o);
      out.push_back(std::string(o->metaObject()->className()) + " in " +
                    (c ? c->baseUrl().fileName().toStdString() : std::string("?")));
    }
    return out;
  }
  bool shows(const std::string& element) {
    QObject* e = qtfront::Bridge::instance()->el(QString::fromStdString(element));
    return e && e->property("p").toMap().value(QStringLiteral("visible")).toBool();
  }

  std::unique_ptr<qtfront::App> app_;
  int loading_at_start_ = 0;
};

TEST_F(Scene, TheLoadingScreenIsLetGoOnceTheMainPanelShows) {
  start();
  EXPECT_EQ(loading_at_start_, 1) << "the window opens on the loading screen";
  // Once the backdrop is up too, nothing of it shows again.
  EXPECT_TRUE(run_until([&] { return count(is_loading_screen) == 0; })) << "the loading screen is still built";
}

// The shared widgets (buttons, cards, ribbons, focus rings, badges) and the main screen's own
// parts: hidden, they are square (no corner picture); shown, they are round.
TEST_F(Scene, HiddenWidgetsKeepNoRoundedCorners) {
  start();
  const std::set<std::string> files{"Card.qml",     "GameButton.qml", "Tappable.qml",      "Ribbon.qml",
                                    "CounterPill.qml", "MainPanel.qml", "Hud.qml",        "Notice.qml",
                                    "Badge.qml",    "ActiveHeroCard.qml", "OfflineBanner.qml", "ProgressSummary.qml"};
  const auto rounded_from = [&](bool shown) {
    return [&files, shown](QQuickItem* i) {
      return i->inherits("QQuickRectangle") && i->isVisible() == shown && files.count(written_in(i)) > 0 &&
             i->property("radius").toReal() > 0;
    };
  };
  const auto hidden_from = [&](QQuickItem* i) {
    return i->inherits("QQuickRectangle") && !i->isVisible() && files.count(written_in(i)) > 0;
  };
  // Hidden on the main panel: the HUD's back and menu buttons (three rectangles each), the notice
  // line, the badges at nothing, the idle-built panels' cards and buttons.
  ASSERT_GE(count(hidden_from), 6);
  std::vector<std::string> kept;
  walk(app_->window()->contentItem(), [&](QQuickItem* i) {
    if (rounded_from(false)(i)) kept.push_back(written_in(i) + " under " + i->parentItem()->metaObject()->className());
  });
  EXPECT_EQ(kept, std::vector<std::string>{}) << "hidden, yet with rounded corners";
  EXPECT_GT(count(rounded_from(true)), 20) << "the buttons and cards on show are round";

  // The keyboard's focus ring, not there until a key moves the focus, is round once it shows.
  const auto ring = [](QQuickItem* i) {
    return i->inherits("QQuickRectangle") && written_in(i) == "Tappable.qml" && i->isVisible();
  };
  ASSERT_EQ(count(ring), 0);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(app_->window(), &tab);
  ASSERT_TRUE(run_until([&] { return count(ring) == 1; }));
  EXPECT_EQ(count([&](QQuickItem* i) { return ring(i) && i->property("radius").toReal() > 0; }), 1);
}

// A page the player leaves is let go with all it built, the play screen's rows too: back on the
// main panel nothing written in the page's files is left in the scene.
TEST_F(Scene, APageLeftIsLetGo) {
  start();
  struct Page {
    const char* open;
    const char* shown;  // the element that shows the page
    const char* file;   // a file only the page builds
    const char* leave;
  };
  const std::vector<Page> pages{
      {"Shop_panel.Open", "Panel_Manager.shop_panel", "ShopPage.qml", "Panel_Manager.Back_main"},
      {"Rewards_panel.Open", "Panel_Manager.rewards_panel", "RoadPage.qml", "Panel_Manager.Back_main"},
      {"Hero_check_index.Open", "Panel_Manager.hero_panel", "RosterCard.qml", "Panel_Manager.Back_main"},
      {"Play_panel.Check_start_game", "Play_panel.exit_b", "PlayScreen.qml", "Play_panel.Close_panel"},
  };
  for (const Page& p : pages) {
    const auto built = [&] { return count([&](QQuickItem* i) { return written_in(i) == p.file; }); };
    qtfront::Bridge::instance()->press(QString::fromLatin1(p.open), {});
    ASSERT_TRUE(run_until([&] { return shows(p.shown) && settled() && built() > 0; }, 60000)) << p.open;
    qtfront::Bridge::instance()->press(QString::fromLatin1(p.leave), {});
    ASSERT_TRUE(run_until([&] { return main_panel_shown(); })) << p.leave;
    EXPECT_TRUE(run_until([&] { return built() == 0; })) << p.file << " is still built: " << built();
  }
}

// Memory goes back only while the main panel is on top: a chest's reward opened over it at once
// holds back what was due (letting go lays every text out again, mid-reward), and its close lets go.
TEST_F(Scene, ALetGoWaitsWhileARewardIsOverTheMainPanel) {
  start([](nlohmann::json& r) { r["chest_1_count"] = 2; });
  std::vector<std::string> said;
  QObject::connect(qtfront::Bridge::instance(), &qtfront::Bridge::pageLetGo, [&] { said.push_back("let go"); });
  QObject::connect(qtfront::Bridge::instance(), &qtfront::Bridge::pageKept, [&] { said.push_back("kept"); });
  qtfront::Bridge::instance()->press("Shop_panel.Open", {});
  ASSERT_TRUE(run_until([&] { return shows("Panel_Manager.shop_panel") && settled(); }, 60000));
  said.clear();
  qtfront::Bridge::instance()->press("Panel_Manager.Back_main", {});
  ASSERT_TRUE(run_until([&] { return main_panel_shown() && !said.empty(); }));
  qtfront::Bridge::instance()->press("Chest_panel.Open_chest_1", {});
  ASSERT_TRUE(run_until([&] { return shows("Panel_Manager.addreward_panel") && settled(); }, 60000));
  EXPECT_EQ(said, (std::vector<std::string>{"let go", "kept"})) << "the reward did not hold back the let-go";
  said.clear();
  // Back through the reward's steps to its end, as the back key does.
  for (int i = 0; i < 40 && shows("Panel_Manager.addreward_panel"); ++i) {
    qtfront::Bridge::instance()->back();
    run_until([&] { return !shows("Panel_Manager.addreward_panel"); }, 500);
  }
  ASSERT_TRUE(run_until([&] { return !shows("Panel_Manager.addreward_panel") && main_panel_shown() && !said.empty(); }));
  // (the review prompt may come next, holding back the one after)
  EXPECT_EQ(said.front(), "let go") << "the reward's close lets go: " << testing::PrintToString(said);
}

// The game's pictures, handed out as the app's provider does, with the names asked for kept.
class WatchedArt final : public QQuickImageProvider {
 public:
  WatchedArt()
      : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
        art_(CHESTBOUND_ART_DIR, std::filesystem::path(CHESTBOUND_DATA_DIR) / "art") {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    {
      const std::lock_guard<std::mutex> hold(mutex_);
      asked_.emplace_back(id, requested);
    }
    return art_.requestImage(id, size, requested);
  }
  std::vector<std::pair<QString, QSize>> asked() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return asked_;
  }

 private:
  qtfront::ArtProvider art_;
  std::mutex mutex_;
  std::vector<std::pair<QString, QSize>> asked_;
};

// A page left behind keeps none of its pictures: shown again, each is read afresh, not handed
// back from a store of pictures no item shows.
TEST_F(Scene, APageLeftKeepsNoneOfItsPictures) {
  start();
  QQmlEngine* engine = qmlEngine(app_->window());
  engine->removeImageProvider(QStringLiteral("art"));
  auto* art = new WatchedArt;
  engine->addImageProvider(QStringLiteral("art"), art);
  const auto built = [&] { return count([](QQuickItem* i) { return written_in(i) == "RosterCard.qml"; }); };
  const auto icons = [&] {
    std::vector<std::pair<QString, QSize>> out;
    for (const auto& a : art->asked())
      if (a.first.startsWith(QLatin1String("Hero_icon/"))) out.push_back(a);
    return out;
  };
  qtfront::Bridge::instance()->press("Hero_check_index.Open", {});
  ASSERT_TRUE(run_until([&] { return built() > 0 && settled() && icons().size() >= 10; }, 60000));
  bool let_go = false;
  QObject::connect(qtfront::Bridge::instance(), &qtfront::Bridge::pageLetGo, [&] { let_go = true; });
  qtfront::Bridge::instance()->press("Panel_Manager.Back_main", {});
  ASSERT_TRUE(run_until([&] { return main_panel_shown() && built() == 0 && let_go; }));
  // What the app does once a page is left, a moment later.
  QElapsedTimer moment;
  moment.start();
  run_until([&] { return moment.elapsed() > 1500; });

  // Each icon the roster showed, asked for as the roster's cards ask.
  const std::set<std::pair<QString, std::pair<int, int>>> shown = [&] {
    std::set<std::pair<QString, std::pair<int, int>>> out;
    for (const auto& [id, size] : icons()) out.insert({id, {size.width(), size.height()}});
    return out;
  }();
  const std::size_t before = icons().size();
  std::vector<std::unique_ptr<QObject>> again;
  for (const auto& [id, size] : shown) {
    QQmlComponent picture(engine);
    picture.setData(QStringLiteral("import QtQuick\nImage { asynchronous: true; fillMode: Image.PreserveAspectFit; "
                                   "source: \"image://art/%1\"; sourceSize.width: %2; sourceSize.height: %3 }")
                        .arg(id)
                        .arg(size.first)
                        .arg(size.second)
                        .toUtf8(),
                    QUrl());
    again.emplace_back(picture.create());
    ASSERT_NE(again.back(), nullptr) << picture.errorString().toStdString();
  }
  ASSERT_TRUE(run_until([&] {
    return std::all_of(again.begin(), again.end(), [](const auto& i) { return i->property("status").toInt() != 2; });
  }));  // none still loading
  EXPECT_EQ(icons().size() - before, shown.size()) << "pictures were kept after their page went";
}

// An ad screen stays built once the first ad has shown, hidden between ads; its promotion's
// large pictures are made while it shows and let go when it closes.
TEST_F(Scene, AnAdClosedLetsGoOfItsPromotion) {
  start();
  const auto promo = [&] { return count([](QQuickItem* i) { return written_in(i) == "HousePromo.qml"; }); };
  ui::Element* ad = qtfront::Bridge::instance()->host().registry->find_element("House_ads.rewarded");
  ASSERT_NE(ad, nullptr);
  ad->set_visible(true);
  ASSERT_TRUE(run_until([&] { return promo() > 0; })) << "the ad shows its promotion";
  ad->set_visible(false);
  EXPECT_TRUE(run_until([&] { return promo() == 0; })) << "still built: " << promo();
}

// At rest the window draws nothing: with chests waiting, each page's invitation plays a few
// cycles and stops; hidden, the window runs none at all.
TEST_F(Scene, AtRestWithChestsWaitingNothingMoves) {
  start([](nlohmann::json& r) {
    r["chest_1_count"] = 2;
    r["chest_2_count"] = 1;
    r["cristals_count"] = 120;
  });
  const auto chest_moves = [&] {
    for (const std::string& m : moving())
      if (m.find("ChestPanel.qml") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(run_until(chest_moves)) << "a chest that can be opened invites a tap";
  EXPECT_TRUE(run_until([&] { return moving().empty(); }, 30000)) << testing::PrintToString(moving());

  struct Page {
    const char* op;
    std::vector<int> args;
    const char* element;  // shows once the page is up
  };
  const std::vector<Page> pages{
      {"Rewards_panel.Open", {}, "Panel_Manager.rewards_panel"},
      {"Pass_panel.Open", {}, "Panel_Manager.pass_panel"},
      {"Shop_panel.Open", {}, "Panel_Manager.shop_panel"},
      {"Hero_full_info.Open_panel", {0}, "Panel_Manager.hero_info_panel"},
      {"Event_chose_panel.Open", {}, "Panel_Manager.event_panel"},
      {"Ads_panel.Open", {}, "Panel_Manager.ads_panel"},
      // A chest's reward, its closed chest waiting for the tap.
      {"Chest_panel.Open_chest_1", {}, "Panel_Manager.addreward_panel"},
  };
  for (const Page& p : pages) {
    QVariantList args;
    for (int a : p.args) args.push_back(a);
    qtfront::Bridge::instance()->press(QString::fromLatin1(p.op), args);
    ASSERT_TRUE(run_until([&] { return shows(p.element) && settled(); })) << p.op;
    EXPECT_TRUE(run_until([&] { return moving().empty(); }, 30000)) << p.op << " " << testing::PrintToString(moving());
    if (p.element == std::string("Panel_Manager.addreward_panel")) qtfront::Bridge::instance()->back();
    qtfront::Bridge::instance()->press("Panel_Manager.Back_main", {});
    ASSERT_TRUE(run_until([&] { return main_panel_shown(); })) << p.op;
  }

  // Back on the main panel the chests invite again (once the page's change of colours has
  // run); hidden, the window stops them at once.
  ASSERT_TRUE(run_until([&] {
    const auto m = moving();
    return chest_moves() && std::all_of(m.begin(), m.end(), [](const std::string& s) {
             return s.find("ChestPanel.qml") != std::string::npos;
           });
  }));
  app_->window()->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(moving(), std::vector<std::string>{}) << "while the window is hidden";
  app_->window()->show();
  EXPECT_TRUE(run_until(chest_moves)) << "shown again, the chests invite again";
}

// With reduced motion on, a chest that can be opened shows still from the first frame: while the
// start's own fades end, the chests never move, and at rest nothing starts again.
TEST_F(Scene, WithReducedMotionAChestWaitingNeverMoves) {
  start([](nlohmann::json& r) { r["chest_1_count"] = 2; }, {{"reduced_motion", true}});
  std::set<std::string> chest_motion;
  const auto at_rest = [&] {
    const auto m = moving();
    for (const std::string& s : m)
      if (s.find("ChestPanel.qml") != std::string::npos) chest_motion.insert(s);
    return m.empty();
  };
  EXPECT_TRUE(run_until(at_rest, 30000)) << testing::PrintToString(moving());
  // Watched for longer than the attract motion takes to start.
  EXPECT_FALSE(run_until([&] { return !at_rest(); }, 3000)) << testing::PrintToString(moving());
  EXPECT_EQ(chest_motion, std::set<std::string>{});
}

}  // namespace
