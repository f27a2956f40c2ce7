#include "ui/elements.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace ui {

const std::string* Element::intern(std::string_view name) {
  // Elements may be made on more than one thread (tests, tools); the set's nodes never move.
  static std::mutex guard;
  static std::set<std::string, std::less<>> names;
  const std::lock_guard<std::mutex> lock(guard);
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return &*it;
}

const std::string* Element::visible_name() {
  static const std::string* const name = intern("visible");
  return name;
}

const Value* Element::find(std::string_view name) const {
  for (const auto& [key, value] : props_)
    if (*key == name) return &value;
  return nullptr;
}

bool Element::get_bool(std::string_view name) const {
  const Value* v = find(name);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

int Element::get_int(std::string_view name) const {
  const Value* v = find(name);
  if (!v) return 0;
  if (auto* i = std::get_if<int>(v)) return *i;
  if (auto* d = std::get_if<double>(v)) return static_cast<int>(*d);
  return 0;
}

double Element::get_double(std::string_view name) const {
  const Value* v = find(name);
  if (!v) return 0;
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<int>(v)) return *i;
  return 0;
}

std::string Element::get_string(std::string_view name) const {
  const Value* v = find(name);
  if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return {};
}

namespace {

// The elements notifying on this thread now, innermost last, and the listener lists a listen()
// made during a notification replaced: those stay whole until no notification runs, as a
// listener may be running from one.
thread_local std::vector<const Element*> notifying;
thread_local std::vector<std::vector<Element::Listener>> replaced;

}  // namespace

void Element::listen(Listener l) {
  if (listeners_.size() == listeners_.capacity() &&
      std::find(notifying.begin(), notifying.end(), this) != notifying.end()) {
    // Growing would move the listeners under the one running: the list is copied instead, and the
    // old one kept until the notification ends.
    std::vector<Listener> grown;
    grown.reserve(std::max<std::size_t>(4, listeners_.capacity() * 2));
    grown = listeners_;
    replaced.push_back(std::exchange(listeners_, std::move(grown)));
  }
  listeners_.push_back(std::move(l));
  if (listeners_.size() == 1) first_watch();
}

void Element::set(std::string_view name, Value value) {
  auto it = std::find_if(props_.begin(), props_.end(), [&](const auto& p) { return *p.first == name; });
  set(it != props_.end() ? it->first : intern(name), std::move(value));
}

void Element::set(const std::string* name, Value value) {
  auto it = std::find_if(props_.begin(), props_.end(), [&](const auto& p) { return p.first == name; });
  if (it != props_.end()) {
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    props_.emplace_back(name, std::move(value));
  }
  changed();
}

void Element::notify() {
  // A listener may add listeners (the front end attaches as layouts appear): those hear the next
  // change. Each is called where it lies: listen() never moves the list while it runs.
  notifying.push_back(this);
  struct Done {
    ~Done() {
      notifying.pop_back();
      if (notifying.empty()) replaced.clear();
    }
  } done;
  const std::size_t n = listeners_.size();
  for (std::size_t i = 0; i < n; ++i) listeners_[i](*this);
}

}  // namespace ui
