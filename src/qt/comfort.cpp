/*
 * Combines the layers of each comfort setting and tells QML when the result changes. The setters
 * pass their assignments through update(), which compares the effective values before and after;
 * only the menu's two setters then call keep. The static functions that read the desktop's wish
 * touch no object, so their caller has to hand the result to set_desktop_motion().
 */
#include "qt/comfort.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QProcess>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qtfront {
namespace {
Comfort* g_comfort = nullptr;
}  // namespace

Comfort::~Comfort() {
  // Another Comfort, such as one create() made for an engine, must not clear the app's instance.
  if (g_comfort == this) g_comfort = nullptr;
}

void Comfort::set_instance(Comfort* c) { g_comfort = c; }

Comfort* Comfort::create(QQmlEngine* engine, QJSEngine*) {
  if (!g_comfort) return new Comfort(engine);
  QJSEngine::setObjectOwnership(g_comfort, QJSEngine::CppOwnership);
  return g_comfort;
}

void Comfort::update(const std::function<void()>& change) {
  const bool motion = reduced_motion();
  const int size = text_size();
  change();
  // A change hidden by a higher layer stays silent: with 150 chosen, a file size going from 100 to
  // 125 leaves text_size() at 150.
  if (motion != reduced_motion() || size != text_size()) emit changed();
}

void Comfort::setReducedMotion(bool on) {
  update([&] { chosen_motion_ = on; });
  if (keep) keep();
}

void Comfort::nextTextSize() {
  const int size = text_size() >= 150 ? 100 : text_size() + 25;
  update([&] { chosen_size_ = size; });
  if (keep) keep();
}

void Comfort::set_chosen(std::optional<bool> motion, std::optional<int> size) {
  // A size outside the menu's steps counts as no choice, so 130 falls back to the file's size or
  // 100.
  if (size && *size != 100 && *size != 125 && *size != 150) size.reset();
  update([&] {
    chosen_motion_ = motion;
    chosen_size_ = size;
  });
}

void Comfort::set_file(std::optional<bool> motion, std::optional<int> size) {
  update([&] {
    file_motion_ = motion;
    file_size_ = size;
  });
}

void Comfort::set_desktop_motion(bool reduce) {
  update([&] { desktop_motion_ = reduce; });
}

std::optional<bool> Comfort::reduce_from_gnome(const QString& out) {
  const QString v = out.trimmed();
  // The setting says whether animations are enabled, so the answer is inverted.
  if (v == QLatin1String("false")) return true;
  if (v == QLatin1String("true")) return false;
  return std::nullopt;
}

std::optional<bool> Comfort::reduce_from_kde(const QString& text) {
  bool in_kde = false;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      in_kde = line == QLatin1String("[KDE]");
      continue;
    }
    if (!in_kde || !line.startsWith(QLatin1String("AnimationDurationFactor"))) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed() != QLatin1String("AnimationDurationFactor")) continue;
    bool ok = false;
    const double factor = line.mid(eq + 1).trimmed().toDouble(&ok);
    // A factor of 0 gives true and 0.5 gives false; a value that is no number is skipped.
    if (ok) return factor == 0;
  }
  return std::nullopt;
}

bool Comfort::desktop_reduces_motion() {
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (!gsettings.isEmpty()) {
    QProcess p;
    p.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                        QStringLiteral("enable-animations")});
    if (p.waitForFinished(3000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      if (auto r = reduce_from_gnome(QString::fromUtf8(p.readAllStandardOutput()))) return *r;
    // Still running after 3 seconds: the process is killed and reaped, and the KDE file is tried
    // instead.
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(1000);
    }
  }
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QFile kde(QDir(config).filePath(QStringLiteral("kdeglobals")));
  if (kde.open(QIODevice::ReadOnly))
    if (auto r = reduce_from_kde(QString::fromUtf8(kde.read(64 * 1024)))) return *r;
  return false;
}

}  // namespace qtfront
