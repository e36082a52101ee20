#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A source's text with its comments and literals blanked, each character by a space and each line kept, so that what
/// they say is not read as code and places stay where they were.
std::string CodeOnly(std::string_view text);

/// What lies between the brace at `open` and the one that closes it, or to the end when none does.
std::string_view Body(std::string_view code, size_t open);

/// A class, struct, union, enumeration or namespace that the code defines.
struct Definition {
  std::string kind;   ///< `class`, `struct`, `union`, `enum` or `namespace`.
  std::string name;   ///< As written: `Room`, or `engine::files` for a namespace.
  std::string bases;  ///< What follows its colon: the bases of a class, the type of an enumeration.
  size_t open;        ///< Where its body's brace stands.
};

/// Every definition in the code that `CodeOnly` made of a source, in order.
std::vector<Definition> Definitions(std::string_view code);

/// The words that stand in a body outside its inner braces: the names of what it declares, among others.
std::vector<std::string_view> OuterWords(std::string_view body);

}  // namespace support
