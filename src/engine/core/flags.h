#pragma once

#include <type_traits>

/// Lets the values of an `enum class` be combined as bits. It stands after the enumeration, in the same namespace.
#define ENGINE_FLAGS(Enum)                                                                     \
  constexpr Enum operator|(Enum a, Enum b) { return Enum(engine::Bits(a) | engine::Bits(b)); } \
  constexpr Enum operator&(Enum a, Enum b) { return Enum(engine::Bits(a) & engine::Bits(b)); } \
  constexpr Enum operator~(Enum a) { return Enum(~engine::Bits(a)); }                          \
  constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                            \
  constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }

namespace engine {

template <class Enum>
constexpr std::underlying_type_t<Enum> Bits(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

template <class Enum>
constexpr bool HasAny(Enum flags, Enum bits) {
  return (Bits(flags) & Bits(bits)) != 0;
}

template <class Enum>
constexpr bool HasAll(Enum flags, Enum bits) {
  return (Bits(flags) & Bits(bits)) == Bits(bits);
}

}  // namespace engine
