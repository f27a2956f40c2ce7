/*
 * Keeps element and operation names in two vectors that grow at the end and are put in order only
 * when someone looks. Listing copies the name into a character block and appends an entry; a
 * lookup goes through elements() or operations(), which first settle the new tail into the sorted
 * part, and then searches by halves. The sort, the searches and the prefix test depend on one
 * shared ordering of names. A reference or Operation pointer from a lookup holds only until the
 * next listing of that kind, which may move the entries.
 */
#include "ui/registry.h"

#include <algorithm>
#include <cstring>

namespace ui {
namespace {

constexpr std::size_t kBlock = 16 * 1024;

template <class Entry>
bool by_name(const Entry& a, const Entry& b) {
  return a.first < b.first;
}

template <class Entry>
auto find_name(const std::vector<Entry>& entries, std::string_view name) {
  auto it = std::lower_bound(entries.begin(), entries.end(), name,
                             [](const Entry& e, std::string_view n) { return e.first < n; });
  return it != entries.end() && it->first == name ? it : entries.end();
}

}  // namespace

std::string_view Registry::keep(std::string_view name) {
  // A name too long for what is left starts a new block and the remainder stays unused; one above
  // 16384 bytes gets a block of exactly its size. Blocks are never resized, so views handed out
  // earlier stay valid while blocks_ grows.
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
void Registry::settle(std::vector<Entry>& entries, std::size_t& sorted) {
  if (sorted == entries.size()) return;
  const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(sorted);
  // Example: b1 d1 sorted, then d2 a1 listed. The tail becomes a1 d2, the merge gives a1 b1 d1 d2,
  // and the pass below leaves a1 b1 d2.
  std::stable_sort(middle, entries.end(), by_name<Entry>);
  std::inplace_merge(entries.begin(), middle, entries.end(), by_name<Entry>);
  // Of a name listed more than once, the last listing stands (merging is stable).
  auto out = entries.begin();
  for (auto it = entries.begin(); it != entries.end();) {
    auto next = std::find_if(it + 1, entries.end(), [&](const Entry& e) { return e.first != it->first; });
    // Until a duplicate has been dropped, out is the entry itself, and moving an entry onto itself
    // could empty its operation.
    if (out != next - 1) *out = std::move(*(next - 1));
    ++out;
    it = next;
  }
  entries.erase(out, entries.end());
  sorted = entries.size();
}

void Registry::element(std::string_view name, Element& e) { elements_.emplace_back(keep(name), &e); }

void Registry::operation(std::string_view name, Operation op) { operations_.emplace_back(keep(name), std::move(op)); }

const std::vector<Registry::ElementEntry>& Registry::elements() const {
  settle(elements_, elements_sorted_);
  return elements_;
}

const std::vector<Registry::OperationEntry>& Registry::operations() const {
  settle(operations_, operations_sorted_);
  return operations_;
}

Element* Registry::find_element(std::string_view name) const {
  const auto& all = elements();
  auto it = find_name(all, name);
  return it == all.end() ? nullptr : it->second;
}

const Registry::Operation* Registry::find_operation(std::string_view name) const {
  const auto& all = operations();
  auto it = find_name(all, name);
  return it == all.end() ? nullptr : &it->second;
}

bool Registry::has_component(std::string_view component) const {
  // The dot keeps "Ads" from matching "Ads_panel.x". Names with the prefix sort together from the
  // lower bound on, so one entry decides.
  const std::string prefix = std::string(component) + ".";
  const auto listed = [&](const auto& all) {
    using Entry = typename std::decay_t<decltype(all)>::value_type;
    auto it = std::lower_bound(all.begin(), all.end(), std::string_view(prefix),
                               [](const Entry& e, std::string_view n) { return e.first < n; });
    return it != all.end() && it->first.starts_with(prefix);
  };
  return listed(elements()) || listed(operations());
}

}  // namespace ui
