/*
 * Connects QML to the game's registry by name: el() hands out cached ElementObjects that mirror an
 * element's properties, while press(), call() and edit() carry input the other way. The app sets
 * the instance before QML takes it through create(). Names asked for early wait in objects_ until
 * attach_new() finds their elements, and main_started() marks the point from which a missing
 * element is logged. A missing operation or input field also raises problem().
 */
#include "qt/bridge.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include "platform/debug_log.h"
#include "platform/localization.h"
#include "ui/registry.h"

namespace qtfront {
namespace {

Bridge* g_bridge = nullptr;

QVariant to_variant(const ui::Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return *d;
  return QString::fromStdString(std::get<std::string>(v));
}

}  // namespace

void ElementObject::attach(ui::Element& e) {
  if (element_) return;
  element_ = &e;
  // Should the element call back after this object is destroyed, the QPointer is null and nothing
  // happens.
  QPointer<ElementObject> self(this);
  e.listen([self](const ui::Element&) {
    if (self) self->refresh();
  });
  refresh();
}

void ElementObject::refresh() {
  // The map is rebuilt whole and then moved in, so one pChanged covers all properties, and after
  // an attach exists as well.
  QVariantMap m;
  for (const auto& [key, value] : element_->props()) m.insert(QString::fromStdString(*key), to_variant(value));
  p_ = std::move(m);
  emit pChanged();
}

void Bridge::set_instance(Bridge* b) { g_bridge = b; }
Bridge* Bridge::instance() { return g_bridge; }

Bridge* Bridge::create(QQmlEngine*, QJSEngine*) {
  // The app owns the bridge; QML must not delete it.
  QJSEngine::setObjectOwnership(g_bridge, QJSEngine::CppOwnership);
  return g_bridge;
}

void Bridge::set_host(BridgeHost host) {
  host_ = std::move(host);
  language_changed();
}

QObject* Bridge::el(const QString& name) {
  auto it = objects_.find(name);
  if (it != objects_.end()) return *it;
  // The bridge as parent keeps ownership in C++, and the cache gives later requests for the name
  // the same object, so bindings stay connected.
  auto* o = new ElementObject(name, this);
  objects_.insert(name, o);
  if (host_.registry)
    if (ui::Element* e = host_.registry->find_element(name.toStdString())) o->attach(*e);
  // Before the main screen exists a name may still be waiting for its component.
  if (main_ready_ && !o->exists()) unknown_element(name);
  return o;
}

void Bridge::unknown_element(const QString& name) {
  // A misspelt name would otherwise read as an empty element and the layout show nothing.
  const std::string line = "UI: no element " + name.toStdString();
  if (host_.log) host_.log->log(line);
#ifndef NDEBUG
  qWarning("%s", line.c_str());
#endif
}

void Bridge::attach_new() {
  if (!host_.registry) return;
  for (ElementObject* o : std::as_const(objects_))
    if (!o->exists())
      if (ui::Element* e = host_.registry->find_element(o->name().toStdString())) o->attach(*e);
}

std::vector<int> Bridge::ints(const QVariantList& args) {
  std::vector<int> out;
  out.reserve(args.size());
  for (const QVariant& a : args) out.push_back(a.toInt());
  return out;
}

void Bridge::warn(const std::string& line) {
  if (host_.log) host_.log->log(line);
  emit problem(QString::fromStdString(line));
}

bool Bridge::run(const std::string& name, const std::vector<int>& args) {
  const ui::Registry::Operation* op = host_.registry ? host_.registry->find_operation(name) : nullptr;
  if (!op) return false;
  (*op)(args);
  return true;
}

void Bridge::press(const QString& name, const QVariantList& args) {
  const std::string n = name.toStdString();
  // The host's press handler, when set, replaces the direct run; false from it is reported like an
  // unknown operation.
  const bool done = host_.press ? host_.press(n, ints(args)) : run(n, ints(args));
  if (!done) warn("UI: no operation " + n);
}

void Bridge::call(const QString& name, const QVariantList& args) {
  if (!run(name.toStdString(), ints(args))) warn("UI: no operation " + name.toStdString());
}

bool Bridge::edit_input(const std::string& name, const std::string& text) {
  ui::Element* e = host_.registry ? host_.registry->find_element(name) : nullptr;
  // dynamic_cast passes null through, so one test covers no registry, an unknown name and an
  // element that is not an input.
  auto* input = dynamic_cast<ui::Input*>(e);
  if (!input) return false;
  input->edit(text);
  return true;
}

void Bridge::edit(const QString& name, const QString& text) {
  if (!edit_input(name.toStdString(), text.toStdString())) warn("UI: no input field " + name.toStdString());
}

// The second argument is unused here: a QML binding that passes lang in it is evaluated again on
// langChanged.
QString Bridge::tr(const QString& key, const QVariant&) {
  // Before the sheets are read a text is blank, not its key.
  if (!host_.localization) return {};
  return QString::fromStdString(host_.localization->text(key.toStdString()));
}

QString Bridge::art(const QString& resource) {
  if (resource.isEmpty() || host_.art_dir.empty()) return {};
  // Resource names come from the game's own tables; still, nothing may climb out of the art folder.
  if (resource.contains(QLatin1String("..")) || resource.startsWith('/')) return {};
  return QStringLiteral("image://art/") + resource;
}

void Bridge::back() {
  if (host_.back_key) host_.back_key();
}

// The new field may report its focus before the old one reports its loss: after (b, true), a late
// (a, false) leaves b in place.
void Bridge::focusInput(const QString& name, bool focused) {
  if (focused)
    focused_input_ = name;
  else if (focused_input_ == name)
    focused_input_.clear();
}

void Bridge::sceneProgress(double fraction) {
  // Clamping comes before the comparison, so 1.2 after 1.0 counts as no change and sceneLoaded is
  // not emitted again.
  fraction = std::clamp(fraction, 0.0, 1.0);
  if (fraction == scene_fraction_) return;
  scene_fraction_ = fraction;
  emit sceneChanged();
  if (fraction >= 1.0) emit sceneLoaded();
}

QString Bridge::font() const {
  if (lang_ == QLatin1String("ChineseTr")) return QStringLiteral("Noto Sans CJK TC");
  if (lang_ == QLatin1String("ChineseUp")) return QStringLiteral("Noto Sans CJK SC");
  return QStringLiteral("DejaVu Sans");
}

void Bridge::language_changed() {
  // Also when the name stays: the sheets may just have been read.
  lang_ = host_.localization ? QString::fromStdString(host_.localization->language()) : QString();
  emit langChanged();
}

void Bridge::request_main_scene() {
  if (main_loading_) return;
  main_loading_ = true;
  emit sceneChanged();
}

void Bridge::main_started() {
  // Attaching comes first so that only names still without an element are logged. el() logs none
  // until main_ready_ is set, so no name is logged twice. Later calls only attach.
  attach_new();
  if (!main_ready_)
    for (ElementObject* o : std::as_const(objects_))
      if (!o->exists()) unknown_element(o->name());
  if (main_ready_) return;
  main_ready_ = true;
  emit sceneChanged();
}

}  // namespace qtfront
