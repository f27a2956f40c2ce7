#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero.h"
#include "core/save_json.h"

namespace core {

// The stored form of the save record: one pretty-printed JSON object (indent 4), members named and
// ordered as the record's fields, date-times as local ISO 8601 text.
std::string to_text(const Save_json& save);

// Reads a stored text. Returns nullopt when the text is not a JSON object at all. A member that is
// missing reads as its fresh value; a member of the wrong type or an array of the wrong length is
// mended and described in `notes`. Heroes read here are records of their own.
std::optional<Save_json> from_text(std::string_view text, std::vector<std::string>& notes);

// Brings values the game would index with, or loop on, back into their sound ranges, and says what
// it changed in `notes`. With the catalogue, a hero's looks are checked against its look count and
// an empty hero list gets the starting hero.
void repair(Save_json& save, std::vector<std::string>& notes, const Hero_excel_list* catalogue = nullptr);

}  // namespace core
