/*
 * Checks a mail address by splitting it at its single "@" and testing each side against its own
 * character, length and dot rules. It works on views of the caller's text and changes nothing.
 */
#include "platform/mail_address.h"

#include <cstring>

namespace platform {
namespace {

bool alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The unquoted characters of a local part; the separators of a header (",;<>\"()[]:@ ") are not.
bool local_char(char c) { return alnum(c) || (c != '\0' && std::strchr("!#$%&'*+/=?^_`{|}~-.", c)); }

bool local_ok(std::string_view s) {
  if (s.empty() || s.size() > 64 || s.front() == '.' || s.back() == '.') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!local_char(s[i])) return false;
    // Dots may only separate non-empty pieces, so "a..b" fails.
    if (s[i] == '.' && i + 1 < s.size() && s[i + 1] == '.') return false;
  }
  return true;
}

bool domain_ok(std::string_view s) {
  if (s.empty() || s.size() > 253) return false;
  int labels = 0;
  std::size_t start = 0;
  // The bound includes s.size() so that a trailing dot yields one more, empty label and is
  // refused: "a.b." fails at start 4.
  while (start <= s.size()) {
    std::size_t end = s.find('.', start);
    if (end == std::string_view::npos) end = s.size();
    const std::string_view label = s.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!alnum(c) && c != '-') return false;
    ++labels;
    start = end + 1;
  }
  // A single label such as "localhost" is not enough.
  return labels >= 2;
}

}  // namespace

bool is_plain_mail_address(std::string_view address) {
  if (address.size() > 254) return false;
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
  // An "@" at either end leaves an empty part, which both checks refuse.
  return local_ok(address.substr(0, at)) && domain_ok(address.substr(at + 1));
}

}  // namespace platform
