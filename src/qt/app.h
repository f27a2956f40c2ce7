#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <thread>

#include "game/command_line.h"
#include "qt/window_settings.h"

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;

namespace game {
class DesktopPlatform;
class Game;
}  // namespace game
namespace platform {
class Audio;
class CurlMailer;
class FileAnalytics;
struct ServicePorts;
struct Platform;
class SettingsStore;
class ReadAheadStore;
}  // namespace platform

namespace qtfront {

class Ambient;
class Comfort;
class Bridge;
class QtAudio;
class ClipboardShareSheet;
class QtDevice;
class QtSceneLoader;
class SchedulerDriver;
class ScriptRunner;
class StopSignals;
class QtHttpProbe;
class DBusNotifications;

// Pieces a caller may put in place of the desktop's own (the window tests do). Whatever is given
// must outlive the App.
struct AppParts {
  platform::Audio* audio = nullptr;          // else Qt Multimedia
  platform::SettingsStore* store = nullptr;  // else one file per key in the data directory
  std::function<void(int status)> exit;      // else the Qt event loop is left with the status
};

// The desktop app: the game over the Qt platform, in one portrait window.
class App : public QObject {
  Q_OBJECT
 public:
  App(QGuiApplication& qapp, game::Options options, AppParts parts = {});
  ~App() override;
  // Builds everything and shows the window; returns an exit status when it cannot start.
  // `window_first`: only the window with its loading screen is built here, and the game right
  // after that first frame is on screen (then a failure to start leaves the event loop instead).
  enum class Start { game_first, window_first };
  std::optional<int> start(const std::string& argv0, Start when = Start::game_first);

  // For tests and tools around the app; null before start().
  game::Game* game() { return game_.get(); }
  QQuickWindow* window();
  QtDevice* device() { return device_.get(); }
  Ambient* ambient() { return ambient_.get(); }
  bool main_started() const { return main_started_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The composition of the game over the Qt platform, with the constructor and destructor
  // (app_game.cpp).
  std::optional<int> start_game();
  // The window-first start: the disk is read on a thread of its own, then the game starts here.
  void load_in_background();
  void read_texts();
  // Where the clips and the rendered pictures are, in a build tree and in an installed game.
  static std::filesystem::path sounds_dir(const std::filesystem::path& assets);
  static std::filesystem::path art_png_dir(const std::filesystem::path& assets);
  // The first-session hints: what has been seen lives in Window.ini beside the window's place.
  void start_guide();
  void keep_guide();

  // The window and the way out (app.cpp).
  void on_first_frame();
  void mark_main_ready();
  // The shell's pause and resume: the window hidden or the app no longer active (the screen
  // blanked, another app in front) is one pause, whichever comes first; back on both, one resume.
  void on_visibility(int visibility);
  void on_app_state(Qt::ApplicationState state);
  void follow_presence();
  // The player closes the window or the game is told to stop: the hub writes the record.
  void quit_normally();
  void finish(int status);
  bool press(const std::string& op, const std::vector<int>& args);
  void back_key();  // the device's back key
  void esc_key();   // the desktop's Esc: asks before it quits

  // Screenshots and play scripts (app_script.cpp). Once the game has started: the play script and
  // the timed quit.
  void after_start();
  void start_script();
  bool screenshot(const std::string& file, std::string& error);
  bool has_component(const std::string& component) const;

  QGuiApplication& qapp_;
  game::Options options_;
  AppParts parts_;
  QElapsedTimer since_launch_;
  std::unique_ptr<game::DesktopPlatform> desktop_;
  std::unique_ptr<QtAudio> audio_;
  std::unique_ptr<ClipboardShareSheet> share_;
  std::unique_ptr<QtDevice> device_;
  // Probe, reminders, mail and analytics: they outlive the game that calls them.
  std::unique_ptr<QtHttpProbe> probe_;
  std::unique_ptr<DBusNotifications> notifications_;
  std::unique_ptr<platform::CurlMailer> mailer_;
  std::unique_ptr<platform::FileAnalytics> analytics_;
  std::unique_ptr<platform::ServicePorts> ports_;
  std::unique_ptr<platform::ReadAheadStore> read_ahead_;
  std::unique_ptr<platform::Platform> pf_;
  std::unique_ptr<Bridge> bridge_;
  std::unique_ptr<Ambient> ambient_;
  // A page has closed: back on the main panel, what it held goes back to the system.
  QTimer let_go_;
  void let_go();
  std::unique_ptr<Comfort> comfort_;
  // Asks the desktop whether it reduces motion (a process and a file), off the window's thread.
  std::thread desktop_look_;
  void keep_comfort();
  std::unique_ptr<QtSceneLoader> scene_loader_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<SchedulerDriver> driver_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QPointer<QQuickWindow> window_;
  std::unique_ptr<ScriptRunner> script_;
  std::unique_ptr<StopSignals> stop_;
  bool first_frame_ = false;
  bool paused_ = false;
  bool hidden_ = false;
  bool inactive_ = false;
  // Inactive counts once the app has been active: a window system that never focuses the window
  // (a bare X server) is not the player leaving.
  bool been_active_ = false;
  bool finished_ = false;
  WindowSettings settings_;
  std::vector<std::string> guide_seen_;
  bool guide_changed_ = false;
  std::filesystem::path data_dir_;
  Start when_ = Start::game_first;
  std::thread loader_;
  bool texts_read_ = false;
  std::filesystem::path assets_;
  bool main_started_ = false;
};

// A line for the player on the standard error, signed with the game's name.
void say_error(const std::string& line);

// The whole program; main() only calls this.
int run(int argc, char** argv);

}  // namespace qtfront
