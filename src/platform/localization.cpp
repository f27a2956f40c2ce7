#include "platform/localization.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : line) {
    if (c == '\t') {
      cells.push_back(std::move(cell));
      cell.clear();
    } else if (c != '\r') {
      cell += c;
    }
  }
  cells.push_back(std::move(cell));
  return cells;
}

std::string unescape(const std::string& cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      const char n = cell[i + 1];
      if (n == 'n') { out += '\n'; ++i; continue; }
      if (n == 't') { out += '\t'; ++i; continue; }
      if (n == '\\') { out += '\\'; ++i; continue; }
    }
    out += cell[i];
  }
  return out;
}

}  // namespace

TsvLocalization::TsvLocalization(std::filesystem::path dir, DebugLog& log, std::string device_language)
    : dir_(std::move(dir)), log_(log), device_language_(std::move(device_language)) {}

bool TsvLocalization::read_sheets(std::string_view name) {
  // Several components ask for the same sheets at start-up; they are read once.
  if (!read_.empty() && read_ == name) return true;
  const auto path = dir_ / (std::string(name) + ".tsv");
  std::ifstream in(path);
  if (!in) {
    log_.log("Localization: cannot read " + path.string());
    return false;
  }
  std::string line;
  if (!std::getline(in, line)) {
    log_.log("Localization: empty sheet " + path.string());
    return false;
  }
  auto header = split_tabs(line);
  languages_.assign(header.begin() + (header.empty() ? 0 : 1), header.end());
  rows_.clear();
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto cells = split_tabs(line);
    std::string key = cells[0];
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < cells.size(); ++i) texts.push_back(unescape(cells[i]));
    texts.resize(languages_.size());
    rows_[std::move(key)] = std::move(texts);
  }
  read_ = std::string(name);
  return true;
}

void TsvLocalization::set_language(std::string_view language) {
  language_ = std::string(language);
  language_changed.publish();
}

std::string TsvLocalization::text(std::string_view key) {
  auto row = rows_.find(key);
  const auto col = std::find(languages_.begin(), languages_.end(), language_) - languages_.begin();
  if (row != rows_.end() && col < static_cast<long>(row->second.size()) && !row->second[col].empty())
    return row->second[col];
  const std::string report = language_ + "/" + std::string(key);
  if (reported_.insert(report).second) log_.log("Localization: no text for " + report);
  return std::string(key);
}

bool TsvLocalization::has_text(std::string_view key, std::string_view language) const {
  auto row = rows_.find(key);
  if (row == rows_.end()) return false;
  const auto col = std::find(languages_.begin(), languages_.end(), language) - languages_.begin();
  return col < static_cast<long>(row->second.size()) && !row->second[col].empty();
}

std::vector<std::string> TsvLocalization::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : rows_) out.push_back(k);
  return out;
}

}  // namespace platform
