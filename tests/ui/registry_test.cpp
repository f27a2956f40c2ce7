#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/registry.h"

namespace {

std::vector<std::string> names(const ui::Registry& r) {
  std::vector<std::string> out;
  for (const auto& [name, e] : r.elements()) out.emplace_back(name);
  return out;
}

}  // namespace

// Components list names in any order, some after the front end has looked names up (the bridge
// attaches late ones), and a stand-in may be replaced by the real component under the same name.
TEST(Registry, LookupsSeeNamesListedAtAnyTimeAndTheLastListingStands) {
  ui::Registry r;
  ui::Panel a, b, c, a2;
  r.element("Shop.c", c);
  r.element("Menu.a", a);
  EXPECT_EQ(r.find_element("Menu.a"), &a);
  EXPECT_EQ(r.find_element("Menu.b"), nullptr);

  r.element("Menu.b", b);
  r.element("Menu.a", a2);
  EXPECT_EQ(r.find_element("Menu.b"), &b);
  EXPECT_EQ(r.find_element("Menu.a"), &a2);
  EXPECT_EQ(r.find_element("Shop.c"), &c);
  EXPECT_EQ(names(r), (std::vector<std::string>{"Menu.a", "Menu.b", "Shop.c"}));

  std::string ran;
  r.scope("Menu").operation("Open", [&] { ran += "stand-in "; });
  ASSERT_NE(r.find_operation("Menu.Open"), nullptr);
  r.scope("Menu").operation("Open", [&] { ran += "real "; }).operation_int("Pick", [&](int n) { ran += std::to_string(n); });
  (*r.find_operation("Menu.Open"))({});
  (*r.find_operation("Menu.Pick"))({7});
  EXPECT_EQ(ran, "real 7");
  EXPECT_EQ(r.operations().size(), 2u);
}

TEST(Registry, AComponentIsKnownByItsWholeName) {
  ui::Registry r;
  ui::Panel p;
  r.element("Player.name_t", p);
  r.scope("Play").operation("Start", [] {});
  const std::pair<const char*, bool> cases[] = {
      {"Play", true}, {"Player", true}, {"Pla", false}, {"Players", false}, {"Shop", false}, {"", false}};
  for (const auto& [component, known] : cases) EXPECT_EQ(r.has_component(component), known) << component;
}
