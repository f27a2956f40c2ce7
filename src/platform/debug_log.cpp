/*
 * Appends lines to a file, with an optional copy to stderr.
 */
#include "platform/debug_log.h"

#include <iostream>

namespace platform {

FileDebugLog::FileDebugLog(const std::filesystem::path& file, bool echo_stderr) : echo_(echo_stderr) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::app);
}

void FileDebugLog::log(std::string_view line) {
  // Flushed line by line, so earlier lines survive a crash.
  if (out_) out_ << line << '\n' << std::flush;
  if (echo_) std::cerr << line << '\n';
}

}  // namespace platform
