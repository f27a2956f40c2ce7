// Every text key the game's code or layout asks for must have a text in all nine languages of
// data/Localization.tsv. A key is a string literal such as "Info.Name" passed straight to a
// lookup call: text("...") in C++ (localization.text, loc.text, ...) or tr("...") in QML
// (Bridge.tr). Registry names ("Score.cristal_t") and file names are not keys: only the literal
// right inside the call counts. A literal ending in "_" and followed by "+" anywhere in the code
// ("Hero.Name_" + id) is a prefix of built keys, checked as EveryBuiltKeyHasATextInEveryLanguage
// says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/localization.h"
#include "shell/language_panel.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;

struct Found {
  std::set<std::string> keys;
  std::map<std::string, std::string> prefixes;  // prefix -> where it was seen
  std::map<std::string, std::string> where;     // key -> first file that uses it
};

bool looks_like_file(const std::string& s) {
  static const std::regex ext(R"(\.(tsv|json|txt|svg|png|wav|qml|cpp|h|md)$)");
  return std::regex_search(s, ext);
}

void scan_text(const std::string& text, const std::string& file, Found& out) {
  static const std::regex call(R"re(\b(?:text|tr)\(\s*"([A-Z][A-Za-z]+\.[A-Za-z_0-9]+)"\s*([+]?))re");
  static const std::regex prefix(R"re("([A-Z][A-Za-z]+\.[A-Za-z_0-9]*_)"\s*\+)re");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
    const std::string key = (*it)[1];
    if (looks_like_file(key) || (*it)[2].length() > 0) continue;
    out.keys.insert(key);
    out.where.emplace(key, file);
  }
  for (std::sregex_iterator it(text.begin(), text.end(), prefix), end; it != end; ++it)
    out.prefixes.emplace((*it)[1], file);
}

Found scan_tree(const fs::path& root) {
  Found out;
  const std::vector<std::pair<fs::path, std::set<std::string>>> trees = {
      {root / "src", {".cpp", ".h"}}, {root / "qml", {".qml", ".js"}}};
  for (const auto& [dir, exts] : trees) {
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !exts.count(entry.path().extension().string())) continue;
      std::ifstream in(entry.path());
      std::stringstream ss;
      ss << in.rdbuf();
      scan_text(ss.str(), fs::relative(entry.path(), root).string(), out);
    }
  }
  return out;
}

TEST(LocalizationScan, FindsLookupsAndPrefixesButNotOtherLiterals) {
  Found f;
  scan_text(R"(
    loc.text("Info.Name"); ctx.pf.localization.text( "Share.Text_2" ) + " " + link;
    text: Bridge.tr("Menu.Rules", Bridge.lang)
    label.set_text("Not.Akey");  read_sheets("Localization"); text("Localization.tsv");
    std::string s = "Plain.Literal";  text(loc.text("Hero.Name_" + std::to_string(id)));
    const std::string key = r == 0 ? "Hero.Rarity_0_2" : "Hero.Rarity_" + std::to_string(r);
    ui.scope("Score").element("cristal_t", x); Bridge.el("Score.cristal_t"); Bridge.art("Hero_icon/Icon_hero_" + n)
  )", "sample", f);
  EXPECT_EQ(f.keys, (std::set<std::string>{"Info.Name", "Share.Text_2", "Menu.Rules"}));
  EXPECT_EQ(f.prefixes.size(), 2u);
  EXPECT_TRUE(f.prefixes.count("Hero.Name_"));
  EXPECT_TRUE(f.prefixes.count("Hero.Rarity_"));
}

class SheetCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testing_support::data_dir().parent_path();
    ASSERT_TRUE(fs::exists(root_ / "data" / "Localization.tsv"))
        << "data/Localization.tsv is missing";
    ASSERT_TRUE(sheet_.read_sheets("Localization"));
  }
  std::vector<std::string> missing_languages(const std::string& key) const {
    std::vector<std::string> out;
    for (auto lang : shell::kLanguages)
      if (!sheet_.has_text(key, lang)) out.emplace_back(lang);
    return out;
  }
  static std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
  }

  fs::path root_;
  platform::MemoryDebugLog log_;
  platform::TsvLocalization sheet_{testing_support::data_dir(), log_};
};

TEST_F(SheetCoverage, SheetHasAColumnForEachOfTheNineLanguages) {
  for (auto lang : shell::kLanguages)
    EXPECT_NE(std::find(sheet_.languages().begin(), sheet_.languages().end(), std::string(lang)),
              sheet_.languages().end())
        << lang;
}

TEST_F(SheetCoverage, EveryKeyUsedHasATextInEveryLanguage) {
  const Found found = scan_tree(root_);
  EXPECT_FALSE(found.keys.empty());
  for (const auto& key : found.keys) {
    const auto missing = missing_languages(key);
    EXPECT_TRUE(missing.empty()) << key << " (used in " << found.where.at(key) << ") has no text in: " << join(missing);
  }
}

// Built keys: the sheet must hold at least one row that starts with the prefix, and every such row
// must be complete. Rows of the form prefix + number must be numbered 0, 1, 2, ... (or from 1) without gaps,
// and hero names ("Hero.Name_" + catalogue id) must exist for all 47 ids.
TEST_F(SheetCoverage, EveryBuiltKeyHasATextInEveryLanguage) {
  const Found found = scan_tree(root_);
  const auto rows = sheet_.keys();
  for (const auto& [prefix, file] : found.prefixes) {
    std::set<int> numbers;
    int with_prefix = 0;
    for (const auto& key : rows) {
      if (key.rfind(prefix, 0) != 0) continue;
      ++with_prefix;
      const auto missing = missing_languages(key);
      EXPECT_TRUE(missing.empty()) << key << " (built in " << file << ") has no text in: " << join(missing);
      const std::string rest = key.substr(prefix.size());
      if (!rest.empty() && rest.size() < 4 && rest.find_first_not_of("0123456789") == std::string::npos)
        numbers.insert(std::stoi(rest));
    }
    EXPECT_GT(with_prefix, 0) << "no key starts with " << prefix << " (built in " << file << ")";
    const int last = prefix == "Hero.Name_" ? 46 : (numbers.empty() ? -1 : *numbers.rbegin());
    // Some families count from 1 (the mode names follow the mode number plus one).
    const int first = numbers.empty() ? 0 : std::min(*numbers.begin(), 1);
    for (int n = first; n <= last; ++n)
      EXPECT_TRUE(numbers.count(n)) << prefix << n << " (built in " << file << ") is not in the sheet";
  }
}

}  // namespace
