/*
 * Runs delayed calls, coroutine routines and fixed steps from one queue in time order. The queue
 * is sorted with the soonest entry at the back, where advance_to takes it, sets now_ to its due
 * time and runs it. A routine or fixed step is put back with its next time, while a call runs
 * once. Finished entries go to spare_ for reuse, and running_ tracks the routines being resumed so
 * that they can be stopped from within.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::size_t kSpares = 64;
}  // namespace

// Routines still waiting are held by plain handles, so their frames must be destroyed by hand.
Scheduler::~Scheduler() {
  for (auto& q : queue_)
    if (q.entry->handle) q.entry->handle.destroy();
}

std::unique_ptr<Scheduler::Entry> Scheduler::make_entry(Owner owner, std::string name, Kind kind) {
  std::unique_ptr<Entry> e;
  if (spare_.empty()) {
    e = std::make_unique<Entry>();
  } else {
    e = std::move(spare_.back());
    spare_.pop_back();
  }
  e->owner = owner;
  e->name = std::move(name);
  e->kind = kind;
  return e;
}

// Clearing lets go of what the functions captured. The handle is only forgotten, so its frame must
// already be destroyed. With kSpares entries in store, the entry is simply freed.
void Scheduler::recycle(std::unique_ptr<Entry> entry) {
  if (spare_.size() >= kSpares) return;
  entry->call = nullptr;
  entry->step = nullptr;
  entry->handle = {};
  spare_.push_back(std::move(entry));
}

void Scheduler::add(double at, std::unique_ptr<Entry> entry) {
  // The sequence number keeps the keys of entries due at the same time distinct.
  const Key key{at, ++seq_};
  // After every entry due later, before every one due sooner: a step due soon goes near the end.
  auto it = queue_.end();
  while (it != queue_.begin() && before((it - 1)->key, key)) --it;
  queue_.insert(it, Queued{key, std::move(entry)});
  if (on_change) on_change();
}

// Takes the driver's time before new work is added from outside. During advance_to now_ stays at
// the running entry's due time: a call due at 2.0 that asks for a delay of 0.5 gets 2.5, even if
// the driver is already at 2.3.
void Scheduler::catch_up() {
  if (advancing_ || !driver_time) return;
  const double t = driver_time();
  if (t > now_) now_ = t;
}

// A negative delay counts as zero. A call added with no delay during advance_to runs within that
// same advance.
void Scheduler::invoke(Owner owner, std::string name, double delay, std::function<void()> call) {
  catch_up();
  auto entry = make_entry(owner, std::move(name), Kind::call);
  entry->call = std::move(call);
  add(now_ + (delay > 0 ? delay : 0), std::move(entry));
}

template <typename Pred>
void Scheduler::erase_if_matching(Pred pred) {
  // Stable, so the entries that stay keep their time order.
  const auto gone = std::stable_partition(queue_.begin(), queue_.end(), [&](const Queued& q) { return !pred(*q.entry); });
  if (gone == queue_.end()) return;
  for (auto it = gone; it != queue_.end(); ++it)
    if (it->entry->handle) it->entry->handle.destroy();
  // Out of the queue before they go: what a call held may touch the scheduler as it is let go.
  std::vector<Queued> removed(std::make_move_iterator(gone), std::make_move_iterator(queue_.end()));
  queue_.erase(gone, queue_.end());
  for (auto& q : removed) recycle(std::move(q.entry));
}

void Scheduler::cancel_invoke(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::call && e.owner == owner && e.name == name; });
}

bool Scheduler::is_invoking(Owner owner, std::string_view name) const {
  for (const auto& q : queue_)
    if (q.entry->kind == Kind::call && q.entry->owner == owner && q.entry->name == name) return true;
  return false;
}

// Runs the routine up to its first suspension before returning; one that ends there never enters
// the queue. An empty routine is ignored.
void Scheduler::start_routine(Owner owner, std::string name, Routine routine) {
  const Routine::Handle handle = routine.release();
  if (!handle) return;
  auto entry = make_entry(owner, std::move(name), Kind::routine);
  entry->handle = handle;
  catch_up();
  if (const auto wait = resume(*entry))
    add(now_ + *wait, std::move(entry));
  else
    recycle(std::move(entry));
}

// Returns the wait until the next resume, or nothing once the frame is destroyed. The entry must
// outlive the resume, because running_ points at its name.
std::optional<double> Scheduler::resume(Entry& entry) {
  running_.push_back({entry.owner, &entry.name});
  const std::size_t frame = running_.size() - 1;  // by index: nested starts may grow the vector
  entry.handle.resume();
  const bool stopped = running_[frame].stopped;
  running_.pop_back();

  auto& promise = entry.handle.promise();
  if (promise.error) {
    // Copied out first, because the promise lies in the frame about to be destroyed.
    auto error = promise.error;
    entry.handle.destroy();
    entry.handle = {};
    std::rethrow_exception(error);
  }
  if (stopped || entry.handle.done()) {
    entry.handle.destroy();
    entry.handle = {};
    return std::nullopt;
  }
  // A routine that asks for no wait gets kFrame instead of being due again at once.
  return promise.wait > 0 ? promise.wait : kFrame;
}

// A running routine cannot be destroyed under its own feet, so it is only marked, and resume
// destroys it after it suspends.
void Scheduler::stop_routine(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::routine && e.owner == owner && e.name == name; });
  // Instances running now (the current one, or one that started it) end when they next suspend.
  for (Running& r : running_)
    if (r.owner == owner && *r.name == name) r.stopped = true;
}

// A routine marked as stopped no longer counts, even while its code is still running.
bool Scheduler::routine_running(Owner owner, std::string_view name) const {
  for (const Running& r : running_)
    if (!r.stopped && r.owner == owner && *r.name == name) return true;
  for (const auto& q : queue_)
    if (q.entry->kind == Kind::routine && q.entry->owner == owner && q.entry->name == name) return true;
  return false;
}

void Scheduler::add_fixed_step(Owner owner, std::string name, std::function<void(double)> step) {
  catch_up();
  auto entry = make_entry(owner, std::move(name), Kind::fixed);
  entry->step = std::move(step);
  add(now_ + kFixedStep, std::move(entry));
}

void Scheduler::stop_fixed_step(Owner owner, std::string_view name) {
  erase_if_matching([&](const Entry& e) { return e.kind == Kind::fixed && e.owner == owner && e.name == name; });
}

void Scheduler::advance_to(double time) {
  // A count rather than a flag, lowered by Done even when a call or routine throws.
  ++advancing_;
  struct Done {
    int& n;
    ~Done() { --n; }
  } done{advancing_};
  // The back is looked at anew each time, so work added by an entry and due by time also runs in
  // this advance.
  while (!queue_.empty() && queue_.back().key.first <= time) {
    const double at = queue_.back().key.first;
    std::unique_ptr<Entry> entry = std::move(queue_.back().entry);
    queue_.pop_back();
    // Time never goes back for an entry that is overdue.
    if (at > now_) now_ = at;
    switch (entry->kind) {
      case Kind::call: {
        // The entry goes before the call runs: the call may schedule, cancel or clear anything.
        const auto call = std::move(entry->call);
        recycle(std::move(entry));
        call();
        break;
      }
      case Kind::routine:
        // The entry is out of the queue while it runs, so stop_routine reaches it through
        // running_. If it throws, the advance ends and later entries stay queued.
        if (const auto wait = resume(*entry))
          add(now_ + *wait, std::move(entry));
        else
          recycle(std::move(entry));
        break;
      case Kind::fixed: {
        // A copy, since a step that stops itself clears the one in the entry while running. The
        // next time counts from at, so late advances cause no drift and missed steps run one by
        // one.
        auto step = entry->step;
        // Re-queue first so that the step may stop itself.
        add(at + kFixedStep, std::move(entry));
        step(kFixedStep);
        break;
      }
    }
  }
  // Moves on to the requested time after the last due entry, or at once when nothing was due.
  if (time > now_) now_ = time;
}

std::optional<double> Scheduler::next_due() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.back().key.first;
}

}  // namespace platform
