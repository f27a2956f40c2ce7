#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Routine;
using platform::Scheduler;
using platform::Wait;

struct Ticker {
  Scheduler& s;
  std::vector<std::string>& log;
  Routine ITick(std::string tag, int steps) {
    for (int i = 0; i < steps; ++i) {
      log.push_back(tag + std::to_string(i));
      co_await Wait{1.0};
    }
    log.push_back(tag + "end");
  }
  Routine IStopSelf() {
    log.push_back("a");
    co_await Wait{1.0};
    s.stop_routine(this, "self");
    log.push_back("b");  // runs: the stop takes effect at the next wait
    co_await Wait{1.0};
    log.push_back("never");
  }
};

TEST(Scheduler, DelayedCallsRunInTimeOrderAndNamesAreScopedPerOwner) {
  Scheduler s;
  std::vector<std::string> log;
  int a = 0, b = 0;
  s.invoke(&a, "Normal_click", 1.0, [&] { log.push_back("a1"); });
  s.invoke(&b, "Normal_click", 0.5, [&] { log.push_back("b"); });
  s.invoke(&a, "Normal_click", 1.0, [&] { log.push_back("a2"); });  // a second pending run, not a replacement
  s.cancel_invoke(&b, "Normal_click");
  EXPECT_TRUE(s.is_invoking(&a, "Normal_click"));
  s.advance(0.99);
  EXPECT_TRUE(log.empty());
  s.advance(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_FALSE(s.is_invoking(&a, "Normal_click"));
}

TEST(Scheduler, RoutinesWaitBetweenStepsAndStopEveryInstanceOfTheirName) {
  Scheduler s;
  std::vector<std::string> log;
  Ticker t{s, log};
  s.start_routine(&t, "ITimer", t.ITick("x", 5));
  s.start_routine(&t, "ITimer", t.ITick("y", 5));
  s.start_routine(&t, "Other", t.ITick("z", 1));
  EXPECT_EQ(log, (std::vector<std::string>{"x0", "y0", "z0"}));  // runs to its first wait at once
  s.advance(1.0);
  EXPECT_EQ(log.size(), 6u);
  s.stop_routine(&t, "ITimer");
  EXPECT_FALSE(s.routine_running(&t, "ITimer"));
  log.clear();
  s.advance(10);
  EXPECT_TRUE(log.empty());
}

TEST(Scheduler, ARoutineCanStopItself) {
  Scheduler s;
  std::vector<std::string> log;
  Ticker t{s, log};
  s.start_routine(&t, "self", t.IStopSelf());
  s.advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(s.routine_running(&t, "self"));
}

// A routine started from inside another runs nested in it; a stop made there must still reach
// the outer one, and a routine asking about its own name while it runs must see itself.
struct Nested {
  Scheduler& s;
  std::vector<std::string>& log;
  Routine IOuter() {
    log.push_back("outer");
    s.start_routine(this, "IInner", IInner());
    co_await Wait{1.0};
    log.push_back("outer again");
  }
  Routine IInner() {
    s.stop_routine(this, "IOuter");
    log.push_back("inner");
    co_await Wait{1.0};
    log.push_back("inner again");
  }
  Routine ITimer() {
    for (;;) {
      ++steps;
      // A restart guard: does not start a second copy of the running routine.
      if (!s.routine_running(this, "ITimer")) s.start_routine(this, "ITimer", ITimer());
      co_await Wait{1.0};
    }
  }
  int steps = 0;
};

TEST(Scheduler, StopFromANestedRoutineReachesTheRoutineThatStartedIt) {
  Scheduler s;
  std::vector<std::string> log;
  Nested n{s, log};
  s.start_routine(&n, "IOuter", n.IOuter());
  EXPECT_FALSE(s.routine_running(&n, "IOuter"));
  s.advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner again"}));
}

TEST(Scheduler, ARunningRoutineCountsAsRunning) {
  Scheduler s;
  std::vector<std::string> log;
  Nested n{s, log};
  s.start_routine(&n, "ITimer", n.ITimer());
  s.advance(3.5);
  EXPECT_EQ(n.steps, 4);  // one copy: at 0, 1, 2 and 3 seconds
  s.stop_routine(&n, "ITimer");
  EXPECT_FALSE(s.routine_running(&n, "ITimer"));
}

TEST(Scheduler, FixedStepRunsEveryTwentiethOfASecondUntilStopped) {
  Scheduler s;
  int steps = 0;
  int owner = 0;
  s.add_fixed_step(&owner, "scroll", [&](double dt) {
    EXPECT_DOUBLE_EQ(dt, Scheduler::kFixedStep);
    if (++steps == 10) s.stop_fixed_step(&owner, "scroll");
  });
  s.advance(1.0);
  EXPECT_EQ(steps, 10);
}

TEST(Scheduler, CallsScheduledByACallRunInTheSameAdvanceWhenDue) {
  Scheduler s;
  int owner = 0;
  std::vector<double> at;
  s.invoke(&owner, "first", 0.1, [&] {
    at.push_back(s.now());
    s.invoke(&owner, "second", 0.1, [&] { at.push_back(s.now()); });
  });
  s.advance(1.0);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.1, 1e-9);
  EXPECT_NEAR(at[1], 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(s.now(), 1.0);
}

// An idle spell leaves nothing to run, so the scheduler's time stands still; what is added after
// it is timed from the driver's time, while entries being run keep their own times.
TEST(Scheduler, AnEntryAddedAfterAnIdleSpellWaitsItsWholeDelay) {
  Scheduler s;
  double driver = 0;
  s.driver_time = [&] { return driver; };
  int owner = 0;
  std::vector<double> at;
  driver = 60;  // a minute with nothing due
  s.invoke(&owner, "block", 0.5, [&] {
    at.push_back(s.now());
    s.invoke(&owner, "next", 0.1, [&] { at.push_back(s.now()); });
  });
  s.advance_to(60.4);
  EXPECT_TRUE(at.empty());
  driver = 61;  // the driver runs late: the chained call still follows its own time
  s.advance_to(61);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 60.5, 1e-9);
  EXPECT_NEAR(at[1], 60.6, 1e-9);
}

