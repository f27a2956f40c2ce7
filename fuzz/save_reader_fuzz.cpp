// Feeds any bytes to the record's reader as the game reads a stored text. Whatever it accepts must
// write out and read back to the same text: the reader and the writer agree on every record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_codec.h"
#include "core/save_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> notes;
  const std::optional<core::Save_json> read = core::read_record(text, notes);
  if (!read) return 0;
  // The first writing may mend what the text held (a name's broken UTF-8); from then on a round
  // trip changes nothing.
  const std::string once = core::to_text(*read);
  std::vector<std::string> again_notes;
  const std::optional<core::Save_json> again = core::read_record(once, again_notes);
  if (!again || core::to_text(*again) != once || !core::same_record(*read, *again)) std::abort();
  return 0;
}
