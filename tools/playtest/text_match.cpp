/*
 * Compares texts as a player sees them with the patterns they were made from.
 */
#include "playtest/text_match.h"

#include "engine/core/strings.h"

namespace playtest {

std::string OneLine(std::string_view text) {
  std::string line;
  for (const char character : engine::Trim(text)) {
    const bool isBlank = character == ' ' || character == '\n' || character == '\r' || character == '\t';
    // Of a run of blanks the first is added as a space; the rest find the line ending in one.
    if (!isBlank || !line.ends_with(' ')) line += isBlank ? ' ' : character;
  }
  return line;
}

bool FitsPattern(std::string_view text, std::string_view pattern) {
  const std::size_t open = pattern.find('{');
  const std::size_t close = pattern.find('}', open);
  if (close == pattern.npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, open))) return false;
  // The placeholder may stand for nothing or more: for "Hi Bob!" and "Hi {0}!", `rest` goes from 3
  // to 6, where "!" is left on both sides.
  for (std::size_t rest = open; rest <= text.size(); ++rest) {
    if (FitsPattern(text.substr(rest), pattern.substr(close + 1))) return true;
  }
  return false;
}

}  // namespace playtest
