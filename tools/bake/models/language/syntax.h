#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/models/language/value.h"

namespace bake::shapes {

struct Expression {
  enum class Kind {
    Constant,
    Variable,
    /// A function or an operator, by `name`. Lists ("1,2,3") and texts with braces are calls too.
    Call,
  };

  Kind kind = Kind::Constant;
  Value constant;
  std::string name;
  std::vector<Expression> operands;
};

struct Argument {
  std::string key;  ///< Empty for an argument that is known by its place.
  Expression value;
};

/// One line: `word value key=value { block }`.
struct Statement {
  std::string word;
  std::vector<Argument> arguments;
  std::vector<Statement> block;
  std::string location;  ///< "file:line"
};

using Block = std::vector<Statement>;

/// Throws a `ShapeError` that names `fileName` and the line.
Block ParseShapeList(std::string_view source, std::string_view fileName);

}  // namespace bake::shapes
