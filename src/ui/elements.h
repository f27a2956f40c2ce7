#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

// A property value of a view element, as the front end reads it.
using Value = std::variant<bool, int, double, std::string>;
// One of Value's own types (a string literal is not: it goes through Value).
template <class T>
concept own_value = std::is_same_v<std::remove_cvref_t<T>, bool> || std::is_same_v<std::remove_cvref_t<T>, int> ||
                    std::is_same_v<std::remove_cvref_t<T>, double> || std::is_same_v<std::remove_cvref_t<T>, std::string>;

// A view element a component owns: plain data with a revision that grows on every change, and
// change listeners (the Qt bridge is one). The layout (QML) decides how it looks; the element
// only says what it shows.
class Element {
 public:
  virtual ~Element() = default;
  Element() : Element(true) {}
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // "visible" is always the first property (see props_): read and kept there without a search,
  // as the game sets it far more often than it changes it.
  bool visible() const {
    const bool* v = std::get_if<bool>(&props_.front().second);
    return v && *v;
  }
  void set_visible(bool v) {
    Value& now = props_.front().second;
    if (const bool* b = std::get_if<bool>(&now)) {
      if (*b == v) return;
      now.emplace<bool>(v);
      changed();
    } else {
      set(visible_name(), v);
    }
  }
  std::uint64_t revision() const { return revision_; }

  // Each property under its name; the names are shared by all elements (see intern).
  using Props = std::vector<std::pair<const std::string*, Value>>;
  const Props& props() const { return props_; }
  const Value* find(std::string_view name) const;
  bool get_bool(std::string_view name) const;
  int get_int(std::string_view name) const;
  double get_double(std::string_view name) const;
  std::string get_string(std::string_view name) const;
  // Sets a property; listeners hear of it only when the value changed.
  void set(std::string_view name, Value value);

  // The shared name of a property, for a setter that runs often: kept once by the caller, it
  // saves the search of the names on every change.
  class Key {
   public:
    explicit Key(std::string_view name) : name_(intern(name)) {}

   private:
    friend class Element;
    const std::string* name_;
  };
  void set(const Key& key, Value value) { set(key.name_, std::move(value)); }
  // The same for a value of one of Value's own types, without building a Value to compare.
  template <class T>
    requires own_value<T>
  void set(const Key& key, T&& value) {
    for (auto& [name, now] : props_)
      if (name == key.name_) return assign(now, std::forward<T>(value));
    add(key.name_, std::forward<T>(value));
  }
  template <class T>
    requires own_value<T>
  void set(std::string_view name, T&& value) {
    for (auto& [held, now] : props_)
      if (*held == name) return assign(now, std::forward<T>(value));
    add(intern(name), std::forward<T>(value));
  }

  using Listener = std::function<void(const Element&)>;
  void listen(Listener l);
  // Someone (the front end, a test) looks at this element.
  bool watched() const { return !listeners_.empty(); }

 protected:
  // `room`: the properties the element will hold, so that it is allocated once.
  explicit Element(bool visible, std::size_t room = 1) {
    props_.reserve(room);
    props_.emplace_back(visible_name(), visible);
  }
  // The first listener has come: an element whose owner fills it only while it is looked at is
  // filled now, before the listener reads it.
  virtual void first_watch() {}

 private:
  // The one stored copy of a property name: a game holds thousands of elements with a handful of
  // names between them.
  static const std::string* intern(std::string_view name);
  static const std::string* visible_name();
  template <class T>
  void assign(Value& now, T&& value) {
    using V = std::remove_cvref_t<T>;
    if (V* held = std::get_if<V>(&now)) {
      if (*held == value) return;
      *held = std::forward<T>(value);
    } else {
      now.template emplace<V>(std::forward<T>(value));
    }
    changed();
  }
  template <class T>
  void add(const std::string* name, T&& value) {
    props_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                        std::forward_as_tuple(std::in_place_type<std::remove_cvref_t<T>>, std::forward<T>(value)));
    changed();
  }
  // Names are interned: one name, one pointer.
  void set(const std::string* name, Value value);
  // A property changed: a new revision, and the listeners hear of it.
  void changed() {
    ++revision_;
    if (!listeners_.empty()) notify();
  }
  void notify();
  // Two to four properties each: one short list, searched in order, where a tree spent a node,
  // and a copy of the name, on each. "visible" comes first and stays first.
  Props props_;
  std::uint64_t revision_ = 0;
  std::vector<Listener> listeners_;
};

