#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/models/language/scope.h"
#include "engine/core/math.h"

namespace bake::shapes {

/// A statement with its arguments worked out. It remembers which were read, so that a misspelt key is an error
/// instead of being ignored.
class Call {
 public:
  using Named = std::pair<std::string, Value>;

  /// Leaves out the first `skipped` arguments.
  Call(const Statement& statement, Scope& scope, std::size_t skipped = 0);

  const std::string& Word() const { return _statement.word; }
  const Block& Body() const { return _statement.block; }

  std::size_t Count() const { return _placed.size(); }
  /// The argument in place `index`, which must be there.
  const Value& operator[](std::size_t index) const;

  bool HasKeys() const { return !_named.empty(); }
  /// Each key can be taken once.
  std::optional<Value> Take(std::string_view key);
  float Number(std::string_view key, float fallback);
  bool Flag(std::string_view key, bool fallback = false);
  engine::Vec3 Vector(std::string_view key, engine::Vec3 fallback);
  std::string Text(std::string_view key, std::string fallback = {});
  std::vector<Named> TakeRest();

  /// Throws if a named argument was never taken.
  void RefuseLeftovers() const;

 private:
  const Statement& _statement;
  std::vector<Value> _placed;
  std::vector<Named> _named;
};

engine::Vec2 ToVec2(const Value& value);
engine::Vec3 ToVec3(const Value& value);

}  // namespace bake::shapes
