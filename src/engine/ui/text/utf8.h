#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Reads the character at `offset` and moves past it. A damaged sequence gives U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);

int CountCharacters(std::string_view text);

/// The first `count` characters.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace engine
