#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/models/language/syntax.h"

namespace bake::shapes {

/// The variables and the dice of a running shape list. A block sees the variables of whatever runs it, so a palette
/// that is set around a call reaches every shape inside.
class Scope {
 public:
  /// Variables that are set while a `Level` lives end with it.
  class Level {
   public:
    explicit Level(Scope& scope) : _scope(scope), _count(scope._variables.size()) {}
    ~Level() { _scope._variables.resize(_count); }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    Scope& _scope;
    std::size_t _count;
  };

  void Set(std::string name, Value value) { _variables.emplace_back(std::move(name), std::move(value)); }
  const Value* Find(std::string_view name) const;
  Value Evaluate(const Expression& expression);

  /// Restarts the dice, so that what follows does not depend on what came before.
  void Seed(std::string_view seed);
  /// From 0 up to but not including 1.
  float Draw();

 private:
  std::vector<std::pair<std::string, Value>> _variables;
  std::uint64_t _dice = 0;
};

}  // namespace bake::shapes
