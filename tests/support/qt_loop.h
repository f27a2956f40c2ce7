#pragma once
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace testing_support {

// The one Qt application of a test program (a QCoreApplication or a QGuiApplication), made on
// first use and kept until the process ends.
template <typename App>
App& qt_app(const char* name) {
  static int argc = 1;
  static std::string program = name;
  static char* argv[] = {program.data(), nullptr};
  static App* app = new App(argc, argv);
  return *app;
}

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
