#include "platform/scheduler.h"

namespace platform {

Scheduler::~Scheduler() {
  for (auto& [key, entry] : queue_)
    if (entry.handle) entry.handle.destroy();
}

void Scheduler::add(double at, Entry entry) {
  queue_.emplace(Key{at, ++seq_}, std::move(entry));
  if (on_change) on_change();
}

void Scheduler::invoke(Owner owner, std::string name, double delay, std::function<void()> call) {
  add(now_ + (delay > 0 ? delay : 0), Entry{owner, std::move(name), Kind::call, std::move(call), {}, {}});
}

template <typename Pred>
void Scheduler::erase_if_matching(Pred pred) {
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (pred(it->second)) {
      if (it->second.handle) it->second.handle.destroy();
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
}

void Scheduler::cancel_invoke(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::call && e.owner == owner && e.name == name; });
}

bool Scheduler::is_invoking(Owner owner, std::string_view name) const {
  for (const auto& [key, e] : queue_)
    if (e.kind == Kind::call && e.owner == owner && e.name == name) return true;
  return false;
}

void Scheduler::start_routine(Owner owner, std::string name, Routine routine) {
  Entry entry{owner, std::move(name), Kind::routine, {}, {}, routine.release()};
  if (!entry.handle) return;
  resume(std::move(entry));
}

void Scheduler::resume(Entry entry) {
  const auto saved_running = running_;
  const bool saved_stopped = running_stopped_;
  const Owner saved_owner = running_owner_;
  std::string saved_name = std::move(running_name_);
  running_ = entry.handle;
  running_stopped_ = false;
  running_owner_ = entry.owner;
  running_name_ = entry.name;
  entry.handle.resume();
  const bool stopped = running_stopped_;
  running_ = saved_running;
  running_stopped_ = saved_stopped;
  running_owner_ = saved_owner;
  running_name_ = std::move(saved_name);

  auto& promise = entry.handle.promise();
  if (promise.error) {
    auto error = promise.error;
    entry.handle.destroy();
    std::rethrow_exception(error);
  }
  if (stopped || entry.handle.done()) {
    entry.handle.destroy();
    return;
  }
  const double wait = promise.wait > 0 ? promise.wait : kFrame;
  add(now_ + wait, std::move(entry));
}

void Scheduler::stop_routine(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::routine && e.owner == owner && e.name == name; });
  // The instance that is running now (if it is one of these) ends when it next suspends.
  if (running_ && running_owner_ == owner && running_name_ == name) running_stopped_ = true;
}

bool Scheduler::routine_running(Owner owner, std::string_view name) const {
  for (const auto& [key, e] : queue_)
    if (e.kind == Kind::routine && e.owner == owner && e.name == name) return true;
  return false;
}

void Scheduler::add_fixed_step(Owner owner, std::string name, std::function<void(double)> step) {
  add(now_ + kFixedStep, Entry{owner, std::move(name), Kind::fixed, {}, std::move(step), {}});
}

void Scheduler::stop_fixed_step(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::fixed && e.owner == owner && e.name == name; });
}

void Scheduler::advance_to(double time) {
  while (!queue_.empty() && queue_.begin()->first.first <= time) {
    auto node = queue_.extract(queue_.begin());
    const double at = node.key().first;
    if (at > now_) now_ = at;
    Entry entry = std::move(node.mapped());
    switch (entry.kind) {
      case Kind::call:
        entry.call();
        break;
      case Kind::routine:
        resume(std::move(entry));
        break;
      case Kind::fixed: {
        auto step = entry.step;
        // Re-queue first so that the step may stop itself.
        add(at + kFixedStep, std::move(entry));
        step(kFixedStep);
        break;
      }
    }
  }
  if (time > now_) now_ = time;
}

std::optional<double> Scheduler::next_due() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

}  // namespace platform
