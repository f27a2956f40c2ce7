#pragma once
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace testing_support {

// Runs the event loop until `done` or a generous limit (a hang fails the test, not a slow machine).
inline bool run_until(const std::function<bool()>& done, int limit_ms = 20000, int poll_ms = 1) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(poll_ms);
  limit.start(limit_ms);
  loop.exec();
  return done();
}

}  // namespace testing_support
