#include <gtest/gtest.h>

#include <map>
#include <memory>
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

// A game lists thousands of names in batches, looks some up between batches and lists a few again
// for a new element: every lookup, and the full list, agree with a plain map of the last listings.
TEST(Registry, ManyBatchesOfNamesAgreeWithTheirLastListing) {
  ui::Registry r;
  std::vector<ui::Panel> panels(3000);
  std::map<std::string, const ui::Element*> want;
  std::size_t next = 0;
  for (int batch = 0; batch < 60; ++batch) {
    // Batches of 1 to 97 names, part of them new, part listed before (some long before).
    const int size = 1 + (batch * 37) % 97;
    for (int i = 0; i < size; ++i) {
      const int k = (batch * 53 + i * 7) % (batch < 30 ? 900 : 1500);
      const std::string name = "C" + std::to_string(k % 40) + ".f" + std::to_string(k);
      ui::Panel& p = panels[next++ % panels.size()];
      r.element(name, p);
      want[name] = &p;
    }
    for (int probe = 0; probe < 1500; probe += 1 + batch) {
      const std::string name = "C" + std::to_string(probe % 40) + ".f" + std::to_string(probe);
      const auto it = want.find(name);
      ASSERT_EQ(r.find_element(name), it == want.end() ? nullptr : it->second) << name << " after batch " << batch;
    }
    if (batch % 20 == 19) {
      std::vector<std::pair<std::string, const ui::Element*>> all;
      for (const auto& [name, e] : r.elements()) all.emplace_back(std::string(name), e);
      ASSERT_EQ(all, (std::vector<std::pair<std::string, const ui::Element*>>(want.begin(), want.end())));
    }
  }
}

// A page that rebuilds itself lists its operations again from inside one of them: the running
// operation, and what it holds, outlive that call's own listing.
TEST(Registry, AnOperationListedAgainWhileItRunsFinishesWhole) {
  ui::Registry r;
  auto held = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = held;
  bool alive_after = false;
  r.scope("Page").operation("Rebuild", [&r, &alive_after, &watch, held = std::move(held)] {
    r.scope("Page").operation("Rebuild", [] {});
    alive_after = !watch.expired();
  });
  (*r.find_operation("Page.Rebuild"))({});
  EXPECT_TRUE(alive_after);
  r.find_operation("Page.Rebuild");
  EXPECT_TRUE(watch.expired());
}
