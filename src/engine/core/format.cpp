#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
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

/// A style of zeros, with a point among them, gives at least as many digits before the point and exactly as many
/// after it, rounded half away from zero: "00" writes 5 as 05, "0.00" writes 0.2 as 0.20 and "0" writes 2.5 as 3.
/// Hashes that lead the whole part are digits written only when needed: "##.0" writes 0.05 as .1 and 12.34 as 12.3.
std::optional<std::string> RenderZeros(double number, std::string_view style) {
  const size_t point = style.find('.');
  const std::string_view hashed = style.substr(0, point);
  const std::string_view whole = hashed.substr(std::min(hashed.find_first_not_of('#'), hashed.size()));
  const std::string_view fraction = point == style.npos ? "" : style.substr(point + 1);
  const auto zeros = [](std::string_view part) { return part.find_first_not_of('0') == part.npos; };
  if (hashed.empty() || !zeros(whole) || !zeros(fraction) || (point != style.npos && fraction.empty()) ||
      (whole.empty() && fraction.empty())) {
    return std::nullopt;
  }
  if (whole.size() > kMaxDigits || fraction.size() > kMaxDigits) return std::nullopt;
  const int places = static_cast<int>(fraction.size());
  const double scaled = std::round(std::abs(number) * std::pow(10.0, places));
  // Too large to be counted in whole steps: the number as it is rounded to the places.
  std::string digits =
      scaled < 9e18 ? std::to_string(static_cast<std::int64_t>(scaled)) : fmt::format("{:.0f}", scaled);
  if (std::ssize(digits) <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - places);
  if (text == "0" && whole.empty()) text.clear();
  if (text.size() < whole.size()) text.insert(0, whole.size() - text.size(), '0');
  if (places > 0) text += "." + digits.substr(digits.size() - places);
  // A number that rounds to zero shows no sign.
  if (std::signbit(number) && scaled > 0) text.insert(0, 1, '-');
  return text;
}

template <class Number>
std::optional<std::string> Render(Number number, std::string_view style) {
  if (style.empty()) return fmt::format("{}", number);
  if (style == "#,0") return GroupThousands(fmt::format("{:.0f}", static_cast<double>(number)));
  if (style[0] == '0' || style[0] == '#') return RenderZeros(static_cast<double>(number), style);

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
