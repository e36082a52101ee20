#pragma once

#include <string_view>
#include <vector>

#include "bake/models/language/scope.h"

namespace bake::shapes {

/// Applies an operator or a built-in function. Arithmetic works on each component, and keeps a colour a colour.
Value ApplyFunction(std::string_view name, const std::vector<Value>& operands, Scope& scope);

}  // namespace bake::shapes
