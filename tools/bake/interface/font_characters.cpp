/*
 * Collects the characters a font must keep, from explicit ranges and from the text of source
 * files. Both feed one set, so overlaps cost nothing.
 */
#include "bake/interface/font_characters.h"

#include <charconv>

#include "bake/pipeline/refusal.h"
#include "engine/ui/text/utf8.h"

namespace bake {

std::set<char32_t> CharactersToKeep(const Sources& sources, const engine::Json& keep) {
  std::set<char32_t> characters;
  // Succeeds only if the whole text is a number, so an empty end or a stray letter such as in
  // "00G0" fails.
  const auto hex = [](std::string_view text, std::uint32_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return error == std::errc() && end == text.data() + text.size();
  };
  for (const engine::Json& range : keep["ranges"].Items()) {
    const std::string_view text = range.AsString();
    const size_t dash = text.find('-');
    std::uint32_t first = 0, last = 0;
    if (dash == text.npos || !hex(text.substr(0, dash), first) || !hex(text.substr(dash + 1), last) || last < first ||
        last > 0x10FFFF) {
      Refuse("\"{0}\" is no range of characters, such as \"0020-007E\"", text);
    }
    // Both ends are included, so "0020-007E" adds 95 characters.
    for (std::uint32_t character = first; character <= last; ++character) characters.insert(character);
  }
  for (const engine::Json& folder : keep["writtenIn"].Items()) {
    for (const std::string& path : sources.List(folder.AsString())) {
      const std::string text = sources.ReadText(path);
      // NextCharacter moves the offset on, so the loop has no step of its own.
      for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = engine::NextCharacter(text, offset);
        // ASCII found in the files is left out; it gets in through the ranges alone.
        if (character >= 0x80) characters.insert(character);
      }
    }
  }
  return characters;
}

}  // namespace bake
