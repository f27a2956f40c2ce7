#include "platform/event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Event = platform::Event<int>;

// A list of handlers that each log their tag, with room for a handler to act on the event.
struct Logged {
  Event event;
  std::vector<std::string> log;
  Event::Token add(std::string tag) {
    return event.subscribe([this, tag](int n) { log.push_back(tag + std::to_string(n)); });
  }
};

// Handlers go in blocks of their own: a list long enough to span several blocks keeps its order
// when handlers leave from its head, middle and tail, and takes new ones after the gaps close.
TEST(Event, HandlersRunInOrderAfterAnyOfThemLeave) {
  struct Case {
    int handlers;
    std::vector<int> leave;  // by index of subscription
  };
  const std::vector<Case> cases{
      {3, {}}, {3, {0}}, {3, {2}}, {40, {0, 1, 31, 32, 39}}, {70, {5, 33, 34, 35, 64, 69}}, {33, {32}},
      {64, {}}, {65, {0, 63}},
  };
  for (const Case& c : cases) {
    Logged l;
    std::vector<Event::Token> tokens;
    for (int i = 0; i < c.handlers; ++i) tokens.push_back(l.add("h" + std::to_string(i) + ":"));
    for (int i : c.leave) l.event.unsubscribe(tokens[static_cast<std::size_t>(i)]);
    l.add("new:");
    l.event.publish(7);
    std::vector<std::string> want;
    for (int i = 0; i < c.handlers; ++i)
      if (std::find(c.leave.begin(), c.leave.end(), i) == c.leave.end()) want.push_back("h" + std::to_string(i) + ":7");
    want.push_back("new:7");
    EXPECT_EQ(l.log, want) << c.handlers << " handlers";
    EXPECT_EQ(l.event.handler_count(), want.size());
  }
}

// While a publication runs (nested ones too), a handler removed is not called again, even one
// already passed, and one added runs in the same publication; the gaps close once the outermost
// publication ends, so no handler is skipped.
TEST(Event, HandlersAddedOrRemovedWhilePublishing) {
  Logged l;
  Event::Token a = 0, d = 0;
  a = l.event.subscribe([&](int n) {
    l.log.push_back("a" + std::to_string(n));
    if (n != 1) return;
    // Enough new handlers to open more blocks while this one runs.
    for (int i = 0; i < 40; ++i)
      l.event.subscribe([&l, i](int m) {
        if (i == 39) l.log.push_back("late" + std::to_string(m));
      });
    l.event.publish(2);
    l.log.push_back("a-after");
  });
  l.event.subscribe([&](int n) {
    l.log.push_back("b" + std::to_string(n));
    if (n == 2) l.event.unsubscribe(a);
  });
  l.event.subscribe([&](int n) {
    l.log.push_back("c" + std::to_string(n));
    if (n == 1) l.event.unsubscribe(d);
  });
  d = l.add("d");
  l.event.publish(1);
  EXPECT_EQ(l.log, (std::vector<std::string>{"a1", "a2", "b2", "c2", "d2", "late2", "a-after", "b1", "c1", "late1"}));
  EXPECT_EQ(l.event.handler_count(), 42u);
  l.log.clear();
  l.event.publish(3);
  EXPECT_EQ(l.log, (std::vector<std::string>{"b3", "c3", "late3"}));
}

}  // namespace
