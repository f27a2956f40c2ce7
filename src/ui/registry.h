#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/elements.h"

namespace ui {

// What the front end can see and do: every component lists its view elements and its public
// operations here once, under "Component.field" and "Component.Operation". The Qt bridge and
// scripted play both work only through this registry. Used from one thread.
class Registry {
 public:
  using Operation = std::function<void(const std::vector<int>& args)>;
  using ElementEntry = std::pair<std::string_view, Element*>;
  using OperationEntry = std::pair<std::string_view, Operation>;

  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // A name listed again takes the new element or operation.
  void element(std::string_view name, Element& e);
  void operation(std::string_view name, Operation op);

  Element* find_element(std::string_view name) const;
  const Operation* find_operation(std::string_view name) const;
  // Everything listed, by name.
  const std::vector<ElementEntry>& elements() const;
  const std::vector<OperationEntry>& operations() const;
  // Whether anything is listed under "<component>.".
  bool has_component(std::string_view component) const;

  // Whether a front end shows these elements. Where none does (the simulator), a view may leave
  // what only the eye reads as it was; the rules run the same either way.
  bool shown() const { return shown_; }
  void set_shown(bool shown) { shown_ = shown; }

  // A scope that prefixes names with "Component.".
  class Scope {
   public:
    Scope(Registry& r, std::string component) : r_(r), prefix_(std::move(component) + "."), size_(prefix_.size()) {}
    Scope& element(std::string_view field, Element& e) {
      r_.element(named(field), e);
      return *this;
    }
    Scope& operation(std::string_view name, Operation op) {
      r_.operation(named(name), std::move(op));
      return *this;
    }
    // An operation without arguments.
    Scope& operation(std::string_view name, std::function<void()> op) {
      r_.operation(named(name), [op = std::move(op)](const std::vector<int>&) { op(); });
      return *this;
    }
    // An operation with one int argument (missing arguments read as 0).
    Scope& operation_int(std::string_view name, std::function<void(int)> op) {
      r_.operation(named(name), [op = std::move(op)](const std::vector<int>& a) { op(a.empty() ? 0 : a[0]); });
      return *this;
    }

   private:
    // "Component.field", written over the last one: the registry keeps its own copy.
    std::string_view named(std::string_view field) {
      prefix_.resize(size_);
      prefix_ += field;
      return prefix_;
    }
    Registry& r_;
    std::string prefix_;
    std::size_t size_;
  };
  Scope scope(std::string component) { return Scope(*this, std::move(component)); }

 private:
  // A game lists some seven thousand names: each is kept once in a block of characters.
  std::string_view keep(std::string_view name);

  // Names with what they name, found through a hash table: a game looks names up as soon as its
  // components are made, and a sorted list would be sorted whole then. Kept in the order first
  // listed; sorted by name only when the whole list is asked for (scripts and tests).
  template <class Entry>
  class Names {
   public:
    // A name listed again takes the new entry in place.
    void add(Entry e);
    const Entry* find(std::string_view name);
    const std::vector<Entry>& sorted();

   private:
    struct Slot {
      std::size_t hash = 0;
      std::uint32_t at = 0;  // 1 + the entry's place; 0 for a free slot
    };
    // The slot of the name, or the free slot where it would go.
    std::size_t slot_of(std::string_view name, std::size_t hash) const;
    // Every entry slotted anew, as after the entries moved.
    void rebuild(std::size_t slots);
    // Twice the slots, for the same entries.
    void grow();
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;  // a power of two, at most half full
    std::vector<typename Entry::second_type> retired_;
    bool sorted_ = true;
  };

  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_left_ = 0;
  char* block_at_ = nullptr;
  mutable Names<ElementEntry> elements_;
  mutable Names<OperationEntry> operations_;
  bool shown_ = true;
};

}  // namespace ui
