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
class Ambient : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(double time READ time NOTIFY timeChanged)

 public:
  static constexpr int kStepMs = 40;  // 25 steps a second
  static constexpr int kRestMs = 5000;

  explicit Ambient(QObject* parent = nullptr);
  ~Ambient() override;
  // The app's instance; QML's singleton factory hands out this one (or a still one without it).
  static void set_instance(Ambient* a);
  static Ambient* create(QQmlEngine*, QJSEngine*);

  // Follows the window's visibility and focus, and hears its input.
  void watch(QWindow* window);
  void set_rest_ms(int ms);

  bool running() const { return running_; }
  double time() const { return time_; }

 signals:
  void runningChanged();
  void timeChanged();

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
  bool running_ = false;
  double time_ = 0;
};

}  // namespace qtfront
