/*
 * Keeps the window's geometry, the hints already seen and the comfort choices in one INI file.
 * Each call opens its own short-lived QSettings on that file, and a writer's changes reach the
 * disk at the latest when that object is destroyed at the end of the call. Writers run
 * make_private() first, so that the file exists with its private mode before QSettings touches it.
 * With an empty path, readers return empty results and writers return at once.
 */
#include "qt/window_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStringList>

#include "platform/plain_file.h"

namespace qtfront {

// Initial properties apply to the objects of a later load, so this has to run before the engine
// loads the window.
void WindowSettings::restore_place(QQmlApplicationEngine& engine) const {
  if (file_.empty()) return;
  QSettings place(QString::fromStdString(file_.string()), QSettings::IniFormat);
  const QRect r = place.value(QStringLiteral("window/geometry")).toRect();
  if (!r.isValid()) return;
  // A place from another screen layout: only a size the window allows, on a screen that exists.
  const QScreen* screen = QGuiApplication::screenAt(r.center());
  if (!screen || r.width() < 320 || r.height() < 568) return;
  // Trims what hangs over the edge of the desktop. On a lone 1920x1080 screen without panels, a
  // 400x700 window kept at y 500 opens 580 high; at y 520 only 560 would remain, under the minimum
  // of 568, and the place is dropped.
  const QRect fit = r.intersected(screen->availableVirtualGeometry());
  if (fit.width() < 320 || fit.height() < 568) return;
  engine.setInitialProperties({{QStringLiteral("x"), fit.x()},
                               {QStringLiteral("y"), fit.y()},
                               {QStringLiteral("width"), fit.width()},
                               {QStringLiteral("height"), fit.height()}});
}

void WindowSettings::keep_place(const QQuickWindow& window) const {
  if (file_.empty() || window.visibility() == QWindow::FullScreen || window.visibility() == QWindow::Hidden) return;
  make_private();
  QSettings place(QString::fromStdString(file_.string()), QSettings::IniFormat);
  place.setValue(QStringLiteral("window/geometry"), window.geometry());
}

std::vector<std::string> WindowSettings::seen_hints() const {
  std::vector<std::string> seen;
  if (file_.empty()) return seen;
  QSettings settings(QString::fromStdString(file_.string()), QSettings::IniFormat);
  for (const QString& name : settings.value(QStringLiteral("guide/seen")).toStringList())
    seen.push_back(name.toStdString());
  return seen;
}

// The list replaces the stored one, so the caller passes every hint seen so far, not just the new
// ones.
void WindowSettings::keep_seen_hints(const std::vector<std::string>& seen) const {
  if (file_.empty()) return;
  make_private();
  QStringList names;
  for (const auto& name : seen) names.push_back(QString::fromStdString(name));
  QSettings settings(QString::fromStdString(file_.string()), QSettings::IniFormat);
  settings.setValue(QStringLiteral("guide/seen"), names);
}

std::pair<std::optional<bool>, std::optional<int>> WindowSettings::comfort() const {
  if (file_.empty()) return {};
  QSettings settings(QString::fromStdString(file_.string()), QSettings::IniFormat);
  // A missing key gives an invalid QVariant, which keeps "never chosen" apart from a stored false
  // or 0.
  const QVariant motion = settings.value(QStringLiteral("comfort/reduced_motion"));
  const QVariant size = settings.value(QStringLiteral("comfort/text_size"));
  return {motion.isValid() ? std::optional<bool>(motion.toBool()) : std::nullopt,
          size.isValid() ? std::optional<int>(size.toInt()) : std::nullopt};
}

void WindowSettings::keep_comfort(std::optional<bool> reduced_motion, std::optional<int> text_size) const {
  if (file_.empty()) return;
  make_private();
  QSettings settings(QString::fromStdString(file_.string()), QSettings::IniFormat);
  // An unset argument leaves its stored key alone, so one choice can be saved without touching the
  // other.
  if (reduced_motion) settings.setValue(QStringLiteral("comfort/reduced_motion"), *reduced_motion);
  if (text_size) settings.setValue(QStringLiteral("comfort/text_size"), *text_size);
}

void WindowSettings::make_private() const {
  // The settings' writer gives a new file the umask's permissions but keeps those of one there:
  // it finds one the player's alone.
  if (const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, platform::kPrivateFileMode);
      fd >= 0)
    ::close(fd);
}

}  // namespace qtfront
