/*
 * Keeps the names of view elements and operations and finds what they stand for. A new name is
 * copied into a character block, its entry is appended to a list, and a hash table of slots
 * records the entry's place. Lookups go through the slots; asking for a whole list sorts the
 * entries in place and slots them anew. A pointer from a lookup therefore holds only until a new
 * name is added or the list is sorted.
 */
#include "ui/registry.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace ui {
namespace {

constexpr std::size_t kBlock = 16 * 1024;

template <class Entry>
bool by_name(const Entry& a, const Entry& b) {
  // Only names are compared; has_component searches by this same order.
  return a.first < b.first;
}

std::size_t hash_of(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

std::string_view Registry::keep(std::string_view name) {
  // A name is not split over blocks: with 10 characters left, a name of 25 starts a block of 16384
  // and the 10 stay unused. Earlier views stay valid, since blocks are not moved or freed while
  // the registry lives.
  if (name.size() > block_left_) {
    const std::size_t size = std::max(kBlock, name.size());
    blocks_.push_back(std::make_unique<char[]>(size));
    block_at_ = blocks_.back().get();
    block_left_ = size;
  }
  std::memcpy(block_at_, name.data(), name.size());
  const std::string_view kept(block_at_, name.size());
  block_at_ += name.size();
  block_left_ -= name.size();
  return kept;
}

template <class Entry>
std::size_t Registry::Names<Entry>::slot_of(std::string_view name, std::size_t hash) const {
  // The mask works only for a power of two, and the table must not be empty. With 64 slots the
  // mask is 63, and a search that finds slot 63 taken goes on at slot 0. It ends because at least
  // half the slots are free.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.at == 0 || (s.hash == hash && entries_[s.at - 1].first == name)) return i;
  }
}

template <class Entry>
void Registry::Names<Entry>::rebuild(std::size_t slots) {
  slots_.assign(slots, Slot{});
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const std::size_t hash = hash_of(entries_[k].first);
    slots_[slot_of(entries_[k].first, hash)] = Slot{hash, static_cast<std::uint32_t>(k + 1)};
  }
}

template <class Entry>
void Registry::Names<Entry>::grow() {
  // The names and their places stay: each goes to a free slot by the hash it keeps.
  std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.at == 0) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].at != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

template <class Entry>
void Registry::Names<Entry>::add(Entry e) {
  // Growing comes first, as it would invalidate the slot reference taken below. An empty table
  // gets 64 slots; the 32nd entry still fits (64 > 64 is false) and the 33rd doubles them to 128.
  if ((entries_.size() + 1) * 2 > slots_.size()) grow();
  const std::size_t hash = hash_of(e.first);
  Slot& s = slots_[slot_of(e.first, hash)];
  if (s.at != 0) {
    auto& now = entries_[s.at - 1].second;
    // An operation listed again may be the one running now (a page that rebuilds itself): the
    // one it replaces is let go at the next lookup, not under its own feet.
    if constexpr (!std::is_trivially_destructible_v<typename Entry::second_type>) retired_.push_back(std::move(now));
    // The name and place stay as they were, so neither the slot nor the sorted flag changes.
    now = std::move(e.second);
    return;
  }
  // Names that arrive in ascending order keep the flag set and spare the later sort; one out of
  // order clears it.
  if (!entries_.empty() && !(entries_.back().first < e.first)) sorted_ = false;
  entries_.push_back(std::move(e));
  s = Slot{hash, static_cast<std::uint32_t>(entries_.size())};
}

template <class Entry>
const Entry* Registry::Names<Entry>::find(std::string_view name) {
  retired_.clear();
  // slot_of cannot search an empty table, so a lookup before the first add ends here.
  if (slots_.empty()) return nullptr;
  const Slot& s = slots_[slot_of(name, hash_of(name))];
  return s.at != 0 ? &entries_[s.at - 1] : nullptr;
}

template <class Entry>
const std::vector<Entry>& Registry::Names<Entry>::sorted() {
  retired_.clear();
  if (!sorted_) {
    std::sort(entries_.begin(), entries_.end(), by_name<Entry>);  // names are unique
    // Sorting moved the entries, so the places held in the slots are out of date.
    rebuild(slots_.size());
    sorted_ = true;
  }
  return entries_;
}

// Only the element's address is stored: the element stays its component's and must outlive its use
// here.
void Registry::element(std::string_view name, Element& e) { elements_.add({keep(name), &e}); }

void Registry::operation(std::string_view name, Operation op) { operations_.add({keep(name), std::move(op)}); }

const std::vector<Registry::ElementEntry>& Registry::elements() const { return elements_.sorted(); }

const std::vector<Registry::OperationEntry>& Registry::operations() const { return operations_.sorted(); }

Element* Registry::find_element(std::string_view name) const {
  const ElementEntry* e = elements_.find(name);
  return e ? e->second : nullptr;
}

const Registry::Operation* Registry::find_operation(std::string_view name) const {
  const OperationEntry* e = operations_.find(name);
  return e ? &e->second : nullptr;
}

bool Registry::has_component(std::string_view component) const {
  const std::string prefix = std::string(component) + ".";
  const auto listed = [&](const auto& all) {
    using Entry = typename std::decay_t<decltype(all)>::value_type;
    // The first name not below the prefix decides, since names that share a prefix stand together.
    // The dot keeps "Ads" from matching "Ads_panel.timer_t".
    auto it = std::lower_bound(all.begin(), all.end(), std::string_view(prefix),
                               [](const Entry& e, std::string_view n) { return e.first < n; });
    return it != all.end() && it->first.starts_with(prefix);
  };
  return listed(elements()) || listed(operations());
}

}  // namespace ui
