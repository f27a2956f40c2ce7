#include "ui/elements.h"

#include <gtest/gtest.h>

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

}  // namespace
