#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

/// One argument of `Format`. It borrows texts, so it must not outlive the call.
struct FormatArgument {
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T number)
      : value(static_cast<std::int64_t>(number)) {}

  std::variant<std::string_view, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills {0}, {0:d2}, {0:x8}, {0:f1}, {0:#,0} and zeros such as {0:000.00}, led by optional digits as in {0:##.0}; {{
/// and }} are braces. Patterns come from translators, so a placeholder that makes no sense stays as it is. Arguments
/// are never read as patterns.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
  return FormatList(pattern, list);
}

}  // namespace engine
