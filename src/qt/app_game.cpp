#include "qt/app.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "core/events.h"
#include "core/save.h"
#include "game/desktop_platform.h"
#include "game/game.h"
#include "platform/curl_mailer.h"
#include "platform/file_analytics.h"
#include "platform/mail_settings.h"
#include "platform/read_ahead_store.h"
#include "qt/ambient.h"
#include "qt/comfort.h"
#include "qt/bridge.h"
#include "qt/dbus_notifications.h"
#include "qt/qt_audio.h"
#include "qt/qt_probe.h"
#include "qt/qt_scene_loader.h"
#include "qt/qt_services.h"
#include "qt/scheduler_driver.h"
#include "qt/script_runner.h"
#include "qt/stand_ins.h"
#include "qt/stop_signals.h"
#include "services/load_data.h"
#include "shell/guide.h"
#include "shell/language_panel.h"
#include "ui/registry.h"

#ifndef CHESTBOUND_SOUNDS_DIR
#define CHESTBOUND_SOUNDS_DIR ""
#endif
#ifndef CHESTBOUND_ART_DIR
#define CHESTBOUND_ART_DIR ""
#endif

namespace qtfront {

// An installed game has its clips beside its data; a build tree has them where the generator wrote them.
std::filesystem::path App::sounds_dir(const std::filesystem::path& assets) {
  if (const char* env = std::getenv("CHESTBOUND_SOUNDS"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(assets / "Music", ec)) return assets / "Music";
  return CHESTBOUND_SOUNDS_DIR;
}

// The rendered pictures: where the build wrote them, else beside the SVGs (an installed game).
std::filesystem::path App::art_png_dir(const std::filesystem::path& assets) {
  if (const char* env = std::getenv("CHESTBOUND_ART"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(CHESTBOUND_ART_DIR, ec)) return CHESTBOUND_ART_DIR;
  return assets / "art";
}

App::App(QGuiApplication& qapp, game::Options options, AppParts parts)
    : qapp_(qapp), options_(std::move(options)), parts_(std::move(parts)) {
  since_launch_.start();
  if (!parts_.exit) parts_.exit = [this](int status) { qapp_.exit(status); };
}

App::~App() {
  // Tearing the window down hides it: that is no pause of the game, and writes nothing.
  finished_ = true;
  if (loader_.joinable()) loader_.join();
  if (desktop_look_.joinable()) desktop_look_.join();
  QThreadPool::globalInstance()->waitForDone();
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
  comfort_->set_file(d.settings.reduced_motion, d.settings.text_size);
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
      mark_main_ready();
    };
  }
  // A layout already on screen sees the loading screen's elements now that they exist.
  bridge_->attach_new();
  return std::nullopt;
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

}  // namespace qtfront
