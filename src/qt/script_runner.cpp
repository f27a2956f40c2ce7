/*
 * Turns the text of a play script into commands and runs them on the Qt event loop, one per timer
 * shot. The parser holds no state and checks a line's form only; whether a component, field or key
 * exists is asked of the host's callbacks when the command runs. The runner keeps an index to the
 * current line and moves it on only once that line is finished, so a command that has to wait is
 * simply parsed and tried again at the next poll. Loading comes before starting, and an error or a
 * quit ends the run for good.
 */
#include "qt/script_runner.h"

#include <QFile>

#include <cmath>
#include <sstream>

namespace qtfront {
namespace {

constexpr int kReadyPollMs = 20;
constexpr int kReadyTimeoutMs = 30000;
// A panel being built is done in well under a second; past this the command runs anyway.
constexpr int kLayoutTimeoutMs = 5000;

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Takes the word only if it is a number to its last character: "12" passes, while "12x" stops
// after two characters and is refused. On false, out is left as it was.
bool whole_int(const std::string& w, int& out) {
  try {
    std::size_t used = 0;
    const long v = std::stol(w, &used);
    // Where long is wider than int, stol accepts values that the cast below would change, so the
    // range is checked first. Beyond long it throws, which also ends in false.
    if (used != w.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// An empty result has two meanings, told apart by error: still empty for a blank or comment line,
// filled for a malformed one. Callers must therefore look at error first.
std::optional<ScriptCommand> parse_script_line(const std::string& raw, std::string& error) {
  error.clear();
  const std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return std::nullopt;
  const auto sp = line.find_first_of(" \t");
  const std::string word = line.substr(0, sp);
  const std::string rest = sp == std::string::npos ? std::string() : trim(line.substr(sp));
  ScriptCommand c{};
  if (word == "press" || word == "tap") {
    c.kind = word == "press" ? ScriptCommand::Kind::press : ScriptCommand::Kind::tap;
    std::istringstream in(rest);
    in >> c.target;
    // Also catches a missing operation, since the target is then empty and has no dot.
    if (c.target.find('.') == std::string::npos) {
      error = word + " wants COMPONENT.OPERATION";
      return std::nullopt;
    }
    for (std::string w; in >> w;) {
      int v = 0;
      if (!whole_int(w, v)) {
        error = word + " takes whole numbers after the operation, not '" + w + "'";
        return std::nullopt;
      }
      c.args.push_back(v);
    }
  } else if (word == "swipe") {
    c.kind = ScriptCommand::Kind::swipe;
    c.seconds = 0.3;
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    bool ok = words.size() == 4 || words.size() == 5;
    // Stops at the first bad word. A swipe that parses therefore has exactly four points, which
    // step relies on when it indexes them.
    for (std::size_t i = 0; ok && i < words.size(); ++i) {
      try {
        std::size_t used = 0;
        const double v = std::stod(words[i], &used);
        ok = used == words[i].size() && std::isfinite(v);
        if (i < 4) {
          ok = ok && v >= -10000 && v <= 10000;
          c.points.push_back(v);
        } else {
          ok = ok && v > 0 && v <= 10;
          c.seconds = v;
        }
      } catch (const std::exception&) {
        ok = false;
      }
    }
    if (!ok) {
      error = "swipe wants X1 Y1 X2 Y2 on the canvas and at most 10 SECONDS, not '" + rest + "'";
      return std::nullopt;
    }
  } else if (word == "type") {
    c.kind = ScriptCommand::Kind::type;
    c.text = rest;  // the target, if any, is told apart when the game knows its fields
  } else if (word == "key" || word == "keys") {
    c.kind = word == "key" ? ScriptCommand::Kind::key : ScriptCommand::Kind::keys;
    c.text = rest;
    if (rest.empty()) {
      error = word == "key" ? "key wants key names, such as Tab or Return" : "keys wants the text to type";
      return std::nullopt;
    }
  } else if (word == "back" || word == "quit") {
    if (!rest.empty()) {
      error = word + " takes nothing after it";
      return std::nullopt;
    }
    c.kind = word == "back" ? ScriptCommand::Kind::back : ScriptCommand::Kind::quit;
  } else if (word == "wait") {
    c.kind = ScriptCommand::Kind::wait;
    try {
      std::size_t used = 0;
      c.seconds = std::stod(rest, &used);
      // Written as a negated comparison so that "nan", which stod accepts, is refused too. An
      // empty rest makes stod throw and ends in the same message.
      if (used != rest.size() || !(c.seconds >= 0) || c.seconds > 3600) throw std::invalid_argument("wait");
    } catch (const std::exception&) {
      error = "wait wants seconds from 0 to 3600, not '" + rest + "'";
      return std::nullopt;
    }
  } else if (word == "screenshot") {
    c.kind = ScriptCommand::Kind::screenshot;
    c.text = rest;
    if (rest.empty()) {
      error = "screenshot wants a file name";
      return std::nullopt;
    }
  } else {
    error = "unknown command '" + word + "'";
    return std::nullopt;
  }
  return c;
}

ScriptRunner::ScriptRunner(QString file, ScriptHost host, QObject* parent)
    : QObject(parent), file_(std::move(file)), host_(std::move(host)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &ScriptRunner::step);
}

bool ScriptRunner::load() {
  QFile f(file_);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    host_.fail("script " + file_.toStdString() + ": cannot be read");
    return false;
  }
  lines_ = QString::fromUtf8(f.readAll()).split('\n');
  return true;
}

// Runs nothing itself: the first line is played from the event loop. Without loaded lines, that
// step finds nothing to do.
void ScriptRunner::start() { next(); }

// The one timer holds at most one pending step. After a stop it is not armed again, so no further
// line runs.
void ScriptRunner::next(int ms) {
  if (!stopped_) timer_.start(ms);
}

// Relies on line_ still pointing at the failing command; one is added because editors count lines
// from 1.
void ScriptRunner::stop_with(const std::string& message) {
  stopped_ = true;
  host_.fail("script " + file_.toStdString() + ":" + std::to_string(line_ + 1) + ": " + message);
}

void ScriptRunner::step() {
  if (stopped_) return;
  if (line_ >= lines_.size()) return;  // the game goes on after the last line
  std::string error;
  const auto cmd = parse_script_line(lines_[line_].toStdString(), error);
  if (!error.empty()) return stop_with(error);
  if (!cmd) {
    ++line_;
    return next();
  }
  const bool acts_on_game = cmd->kind == ScriptCommand::Kind::press || cmd->kind == ScriptCommand::Kind::type ||
                            cmd->kind == ScriptCommand::Kind::back || cmd->kind == ScriptCommand::Kind::key ||
                            cmd->kind == ScriptCommand::Kind::keys || cmd->kind == ScriptCommand::Kind::tap ||
                            cmd->kind == ScriptCommand::Kind::swipe;
  // line_ stays put, so the same command comes back after the poll. Waits, screenshots and quit go
  // ahead without the main screen.
  if (acts_on_game && !host_.ready()) {
    waited_for_ready_ms_ += kReadyPollMs;
    // This total is never reset, so the limit covers the whole script: 1500 polls of 20 ms reach
    // 30000, and the next one fails.
    if (waited_for_ready_ms_ > kReadyTimeoutMs) return stop_with("the main screen did not come up");
    return next(kReadyPollMs);
  }
  // A finger lands on what is drawn: a panel still being built is waited for, as for a picture.
  const bool needs_layout = cmd->kind == ScriptCommand::Kind::screenshot || cmd->kind == ScriptCommand::Kind::type ||
                            cmd->kind == ScriptCommand::Kind::key || cmd->kind == ScriptCommand::Kind::keys ||
                            cmd->kind == ScriptCommand::Kind::tap || cmd->kind == ScriptCommand::Kind::swipe;
  // Unlike the wait above, running out of time is no error: after 250 polls of 20 ms the command
  // runs on the unfinished layout. A host without settled skips the wait.
  if (needs_layout && host_.ready() && host_.settled && !host_.settled() && waited_for_layout_ms_ < kLayoutTimeoutMs) {
    waited_for_layout_ms_ += kReadyPollMs;
    return next(kReadyPollMs);
  }
  // Gives the next command its full layout wait again.
  waited_for_layout_ms_ = 0;
  int delay_ms = 0;
  switch (cmd->kind) {
    case ScriptCommand::Kind::press:
      if (!host_.press(cmd->target, cmd->args)) {
        // The host only says that the press failed; asking for the component shows which half of
        // the name is wrong.
        const std::string component = cmd->target.substr(0, cmd->target.find('.'));
        if (!host_.has_component(component)) return stop_with("unknown component '" + component + "'");
        return stop_with("unknown operation '" + cmd->target + "'");
      }
      break;
    case ScriptCommand::Kind::tap: {
      std::string why;
      if (!host_.tap || !host_.tap(cmd->target, cmd->args, why)) {
        const std::string component = cmd->target.substr(0, cmd->target.find('.'));
        if (!host_.has_component(component)) return stop_with("unknown component '" + component + "'");
        return stop_with("cannot tap '" + cmd->target + "': " + (why.empty() ? "no touch screen here" : why));
      }
      break;
    }
    case ScriptCommand::Kind::swipe:
      if (!host_.swipe) return stop_with("no touch screen here");
      host_.swipe(cmd->points[0], cmd->points[1], cmd->points[2], cmd->points[3], cmd->seconds);
      // The next line runs once the finger is up.
      delay_ms = static_cast<int>(std::lround(cmd->seconds * 1000)) + 20;
      break;
    case ScriptCommand::Kind::type: {
      std::string target, text = cmd->text;
      const auto sp = text.find_first_of(" \t");
      const std::string first = text.substr(0, sp);
      // The first word is a target only if the host knows it as a field. In "type 3.5 coins" the
      // dot alone is not enough, so the whole text goes to the focused field.
      if (first.find('.') != std::string::npos && host_.is_input(first)) {
        target = first;
        text = sp == std::string::npos ? std::string() : trim(text.substr(sp));
      }
      if (!host_.type(target, text))
        return stop_with(target.empty() ? "no input field has the focus" : "unknown input field '" + target + "'");
      break;
    }
    case ScriptCommand::Kind::back:
      host_.back();
      break;
    case ScriptCommand::Kind::key: {
      std::istringstream in(cmd->text);
      // Keys go out one by one, so those before an unknown name have already been pressed when the
      // script stops.
      for (std::string k; in >> k;)
        if (!host_.key(k)) return stop_with("unknown key '" + k + "'");
      break;
    }
    case ScriptCommand::Kind::keys:
      host_.key_text(cmd->text);
      break;
    case ScriptCommand::Kind::wait:
      delay_ms = static_cast<int>(std::lround(cmd->seconds * 1000));
      break;
    case ScriptCommand::Kind::screenshot:
      if (!host_.screenshot(cmd->text, error)) return stop_with(error);
      break;
    case ScriptCommand::Kind::quit:
      // The state is settled before the host is called, so that nothing more is played whatever
      // quit sets off.
      ++line_;
      stopped_ = true;
      host_.quit();
      return;
  }
  ++line_;
  next(delay_ms);
}

}  // namespace qtfront
