#include "qt/touch_screen.h"

#include <QEventPoint>
#include <QJSValue>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Qt's own entry for touch from outside the window system (its test library uses it too).
Q_GUI_EXPORT void qt_handleTouchEventv2(QWindow* w, const QPointingDevice* device, const QList<QEventPoint>& points,
                                        Qt::KeyboardModifiers mods);
// The window system's list of input devices: a touch from a device not in it is dropped.
class QWindowSystemInterface {
 public:
  static void registerInputDevice(const QInputDevice* device);
};

namespace qtfront {
namespace {

constexpr int kCanvasWidth = 540, kCanvasHeight = 960;

double effective_opacity(const QQuickItem* item) {
  double o = 1;
  for (; item; item = item->parentItem()) o *= item->opacity();
  return o;
}

// Children in the order they are drawn: by z, then as declared.
QList<QQuickItem*> drawn_order(const QQuickItem* item) {
  QList<QQuickItem*> kids = item->childItems();
  std::stable_sort(kids.begin(), kids.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  return kids;
}

// The topmost item at `scene` that takes a press (a mouse area, a text field, a flickable list).
QQuickItem* taker_at(QQuickItem* item, QPointF scene) {
  if (!item->isVisible() || item->opacity() <= 0.01 || !item->isEnabled()) return nullptr;
  const QPointF local = item->mapFromScene(scene);
  if (item->clip() && !item->contains(local)) return nullptr;
  const QList<QQuickItem*> kids = drawn_order(item);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (QQuickItem* t = taker_at(*it, scene)) return t;
  const bool takes = (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents();
  return takes && item->contains(local) ? item : nullptr;
}

std::vector<int> numbers_of(const QQuickItem* item) {
  QVariant v = item->property("args");
  if (v.canConvert<QJSValue>()) v = v.value<QJSValue>().toVariant();
  std::vector<int> out;
  for (const QVariant& e : v.toList()) out.push_back(e.toInt());
  return out;
}

void find_bound(QQuickItem* item, const QString& op, std::vector<QQuickItem*>& out) {
  if (item->property("op").toString() == op) out.push_back(item);
  for (QQuickItem* kid : item->childItems()) find_bound(kid, op, out);
}

// Whether the item's centre is drawn: visible, not faded out, inside the window and inside every
// clipping parent (a list scrolled past it clips it away). A button under an overlay is drawn but
// disabled: the press then finds what covers it.
bool centre_shown(QQuickItem* item, QPointF scene, const QQuickWindow* w) {
  if (!item->isVisible() || effective_opacity(item) <= 0.01) return false;
  if (item->width() <= 0 || item->height() <= 0) return false;
  if (scene.x() < 0 || scene.y() < 0 || scene.x() >= w->width() || scene.y() >= w->height()) return false;
  for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
    if (p->clip() && !p->contains(p->mapFromScene(scene))) return false;
  return true;
}

std::string describe(const QQuickItem* item) {
  for (const QQuickItem* p = item; p; p = p->parentItem())
    if (!p->objectName().isEmpty()) return "'" + p->objectName().toStdString() + "'";
  return std::string("an item (") + item->metaObject()->className() + ")";
}

}  // namespace

TouchScreen::TouchScreen(QQuickWindow* window)
    : window_(window),
      finger_(std::make_unique<QPointingDevice>(QStringLiteral("play script finger"), 0x5c41,
                                                QInputDevice::DeviceType::TouchScreen,
                                                QPointingDevice::PointerType::Finger,
                                                QInputDevice::Capability::Position, 1, 0)) {
  QWindowSystemInterface::registerInputDevice(finger_.get());
}

TouchScreen::~TouchScreen() = default;

QQuickItem* TouchScreen::target(const std::string& op, const std::vector<int>& args, QPointF& at,
                                std::string& why) const {
  if (!window_) {
    why = "no window";
    return nullptr;
  }
  std::vector<QQuickItem*> bound;
  find_bound(window_->contentItem(), QString::fromStdString(op), bound);
  std::string covered;
  for (QQuickItem* item : bound) {
    if (!args.empty() && numbers_of(item) != args) continue;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!centre_shown(item, centre, window_)) continue;
    QQuickItem* taker = taker_at(window_->contentItem(), centre);
    bool ours = false;
    for (QQuickItem* p = taker; p && !ours; p = p->parentItem()) ours = p == item;
    if (!ours) {
      if (covered.empty()) covered = taker ? "covered by " + describe(taker) : "nothing takes a press there";
      continue;
    }
    at = centre;
    return item;
  }
  why = covered.empty() ? "no button for it on screen" : covered;
  return nullptr;
}

bool TouchScreen::tap(const std::string& op, const std::vector<int>& args, std::string& why) {
  QPointF at;
  if (!target(op, args, at, why)) return false;
  touch(int(QEventPoint::State::Pressed), at);
  touch(int(QEventPoint::State::Released), at);
  return true;
}

void TouchScreen::swipe(QPointF from, QPointF to, double seconds) {
  const QPointF a = from_canvas(from), b = from_canvas(to);
  // About 60 moves a second, as a screen reports a finger.
  const int steps = std::max(2, static_cast<int>(std::lround(seconds * 60)));
  const int ms = static_cast<int>(std::lround(seconds * 1000));
  touch(int(QEventPoint::State::Pressed), a);
  for (int i = 1; i <= steps; ++i) {
    const QPointF p = a + (b - a) * (double(i) / steps);
    const bool last = i == steps;
    QTimer::singleShot(ms * i / steps, window_, [this, p, last] {
      touch(int(QEventPoint::State::Updated), p);
      if (last) touch(int(QEventPoint::State::Released), p);
    });
  }
}

QPointF TouchScreen::from_canvas(QPointF p) const {
  if (!window_) return p;
  // The canvas is scaled to fit the window and centred in it (qml/Main.qml).
  const double s = std::min(window_->width() / double(kCanvasWidth), window_->height() / double(kCanvasHeight));
  return {(window_->width() - kCanvasWidth * s) / 2 + p.x() * s, (window_->height() - kCanvasHeight * s) / 2 + p.y() * s};
}

void TouchScreen::touch(int state, QPointF at) {
  if (!window_) return;
  QEventPoint point(1, QEventPoint::State(state), at, window_->mapToGlobal(at));
  qt_handleTouchEventv2(window_, finger_.get(), {point}, Qt::NoModifier);
}

}  // namespace qtfront
