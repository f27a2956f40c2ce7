#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qtfront {

// One line of a play script.
struct ScriptCommand {
  enum class Kind { press, type, back, wait, screenshot, quit, key, keys, tap, swipe } kind;
  std::string target;     // press, tap: "Component.Operation"; type: "Component.field" or empty (focus)
  std::vector<int> args;  // press, tap
  std::vector<double> points;  // swipe: x1 y1 x2 y2 on the 540x960 canvas
  std::string text;       // type, keys: the text; screenshot: the file; key: the key names
  double seconds = 0;     // wait; swipe: how long the finger moves
};

// Reads one line; nullopt for a blank or comment line; on a malformed line, nullopt and `error`.
std::optional<ScriptCommand> parse_script_line(const std::string& line, std::string& error);

// What the script acts on: the running game and its window.
struct ScriptHost {
  std::function<bool()> ready;  // the main screen's operations exist
  std::function<bool(const std::string& op, const std::vector<int>& args)> press;
  std::function<bool(const std::string& component)> has_component;
  // A finger's press and release at the centre of the visible button bound to the operation (and
  // to these numbers, when given); false with the reason when there is none or something covers it.
  std::function<bool(const std::string& op, const std::vector<int>& args, std::string& why)> tap;
  // A finger moved from (x1, y1) to (x2, y2) on the canvas over `seconds`; runs on the event loop.
  std::function<void(double x1, double y1, double x2, double y2, double seconds)> swipe;
  std::function<bool(const std::string& name)> is_input;
  // Types into the named input field, or the focused one when the name is empty; false when none.
  std::function<bool(const std::string& name, const std::string& text)> type;
  std::function<void()> back;
  // Real key presses on the window: one named key ("Tab", "Shift+Tab", "Return", "F11"), or text.
  std::function<bool(const std::string& key)> key;
  std::function<void(const std::string& text)> key_text;
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  // Nothing of the layout is still being built (panels are built when first shown); when set,
  // pictures, typing and keys on the main screen wait for it a while, as a player waits for the
  // panel to appear (the loading screen is pictured as it is).
  std::function<bool()> settled;
  std::function<void()> quit;
  std::function<void(const std::string& message)> fail;  // stops the game with status 2
};

// Plays a script one command at a time on the event loop. Commands that act on the game wait
// until the main screen exists; `wait` lets the game run for that long.
class ScriptRunner : public QObject {
  Q_OBJECT
 public:
  ScriptRunner(QString file, ScriptHost host, QObject* parent = nullptr);
  // Reads the file; false (after `fail`) when it cannot be read.
  bool load();
  void start();

 private:
  void step();
  void next(int ms = 0);
  void stop_with(const std::string& message);

  QString file_;
  ScriptHost host_;
  QStringList lines_;
  int line_ = 0;  // index of the next line to run
  int waited_for_ready_ms_ = 0;
  int waited_for_layout_ms_ = 0;
  bool stopped_ = false;
  QTimer timer_;
};

}  // namespace qtfront
