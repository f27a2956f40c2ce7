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

void Scheduler::catch_up() {
  if (advancing_ || !driver_time) return;
  const double t = driver_time();
  if (t > now_) now_ = t;
}

void Scheduler::invoke(Owner owner, std::string name, double delay, std::function<void()> call) {
  catch_up();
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
  catch_up();
  if (const auto wait = resume(entry)) add(now_ + *wait, std::move(entry));
}

void Scheduler::requeue(double at, std::map<Key, Entry>::node_type node) {
  node.key() = Key{at, ++seq_};
  queue_.insert(std::move(node));
  if (on_change) on_change();
}

std::optional<double> Scheduler::resume(Entry& entry) {
  running_.push_back({entry.owner, &entry.name});
  const std::size_t frame = running_.size() - 1;  // by index: nested starts may grow the vector
  entry.handle.resume();
  const bool stopped = running_[frame].stopped;
  running_.pop_back();

  auto& promise = entry.handle.promise();
  if (promise.error) {
    auto error = promise.error;
    entry.handle.destroy();
    std::rethrow_exception(error);
  }
  if (stopped || entry.handle.done()) {
    entry.handle.destroy();
    entry.handle = {};
    return std::nullopt;
  }
  return promise.wait > 0 ? promise.wait : kFrame;
}

void Scheduler::stop_routine(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::routine && e.owner == owner && e.name == name; });
  // Instances running now (the current one, or one that started it) end when they next suspend.
  for (Running& r : running_)
    if (r.owner == owner && *r.name == name) r.stopped = true;
}

bool Scheduler::routine_running(Owner owner, std::string_view name) const {
  for (const Running& r : running_)
    if (!r.stopped && r.owner == owner && *r.name == name) return true;
  for (const auto& [key, e] : queue_)
    if (e.kind == Kind::routine && e.owner == owner && e.name == name) return true;
  return false;
}

void Scheduler::add_fixed_step(Owner owner, std::string name, std::function<void(double)> step) {
  catch_up();
  add(now_ + kFixedStep, Entry{owner, std::move(name), Kind::fixed, {}, std::move(step), {}});
}

void Scheduler::stop_fixed_step(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::fixed && e.owner == owner && e.name == name; });
}

void Scheduler::advance_to(double time) {
  ++advancing_;
  struct Done {
    int& n;
    ~Done() { --n; }
  } done{advancing_};
  while (!queue_.empty() && queue_.begin()->first.first <= time) {
    auto node = queue_.extract(queue_.begin());
    const double at = node.key().first;
    if (at > now_) now_ = at;
    Entry& entry = node.mapped();
    switch (entry.kind) {
      case Kind::call: {
        // The node goes before the call runs: the call may schedule, cancel or clear anything.
        const auto call = std::move(entry.call);
        node = {};
        call();
        break;
      }
      case Kind::routine:
        if (const auto wait = resume(entry)) requeue(now_ + *wait, std::move(node));
        break;
      case Kind::fixed: {
        auto step = entry.step;
        // Re-queue first so that the step may stop itself.
        requeue(at + kFixedStep, std::move(node));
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
