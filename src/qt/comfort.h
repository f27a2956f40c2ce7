#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace qtfront {

// How the window is made easier to use: reduced motion (still pictures and short fades in place
// of moving ones) and the size of the texts. Each setting takes, in order of weight, the player's
// choice in the menu (kept with the window's place), the one in settings.json, and for motion the
// desktop's own "reduce animations".
class Comfort : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool reducedMotion READ reduced_motion NOTIFY changed)
  Q_PROPERTY(int textSize READ text_size NOTIFY changed)
  Q_PROPERTY(double textScale READ text_scale NOTIFY changed)

 public:
  // No default constructor: QML must take the app's instance from create(), never make its own.
  explicit Comfort(QObject* parent) : QObject(parent) {}
  ~Comfort() override;
  static void set_instance(Comfort* c);
  static Comfort* create(QQmlEngine*, QJSEngine*);

  bool reduced_motion() const { return chosen_motion_.value_or(file_motion_.value_or(desktop_motion_)); }
  int text_size() const { return chosen_size_.value_or(file_size_.value_or(100)); }
  double text_scale() const { return text_size() / 100.0; }

  // The player's choices, from the menu: kept through `keep`.
  Q_INVOKABLE void setReducedMotion(bool on);
  // 100, 125, 150 and round again.
  Q_INVOKABLE void nextTextSize();

  // The layers under the player's choice.
  void set_chosen(std::optional<bool> motion, std::optional<int> size);
  void set_file(std::optional<bool> motion, std::optional<int> size);
  void set_desktop_motion(bool reduce);
  std::optional<bool> chosen_motion() const { return chosen_motion_; }
  std::optional<int> chosen_size() const { return chosen_size_; }

  // Writes the player's choices (the app keeps them with the window's place, off this thread).
  std::function<void()> keep;

  // What the desktop says about animations, from GNOME's setting or KDE's animation speed: the
  // output of `gsettings get org.gnome.desktop.interface enable-animations`, and kdeglobals.
  static std::optional<bool> reduce_from_gnome(const QString& gsettings_output);
  static std::optional<bool> reduce_from_kde(const QString& kdeglobals);
  // Asks both; slow (a process, a file): never on the window's thread.
  static bool desktop_reduces_motion();

 signals:
  void changed();

 private:
  void update(const std::function<void()>& change);
  std::optional<bool> chosen_motion_;
  std::optional<int> chosen_size_;
  std::optional<bool> file_motion_;
  std::optional<int> file_size_;
  bool desktop_motion_ = false;
};

}  // namespace qtfront
