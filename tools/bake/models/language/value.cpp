/*
 * Reads a value as a truth, a number, a component or text, and throws a ShapeError where the
 * numbers do not fit.
 */
#include "bake/models/language/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::shapes {

// Only the first number counts, so `0,1` is false.
bool Value::IsTrue() const { return IsText() ? !text.empty() : !numbers.empty() && numbers.front() != 0.0f; }

float Value::Number() const {
  if (numbers.size() != 1) throw ShapeError(fmt::format("expected one number, not \"{}\"", ToText()));
  return numbers.front();
}

float Value::Component(std::size_t index) const {
  if (numbers.size() == 1) return numbers.front();
  if (index >= numbers.size()) throw ShapeError(fmt::format("expected more numbers than \"{}\"", ToText()));
  return numbers[index];
}

std::string Value::ToText() const {
  if (IsText()) return text;
  if (kind == Kind::Numbers) return fmt::format("{:.5g}", fmt::join(numbers, ","));
  std::string hex = "#";
  // Clamped first, so each channel fits two digits: 0.5 gives 127.5, rounded to 128, or "80".
  for (const float channel : numbers) hex += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  return hex;
}

}  // namespace bake::shapes
