#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Element;
class Registry;
}  // namespace ui
namespace platform {
class Localization;
class DebugLog;
}  // namespace platform

class QQmlEngine;
class QJSEngine;

namespace qtfront {

// One view element as QML sees it: `p` is the map of its properties and notifies on every change.
// It may be asked for before its component exists (QML loads before the main screen is created);
// it then reads empty and attaches when the registry gains the name.
class ElementObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantMap p READ p NOTIFY pChanged)
  Q_PROPERTY(bool exists READ exists NOTIFY pChanged)
  QML_ANONYMOUS
 public:
  ElementObject(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}
  const QVariantMap& p() const { return p_; }
  bool exists() const { return element_ != nullptr; }
  const QString& name() const { return name_; }
  ui::Element* element() const { return element_; }
  void attach(ui::Element& e);

 signals:
  void pChanged();

 private:
  void refresh();
  QString name_;
  ui::Element* element_ = nullptr;
  QVariantMap p_;
};

// What the bridge needs from the app around it. The app fills these in before QML loads.
struct BridgeHost {
  ui::Registry* registry = nullptr;
  platform::Localization* localization = nullptr;
  platform::DebugLog* log = nullptr;
  std::filesystem::path art_dir;
  // A game button pressed: goes through the button widget (click sound, action 0.1 s later).
  std::function<bool(const std::string& op, const std::vector<int>& args)> press;
  std::function<void()> back_key;
};

// The one object QML reaches the game through (`import Chestbound`, then `Bridge`). It exposes the
// registry's view elements and operations by name; QML holds no game state of its own.
class Bridge : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
  Q_PROPERTY(QString font READ font NOTIFY langChanged)
  Q_PROPERTY(bool mainLoading READ mainLoading NOTIFY sceneChanged)
  Q_PROPERTY(bool mainReady READ mainReady NOTIFY sceneChanged)
  Q_PROPERTY(double sceneFraction READ sceneFraction NOTIFY sceneChanged)

 public:
  // No default constructor: QML must take the app's instance from create(), never make its own.
  explicit Bridge(QObject* parent) : QObject(parent) {}
  // The app's instance; QML's singleton factory hands out this one.
  static void set_instance(Bridge* b);
  static Bridge* instance();
  static Bridge* create(QQmlEngine*, QJSEngine*);

  void set_host(BridgeHost host);
  BridgeHost& host() { return host_; }

  Q_INVOKABLE QObject* el(const QString& name);
  Q_INVOKABLE void press(const QString& name, const QVariantList& args = {});
  Q_INVOKABLE void call(const QString& name, const QVariantList& args = {});
  Q_INVOKABLE void edit(const QString& name, const QString& text);
  Q_INVOKABLE QString tr(const QString& key, const QVariant& dependency = {});
  // The picture of a resource name, loaded off the window's thread.
  Q_INVOKABLE QString art(const QString& resource);
  Q_INVOKABLE void back();
  // The input field that has the keyboard focus (empty when none), for scripted typing.
  Q_INVOKABLE void focusInput(const QString& name, bool focused);
  // The main screen's layout reports how far it has loaded.
  Q_INVOKABLE void sceneProgress(double fraction);
  // The layout has let go of a page (the player is back on the main panel): its memory can be
  // handed back.
  Q_INVOKABLE void pageClosed() { emit pageLetGo(); }
  // Something opened over the main panel: a let-go still due waits for the next return.
  Q_INVOKABLE void pageCovered() { emit pageKept(); }

  QString lang() const { return lang_; }
  QString font() const;
  bool mainLoading() const { return main_loading_; }
  bool mainReady() const { return main_ready_; }
  double sceneFraction() const { return scene_fraction_; }
  const QString& focused_input() const { return focused_input_; }

  // From the app: the game's language changed; the main scene was asked for; the main screen's
  // components exist now (elements registered since are attached).
  void language_changed();
  void request_main_scene();
  void main_started();
  void attach_new();

  // Runs an operation of the registry; false when there is none of that name.
  bool run(const std::string& name, const std::vector<int>& args);
  bool edit_input(const std::string& name, const std::string& text);

 signals:
  void langChanged();
  void sceneChanged();
  void sceneLoaded();
  void problem(const QString& message);
  // A game button was pressed (its action follows 0.1 s later): the layout can start loading
  // what the press will show.
  void pressed(const QString& op);
  void pageLetGo();
  void pageKept();

 private:
  void warn(const std::string& line);
  // A name QML asked for that no component registers, once the main screen exists.
  void unknown_element(const QString& name);
  static std::vector<int> ints(const QVariantList& args);
  BridgeHost host_;
  QHash<QString, ElementObject*> objects_;
  QString lang_;
  QString focused_input_;
  bool main_loading_ = false;
  bool main_ready_ = false;
  double scene_fraction_ = 0;
};

}  // namespace qtfront
