#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string c; std::getline(ss, c, sep);) out.push_back(c);
  return out;
}

// The text sheet, read as a player would see it: what a key reads in a language (a key without a
// text shows itself), and which hero a shown name belongs to.
class Sheet {
 public:
  Sheet() {
    std::ifstream in(std::filesystem::path(CHESTBOUND_DATA_DIR) / "Localization.tsv");
    std::string line;
    std::getline(in, line);
    header_ = split(line, '\t');
    while (std::getline(in, line)) {
      auto cells = split(line, '\t');
      if (!cells.empty()) rows_[cells[0]] = cells;
    }
  }
  std::string text(const std::string& key, const std::string& lang = "English") const {
    auto r = rows_.find(key);
    for (std::size_t i = 1; r != rows_.end() && i < header_.size() && i < r->second.size(); ++i)
      if (header_[i] == lang && !r->second[i].empty()) return r->second[i];
    return key;
  }
  int hero_named(const std::string& name) const {
    for (int id = 0; id < 47; ++id)
      if (text("Hero.Name_" + std::to_string(id)) == name) return id;
    return -1;
  }

 private:
  std::vector<std::string> header_;
  std::map<std::string, std::vector<std::string>> rows_;
};

}  // namespace testing_support
