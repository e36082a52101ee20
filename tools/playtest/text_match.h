#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The text on one line: each run of blanks and line breaks becomes one blank.
std::string OneLine(std::string_view text);

/// Whether `text` can be `pattern` with its placeholders, such as {0} and {1:d2}, filled in.
bool FitsPattern(std::string_view text, std::string_view pattern);

}  // namespace playtest
