/*
 * Advances a clock for ambient motion while the window can be seen, is active and was used
 * recently. Input, the rest timer, window changes and the still setting each end in
 * update_running, which alone starts and stops the step timer and tells QML. Each step then adds
 * the real time passed to `time_`, which keeps its value through pauses so motion resumes where it
 * stopped.
 */
#include "qt/ambient.h"

#include <QEvent>
#include <QJSEngine>
#include <QQmlEngine>
#include <QWindow>

#include <algorithm>

namespace qtfront {
namespace {
// Not owned here; the destructor clears it so create() cannot hand out a dead object.
Ambient* g_ambient = nullptr;
}  // namespace

Ambient::Ambient(QObject* parent) : QObject(parent) {
  step_timer_.setInterval(kStepMs);
  step_timer_.setTimerType(Qt::CoarseTimer);
  connect(&step_timer_, &QTimer::timeout, this, &Ambient::step);
  rest_timer_.setSingleShot(true);
  rest_timer_.setInterval(kRestMs);
  connect(&rest_timer_, &QTimer::timeout, this, [this] {
    awake_ = false;
    update_running();
  });
}

Ambient::~Ambient() {
  // The comparison keeps a fallback instance from clearing the app's own when it goes.
  if (g_ambient == this) g_ambient = nullptr;
}

void Ambient::set_instance(Ambient* a) { g_ambient = a; }

Ambient* Ambient::create(QQmlEngine* engine, QJSEngine*) {
  if (!g_ambient) return new Ambient(engine);  // never watches a window: stays still
  // Keeps the QML engine from deleting an object the app owns.
  QJSEngine::setObjectOwnership(g_ambient, QJSEngine::CppOwnership);
  return g_ambient;
}

void Ambient::watch(QWindow* window) {
  if (window_) {
    window_->removeEventFilter(this);
    window_->disconnect(this);
  }
  window_ = window;
  if (window_) {
    window_->installEventFilter(this);
    connect(window_, &QWindow::visibilityChanged, this, &Ambient::update_running);
    connect(window_, &QWindow::activeChanged, this, &Ambient::update_running);
  }
  update_running();
  wake();
}

void Ambient::set_rest_ms(int ms) {
  rest_timer_.setInterval(ms);
  if (awake_) rest_timer_.start();
}

bool Ambient::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
      wake();
      break;
    case QEvent::Expose:
      // After the window handled it, so that isExposed() says what the event said.
      QMetaObject::invokeMethod(this, &Ambient::update_running, Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void Ambient::wake() {
  awake_ = true;
  rest_timer_.start();
  update_running();
}

void Ambient::set_still(bool still) {
  still_ = still;
  update_running();
}

void Ambient::update_running() {
  const auto v = window_ ? window_->visibility() : QWindow::Hidden;
  const bool shown = window_ && v != QWindow::Hidden && v != QWindow::Minimized && window_->isExposed() &&
                     window_->isActive();
  if (shown != shown_) {
    shown_ = shown;
    emit shownChanged();
  }
  const bool run = awake_ && !still_ && shown;
  // Without this, each mouse move would restart the step timer and put off its next tick.
  if (run == running_) return;
  running_ = run;
  if (running_) {
    // Restarted here so the time spent stopped is not counted in the first step.
    since_step_.start();
    step_timer_.start();
  } else {
    step_timer_.stop();
  }
  emit runningChanged();
}

// A tick 43 ms after the last adds 0.043; one after 3 s adds 0.25.
void Ambient::step() {
  // Real time, so motion keeps its speed on a slow machine; a long stall moves one step only.
  const double dt = std::min(0.25, static_cast<double>(since_step_.restart()) / 1000.0);
  time_ += dt;
  emit timeChanged();
}

}  // namespace qtfront
