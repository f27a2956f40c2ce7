#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero.h"
#include "core/save_json.h"

namespace core {

// The deepest nesting a stored record has is 4 (record, hero list, hero, looks); texts nested
// deeper than this are refused before any of them is built.
inline constexpr int kMaxRecordDepth = 16;

// True when no array or object in `text` lies deeper than `max_depth`. Brackets inside strings
// do not count.
bool nesting_within(std::string_view text, int max_depth);

// Holds every whole number of the record (heroes included) to its member's range (save_json.h), and
// says in `notes` what it changed.
void hold_ranges(Save_json& save, std::vector<std::string>& notes);

// Reads a stored text as the game does: refuses it when nested too deep, reads it, and brings its
// values back into their sound ranges. Everything it changed or could not use is in `notes`.
std::optional<Save_json> read_record(std::string_view text, std::vector<std::string>& notes,
                                     const Hero_excel_list* catalogue = nullptr);

}  // namespace core
