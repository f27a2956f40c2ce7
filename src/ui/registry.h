#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/elements.h"

namespace ui {

// What the front end can see and do: every component lists its view elements and its public
// operations here once, under "Component.field" and "Component.Operation". The Qt bridge and
// scripted play both work only through this registry.
class Registry {
 public:
  using Operation = std::function<void(const std::vector<int>& args)>;

  void element(std::string name, Element& e) { elements_[std::move(name)] = &e; }
  void operation(std::string name, Operation op) { operations_[std::move(name)] = std::move(op); }

  Element* find_element(std::string_view name) const;
  const Operation* find_operation(std::string_view name) const;
  const std::map<std::string, Element*, std::less<>>& elements() const { return elements_; }
  const std::map<std::string, Operation, std::less<>>& operations() const { return operations_; }

  // A scope that prefixes names with "Component.".
  class Scope {
   public:
    Scope(Registry& r, std::string component) : r_(r), prefix_(std::move(component) + ".") {}
    Scope& element(std::string_view field, Element& e) {
      r_.element(prefix_ + std::string(field), e);
      return *this;
    }
    Scope& operation(std::string_view name, Operation op) {
      r_.operation(prefix_ + std::string(name), std::move(op));
      return *this;
    }
    // An operation without arguments.
    Scope& operation(std::string_view name, std::function<void()> op) {
      r_.operation(prefix_ + std::string(name), [op = std::move(op)](const std::vector<int>&) { op(); });
      return *this;
    }
    // An operation with one int argument (missing arguments read as 0).
    Scope& operation_int(std::string_view name, std::function<void(int)> op) {
      r_.operation(prefix_ + std::string(name),
                   [op = std::move(op)](const std::vector<int>& a) { op(a.empty() ? 0 : a[0]); });
      return *this;
    }

   private:
    Registry& r_;
    std::string prefix_;
  };
  Scope scope(std::string component) { return Scope(*this, std::move(component)); }

 private:
  std::map<std::string, Element*, std::less<>> elements_;
  std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace ui
