/*
 * Splits, trims, replaces, compares and parses text without regard to the locale. `Split` and
 * `Trim` return views that are valid only while the caller's text lives; `ReplaceAll` and
 * `ToLower` build new strings.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `stop` short of the end refuses "12px", and `isfinite` refuses the "inf" and "nan" that
  // `from_chars` accepts for a double. Empty text is an error already.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest after the last separator, so "a," gives "a" and "", and empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would be found at 0 forever. Replacements are not searched again: "aaa" with
  // "aa" to "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
