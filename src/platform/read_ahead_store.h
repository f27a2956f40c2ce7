#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// A store in front of another whose values for a few keys are read ahead, on a loading thread, so
// that the thread that draws does not wait on the disk for them at start. What was read is
// answered from memory until the key is written; everything else goes to the store underneath.
class ReadAheadStore final : public SettingsStore {
 public:
  explicit ReadAheadStore(SettingsStore& inner) : inner_(inner) {}
  // Reads the current and previous versions of `keys` now, on the calling thread. Called before
  // the store is shared; afterwards it is used from one thread, as any store.
  void read_ahead(const std::vector<std::string>& keys);

  bool has_key(std::string_view key) const override;
  std::optional<std::string> get(std::string_view key) const override;
  std::optional<std::string> get_previous(std::string_view key) const override;
  bool set(std::string_view key, std::string_view value) override;
  void set_later(std::string_view key, std::string value) override;
  void flush() override { inner_.flush(); }
  std::vector<Written> take_written() override { return inner_.take_written(); }
  void set_on_written(std::function<void()> f) override { inner_.set_on_written(std::move(f)); }
  // Neither changes what reads return.
  void distrust(std::string_view key) override { inner_.distrust(key); }
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override {
    return inner_.keep_aside(key, value, stamp);
  }

 private:
  struct Read {
    bool has = false;
    std::optional<std::string> current;
    std::optional<std::string> previous;
  };
  const Read* read_of(std::string_view key) const;
  void forget(std::string_view key);

  SettingsStore& inner_;
  std::map<std::string, Read, std::less<>> read_;
};

}  // namespace platform
