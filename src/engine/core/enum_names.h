#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Names of enumerators, as the compiler knows them, for values from -1 to 126 of an `enum class`.
namespace engine {

struct Enumerator {
  int value;
  std::string_view name;
};

namespace detail {

inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorSpan = 128;

template <auto... Values>
const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SignatureOf(std::integer_sequence<int, Offsets...>) {
  return SignatureWith<static_cast<Enum>(kLowestEnumerator + Offsets)...>();
}

std::vector<Enumerator> ReadEnumerators(std::string_view signature);

}  // namespace detail

/// In ascending order of value.
template <class Enum>
const std::vector<Enumerator>& Enumerators() {
  static const std::vector<Enumerator> enumerators =
      detail::ReadEnumerators(detail::SignatureOf<Enum>(std::make_integer_sequence<int, detail::kEnumeratorSpan>()));
  return enumerators;
}

/// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
  for (const Enumerator& enumerator : Enumerators<Enum>()) {
    if (enumerator.value == static_cast<int>(value)) return enumerator.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enumerator& enumerator : Enumerators<Enum>()) {
    if (enumerator.name == name) return static_cast<Enum>(enumerator.value);
  }
  return std::nullopt;
}

}  // namespace engine
