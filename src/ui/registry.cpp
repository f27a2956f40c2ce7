#include "ui/registry.h"

namespace ui {

Element* Registry::find_element(std::string_view name) const {
  auto it = elements_.find(name);
  return it == elements_.end() ? nullptr : it->second;
}

const Registry::Operation* Registry::find_operation(std::string_view name) const {
  auto it = operations_.find(name);
  return it == operations_.end() ? nullptr : &it->second;
}

}  // namespace ui
