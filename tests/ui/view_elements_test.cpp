#include "ui/elements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The front end attaches to an element the first time a layout asks for it, and a change can make
// a layout appear: a listener may add listeners to the element that is notifying.
TEST(Element, ListenerAddedWhileNotifyingIsHeardFromTheNextChange) {
  ui::Panel panel{false};
  int first = 0, later = 0;
  panel.listen([&](const ui::Element& e) {
    ++first;
    if (e.visible())
      for (int i = 0; i < 64; ++i) panel.listen([&later](const ui::Element&) { ++later; });
  });
  int second = 0;
  panel.listen([&second](const ui::Element&) { ++second; });
  panel.set_visible(true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(later, 0);
  panel.set_visible(false);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(later, 64);
}

// A listener that lays out more of the window adds listeners and then goes on with what it holds:
// the list growing under it must leave it whole (a small one lies inside the list itself).
TEST(Element, AListenerGoesOnWholeAfterAddingListeners) {
  struct Window {
    ui::Panel panel{false};
    std::vector<int> log;
  } w;
  w.panel.listen([w = &w, tag = 7](const ui::Element&) {
    for (int i = 0; i < 64; ++i) w->panel.listen([](const ui::Element&) {});
    w->log.push_back(tag);
  });
  w.panel.set_visible(true);
  w.panel.set_visible(false);
  EXPECT_EQ(w.log, (std::vector<int>{7, 7}));
}

// A setter that writes what a property already holds changes nothing: no new revision, no call
// to the listeners; a value of another type replaces the old one.
TEST(Element, OnlyAChangedValueIsHeard) {
  ui::Text t("x");
  static const ui::Element::Key k_text("text"), k_n("n");
  int heard = 0;
  t.listen([&heard](const ui::Element&) { ++heard; });
  struct Step {
    const char* what;
    std::function<void()> set;
    int heard;
  };
  const std::string same = "x";
  const std::vector<Step> steps{
      {"same text", [&] { t.set_text("x"); }, 0},
      {"same text by key", [&] { t.set(k_text, same); }, 0},
      {"same text as a Value", [&] { t.set("text", ui::Value(std::string("x"))); }, 0},
      {"new text", [&] { t.set_text("y"); }, 1},
      {"visible again", [&] { t.set_visible(true); }, 0},
      {"hidden", [&] { t.set_visible(false); }, 1},
      {"new int", [&] { t.set(k_n, 3); }, 1},
      {"same int", [&] { t.set(k_n, 3); }, 0},
      {"a double in its place", [&] { t.set(k_n, 3.0); }, 1},
      {"same double", [&] { t.set(k_n, 3.0); }, 0},
      {"a bool in its place", [&] { t.set(k_n, true); }, 1},
      {"a string in its place", [&] { t.set(k_n, std::string("3")); }, 1},
      {"new int by name", [&] { t.set("m", 4); }, 1},
      {"same int by name", [&] { t.set("m", 4); }, 0},
      {"same string by name", [&] { t.set("n", std::string("3")); }, 0},
  };
  for (const Step& s : steps) {
    const auto revision = t.revision();
    heard = 0;
    s.set();
    EXPECT_EQ(heard, s.heard) << s.what;
    EXPECT_EQ(t.revision() - revision, static_cast<std::uint64_t>(s.heard)) << s.what;
  }
  EXPECT_EQ(t.text(), "y");
  EXPECT_FALSE(t.visible());
  EXPECT_EQ(t.get_string("n"), "3");
  EXPECT_EQ(t.get_int("n"), 0);
}

}  // namespace
