#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A named event of the game: an ordered list of handlers, called synchronously in subscription
// order. Handlers may publish further events (the calls nest) and may subscribe or unsubscribe
// while a publication runs; a handler removed mid-publication is not called afterwards.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = unsigned;

  Token subscribe(Handler handler) {
    slots_.push_back({++last_token_, std::move(handler)});
    return last_token_;
  }

  void unsubscribe(Token token) {
    for (auto& slot : slots_)
      if (slot.token == token) slot.token = 0;
    if (depth_ == 0) compact();
  }

  void publish(Args... args) {
    ++depth_;
    // Index loop: handlers subscribed meanwhile are appended and run too, as with a plain list.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].token == 0) continue;
      auto handler = slots_[i].handler;  // the vector may grow while it runs
      handler(args...);
    }
    if (--depth_ == 0) compact();
  }

  std::size_t handler_count() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.token != 0; }));
  }

 private:
  struct Slot {
    Token token;
    Handler handler;
  };
  void compact() {
    std::erase_if(slots_, [](const Slot& s) { return s.token == 0; });
  }
  std::vector<Slot> slots_;
  Token last_token_ = 0;
  int depth_ = 0;
};

}  // namespace platform
