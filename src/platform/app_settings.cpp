/*
 * Turns the JSON settings file into an AppSettings and back. Loading starts from a copy of the
 * caller's base and replaces one value at a time, so a missing or unusable key costs only itself,
 * while an unreadable file or a text that is no JSON object gives the base back whole. Problems go
 * to the log and are not returned to the caller.
 */
#include "platform/app_settings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/debug_log.h"
#include "platform/plain_file.h"

namespace platform {
namespace {

using nlohmann::json;

// Reads typed values out of one JSON object. A missing key leaves the target untouched without a
// note; a value of the wrong type or range also leaves it, but its full name goes into the list
// shared by all nested readers. With the prefix "ads.", a fill of 2 is noted as "ads.fill".
struct Reader {
  const json& obj;
  std::string prefix;
  std::vector<std::string>& wrong;

  void text(const char* key, std::string& out) const {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_string())
      out = it->get<std::string>();
    else
      wrong.push_back(prefix + key);
  }
  void number(const char* key, double lo, double hi, double& out) const {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_number() && it->get<double>() >= lo && it->get<double>() <= hi)
      out = it->get<double>();
    else
      wrong.push_back(prefix + key);
  }
  void flag(const char* key, bool& out) const {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (it->is_boolean())
      out = it->get<bool>();
    else
      wrong.push_back(prefix + key);
  }
  // The object under `key`, or null when missing or not an object (noted as wrong).
  const json* object(const char* key) const {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (it->is_object()) return &*it;
    wrong.push_back(prefix + key);
    return nullptr;
  }
};

}  // namespace

std::filesystem::path app_config_dir() {
  // Only an absolute XDG_CONFIG_HOME counts; an empty or relative one falls through to HOME, and
  // without a usable HOME the path starts at the root.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return std::filesystem::path(x) / "chestbound";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : "/") / ".config" / "chestbound";
}

AppSettings parse_app_settings(std::string_view text, DebugLog& log, const AppSettings& base,
                               std::string_view source) {
  AppSettings s = base;
  // With exceptions off, a syntax error yields a discarded value, which the next check catches
  // together with valid JSON of another kind, such as an array.
  const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    log.log("Settings: " + std::string(source) + " is not a JSON object; the file is ignored");
    return s;
  }
  std::vector<std::string> wrong;
  const Reader top{doc, "", wrong};
  if (const json* ads = top.object("ads")) {
    const Reader r{*ads, "ads.", wrong};
    r.flag("test", s.ads_test);
    r.number("fill", 0, 1, s.ads_fill);
    r.number("latency", 0, 60, s.ads_latency);
    if (const json* units = r.object("units")) {
      const Reader u{*units, "ads.units.", wrong};
      u.text("game", s.ad_units.game);
      u.text("lvup", s.ad_units.lvup);
      u.text("reward", s.ad_units.reward);
      u.text("banner_chest", s.ad_units.banner_chest);
      u.text("banner_game", s.ad_units.banner_game);
      u.text("native", s.ad_units.native);
    }
  }
  // The setting is optional, so it is assigned only from a real boolean; otherwise a wrong type
  // would turn "not set" into false. The contains check must come first, because indexing a const
  // json needs the key to exist.
  if (doc.contains("reduced_motion")) {
    bool on = false;
    top.flag("reduced_motion", on);
    if (doc["reduced_motion"].is_boolean()) s.reduced_motion = on;
  }
  if (auto it = doc.find("text_size"); it != doc.end()) {
    // Anything but an integer becomes 0, which is none of the three sizes and so is noted as
    // wrong; 125.0 is refused too, being a float.
    const int size = it->is_number_integer() ? it->get<int>() : 0;
    if (size == 100 || size == 125 || size == 150)
      s.text_size = size;
    else
      wrong.push_back("text_size");
  }
  // The check works on a copy, so an address with another scheme never replaces the base value.
  // The prefix test is case-sensitive.
  std::string probe = s.probe_url;
  top.text("probe_url", probe);
  if (probe.starts_with("http://") || probe.starts_with("https://"))
    s.probe_url = probe;
  else
    wrong.push_back("probe_url");
  if (!wrong.empty()) {
    std::string line = "Settings: unusable value for";
    for (const auto& w : wrong) line += " " + w;
    log.log(line + " in " + std::string(source) + "; those keys are ignored");
  }
  return s;
}

AppSettings load_app_settings(const std::filesystem::path& file, DebugLog& log, const AppSettings& base) {
  // Read like the record: a pipe in its place never holds the start, a huge file is not read.
  const PlainRead r = read_plain(file, kMaxAppSettingsFile);
  // No file is a normal start and is not logged; other read failures are.
  if (r.fault == PlainRead::Fault::missing) return base;
  if (!r.text) {
    log.log("Settings: " + file.string() + " cannot be read (" + r.why() + "); the file is ignored");
    return base;
  }
  return parse_app_settings(*r.text, log, base, file.string());
}

std::string app_settings_json(const AppSettings& s) {
  json doc = {{"ads",
                     {{"test", s.ads_test},
                      {"fill", s.ads_fill},
                      {"latency", s.ads_latency},
                      {"units",
                       {{"game", s.ad_units.game},
                        {"lvup", s.ad_units.lvup},
                        {"reward", s.ad_units.reward},
                        {"banner_chest", s.ad_units.banner_chest},
                        {"banner_game", s.ad_units.banner_game},
                        {"native", s.ad_units.native}}}}},
                    {"probe_url", s.probe_url}};
  // Written only when set, so reading the text back keeps the base's choice for an absent key.
  if (s.reduced_motion) doc["reduced_motion"] = *s.reduced_motion;
  if (s.text_size) doc["text_size"] = *s.text_size;
  return doc.dump(2) + "\n";
}

}  // namespace platform
