/*
 * Answers reads from memory for keys fetched beforehand and passes the others to the inner store.
 * Writing a key drops its remembered copy first, so later reads of it reach the inner store.
 */
#include "platform/read_ahead_store.h"

namespace platform {

void ReadAheadStore::read_ahead(const std::vector<std::string>& keys) {
  // Absent keys are remembered too, so their absence is also answered from memory.
  for (const std::string& k : keys) read_[k] = Read{inner_.has_key(k), inner_.get(k), inner_.get_previous(k)};
}

// The pointer holds until the key is forgotten or read ahead again.
const ReadAheadStore::Read* ReadAheadStore::read_of(std::string_view key) const {
  auto it = read_.find(key);
  return it == read_.end() ? nullptr : &it->second;
}

void ReadAheadStore::forget(std::string_view key) {
  if (auto it = read_.find(key); it != read_.end()) read_.erase(it);
}

bool ReadAheadStore::has_key(std::string_view key) const {
  if (const Read* r = read_of(key)) return r->has;
  return inner_.has_key(key);
}

std::optional<std::string> ReadAheadStore::get(std::string_view key) const {
  if (const Read* r = read_of(key)) return r->current;
  return inner_.get(key);
}

std::optional<std::string> ReadAheadStore::get_previous(std::string_view key) const {
  if (const Read* r = read_of(key)) return r->previous;
  return inner_.get_previous(key);
}

// A write replaces the current version and makes it the previous one: both are read anew.
bool ReadAheadStore::set(std::string_view key, std::string_view value) {
  // Dropped whether or not the write succeeds, so the inner store decides what is read next.
  forget(key);
  return inner_.set(key, value);
}

void ReadAheadStore::set_later(std::string_view key, std::string value) {
  forget(key);
  inner_.set_later(key, std::move(value));
}

}  // namespace platform
