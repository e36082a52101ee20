/*
 * Carries out the operators and functions of the shape language on values that are already
 * evaluated. Plain arithmetic comes from a table and runs component by component; the rest is
 * matched by name in ApplyFunction. Since operands arrive evaluated, "&&", "||" and "if" do not
 * skip any of them: a random draw in the branch not chosen has still been made.
 */
#include "bake/models/language/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace bake::shapes {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

using Operands = std::array<float, 3>;

struct Arithmetic {
  std::size_t operandCount;
  float (*apply)(Operands);
};

// Comparisons and logic give 1 or 0. Angles are in degrees, and "atan" takes y before x, so
// atan(1, 0) is 90. "%" rounds down and follows the sign of its divisor: -1 % 4 is -1 - 4 * -1 =
// 3.
const std::map<std::string_view, Arithmetic> kArithmetic = {
    {"+", {2, [](Operands x) { return x[0] + x[1]; }}},
    {"-", {2, [](Operands x) { return x[0] - x[1]; }}},
    {"*", {2, [](Operands x) { return x[0] * x[1]; }}},
    {"/", {2, [](Operands x) { return x[0] / x[1]; }}},
    {"%", {2, [](Operands x) { return x[0] - x[1] * std::floor(x[0] / x[1]); }}},
    {"<", {2, [](Operands x) -> float { return x[0] < x[1]; }}},
    {">", {2, [](Operands x) -> float { return x[0] > x[1]; }}},
    {"<=", {2, [](Operands x) -> float { return x[0] <= x[1]; }}},
    {">=", {2, [](Operands x) -> float { return x[0] >= x[1]; }}},
    {"&&", {2, [](Operands x) -> float { return x[0] != 0 && x[1] != 0; }}},
    {"||", {2, [](Operands x) -> float { return x[0] != 0 || x[1] != 0; }}},
    {"sin", {1, [](Operands x) { return std::sin(x[0] * kRadiansPerDegree); }}},
    {"cos", {1, [](Operands x) { return std::cos(x[0] * kRadiansPerDegree); }}},
    {"atan", {2, [](Operands x) { return std::atan2(x[0], x[1]) / kRadiansPerDegree; }}},
    {"sqrt", {1, [](Operands x) { return std::sqrt(x[0]); }}},
    {"abs", {1, [](Operands x) { return std::abs(x[0]); }}},
    {"floor", {1, [](Operands x) { return std::floor(x[0]); }}},
    {"min", {2, [](Operands x) { return std::min(x[0], x[1]); }}},
    {"max", {2, [](Operands x) { return std::max(x[0], x[1]); }}},
    {"mix", {3, [](Operands x) { return std::lerp(x[0], x[1], x[2]); }}},
};

void RequireOperands(std::string_view name, const std::vector<Value>& operands, std::size_t least, std::size_t most) {
  if (operands.size() >= least && operands.size() <= most) return;
  throw ShapeError(fmt::format("\"{}\" cannot take {} values", name, operands.size()));
}

Value ApplyToComponents(std::string_view name, const Arithmetic& arithmetic, const std::vector<Value>& operands) {
  // The exact count also keeps the index into the three-number array below within bounds.
  RequireOperands(name, operands, arithmetic.operandCount, arithmetic.operandCount);
  Value result;
  std::size_t width = 1;
  for (const Value& operand : operands) {
    // The result is as wide as the widest operand, and a colour if any operand is one.
    width = std::max(width, operand.numbers.size());
    if (operand.kind == Value::Kind::Color) result.kind = Value::Kind::Color;
  }
  for (std::size_t component = 0; component < width; ++component) {
    Operands numbers{};
    for (std::size_t i = 0; i < operands.size(); ++i) numbers[i] = operands[i].Component(component);
    result.numbers.push_back(arithmetic.apply(numbers));
    // Stops a division by zero or the root of a negative number here, where the function can still
    // be named, before it spreads into the geometry.
    if (!std::isfinite(result.numbers.back())) throw ShapeError(fmt::format("\"{}\" gives no number here", name));
  }
  return result;
}

Value JoinNumbers(const std::vector<Value>& operands) {
  Value list;
  // The first operand decides the kind, so there must be at least one; ApplyFunction checks that.
  // Lists are flattened: joining (1, 2) and 3 gives 1, 2, 3.
  list.kind = operands.front().kind;
  for (const Value& operand : operands) {
    if (operand.IsText()) throw ShapeError(fmt::format("the text \"{}\" cannot be part of a list", operand.text));
    list.numbers.insert(list.numbers.end(), operand.numbers.begin(), operand.numbers.end());
  }
  return list;
}

Value JoinTexts(const std::vector<Value>& operands) {
  std::string text;
  for (const Value& operand : operands) text += operand.ToText();
  return text;
}

/// `nth(index, a, b, c)` counts from 0 and wraps around.
Value Nth(const std::vector<Value>& operands) {
  // The index itself is not counted. ApplyFunction asks for two operands or more, so this is never
  // zero in the remainder below.
  const long count = std::ssize(operands) - 1;
  const long index = std::lround(std::floor(operands.front().Number()));
  // The second remainder handles negative indices, as C++ keeps the sign: with three values, -1
  // becomes (-1 + 3) % 3 = 2, the last one. The leading 1 steps over the index.
  return operands[1 + (index % count + count) % count];
}

}  // namespace

Value ApplyFunction(std::string_view name, const std::vector<Value>& operands, Scope& scope) {
  constexpr std::size_t kMany = 64;
  if (const auto found = kArithmetic.find(name); found != kArithmetic.end()) {
    return ApplyToComponents(name, found->second, operands);
  }
  if (name == "==") return operands[0] == operands[1] ? 1.0f : 0.0f;
  if (name == "!=") return operands[0] == operands[1] ? 0.0f : 1.0f;
  if (name == "!") return operands[0].IsTrue() ? 0.0f : 1.0f;
  // The letters follow each other, so the difference is 0, 1 or 2.
  if (name == ".x" || name == ".y" || name == ".z") return operands[0].Component(name[1] - 'x');
  if (name == "text") return JoinTexts(operands);
  if (name == "list") {
    RequireOperands(name, operands, 1, kMany);
    return JoinNumbers(operands);
  }
  if (name == "if") {
    RequireOperands(name, operands, 3, 3);
    return operands[0].IsTrue() ? operands[1] : operands[2];
  }
  if (name == "nth") {
    RequireOperands(name, operands, 2, kMany);
    return Nth(operands);
  }
  if (name == "pick") {
    RequireOperands(name, operands, 1, kMany);
    // With three values a draw of 0.7 gives 2.1, hence index 2. The index stays in range only
    // while Draw() is below 1.
    return operands[static_cast<std::size_t>(scope.Draw() * static_cast<float>(operands.size()))];
  }
  if (name == "rand") {
    if (operands.empty()) return scope.Draw();
    RequireOperands(name, operands, 2, 2);
    // One draw serves all components, and "mix" brings its own checks: between 2 and 6, a draw of
    // 0.25 gives 3.
    return ApplyFunction("mix", {operands[0], operands[1], scope.Draw()}, scope);
  }
  throw ShapeError(fmt::format("there is no function \"{}\"", name));
}

}  // namespace bake::shapes
