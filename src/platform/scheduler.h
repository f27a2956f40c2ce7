#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A timed routine: a coroutine that waits between its steps with `co_await Wait{seconds}`.
// Write routines as member functions of a component (components live for the whole run), never
// as capturing lambdas, whose captures would die before the routine resumes.
class Routine {
 public:
  struct promise_type {
    double wait = 0;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// co_await Wait{1.0}: resume one second later. A wait of 0 resumes on the next frame.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = seconds; }
  void await_resume() const noexcept {}
};

// Named delayed calls and named timed routines on the game thread. Names are scoped by owner
// (the component that schedules), so two components may both use the name "ITimer".
// The scheduler keeps its own monotonic time, moved on by a driver: the Qt event loop in the app,
// advance() in tests. It never reads the wall clock.
class Scheduler {
 public:
  using Owner = const void*;
  static constexpr double kFixedStep = 0.02;
  static constexpr double kFrame = 1.0 / 60.0;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Runs `call` once, `delay` seconds from now. Pending calls of one name do not replace each other.
  void invoke(Owner owner, std::string name, double delay, std::function<void()> call);
  void cancel_invoke(Owner owner, std::string_view name);
  bool is_invoking(Owner owner, std::string_view name) const;

  // Starts a routine: it runs at once up to its first wait. Several instances of a name may run.
  void start_routine(Owner owner, std::string name, Routine routine);
  // Stops every running instance of the name; safe from inside the routine itself.
  void stop_routine(Owner owner, std::string_view name);
  bool routine_running(Owner owner, std::string_view name) const;

  // Calls `step(kFixedStep)` every fixed time step until stopped with stop_fixed_step(owner, name).
  void add_fixed_step(Owner owner, std::string name, std::function<void(double)> step);
  void stop_fixed_step(Owner owner, std::string_view name);

  double now() const { return now_; }
  // Runs, in time order, everything due up to `time` (the scheduler's own clock).
  void advance_to(double time);
  void advance(double seconds) { advance_to(now_ + seconds); }
  std::optional<double> next_due() const;
  // Called whenever an entry is added, so a driver can re-arm its timer.
  std::function<void()> on_change;
  // The driver's time, when it has one. Nothing may run for a long while (an idle game has no
  // entries), so the scheduler's own time can lag behind: an entry added from outside a run is
  // timed from this instead, or a 1-second delay made after an idle minute would fire at once.
  std::function<double()> driver_time;

 private:
  enum class Kind { call, routine, fixed };
  struct Entry {
    Owner owner;
    std::string name;
    Kind kind;
    std::function<void()> call;
    std::function<void(double)> step;
    Routine::Handle handle;
  };
  using Key = std::pair<double, std::uint64_t>;
  // An entry waiting in the queue, under its time and then its place in the order of adding.
  // The entry itself stays where it was made while it runs, when it is queued again and when it
  // is used again for a later one: a routine's steps and most calls allocate nothing.
  struct Queued {
    Key key;
    std::unique_ptr<Entry> entry;
  };
  static bool before(const Key& a, const Key& b) { return a.first < b.first || (a.first == b.first && a.second < b.second); }
  std::unique_ptr<Entry> make_entry(Owner owner, std::string name, Kind kind);
  void add(double at, std::unique_ptr<Entry> entry);
  // Moves the time on to the driver's, unless entries are being run (they keep their own times).
  void catch_up();
  // Resumes the routine; returns the delay after which it runs again, or nothing once it is over
  // (the handle is then destroyed).
  std::optional<double> resume(Entry& entry);
  // Keeps an entry that is done with for a later one.
  void recycle(std::unique_ptr<Entry> entry);
  template <typename Pred>
  void erase_if_matching(Pred pred);

  // Due last first, due next at the end. A game keeps a handful of entries waiting (a few
  // dozen at most), where a tree spent a node on each and a heap more moves than this.
  std::vector<Queued> queue_;
  std::vector<std::unique_ptr<Entry>> spare_;
  std::uint64_t seq_ = 0;
  double now_ = 0;
  int advancing_ = 0;
  // The routines being resumed now, innermost last: a routine started from inside another runs
  // nested in it. Any of them can be stopped while it runs, and each still counts as running.
  struct Running {
    Owner owner;
    const std::string* name;  // the entry's own, alive while it runs
    bool stopped = false;
  };
  std::vector<Running> running_;
};

}  // namespace platform
