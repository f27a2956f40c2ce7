#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/debug_log.h"
#include "platform/event.h"

namespace platform {

// The localization service: text sheets with a key column and one column per language name.
class Localization {
 public:
  virtual ~Localization() = default;
  // Reads the sheets of that name; false (and a log line) when they cannot be read.
  virtual bool read_sheets(std::string_view name) = 0;
  virtual void set_language(std::string_view language) = 0;
  virtual std::string language() const = 0;
  // The text of the key in the current language; the key itself when there is none.
  virtual std::string text(std::string_view key) = 0;
  virtual bool has_text(std::string_view key, std::string_view language) const = 0;
  // The device's language name ("English", "Russian", ...).
  virtual std::string device_language() const = 0;

  Event<> language_changed;
};

// Sheets are TSV files "<dir>/<name>.tsv". In a cell, "\n" stands for a line break and "\t" for a tab.
class TsvLocalization final : public Localization {
 public:
  TsvLocalization(std::filesystem::path dir, DebugLog& log, std::string device_language = "English");
  bool read_sheets(std::string_view name) override;
  void set_language(std::string_view language) override;
  std::string language() const override { return language_; }
  std::string text(std::string_view key) override;
  bool has_text(std::string_view key, std::string_view language) const override;
  std::string device_language() const override { return device_language_; }
  void set_device_language(std::string language) { device_language_ = std::move(language); }

  const std::vector<std::string>& languages() const { return sheet_->languages; }
  std::vector<std::string> keys() const;

 private:
  std::filesystem::path dir_;
  DebugLog& log_;
  std::string device_language_;
  std::string language_ = "English";
  // The sheet's cells, cleaned, end to end in file order: row r's key and then one text per
  // language; cell k runs from starts[k] to starts[k + 1]. order lists the rows by key. Nine
  // languages of a thousand rows in one block, where a string each cost twice the texts.
  struct Sheet {
    std::vector<std::string> languages;
    std::string cells;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> order;
    // The place in order of each key, for the game's lookups, which far outnumber everything else.
    std::unordered_map<std::string_view, std::uint32_t> by_key;
  };
  // Never changed once read: games of one process that read the same file share it (the
  // simulator makes thousands).
  std::shared_ptr<const Sheet> sheet_;
  // Rows by key (or every row read, in file order).
  std::size_t row_count(bool in_file = false) const;
  std::string_view raw_cell(std::size_t file_row, std::size_t column) const;
  std::string_view cell(std::size_t row, std::size_t column) const;
  // The place of the key in order_, or row_count().
  std::size_t find_row(std::string_view key) const;
  // The column of language_ in the sheet, or the sheet's width when it has none.
  std::size_t column_of(std::string_view language) const;
  std::size_t column_ = 0;
  std::set<std::string, std::less<>> reported_;
  std::string read_;  // name of the sheets read, once they were read whole
};

}  // namespace platform
