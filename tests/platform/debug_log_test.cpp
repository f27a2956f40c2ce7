#include "platform/debug_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace {

using namespace std::string_literals;

// A file or path name the player chose is logged as it stands: whatever it holds, one entry stays
// one line, and text in any script stays readable.
TEST(FileDebugLog, EveryEntryIsOneLineAndTextStaysReadable) {
  struct Case {
    std::string entry;
    std::string line;
  };
  const Case cases[] = {
      {"Import: /home/p/a\nSaves: restored", "Import: /home/p/a\\nSaves: restored"},
      {"Export: x\r\ty", "Export: x\\r\\ty"},
      {"Import: \x1b[2J\a\x7f\0end"s, "Import: \\x1b[2J\\x07\\x7f\\x00end"},
      {"Import: /home/p/Сохранение 存档 🙂.json", "Import: /home/p/Сохранение 存档 🙂.json"},
      // NEL and the line separator break lines for some readers; bytes that are no UTF-8 are shown.
      {"a\xc2\x85z\xe2\x80\xa8z\xe2\x80\xa9", "a\\u0085z\\u2028z\\u2029"},
      {"bad \xff\xfe \xc0\xaf \xed\xa0\x80 cut \xd0", "bad \\xff\\xfe \\xc0\\xaf \\xed\\xa0\\x80 cut \\xd0"},
  };
  testing_support::TempDir dir;
  const auto file = dir.path / "debug.log";
  {
    platform::FileDebugLog log(file, false);
    for (const Case& c : cases) log.log(c.entry);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << i;
}

}  // namespace
