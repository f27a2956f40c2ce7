/*
 * Compares two save records through visit_fields, so a field added to that list is compared too.
 */
#include "core/save_json.h"

#include <type_traits>

namespace core {

bool same_record(const Save_json& a, const Save_json& b) {
  bool same = true;
  visit_fields(
      [&same](std::string_view, const auto& x, const auto& y) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::vector<HeroPtr>>) {
          if (x.size() != y.size()) {
            same = false;
            return;
          }
          // Two nulls are equal, a null and a hero are not; comparing the pointers alone would
          // compare addresses.
          for (std::size_t i = 0; i < x.size(); ++i)
            if (!x[i] || !y[i] ? x[i] != y[i] : !(*x[i] == *y[i])) same = false;
        } else {
          if (!(x == y)) same = false;
        }
      },
      a, b);
  return same;
}

}  // namespace core
