#include "qt/app.h"

#include <malloc.h>

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/private/qfont_p.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

#include "game/game.h"
#include "platform/plain_file.h"
#include "qt/ambient.h"
#include "qt/comfort.h"
#include "qt/art_provider.h"
#include "qt/bridge.h"
#include "qt/qt_services.h"
#include "qt/wayland_seat.h"
#include "shell/language_panel.h"

namespace qtfront {
namespace {

// A portrait screen narrower than a tablet's: a phone, where the game takes the whole screen.
bool phone_screen(const QScreen* s) {
  if (!s) return false;
  const QSize size = s->geometry().size();
  return size.height() > size.width() && size.width() < 600;
}

// The benches watch the game from outside: it says when its first frame and its main panel are on
// screen, and they time the lines.
bool bench_marks() { return std::getenv("CHESTBOUND_BENCH_MARKS") != nullptr; }
void bench_mark(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

}  // namespace

void say_error(const std::string& line) { std::cerr << "chestbound: " << line << std::endl; }

QQuickWindow* App::window() { return window_.data(); }

std::optional<int> App::start(const std::string& argv0, Start when) {
  when_ = when;
  data_dir_ = game::resolve_data_dir(options_);
  std::error_code ec;
  // The record lives here: no other user may add, replace or remove a file in it.
  platform::make_private_dirs(data_dir_, ec);
  if (ec) {
    say_error("cannot use the data directory " + data_dir_.string() + ": " + ec.message());
    return 1;
  }
  assets_ = game::resolve_assets_dir(argv0);
  bridge_ = std::make_unique<Bridge>(nullptr);
  Bridge::set_instance(bridge_.get());
  ambient_ = std::make_unique<Ambient>(nullptr);
  Ambient::set_instance(ambient_.get());
  comfort_ = std::make_unique<Comfort>(nullptr);
  Comfort::set_instance(comfort_.get());
  connect(comfort_.get(), &Comfort::changed, this, [this] { ambient_->set_still(comfort_->reduced_motion()); });
  comfort_->keep = [this] { keep_comfort(); };
  desktop_look_ = std::thread([this] {
    const bool reduce = Comfort::desktop_reduces_motion();
    QMetaObject::invokeMethod(this, [this, reduce] { comfort_->set_desktop_motion(reduce); }, Qt::QueuedConnection);
  });
  // The pictures can be asked for before the game exists: the loading screen's chest is.
  BridgeHost pictures;
  pictures.art_dir = assets_ / "art";
  bridge_->set_host(std::move(pictures));
  connect(bridge_.get(), &Bridge::problem, this, [](const QString& m) { say_error(m.toStdString()); });

  if (when == Start::game_first)
    if (auto status = start_game()) return status;

  engine_ = std::make_unique<QQmlApplicationEngine>();
  engine_->addImportPath(QStringLiteral("qrc:/"));
  engine_->addImageProvider(QStringLiteral("art"), new ArtProvider(art_png_dir(assets_), assets_ / "art"));
  connect(engine_.get(), &QQmlApplicationEngine::objectCreationFailed, this, [this] {
    say_error("the window's layout could not be loaded");
    finish(1);
  });
  settings_ = WindowSettings(data_dir_ / "Window.ini");
  if (options_.full_screen || phone_screen(QGuiApplication::primaryScreen()))
    engine_->setInitialProperties({{QStringLiteral("wholeScreen"), true}});
  else
    settings_.restore_place(*engine_);
  {
    const auto [motion, size] = settings_.comfort();
    comfort_->set_chosen(motion, size);
    ambient_->set_still(comfort_->reduced_motion());
  }
  engine_->load(QUrl(QStringLiteral("qrc:/Chestbound/qml/Main.qml")));
  if (engine_->rootObjects().isEmpty()) {
    say_error("the window's layout could not be loaded");
    return 1;
  }
  window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
  if (!window_) {
    say_error("the layout's root is not a window");
    return 1;
  }
  window_->installEventFilter(this);
  // A page the player has left is gone from the scene a moment later; what it held goes back to
  // the system then, not whenever the engine next runs short (a few ms, on the main panel at rest).
  let_go_.setSingleShot(true);
  let_go_.setInterval(400);
  connect(&let_go_, &QTimer::timeout, this, &App::let_go);
  connect(bridge_.get(), &Bridge::pageLetGo, &let_go_, qOverload<>(&QTimer::start));
  // Something opened over the main panel before the moment came: the next return lets go.
  connect(bridge_.get(), &Bridge::pageKept, &let_go_, &QTimer::stop);
  ambient_->watch(window_);
  // The game opens in front with the keys, as a player who just started it expects; where
  // nothing manages the windows (a bare X server) it would otherwise never have the focus.
  window_->requestActivate();
  if (device_) device_->set_window(window_);
  connect(window_, &QQuickWindow::frameSwapped, this, &App::on_first_frame, Qt::SingleShotConnection);
  connect(window_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) { on_visibility(v); });
  connect(&qapp_, &QGuiApplication::applicationStateChanged, this, &App::on_app_state);
  on_app_state(qapp_.applicationState());

