#include "qt/stop_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qtfront {
namespace {

// The handlers are the process's: while one StopSignals holds them, another made stays inactive.
int g_pipe[2] = {-1, -1};

void on_signal(int sig) {
  // Only async-signal-safe calls here: hand the signal to the event loop, and let a second one
  // take its default course.
  struct sigaction dfl = {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(sig, &dfl, nullptr);
  const char byte = static_cast<char>(sig);
  if (g_pipe[1] >= 0) {
    const ssize_t n = ::write(g_pipe[1], &byte, 1);
    (void)n;  // a full pipe already holds a stop
  }
}

}  // namespace

StopSignals::StopSignals(std::function<void()> on_stop, QObject* parent)
    : QObject(parent), on_stop_(std::move(on_stop)) {
  if (g_pipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buf[16];
    while (::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
    if (on_stop_) on_stop_();
  });
  struct sigaction sa = {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &sa, &previous_[i]);
}

StopSignals::~StopSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
  delete notifier_;
  notifier_ = nullptr;
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace qtfront
