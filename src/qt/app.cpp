#include "qt/app.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>
#include <iostream>

#include "core/events.h"
#include "core/save.h"
#include "game/desktop_platform.h"
#include "game/game.h"
#include "shell/guide.h"
#include "shell/language_panel.h"
#include "qt/ambient.h"
#include "platform/curl_mailer.h"
#include "platform/file_analytics.h"
#include "platform/plain_file.h"
#include "platform/mail_settings.h"
#include "platform/read_ahead_store.h"
#include "qt/art_provider.h"
#include "qt/bridge.h"
#include "qt/dbus_notifications.h"
#include "qt/qt_probe.h"
#include "qt/qt_audio.h"
#include "qt/qt_scene_loader.h"
#include "qt/qt_services.h"
#include "qt/scheduler_driver.h"
#include "services/load_data.h"
#include "qt/script_runner.h"
#include "qt/stand_ins.h"
#include "qt/stop_signals.h"
#include "qt/window_settings.h"
#include "qt/wayland_seat.h"
#include "ui/registry.h"

#ifndef CHESTBOUND_SOUNDS_DIR
#define CHESTBOUND_SOUNDS_DIR ""
#endif
#ifndef CHESTBOUND_ART_DIR
#define CHESTBOUND_ART_DIR ""
#endif

