/*
 * Finds definitions and declared words in C++ source by scanning text, without a real parser.
 * CodeOnly goes first, since the other functions count braces and look for keywords and would trip
 * over those in comments or strings. A Definition's `open` is then what Body takes, and OuterWords
 * reads the body that comes back.
 */
#include "support/code_text.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace support {

std::string CodeOnly(std::string_view text) {
  std::string code(text);
  for (size_t at = 0; at < code.size(); ++at) {
    size_t end = at;
    if (code.compare(at, 2, "//") == 0) {
      end = code.find('\n', at);
    } else if (code.compare(at, 2, "/*") == 0) {
      end = code.find("*/", at);
      // Adding 2 to npos would wrap round to 1 and send the scan back to the start; left alone, it
      // is cut to the text's end below.
      if (end != std::string::npos) end += 2;
    } else if (code[at] == '"' || code[at] == '\'') {
      // A backslash skips the character after it, so the escaped quote in "a\"b" does not end the
      // literal.
      for (end = at + 1; end < code.size() && code[end] != code[at]; ++end) end += code[end] == '\\';
      ++end;
    } else {
      continue;
    }
    end = std::min(end, code.size());
    for (size_t blank = at; blank < end; ++blank) code[blank] = code[blank] == '\n' ? '\n' : ' ';
    at = end - 1;
  }
  return code;
}

// The result is a view into `code`, which must outlive it. For "{a{b}c}" and 0 it is "a{b}c".
std::string_view Body(std::string_view code, size_t open) {
  int depth = 0;
  for (size_t at = open; at < code.size(); ++at) {
    depth += code[at] == '{';
    depth -= code[at] == '}';
    if (depth == 0) return code.substr(open + 1, at - open - 1);
  }
  return code.substr(open + 1);
}

namespace {

bool IsWordCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

}  // namespace

std::vector<Definition> Definitions(std::string_view code) {
  static const std::regex head(
      R"((class|struct|union|enum|namespace)(?:\s+(?:class|struct))?\s+(?:\[\[[^\]]*\]\]\s*)?([\w:]+)(?:\s+final)?\s*)"
      R"((?::\s*([^;{]*))?\{)");
  std::vector<Definition> found;
  for (size_t at = 0; at < code.size(); ++at) {
    // Words are taken from their first letter only, so the end of `subclass` is not read as
    // `class`.
    if (!std::islower(static_cast<unsigned char>(code[at])) || (at > 0 && IsWordCharacter(code[at - 1]))) continue;
    size_t end = at;
    while (end < code.size() && IsWordCharacter(code[end])) ++end;
    const std::string_view word = code.substr(at, end - at);
    const bool opens = word == "class" || word == "struct" || word == "union" || word == "enum" || word == "namespace";
    // A semicolon that comes first means a mere declaration, such as `class X;`, which is passed
    // over.
    const size_t stop = opens ? code.find_first_of(";{}", end) : std::string_view::npos;
    std::match_results<std::string_view::const_iterator> parts;
    if (stop != std::string_view::npos && code[stop] == '{' &&
        std::regex_match(code.begin() + at, code.begin() + stop + 1, parts, head)) {
      found.push_back({parts[1], parts[2], parts[3], stop});
      end = word == "enum" ? stop : end;  // `enum class X` is one definition, not two
    }
    at = end;
  }
  return found;
}

// "int a; struct B { int c; };" gives int, a, struct and B.
std::vector<std::string_view> OuterWords(std::string_view body) {
  std::vector<std::string_view> words;
  int depth = 0;
  for (size_t at = 0; at < body.size(); ++at) {
    depth += (body[at] == '{') - (body[at] == '}');
    if (depth != 0 || !IsWordCharacter(body[at])) continue;
    size_t end = at;
    while (end < body.size() && IsWordCharacter(body[end])) ++end;
    words.push_back(body.substr(at, end - at));
    at = end - 1;
  }
  return words;
}

}  // namespace support
