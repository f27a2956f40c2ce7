// Every element and operation name the layout uses must be registered by a component of a started
// game, as every text key must have a text. A name is a string literal "Component.field" in a QML
// file: any argument of Bridge.el / press / call / edit, and any other literal whose component part
// is registered or has an underscore (text keys, inside tr(), are not names). A literal followed by
// "+" is the start of built names ("Add_reward.reward_" + i), one after "+" their end
// (comp + ".name_t"); some registered name must start or end with it. Every property key the layout
// reads (".p.<key>") must be published by some element of the game, as a misspelt name would read
// nothing and show nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "qt/stand_ins.h"
#include "support/files.h"
#include "support/world.h"
#include "ui/registry.h"

namespace {

namespace fs = std::filesystem;

struct Use {
  std::string name;
  std::string call;  // "el", "press", "call", "edit" or empty
  bool prefix = false;
  bool suffix = false;
  int line = 0;
};

// The string literals of a QML file with what stands right before and after them; comments skipped.
std::vector<Use> scan_qml(const std::string& text) {
  static const std::regex bridge_call(R"(Bridge\.(el|press|call|edit)\(\s*([A-Za-z_.]+\s*\+\s*)?$)");
  static const std::regex tr_call(R"(\btr\(\s*$)");
  static const std::regex name(R"(^([A-Za-z][A-Za-z0-9_]*)?\.[A-Za-z0-9_]*$)");
  std::vector<Use> out;
  int line = 1;
  std::size_t code_start = 0;  // where the code since the last literal begins
  std::string before;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      before += text.substr(code_start, i - code_start);
      while (i < text.size() && text[i] != '\n') ++i;
      ++line;
      code_start = i + 1;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      before += text.substr(code_start, i - code_start);
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? text.size() : end + 2;
      for (std::size_t k = i; k < stop; ++k) line += text[k] == '\n';
      i = stop - 1;
      code_start = stop;
      continue;
    }
    if (c != '"' && c != '\'') continue;
    before += text.substr(code_start, i - code_start);
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
    const std::string literal = text.substr(i + 1, j - i - 1);
    std::size_t after = j + 1;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
    std::smatch m;
    const bool in_tr = std::regex_search(before, tr_call);
    if (!in_tr && std::regex_match(literal, m, name)) {
      Use u;
      u.name = literal;
      u.line = line;
      std::smatch call;
      if (std::regex_search(before, call, bridge_call)) u.call = call[1];
      u.prefix = after < text.size() && text[after] == '+';
      std::size_t back = before.find_last_not_of(" \t");
      u.suffix = back != std::string::npos && before[back] == '+' && literal[0] == '.';
      static const std::regex file_end(R"(^\.(qml|js|png|svg|json|tsv|txt)$)");
      if (literal[0] != '.' || (u.suffix && !std::regex_match(literal, file_end))) out.push_back(u);
    }
    before.clear();
    i = j;
    code_start = j + 1;
  }
  return out;
}

struct Key {
  std::string key;
  int line = 0;
};

// The keys read as ".p.<key>" in a QML file's code (strings and comments skipped).
std::vector<Key> scan_keys(const std::string& text) {
  std::vector<Key> out;
  int line = 1;
  auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      const bool block = text[i + 1] == '*';
      const std::size_t end = block ? text.find("*/", i + 2) : text.find('\n', i);
      const std::size_t stop = end == std::string::npos ? text.size() : end + (block ? 2 : 0);
      for (std::size_t k = i; k < stop; ++k) line += text[k] == '\n';
      i = stop - 1;
      continue;
    }
    if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      i = j;
      continue;
    }
    if (text.compare(i, 3, ".p.") != 0 || (i > 0 && text[i - 1] == '.')) continue;
    std::size_t j = i + 3;
    while (j < text.size() && ident(text[j])) ++j;
    if (j > i + 3) out.push_back({text.substr(i + 3, j - i - 3), line});
    i = j - 1;
  }
  return out;
}

