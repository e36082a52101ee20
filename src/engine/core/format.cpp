#include "engine/core/format.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kMaxDigits = 32;

std::string GroupThousands(std::string digits) {
  const int first = digits.starts_with('-') ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

std::optional<std::string> Render(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::optional<std::string> Render(Number number, std::string_view style) {
  if (style.empty()) return fmt::format("{}", number);
  if (style == "#,0") return GroupThousands(fmt::format("{:.0f}", static_cast<double>(number)));
  if (style.size() <= kMaxDigits && style.find_first_not_of('0') == std::string_view::npos) {
    // {0:00}: as many zeros as the least number of digits, as d2 gives, of the number rounded to a whole one.
    const auto whole = static_cast<std::int64_t>(std::llround(static_cast<double>(number)));
    return fmt::format("{:0{}d}", whole, static_cast<int>(style.size()) + (whole < 0 ? 1 : 0));
  }

  const int letter = std::tolower(static_cast<unsigned char>(style[0]));
  const std::optional<int> digits = style.size() == 1 ? (letter == 'f' ? 2 : 1) : ParseInt(style.substr(1));
  if (!digits || *digits < 0 || *digits > kMaxDigits) return std::nullopt;
  if (letter == 'f') return fmt::format("{:.{}f}", static_cast<double>(number), *digits);
  if constexpr (std::is_integral_v<Number>) {
    if (letter == 'd') return fmt::format("{:0{}d}", number, *digits + (number < 0 ? 1 : 0));
    if (style[0] == 'x') return fmt::format("{:0{}x}", number, *digits);
    if (style[0] == 'X') return fmt::format("{:0{}X}", number, *digits);
  }
  return std::nullopt;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
  return std::visit([&](auto value) { return Render(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++at;
    } else if (rest.starts_with('{')) {
      const size_t close = rest.find('}');
      if (const auto filled = close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), arguments)) {
        text += *filled;
        at += close;
        continue;
      }
    }
    text += rest[0];
  }
  return text;
}

}  // namespace engine