// Whatever was added, cancelled or stopped before, what is left runs in the order of its time and,
// at one time, in the order it was added; a call may cancel one due at the same time after it.
TEST(Scheduler, WhatIsLeftRunsByTimeThenByOrderOfAdding) {
  Scheduler s;
  std::vector<std::string> log;
  Ticker t{s, log};
  int owner = 0;
  // (delay, name): names starting with "x" are cancelled before anything runs.
  const std::vector<std::pair<double, std::string>> calls{
      {0.3, "c1"}, {0.1, "a1"}, {0.3, "x1"}, {0.2, "b1"}, {0.1, "a2"}, {0.5, "e1"}, {0.2, "x2"},
      {0.4, "d1"}, {0.1, "x1"}, {0.3, "c2"}, {0.4, "d2"}, {0.0, "z0"}, {0.2, "b2"}, {0.5, "x3"},
  };
  for (const auto& [delay, name] : calls)
    s.invoke(&owner, name, delay, [&log, name = name] { log.push_back(name); });
  s.start_routine(&t, "IStepsX", t.ITick("r", 3));
  for (const char* name : {"x1", "x2", "x3"}) s.cancel_invoke(&owner, name);
  s.invoke(&owner, "first at 0.3", 0.3, [&] {
    log.push_back("f");
    s.cancel_invoke(&owner, "last at 0.3");
  });
  s.invoke(&owner, "last at 0.3", 0.3, [&] { log.push_back("never"); });
  s.advance(0.45);
  s.stop_routine(&t, "IStepsX");
  s.advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"r0", "z0", "a1", "a2", "b1", "b2", "c1", "c2", "f", "d1", "d2", "e1"}));
}

}  // namespace