std::string component(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// The complaint about one use, or empty when it names something registered.
std::string check(const Use& u, const ui::Registry& r, const std::set<std::string>& components) {
  const std::string comp = component(u.name);
  const bool is_name = !u.call.empty() || u.suffix || components.count(comp) || comp.find('_') != std::string::npos;
  if (!is_name) return {};
  const bool want_element = u.call == "el" || u.call == "edit";
  const bool want_operation = u.call == "press" || u.call == "call";
  auto matches = [&](std::string_view registered) {
    if (u.prefix) return registered.starts_with(u.name);
    if (u.suffix) return registered.ends_with(u.name);
    return registered == u.name;
  };
  bool found = false;
  if (!want_operation)
    for (const auto& [n, e] : r.elements()) found = found || matches(n);
  if (!want_element)
    for (const auto& [n, op] : r.operations()) found = found || matches(n);
  if (found) return {};
  const char* what = want_element ? "element" : want_operation ? "operation" : "element or operation";
  return std::string("no ") + what + (u.prefix ? " starting with " : u.suffix ? " ending with " : " named ") + u.name;
}

std::set<std::string> components_of(const ui::Registry& r) {
  std::set<std::string> out;
  for (const auto& [n, e] : r.elements()) out.insert(component(n));
  for (const auto& [n, op] : r.operations()) out.insert(component(n));
  return out;
}

TEST(QmlNamesScan, FindsNamesAndLeavesTextKeysAndCommentsAlone) {
  const auto uses = scan_qml(R"(
    // Bridge.el("In.comment")
    property var a: Bridge.el("Chest_panel.token_t")
    text: Bridge.tr("Info.NoToken")
    readonly property var b: Bridge.el("Add_reward.reward_" + index)
    property var c: Bridge.el(comp + ".name_t")
    onClicked: Bridge.press("Chest_panel.Open_chest_1", [])
    property string op: "Score.cristal_t"  /* "Also.skipped" */
    source: "qrc:/x.png"
  )");
  std::vector<std::string> names;
  for (const auto& u : uses) names.push_back(u.name + "|" + u.call + (u.prefix ? "|prefix" : "") + (u.suffix ? "|suffix" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Chest_panel.token_t|el", "Add_reward.reward_|el|prefix",
                                             ".name_t|el|suffix", "Chest_panel.Open_chest_1|press",
                                             "Score.cristal_t|"}));
}

TEST(QmlNamesScan, NamesNoComponentRegistersAreReported) {
  ui::Registry r;
  ui::Text t;
  r.scope("Chest_panel").element("token_t", t).operation("Open_chest_1", [] {});
  const auto comps = components_of(r);
  auto complaint = [&](const char* qml) {
    const auto uses = scan_qml(qml);
    return uses.empty() ? std::string("nothing found") : check(uses.front(), r, comps);
  };
  EXPECT_EQ(complaint(R"(Bridge.el("Chest_panel.token_t"))"), "");
  EXPECT_EQ(complaint(R"(Bridge.el("Chest_panel.tokn_t"))"), "no element named Chest_panel.tokn_t");
  EXPECT_EQ(complaint(R"(Bridge.el("Chest_panel.Open_chest_1"))"), "no element named Chest_panel.Open_chest_1");
  EXPECT_EQ(complaint(R"(Bridge.press("Chest_panel.token_t", []))"), "no operation named Chest_panel.token_t");
  EXPECT_EQ(complaint(R"(Bridge.el("Chest_panel.tok" + i))"), "");
  EXPECT_EQ(complaint(R"(Bridge.el("Chest_panle." + i))"), "no element starting with Chest_panle.");
  EXPECT_EQ(complaint(R"(Bridge.el(c + ".token_x"))"), "no element ending with .token_x");
  EXPECT_EQ(complaint(R"(op: "Chest_panel.Open_chest_9")"), "no element or operation named Chest_panel.Open_chest_9");
  EXPECT_EQ(complaint(R"(text: "Page.Shop")"), "");  // not a registered component: a text key
}

