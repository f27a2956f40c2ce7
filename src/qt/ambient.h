#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QWindow;

namespace qtfront {

// The clock of ambient motion (slow beams, twinkles, a pulsing light, the drifting texture).
// Every step of it is a redraw of the scene, so it runs only while the window is shown and has
// the focus and the player has done something in the last few seconds, and it steps at a capped
// rate. QML binds ambient motion to `Ambient.time` (seconds of motion so far) instead of running
// animations of its own; deliberate animations (the reward sequence) keep their own full rate.
// `shown` says whether the window can be seen and is in front (not hidden, minimised, unexposed
// or behind another window that has the focus): an animation that invites a tap plays its few
// cycles only then, and plays them again when the window comes back.
class Ambient : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(double time READ time NOTIFY timeChanged)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

 public:
  static constexpr int kStepMs = 40;  // 25 steps a second
  static constexpr int kRestMs = 5000;

  // No default: QML would build a still one of its own instead of asking create().
  explicit Ambient(QObject* parent);
  ~Ambient() override;
  // The app's instance; QML's singleton factory hands out this one (or a still one without it).
  static void set_instance(Ambient* a);
  static Ambient* create(QQmlEngine*, QJSEngine*);

  // Follows the window's visibility and focus, and hears its input.
  void watch(QWindow* window);
  void set_rest_ms(int ms);
  // Reduced motion: ambient motion holds still whatever the player does.
  void set_still(bool still);

  bool running() const { return running_; }
  double time() const { return time_; }
  bool shown() const { return shown_; }

 signals:
  void runningChanged();
  void timeChanged();
  void shownChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void wake();
  void update_running();
  void step();

  QPointer<QWindow> window_;
  QTimer step_timer_;
  QTimer rest_timer_;
  QElapsedTimer since_step_;
  bool awake_ = false;
  bool still_ = false;
  bool running_ = false;
  bool shown_ = false;
  double time_ = 0;
};

}  // namespace qtfront
