/*
 * Puts shared text on the clipboard and carries out the game's device requests on the desktop: a
 * D-Bus call that holds off the screen saver, a one-finger touch filter and the exit.
 * `inhibit_wanted_` holds the wish, the reply to the asynchronous call brings `cookie_`, and
 * release_inhibit hands that cookie back. set_window and disable_multitouch may come in either
 * order, since each installs the filter once the other has done its part.
 */
#include "qt/qt_services.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTouchEvent>
#include <QWindow>

namespace qtfront {
namespace {
constexpr const char* kSaverService = "org.freedesktop.ScreenSaver";
constexpr const char* kSaverPath = "/org/freedesktop/ScreenSaver";
}  // namespace

void ClipboardShareSheet::share(const std::string& subject, const std::string& text) {
  QClipboard* cb = QGuiApplication::clipboard();
  bool copied = false;
  if (cb) {
    // A clipboard has no subject: it goes on the line above the text.
    const QString all = QString::fromStdString(subject.empty() ? text : subject + "\n" + text);
    cb->setText(all);
    // setText reports no result, so the text is read back: only an equal text counts as copied.
    copied = cb->text() == all;
  }
  log_.log(std::string("Share: ") + (copied ? "copied to the clipboard" : "the clipboard refused the text"));
  if (on_shared) on_shared(copied);
}

QtDevice::QtDevice(platform::DebugLog& log, QObject* parent) : QObject(parent), log_(log) {}

QtDevice::~QtDevice() { release_inhibit(); }

void QtDevice::set_window(QWindow* w) {
  if (window_) window_->removeEventFilter(this);
  window_ = w;
  if (window_ && single_touch_) window_->installEventFilter(this);
}

void QtDevice::keep_screen_on() {
  inhibit_wanted_ = true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    log_.log("Screen: no session bus, the screen may dim");
    return;
  }
  // Asynchronous, so that a slow or absent screen saver never holds up the first frame.
  QDBusMessage msg = QDBusMessage::createMethodCall(kSaverService, kSaverPath, kSaverService, "Inhibit");
  msg << QStringLiteral("chestbound") << QStringLiteral("A game is being played");
  auto* watch = new QDBusPendingCallWatcher(bus.asyncCall(msg, 3000), this);
  // With `this` as context and as the watcher's parent, a reply that comes after the device is
  // gone runs nothing.
  connect(watch, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    QDBusPendingReply<uint> reply = *w;
    if (reply.isError()) {
      log_.log("Screen: screen saver not reachable: " + reply.error().message().toStdString());
    } else if (inhibit_wanted_) {
      cookie_ = reply.value();
      log_.log("Screen: kept on");
    } else {
      // The release came while the call was under way, when there was no cookie to give back. The
      // late one is stored only so that release_inhibit can return it at once.
      cookie_ = reply.value();
      release_inhibit();
    }
    w->deleteLater();
  });
}

void QtDevice::release_inhibit() {
  inhibit_wanted_ = false;
  // Zero means nothing is held, so the destructor's call after quit_app sends no second UnInhibit.
  if (!cookie_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    QDBusMessage msg = QDBusMessage::createMethodCall(kSaverService, kSaverPath, kSaverService, "UnInhibit");
    msg << cookie_;
    bus.call(msg, QDBus::NoBlock);
  }
  cookie_ = 0;
}

void QtDevice::disable_multitouch() {
  single_touch_ = true;
  if (window_) window_->installEventFilter(this);
}

bool QtDevice::eventFilter(QObject* watched, QEvent* event) {
  // One finger at a time: a touch with more points goes on with its first point only.
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* te = static_cast<QTouchEvent*>(event);
      // This also ends the recursion: the event sent below passes through this same filter with
      // one point and goes on to the window.
      if (!single_touch_ || te->points().size() <= 1) return false;
      QTouchEvent first(te->type(), te->pointingDevice(), te->modifiers(), {te->points().front()});
      QCoreApplication::sendEvent(watched, &first);
      return true;
    }
    default:
      return false;
  }
}

void QtDevice::quit_app() {
  release_inhibit();
  if (on_quit) on_quit();
}

}  // namespace qtfront
