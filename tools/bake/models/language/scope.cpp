/*
 * Keeps variables on one stack, evaluates expression trees against it and rolls repeatable dice.
 * Level cuts the stack back to its earlier size, so levels must end in the reverse order of their
 * start.
 */
#include "bake/models/language/scope.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/models/language/functions.h"

namespace bake::shapes {
namespace {

constexpr std::uint64_t kDiceMultiplier = 6364136223846793005u;
constexpr std::uint64_t kDiceIncrement = 1442695040888963407u;
constexpr int kDrawBits = 24;

}  // namespace

// Searches from the newest entry, so inner settings hide outer ones. The pointer holds only until
// the next Set, which may move the entries.
const Value* Scope::Find(std::string_view name) const {
  const auto innermost =
      std::find_if(_variables.rbegin(), _variables.rend(), [&](const auto& entry) { return entry.first == name; });
  return innermost == _variables.rend() ? nullptr : &innermost->second;
}

Value Scope::Evaluate(const Expression& expression) {
  if (expression.kind == Expression::Kind::Constant) return expression.constant;
  if (expression.kind == Expression::Kind::Variable) {
    if (const Value* value = Find(expression.name)) return *value;
    throw ShapeError(fmt::format("\"{}\" is not set; a text needs quotes", expression.name));
  }
  std::vector<Value> operands;
  // Operands are evaluated before the operator is applied, so `&&` and `||` do not skip their
  // right side.
  for (const Expression& operand : expression.operands) operands.push_back(Evaluate(operand));
  return ApplyFunction(expression.name, operands, *this);
}

void Scope::Seed(std::string_view seed) {
  _dice = 0;
  for (const char c : seed) _dice = (_dice + static_cast<unsigned char>(c)) * kDiceMultiplier;
}

float Scope::Draw() {
  _dice = _dice * kDiceMultiplier + kDiceIncrement;
  // A float holds 24 bits exactly, so the largest draw stays below 1 and is not rounded up to it.
  return static_cast<float>(_dice >> (64 - kDrawBits)) / (1 << kDrawBits);
}

}  // namespace bake::shapes
