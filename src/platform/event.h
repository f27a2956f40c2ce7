#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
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
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<Slot[]>(kBlock));
    at(size_++) = Slot{++last_token_, std::move(handler)};
    return last_token_;
  }

  void unsubscribe(Token token) {
    for (std::size_t i = 0; i < size_; ++i)
      if (Slot& slot = at(i); slot.token == token) {
        slot.token = 0;
        removed_ = true;
      }
    if (depth_ == 0) compact();
  }

  void publish(Args... args) {
    ++depth_;
    struct Leave {
      Event& e;
      ~Leave() {
        if (--e.depth_ == 0) e.compact();
      }
    } leave{*this};
    // Index loop: handlers subscribed meanwhile are appended and run too, as with a plain list.
    // Each handler is called where it lies: slots live in blocks that never move, and a slot is
    // only cleared once no publication runs, so nothing moves under a running handler.
    for (std::size_t i = 0; i < size_; ++i) {
      const Slot& slot = at(i);
      if (slot.token != 0) slot.handler(args...);
    }
  }

  std::size_t handler_count() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < size_; ++i) n += at(i).token != 0;
    return n;
  }

 private:
  struct Slot {
    Token token = 0;
    Handler handler;
  };
  static constexpr std::size_t kBlock = 32;
  Slot& at(std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  const Slot& at(std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  // Closes the gaps unsubscribing left, keeping the order; blocks no longer needed go.
  void compact() {
    if (!removed_) return;
    removed_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      if (at(i).token == 0) continue;
      if (i != kept) at(kept) = std::move(at(i));
      ++kept;
    }
    for (std::size_t i = kept; i < size_; ++i) at(i) = Slot{};
    size_ = kept;
    blocks_.resize((size_ + kBlock - 1) / kBlock);
  }
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::size_t size_ = 0;
  Token last_token_ = 0;
  int depth_ = 0;
  bool removed_ = false;  // a slot waits to be cleared
};

}  // namespace platform