  return std::nullopt;
}

void App::mark_main_ready() {
  if (!bench_marks()) return;
  // The first frame whose scene was taken after the main screen started shows the main panel;
  // a frame already being drawn from an older scene does not count.
  auto synced = std::make_shared<std::atomic<bool>>(false);
  connect(window_, &QQuickWindow::beforeSynchronizing, this, [synced] { synced->store(true); },
          Qt::DirectConnection);
  auto swapped = std::make_shared<QMetaObject::Connection>();
  *swapped = connect(window_, &QQuickWindow::frameSwapped, this, [this, synced, swapped] {
    if (!synced->load()) return;
    disconnect(*swapped);
    bench_mark("main-ready");
  }, Qt::QueuedConnection);
  window_->update();
}

void App::on_first_frame() {
  if (first_frame_) return;
  first_frame_ = true;
  if (bench_marks()) bench_mark("first-frame");
  if (std::getenv("CHESTBOUND_EXIT_ON_FIRST_FRAME")) {
    // The start-up benchmark: launch to first frame, then leave without touching the record.
    std::printf("first-frame-ms %.2f\n", static_cast<double>(since_launch_.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    finished_ = true;
    QTimer::singleShot(0, this, [this] { parts_.exit(0); });
    return;
  }
  if (!game_ && when_ == Start::window_first) {
    load_in_background();
    return;
  }
  after_start();
}

bool App::press(const std::string& op, const std::vector<int>& args) {
  if (!game_ || !game_->press(op, args)) return false;
  emit bridge_->pressed(QString::fromStdString(op));
  return true;
}

void App::back_key() {
  if (game_) game_->back_key();
}

void App::esc_key() {
  if (game_) game_->esc_key();
}

void App::on_visibility(int visibility) {
  hidden_ = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
  follow_presence();
}

void App::on_app_state(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) been_active_ = true;
  inactive_ = been_active_ && state != Qt::ApplicationActive;
  follow_presence();
}

void App::follow_presence() {
  const bool away = hidden_ || inactive_;
  if (finished_ || !game_) return;
  if (away && !paused_) {
    paused_ = true;
    game_->pause();
  } else if (!away && paused_) {
    paused_ = false;
    game_->resume();
  }
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      // The phone's back key is its own key; Esc and the mouse's back button are the desktop's,
      // which ask before they quit.
      if (k->key() == Qt::Key_Back && !k->isAutoRepeat()) {
        back_key();
        return true;
      }
      if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
        esc_key();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        esc_key();
        return true;
      }
      break;
    case QEvent::Close:
      // Closing the window is a normal quit: the record is written first.
      quit_normally();
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void App::let_go() {
  // In steps a few ms each, so a press in between is not kept waiting.
  engine_->collectGarbage();
  engine_->trimComponentCache();
  QTimer::singleShot(0, this, [this] {
    // The fonts a page used, a CJK face with its mapped file among them, stay loaded by the
    // font cache; text still on screen keeps its own, and the rest is loaded again when asked.
    QFontCache::instance()->clear();
    // The scene graph's glyph caches no text on screen uses (under GL a distance field cache per
    // face, with a face of its own), dropped with the next frame as when fonts are installed.
    if (window_) QMetaObject::invokeMethod(window_, "handleFontDatabaseChanged");
    // Qt keeps the last pictures no item shows any more (up to about 2 MB) in case one comes
    // back; a page left behind comes back rebuilt, and its pictures load again off this thread.
    // The renderer lets go what it keeps for scenes that are gone too (under GL the batches'
    // buffers and pipelines, ~10 MiB); the main panel's are rebuilt with its next frame.
    if (window_) window_->releaseResources();
    // Freed memory goes back to the system once that next frame is drawn, when the render thread
    // has dropped the glyph caches and rebuilt only what the main panel needs, and again when the
    // threads that worked for the page have finished (under GL 5 MiB more than right away); on
    // a pool thread, as it walks the whole heap.
    const auto trim = [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); };
    if (window_ && window_->isExposed()) {
      connect(window_, &QQuickWindow::frameSwapped, this, trim,
              static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
      window_->update();
    } else {
      trim();
    }
    QTimer::singleShot(2000, this, trim);
  });
}

void App::keep_comfort() {
  // A small file, written on a pool thread so the window never waits on the disk.
  QThreadPool::globalInstance()->start(
      [settings = settings_, motion = comfort_->chosen_motion(), size = comfort_->chosen_size()] {
        settings.keep_comfort(motion, size);
      });
}

void App::quit_normally() {
  if (finished_) return;
  if (window_) settings_.keep_place(*window_);
  if (game_) game_->quit();
  finish(0);
}

void App::finish(int status) {
  // The hints seen this run, with the window's place: kept on every way out, a start over too.
  keep_guide();
  if (finished_ && status == 0) return;
  finished_ = true;
  QTimer::singleShot(0, this, [this, status] { parts_.exit(status); });
}

int run(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  std::string error;
  auto options = game::parse_command_line(args, error);
  if (!options) {
    say_error(error);
    return 2;
  }
  if (options->help) {
    std::cout << game::usage("chestbound");
    return 0;
  }
  if (!options->lang.empty() && shell::language_index(options->lang) < 0) {
    std::string names;
    for (const std::string_view l : shell::kLanguages) names += (names.empty() ? "" : ", ") + std::string(l);
    say_error("--lang wants one of " + names + ", not '" + options->lang + "'");
    return 2;
  }
  const auto set = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
  if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    say_error("no display to open the window on; run with QT_QPA_PLATFORM=offscreen (with --screenshot or "
              "--script), or under xvfb-run");
    return 1;
  }
  keep_text_input_off_without_a_seat();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QGuiApplication qapp(argc, argv);
  qapp.setApplicationName(QStringLiteral("chestbound"));
  qapp.setApplicationDisplayName(QStringLiteral("Chestbound"));
  qapp.setQuitOnLastWindowClosed(false);
  App app(qapp, *options);
  // The window and its loading screen first; the game is built once that frame is out.
  if (auto status = app.start(args[0], App::Start::window_first)) return *status;
  return qapp.exec();
}

}  // namespace qtfront