TEST(QmlNamesScan, FindsPropertyKeysInCodeOnly) {
  std::vector<std::string> keys;
  for (const Key& k : scan_keys(R"(
    text: Bridge.el("Chest_panel.token_t").p.text || ""  // row.p.inComment
    visible: bar.p.max > 0 && "a.p.inString" !== look.p.sprite_2 /* x.p.inBlock */
  )"))
    keys.push_back(k.key + "@" + std::to_string(k.line));
  EXPECT_EQ(keys, (std::vector<std::string>{"text@2", "max@3", "sprite_2@3"}));
}

// A started game (with the stand-in pages the app adds) whose result rows are all listed.
struct StartedGame {
  testing_support::TestPlatform p;
  game::Game g{p.pf, testing_support::data_dir()};
  platform::InstantSceneLoader loader;

  StartedGame() {
    if (!g.ok()) return;
    g.start_loading_screen(loader);
    p.advance(0.3);
    qtfront::add_stand_ins(g.registry(), g.events());
    // The result rows are listed by the first play of their list: one play in a mode of each.
    for (const int mode : {0, 1, 10, 11}) {
      g.save().save.event_n = mode;
      g.events().open_play_panel_event.publish();
      p.advance(10);
    }
  }
};

// Each QML file of the layout with its path below the source tree.
template <class Visit>
int each_qml_file(Visit visit) {
  const fs::path root = testing_support::data_dir().parent_path();
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "qml")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".qml") continue;
    ++files;
    visit(fs::relative(entry.path(), root).string(), testing_support::read_file(entry.path()));
  }
  return files;
}

// The layout as shipped against the registry of a started game.
TEST(QmlNames, EveryNameTheLayoutUsesIsRegistered) {
  StartedGame s;
  ASSERT_TRUE(s.g.ok()) << s.g.error();
  ASSERT_TRUE(s.g.main_screen_started());
  const auto comps = components_of(s.g.registry());
  int names = 0;
  const int files = each_qml_file([&](const std::string& file, const std::string& text) {
    for (const Use& u : scan_qml(text)) {
      const std::string complaint = check(u, s.g.registry(), comps);
      names += complaint.empty();
      EXPECT_EQ(complaint, "") << file << ":" << u.line;
    }
  });
  EXPECT_GT(files, 0);
  EXPECT_GT(names, 50);
}

TEST(QmlNames, EveryPropertyKeyTheLayoutReadsIsPublished) {
  StartedGame s;
  ASSERT_TRUE(s.g.ok()) << s.g.error();
  std::set<std::string> published;
  for (const auto& [n, e] : s.g.registry().elements())
    for (const auto& [key, value] : e->props()) published.insert(*key);
  int keys = 0;
  each_qml_file([&](const std::string& file, const std::string& text) {
    for (const Key& k : scan_keys(text)) {
      ++keys;
      EXPECT_TRUE(published.count(k.key)) << file << ":" << k.line << ": no element publishes \"" << k.key << "\"";
    }
  });
  EXPECT_GT(keys, 100);
}

// A list of operations written in the layout can fall out of step with the component's own order
// (a card pressing another card's operation): such lists come from the component, as the shop's
// cards name their own operation.
TEST(QmlNames, NoFileListsOperationsByHand) {
  StartedGame s;
  ASSERT_TRUE(s.g.ok()) << s.g.error();
  static const std::regex list(R"(\[[^\[\]]*\])");
  static const std::regex literal(R"re("([A-Za-z_]+\.[A-Za-z_0-9]+)")re");
  each_qml_file([&](const std::string& file, const std::string& text) {
    for (std::sregex_iterator l(text.begin(), text.end(), list), end; l != end; ++l) {
      const std::string items = l->str();
      int ops = 0;
      for (std::sregex_iterator m(items.begin(), items.end(), literal); m != end; ++m)
        ops += s.g.registry().find_operation((*m)[1].str()) != nullptr;
      EXPECT_LT(ops, 2) << file << ": a list of operations " << items.substr(0, 80);
    }
  });
}

// Sounds go out by the clip table's names: a bare number in a publish is a clip nobody can look up.
TEST(ClipNames, NoSoundIsPublishedAsABareNumber) {
  static const std::regex bare(R"(sound_event\.publish\(\s*-?[0-9])");
  const fs::path root = testing_support::data_dir().parent_path();
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = testing_support::read_file(entry.path());
    EXPECT_FALSE(std::regex_search(text, bare)) << fs::relative(entry.path(), root).string();
  }
}

}  // namespace
