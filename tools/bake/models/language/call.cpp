/*
 * Evaluates a statement's arguments once, up front, into placed and named values. Builders index
 * the placed ones and take the named ones out by key, so that what is left at the end is what
 * nobody understood.
 */
#include "bake/models/language/call.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace bake::shapes {

// Keeps a reference to the statement, which must outlive the call. `skipped` may not exceed the
// number of arguments.
Call::Call(const Statement& statement, Scope& scope, std::size_t skipped) : _statement(statement) {
  for (const Argument& argument : std::span(statement.arguments).subspan(skipped)) {
    if (argument.key.empty()) {
      _placed.push_back(scope.Evaluate(argument.value));
    } else {
      _named.emplace_back(argument.key, scope.Evaluate(argument.value));
    }
  }
}

const Value& Call::operator[](std::size_t index) const {
  if (index >= Count()) throw ShapeError(fmt::format("\"{}\" needs at least {} values", Word(), index + 1));
  return _placed[index];
}

std::optional<Value> Call::Take(std::string_view key) {
  // Finds the first match only. A key given twice leaves its second value behind, which
  // RefuseLeftovers then reports.
  const auto found = std::ranges::find(_named, key, &Named::first);
  if (found == _named.end()) return std::nullopt;
  Value value = std::move(found->second);
  _named.erase(found);
  return value;
}

float Call::Number(std::string_view key, float fallback) {
  const auto value = Take(key);
  return value ? value->Number() : fallback;
}

bool Call::Flag(std::string_view key, bool fallback) {
  const auto value = Take(key);
  return value ? value->IsTrue() : fallback;
}

engine::Vec3 Call::Vector(std::string_view key, engine::Vec3 fallback) {
  const auto value = Take(key);
  return value ? ToVec3(*value) : fallback;
}

std::string Call::Text(std::string_view key, std::string fallback) {
  const auto value = Take(key);
  return value ? value->ToText() : std::move(fallback);
}

// Leaves no names behind, so a later RefuseLeftovers passes.
std::vector<Call::Named> Call::TakeRest() { return std::exchange(_named, {}); }

void Call::RefuseLeftovers() const {
  if (!_named.empty()) throw ShapeError(fmt::format("\"{}\" takes no \"{}\" here", Word(), _named.front().first));
}

engine::Vec2 ToVec2(const Value& value) { return {value.Component(0), value.Component(1)}; }

engine::Vec3 ToVec3(const Value& value) { return {value.Component(0), value.Component(1), value.Component(2)}; }

}  // namespace bake::shapes
