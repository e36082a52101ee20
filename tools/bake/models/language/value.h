#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bake::shapes {

/// A mistake in a shape list. It unwinds the interpreter, which adds the file and line on the way out.
struct ShapeError : std::runtime_error {
  explicit ShapeError(const std::string& message, bool located = false)
      : std::runtime_error(message), located(located) {}

  bool located;
};

/// What an expression gives: one or more numbers, a colour, or a text.
struct Value {
  enum class Kind { Numbers, Color, Text };

  Value() = default;
  Value(float number) : numbers{number} {}
  Value(std::vector<float> numbers, Kind kind = Kind::Numbers) : kind(kind), numbers(std::move(numbers)) {}
  Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}

  bool IsText() const { return kind == Kind::Text; }
  /// Zero and the empty text are false.
  bool IsTrue() const;
  /// Refuses anything but a single number.
  float Number() const;
  /// A single number stands for itself in every place.
  float Component(std::size_t index) const;
  /// "#rrggbb" for a colour, "1,2.5" for numbers.
  std::string ToText() const;

  bool operator==(const Value&) const = default;

  Kind kind = Kind::Numbers;
  std::vector<float> numbers;
  std::string text;
};

}  // namespace bake::shapes
