#pragma once
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QPointingDevice;
class QQuickItem;
class QQuickWindow;

namespace qtfront {

// One finger on the window, for play scripts: real touch points through the window system's queue,
// so what a player's finger reaches (and only that) is reached.
class TouchScreen {
 public:
  explicit TouchScreen(QQuickWindow* window);
  ~TouchScreen();

  // Presses and releases at the centre of the visible button bound to `op` (its "op" property, and
  // its "args" when numbers are given); false with the reason when no such button is on screen or
  // another item would take the finger there.
  bool tap(const std::string& op, const std::vector<int>& args, std::string& why);
  // From one point of the 540x960 canvas to another over `seconds`, in steps on the event loop.
  void swipe(QPointF from, QPointF to, double seconds);

  // The button a tap on `op` would press, and where (window coordinates); null with `why` if none.
  QQuickItem* target(const std::string& op, const std::vector<int>& args, QPointF& at, std::string& why) const;

 private:
  QPointF from_canvas(QPointF p) const;
  void touch(int state, QPointF at);

  QPointer<QQuickWindow> window_;
  std::unique_ptr<QPointingDevice> finger_;
};

}  // namespace qtfront
