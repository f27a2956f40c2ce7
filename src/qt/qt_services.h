#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

#include "platform/debug_log.h"
#include "platform/services.h"

class QWindow;

namespace qtfront {

// The desktop's share sheet: the text goes to the clipboard, and the player is told so.
class ClipboardShareSheet final : public platform::ShareSheet {
 public:
  explicit ClipboardShareSheet(platform::DebugLog& log) : log_(log) {}
  void share(const std::string& subject, const std::string& text) override;
  // Called after a share with whether the clipboard took the text.
  std::function<void(bool copied)> on_shared;

 private:
  platform::DebugLog& log_;
};

// Screen, input and exit of the desktop app.
class QtDevice final : public QObject, public platform::Device {
  Q_OBJECT
 public:
  explicit QtDevice(platform::DebugLog& log, QObject* parent = nullptr);
  ~QtDevice() override;
  // The window whose touch input is limited to one point.
  void set_window(QWindow* w);

  // Asks the session's screen saver not to blank the screen while the game runs.
  void keep_screen_on() override;
  void disable_multitouch() override;
  // The game asks to end (the record has been written by then).
  void quit_app() override;

  bool inhibited() const { return cookie_ != 0; }
  bool multitouch_off() const { return single_touch_; }
  std::function<void()> on_quit;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void release_inhibit();
  platform::DebugLog& log_;
  QPointer<QWindow> window_;
  unsigned cookie_ = 0;
  bool inhibit_wanted_ = false;
  bool single_touch_ = false;
};

}  // namespace qtfront
