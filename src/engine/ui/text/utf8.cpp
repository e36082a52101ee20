/*
 * Steps through UTF-8 one character at a time; counting and cutting share NextCharacter, so they
 * agree on damaged text too.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading ones give the length: 0xE3 has three, so it keeps its low four bits, and two more
  // bytes add six each.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unfit byte stays unread, and the next call begins there.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  return character;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCharacter(text, offset);
  return text.substr(0, offset);
}

}  // namespace engine
