#pragma once
#include <string_view>

namespace platform {

// One plain address of the form local@domain, fit to stand in a mail header: no spaces, quotes,
// commas, angle brackets or line breaks, no display name, one "@", a dotted domain, ASCII only.
bool is_plain_mail_address(std::string_view address);

}  // namespace platform
