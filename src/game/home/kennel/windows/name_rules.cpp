/*
 * Trims and measures a typed pet name, reading its UTF-8 text character by character.
 */
#include "game/home/kennel/windows/name_rules.h"

#include "engine/ui/text/utf8.h"

namespace game {
namespace {

constexpr char32_t kLastOneUnitCharacter = 0xFFFF;

bool IsWhiteSpace(char32_t character) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(character) != kSpaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

}  // namespace

std::string TrimPetName(std::string_view typed) {
  // Both start at the end, so blank input gives an empty name. For " Mo ", `begin` drops to 1 and
  // `end` stops at 3.
  std::size_t begin = typed.size();
  std::size_t end = typed.size();
  for (std::size_t offset = 0; offset < typed.size();) {
    const std::size_t start = offset;
    if (IsWhiteSpace(engine::NextCharacter(typed, offset))) continue;
    begin = std::min(begin, start);
    end = offset;
  }
  return std::string(typed.substr(begin, end - begin));
}

bool FitsPetName(std::string_view name) {
  int units = 0;
  for (std::size_t offset = 0; offset < name.size();) {
    // UTF-16 writes characters above 0xFFFF as two units: five of them make 10 and fit, six make
    // 12 and do not.
    units += engine::NextCharacter(name, offset) > kLastOneUnitCharacter ? 2 : 1;
  }
  return units > 0 && units <= kPetNameLimit;
}

}  // namespace game