// A panel or any node whose visibility is all that matters.
class Panel : public Element {
 public:
  explicit Panel(bool visible = true) : Element(visible) {}
};

class Text : public Element {
 public:
  explicit Text(std::string text = {}, bool visible = true) : Element(visible, 3) {
    set_text(std::move(text));
  }
  std::string text() const { return get_string("text"); }
  void set_text(std::string t) {
    static const Key k("text");
    set(k, std::move(t));
  }
  // "#rrggbb" or "#aarrggbb"; empty for the layout's own colour.
  void set_color(std::string c) {
    static const Key k("color");
    set(k, std::move(c));
  }
};

// A picture by resource name ("Hero_icon/Icon_hero_3"), with a tint and a fill amount.
class Image : public Element {
 public:
  explicit Image(std::string sprite = {}, bool visible = true) : Element(visible, 4) {
    set_sprite(std::move(sprite));
  }
  std::string sprite() const { return get_string("sprite"); }
  void set_sprite(std::string s) {
    static const Key k("sprite");
    set(k, std::move(s));
  }
  void set_color(std::string c) {
    static const Key k("color");
    set(k, std::move(c));
  }
  void set_fill(double f) {
    static const Key k("fill");
    set(k, f);
  }
};

// A value between min and max: progress bars, meters and scroll bars.
class Slider : public Element {
 public:
  explicit Slider(double min = 0, double max = 1, double value = 0) : Element(true, 4) {
    set_min(min);
    set_max(max);
    set_value(value);
  }
  double value() const { return get_double("value"); }
  void set_value(double v) {
    static const Key k("value");
    set(k, v);
  }
  void set_max(double v) {
    static const Key k("max");
    set(k, v);
  }
  void set_min(double v) {
    static const Key k("min");
    set(k, v);
  }
};

// A text field the player types in. Its text is player text: the layout shows it as plain text.
class Input : public Element {
 public:
  Input() : Element(true, 2) { set_text(std::string{}); }
  std::string text() const { return get_string("text"); }
  void set_text(std::string t) {
    static const Key k("text");
    set(k, std::move(t));
  }
  std::function<void(const std::string&)> on_edit;  // the component's change handler
  // The front end reports what the player typed.
  void edit(std::string t) {
    set_text(t);
    if (on_edit) on_edit(t);
  }
};

// An animation player: the layout plays the named state; `plays` counts starts so that the
// same state played twice is seen twice.
class Animator : public Element {
 public:
  Animator() : Element(true, 3) {
    set(k_state(), std::string{});
    set(k_plays(), 0);
  }
  void play(std::string state) {
    set(k_state(), std::move(state));
    set(k_plays(), get_int("plays") + 1);
  }
  std::string state() const { return get_string("state"); }

 private:
  static const Key& k_state() {
    static const Key k("state");
    return k;
  }
  static const Key& k_plays() {
    static const Key k("plays");
    return k;
  }
};

// An anchored position and scale, for things the logic moves (the avatar selection frame).
class Placed : public Element {
 public:
  Placed() : Element(true, 4) {
    place(0.0, 0.0, 1.0);
  }
  void place(double x, double y, double scale = 1.0) {
    static const Key k_x("x"), k_y("y"), k_scale("scale");
    set(k_x, x);
    set(k_y, y);
    set(k_scale, scale);
  }
};

}  // namespace ui