namespace qtfront {
namespace {

constexpr const char* kLanguageNames[] = {"English", "Spanish",    "Italian",   "French",   "German",
                                          "Russian", "Portuguese", "ChineseTr", "ChineseUp"};

bool known_language(const std::string& name) {
  for (const char* l : kLanguageNames)
    if (name == l) return true;
  return false;
}

// An installed game has its clips beside its data; a build tree has them where the generator wrote them.
std::filesystem::path sounds_dir(const std::filesystem::path& assets) {
  if (const char* env = std::getenv("CHESTBOUND_SOUNDS"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(assets / "Music", ec)) return assets / "Music";
  return CHESTBOUND_SOUNDS_DIR;
}

// The rendered pictures: where the build wrote them, else beside the SVGs (an installed game).
std::filesystem::path art_png_dir(const std::filesystem::path& assets) {
  if (const char* env = std::getenv("CHESTBOUND_ART"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(CHESTBOUND_ART_DIR, ec)) return CHESTBOUND_ART_DIR;
  return assets / "art";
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

App::App(QGuiApplication& qapp, game::Options options, AppParts parts)
    : qapp_(qapp), options_(std::move(options)), parts_(std::move(parts)) {
  since_launch_.start();
  if (!parts_.exit) parts_.exit = [this](int status) { qapp_.exit(status); };
}

App::~App() {
  // Tearing the window down hides it: that is no pause of the game, and writes nothing.
  finished_ = true;
  if (loader_.joinable()) loader_.join();
  stop_.reset();
  // A write still on its way finishes first; after this no outcome calls back into the app.
  if (pf_) {
    pf_->store.flush();
    pf_->store.set_on_written(nullptr);
  }
  if (window_) window_->disconnect(this);
  // QML goes first: its bindings read elements that the game owns.
  script_.reset();
  engine_.reset();
  driver_.reset();
  game_.reset();
  // A copy still being written finishes; outcomes posted now find the game gone and do nothing.
  if (desktop_) desktop_->shelf().finish();
}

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
  settings_.restore_place(*engine_);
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
  ambient_->watch(window_);
  if (device_) device_->set_window(window_);
  connect(window_, &QQuickWindow::frameSwapped, this, &App::on_first_frame, Qt::SingleShotConnection);
  connect(window_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) { on_visibility(v); });

  return std::nullopt;
}

void App::load_in_background() {
  loader_ = std::thread([this] {
    // What start-up reads from the disk, off the window's thread: the settings, the texts and the
    // record (its current and previous versions).
    desktop_ = std::make_unique<game::DesktopPlatform>(options_, data_dir_, assets_, false);
    read_texts();
    if (!parts_.store) {
      read_ahead_ = std::make_unique<platform::ReadAheadStore>(desktop_->platform().store);
      read_ahead_->read_ahead({core::Save::kStoreKey});
    }
    QMetaObject::invokeMethod(this, [this] {
      loader_.join();
      if (auto status = start_game()) {
        finished_ = true;
        QTimer::singleShot(0, this, [this, s = *status] { parts_.exit(s); });
        return;
      }
      after_start();
    }, Qt::QueuedConnection);
  });
}

void App::read_texts() {
  // The loading screen shows texts before the main screen sets the language: in the one the main
  // screen starts with.
  auto& l = desktop_->platform().localization;
  l.read_sheets("Localization");
  l.set_language(shell::starting_language(l.device_language()));
  texts_read_ = true;
}

std::optional<int> App::start_game() {
  if (!desktop_) desktop_ = std::make_unique<game::DesktopPlatform>(options_, data_dir_, assets_, false);
  auto& d = desktop_->platform();
  const bool silent = std::getenv("CHESTBOUND_SILENT") != nullptr;
  if (!parts_.audio) audio_ = std::make_unique<QtAudio>(sounds_dir(assets_), d.log, silent, [this] { return engine_.get(); });
  platform::Audio& audio = parts_.audio ? *parts_.audio : *audio_;
  platform::SettingsStore& store = parts_.store ? *parts_.store : read_ahead_ ? *read_ahead_ : d.store;
  share_ = std::make_unique<ClipboardShareSheet>(d.log);
  device_ = std::make_unique<QtDevice>(d.log);
  if (window_) device_->set_window(window_);
  pf_ = std::make_unique<platform::Platform>(platform::Platform{d.clock, d.scheduler, d.random, store, d.log,
                                                                d.localization, audio, d.game_services, d.update,
                                                                *share_, *device_});
  pf_->settings = d.settings;
  // The shelf's outcomes come back on this thread.
  pf_->shelf = &desktop_->shelf();
  desktop_->shelf().post = [this](std::function<void()> done) {
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
  };
  probe_ = std::make_unique<QtHttpProbe>();
  // The installed icon of the game, by its theme name, for both of the reminder's pictures.
  notifications_ = std::make_unique<DBusNotifications>(d.clock, d.log, [] { return QDBusConnection::sessionBus(); },
                                                       [](const std::string&) { return QStringLiteral("chestbound"); });
  mailer_ = std::make_unique<platform::CurlMailer>(platform::default_mail_settings_path(), [this](std::function<void()> f) {
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
  });
  analytics_ = std::make_unique<platform::FileAnalytics>(data_dir_ / "analytics.jsonl", d.clock, d.log);
  ports_ = std::make_unique<platform::ServicePorts>(
      platform::ServicePorts{probe_.get(), notifications_.get(), nullptr, mailer_.get(), analytics_.get()});
  pf_->services = ports_.get();
  scene_loader_ = std::make_unique<QtSceneLoader>(*bridge_);

  game_ = std::make_unique<game::Game>(*pf_, assets_);
  if (!game_->ok()) {
    say_error("cannot start: " + game_->error());
    return 1;
  }
  driver_ = std::make_unique<SchedulerDriver>(d.scheduler);
  // The store's writer says when a write has finished; the record's holder hears it on this thread.
  store.set_on_written([this] {
    QMetaObject::invokeMethod(
        this, [this] { if (game_) game_->save().Check_written(); }, Qt::QueuedConnection);
  });
  // Logout, shutdown or Ctrl+C: quit as the player would, so the progress is written.
  stop_ = std::make_unique<StopSignals>([this] { quit_normally(); });

  BridgeHost host;
  host.registry = &game_->registry();
  host.localization = &d.localization;
  host.log = &d.log;
  host.art_dir = assets_ / "art";
  host.press = [this](const std::string& op, const std::vector<int>& args) { return press(op, args); };
  host.back_key = [this] { back_key(); };
  bridge_->set_host(std::move(host));
  d.localization.language_changed.subscribe([this] { bridge_->language_changed(); });

  share_->on_shared = [this](bool copied) {
    game_->events().info_event.publish(pf_->localization.text(copied ? "Share.Copied" : "Share.Failed"));
  };
  device_->on_quit = [this] { finish(0); };

  if (!texts_read_) read_texts();
  bridge_->language_changed();

  // The loading screen: it reads the record, signs in and has the main screen's layout made in the
  // background; when that is ready the main screen's components are made and start-up runs.
  game_->start_loading_screen(*scene_loader_);
  if (services::LoadData* load = game_->loading_screen()) {
    load->on_loaded = [this, started = load->on_loaded] {
      if (started) started();
      main_started_ = game_->main_screen_started();
      if (main_started_) add_stand_ins(game_->registry(), game_->events());
      if (main_started_) start_guide();
      bridge_->main_started();
      if (bench_marks()) mark_main_ready();
    };
  }
  // A layout already on screen sees the loading screen's elements now that they exist.
  bridge_->attach_new();
  return std::nullopt;
}

void App::mark_main_ready() {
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
  const bool hidden = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
  if (finished_ || !game_) return;
  if (hidden && !paused_) {
    paused_ = true;
    game_->pause();
  } else if (!hidden && paused_) {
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

void App::start_guide() {
  shell::Guide* guide = game_->guide();
  // A player who has named themselves before is no new player: their first session is behind them.
  if (!guide || !settings_.has_file() || game_->save().save.new_game) return;
  guide_seen_ = settings_.seen_hints();
  guide->on_seen = [this](const std::string& name) {
    guide_seen_.push_back(name);
    guide_changed_ = true;
  };
  guide->Begin(guide_seen_);
}

void App::keep_guide() {
  if (!guide_changed_ || !settings_.has_file()) return;
  guide_changed_ = false;
  settings_.keep_seen_hints(guide_seen_);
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
  if (!options->lang.empty() && !known_language(options->lang)) {
    say_error("--lang wants one of English, Spanish, Italian, French, German, Russian, Portuguese, ChineseTr, "
              "ChineseUp, not '" + options->lang + "'");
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
