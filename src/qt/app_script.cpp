#include "qt/app.h"

#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include "game/game.h"
#include "qt/bridge.h"
#include "qt/script_runner.h"
#include "qt/text_fit.h"
#include "qt/touch_screen.h"
#include "ui/registry.h"

// Qt's own entry for a key from the window system, exported by Qt GUI: a key sent through it meets
// shortcuts and focus moves as a keyboard's does, without linking the test library into the game.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace qtfront {
namespace {

// The text a keyboard gives with a key: printable keys and the few control keys with a character.
QString key_text(int key, Qt::KeyboardModifiers mods) {
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  switch (key) {
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Delete: return QString(QChar(0x7f));
    default: break;
  }
  if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return {};
  const QChar c(key);
  return QString(mods & Qt::ShiftModifier ? c : c.toLower());
}

// One press and release.
void send_key(QWindow* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QPointer<QWindow> alive(w);
  qt_handleKeyEvent(w, QEvent::KeyPress, key, mods, text);
  if (alive) qt_handleKeyEvent(w, QEvent::KeyRelease, key, mods, text);
}

// What is on screen: the texts of visible text items, and "#name" for visible named items.
void visible_texts(QQuickItem* item, QStringList& out) {
  if (!item || !item->isVisible() || item->opacity() <= 0.01) return;
  if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
    const QString t = item->property("text").toString();
    if (!t.isEmpty()) out << t;
  }
  if (!item->objectName().isEmpty()) out << QLatin1Char('#') + item->objectName();
  for (QQuickItem* child : item->childItems()) visible_texts(child, out);
}

// Where the keyboard focus is: "@focus" with the names of the named items around it, outermost
// first ("@focus main_panel/gifts_button"), and "seen" when its middle lies inside the window and
// every clipping item around it (a ring the player can find), else "unseen". Nothing without one.
QString focus_line(QQuickWindow* window) {
  QQuickItem* f = window->activeFocusItem();
  if (!f || f == window->contentItem() || !f->activeFocusOnTab()) return {};
  QStringList names;
  const QPointF middle = f->mapToScene(QPointF(f->width() / 2, f->height() / 2));
  bool seen = f->isVisible() && QRectF(QPointF(0, 0), window->size()).contains(middle);
  for (QQuickItem* i = f; i; i = i->parentItem()) {
    if (!i->objectName().isEmpty()) names.prepend(i->objectName());
    if (i != f && i->clip() && !i->mapRectToScene(i->boundingRect()).contains(middle)) seen = false;
  }
  return QStringLiteral("@focus ") + names.join('/') + (seen ? QStringLiteral(" seen") : QStringLiteral(" unseen"));
}

}  // namespace

void App::after_start() {
  if (!options_.script.empty()) start_script();
  if (options_.quit_after >= 0) {
    QTimer::singleShot(static_cast<int>(options_.quit_after * 1000), this, [this] {
      if (!options_.screenshot.empty()) {
        std::string error;
        if (!screenshot(options_.screenshot.string(), error)) {
          say_error(error);
          quit_normally();
          finish(1);
          return;
        }
      }
      quit_normally();
    });
  } else if (!options_.screenshot.empty()) {
    say_error("--screenshot is taken when quitting; add --quit-after SECONDS");
  }
}

void App::start_script() {
  ScriptHost h;
  h.ready = [this] { return main_started_; };
  h.press = [this](const std::string& op, const std::vector<int>& args) { return press(op, args); };
  h.has_component = [this](const std::string& c) { return has_component(c); };
  auto finger = std::make_shared<TouchScreen>(window_.data());
  h.tap = [finger](const std::string& op, const std::vector<int>& args, std::string& why) {
    return finger->tap(op, args, why);
  };
  h.swipe = [finger](double x1, double y1, double x2, double y2, double s) { finger->swipe({x1, y1}, {x2, y2}, s); };
  h.is_input = [this](const std::string& name) {
    return dynamic_cast<ui::Input*>(game_->registry().find_element(name)) != nullptr;
  };
  h.type = [this](const std::string& name, const std::string& text) {
    const std::string target = name.empty() ? bridge_->focused_input().toStdString() : name;
    return !target.empty() && bridge_->edit_input(target, text);
  };
  h.back = [this] { back_key(); };
  h.key = [this](const std::string& name) {
    const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown || !window_) return false;
    // Through the window system's queue, as a keyboard would: shortcuts and focus moves see it.
    send_key(window_.data(), seq[0].key(), seq[0].keyboardModifiers(), key_text(seq[0].key(), seq[0].keyboardModifiers()));
    return true;
  };
  h.key_text = [this](const std::string& text) {
    if (!window_) return;
    for (const QChar ch : QString::fromStdString(text))
      send_key(window_.data(), Qt::Key_unknown, Qt::NoModifier, QString(ch));
  };
  h.screenshot = [this](const std::string& file, std::string& error) { return screenshot(file, error); };
  h.settled = [this] {
    QQmlIncubationController* c = engine_ ? engine_->incubationController() : nullptr;
    return !c || c->incubatingObjectCount() == 0;
  };
  h.quit = [this] { quit_normally(); };
  h.fail = [this](const std::string& message) {
    say_error(message);
    finish(2);
  };
  script_ = std::make_unique<ScriptRunner>(QString::fromStdString(options_.script.string()), std::move(h));
  if (script_->load()) script_->start();
}

bool App::has_component(const std::string& component) const { return game_->registry().has_component(component); }

bool App::screenshot(const std::string& file, std::string& error) {
  if (!window_) {
    error = "no window to take a picture of";
    return false;
  }
  const QImage img = window_->grabWindow();
  if (img.isNull() || !img.save(QString::fromStdString(file))) {
    error = "cannot write the picture " + file;
    return false;
  }
  // For the UI tests: beside the picture, the texts it shows, one a line.
  if (std::getenv("CHESTBOUND_SCENE_TEXTS")) {
    QFile out(QString::fromStdString(file + ".txt"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      error = "cannot write " + file + ".txt";
      return false;
    }
    QStringList texts;
    visible_texts(window_->contentItem(), texts);
    if (const QString focus = focus_line(window_.data()); !focus.isEmpty()) texts << focus;
    out.write(texts.join('\n').toUtf8());
    // And the texts that do not fit their place, one a line (empty when all fit).
    QFile cut(QString::fromStdString(file + ".cut.txt"));
    if (!cut.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      error = "cannot write " + file + ".cut.txt";
      return false;
    }
    const QStringList misfits = misfit_texts(window_->contentItem());
    cut.write(misfits.isEmpty() ? QByteArray() : (misfits.join('\n') + '\n').toUtf8());
  }
  return true;
}

}  // namespace qtfront
