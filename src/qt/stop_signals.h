#pragma once
#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace qtfront {

// A stop asked by the system (logout, shutdown, Ctrl+C or a closed terminal) becomes a call on the
// event loop, so the app can quit as it does on a normal quit and write the record first. A second
// such signal ends the process at once, for an app that no longer answers.
class StopSignals : public QObject {
 public:
  explicit StopSignals(std::function<void()> on_stop, QObject* parent = nullptr);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  // False when the signals could not be taken over (the default handling then stays).
  bool active() const { return notifier_ != nullptr; }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  std::function<void()> on_stop_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(kSignals)] = {};
};

}  // namespace qtfront
