/*
 * Walks a parsed block statement by statement, handling control words and definitions itself and
 * offering most other words to the builder. Run opens a variable level, RunStatements deals with
 * branches and definitions, and RunStatement passes loops, groups and shapes on, which come back
 * to Run for their bodies. Shapes and tables are kept as pointers into the parsed statements, so
 * those blocks must stay alive and unmoved. A definition has to run before the statement that uses
 * it.
 */
#include "bake/models/language/interpreter.h"

#include <fmt/format.h>

#include <cmath>

namespace bake::shapes {
namespace {

/// Deeper than any tree of branches; a shape that goes on is calling itself for ever.
constexpr int kMaxShapeDepth = 40;

/// The bare word in place `index`, as in `shape leg`.
const std::string& NameAt(const Statement& statement, std::size_t index) {
  if (index >= statement.arguments.size() || statement.arguments[index].value.kind != Expression::Kind::Variable) {
    throw ShapeError(fmt::format("\"{}\" needs a name without quotes", statement.word));
  }
  return statement.arguments[index].value.name;
}

// Adds the location once, at the innermost statement that failed. The outer calls see `located`
// and pass the error on unchanged, so a mistake inside a loop body names its own line and not the
// loop's.
template <typename Action>
void WithLocation(const Statement& statement, const Action& action) {
  try {
    action();
  } catch (const ShapeError& error) {
    if (error.located) throw;
    throw ShapeError(fmt::format("{}: {}", statement.location, error.what()), true);
  }
}

}  // namespace

void Interpreter::Run(const Block& block, Builder& builder) {
  const Scope::Level level(_scope);
  RunStatements(block, builder);
}

void Interpreter::RunStatements(const Block& block, Builder& builder) {
  // Starts as true so that an `else` with no `if` before it runs nothing. Each nested block has
  // its own flag.
  bool branchTaken = true;
  for (const Statement& statement : block) {
    WithLocation(statement, [&] {
      if (statement.word == "if") {
        branchTaken = Call(statement, _scope)[0].IsTrue();
        if (branchTaken) Run(statement.block, builder);
      } else if (statement.word == "else") {
        // The exchange marks the branch as taken, so a second `else` after the same `if` is
        // skipped.
        if (!std::exchange(branchTaken, true)) Run(statement.block, builder);
      } else if (!Define(statement)) {
        RunStatement(statement, builder);
      }
    });
  }
}

bool Interpreter::Define(const Statement& statement) {
  if (statement.word == "let") {
    for (const Argument& argument : statement.arguments) {
      if (argument.key.empty()) throw ShapeError("write \"let name=value\", without spaces");
      // Arguments are set from left to right, so `let a=2 b=a*3` gives b the value 6. Set adds an
      // entry that hides an older one of that name until the level ends.
      _scope.Set(argument.key, _scope.Evaluate(argument.value));
    }
  } else if (statement.word == "shape" || statement.word == "table") {
    const Statement*& known = (statement.word == "shape" ? _shapes : _tables)[NameAt(statement, 0)];
    // A definition inside a loop body runs again on each turn. It is the same statement then, so
    // only a different one with this name is refused.
    if (known && known != &statement) {
      throw ShapeError(fmt::format("\"{}\" is already defined at {}", NameAt(statement, 0), known->location));
    }
    known = &statement;
  } else if (statement.word == "use") {
    const Call call(statement, _scope);
    for (std::size_t i = 0; i < call.Count(); ++i) Use(call[i].ToText());
  } else {
    return false;
  }
  return true;
}

void Interpreter::Use(const std::string& name) {
  // The name is noted before the file is loaded, which ends the recursion when two files use each
  // other.
  if (!_usedFiles.insert(name).second) return;
  // Only definitions are borrowed: the other file's assets are made when that file is baked.
  for (const Statement& statement : _loader(name)) WithLocation(statement, [&] { Define(statement); });
}

void Interpreter::RunStatement(const Statement& statement, Builder& builder) {
  const std::string& word = statement.word;
  if (word == "each") return RunEach(statement, builder);
  if (word == "for") return RunFor(statement, builder);

  // The first argument of `draw` names the shape, so it is left out of the values: `draw "leg" 3`
  // hands 3 to the first parameter.
  Call call(statement, _scope, word == "draw" && !statement.arguments.empty() ? 1 : 0);
  if (word == "draw") {
    RunShape(Call(statement, _scope)[0].ToText(), call, builder);
  } else if (word == "seed") {
    _scope.Seed(call[0].ToText());
  } else if (word == "group") {
    builder.Group(call, [&] { Run(statement.block, builder); });
  } else if (word == "repeat") {
    // A shape defined in the list wins over a builder's word of the same name. A word that neither
    // knows also ends in RunShape, which reports it.
    Repeat(call, builder, [](int, int, const std::function<void()>& body) { body(); });
  } else if (_shapes.contains(word) || !builder.Build(call)) {
    RunShape(word, call, builder);
  }
  call.RefuseLeftovers();
}

void Interpreter::Repeat(Call& call, Builder& builder,
                         const std::function<void(int, int, const std::function<void()>&)>& wrap) {
  const int count = static_cast<int>(std::lround(call[0].Number()));
  const std::string counter = call.Text("as", "i");
  builder.Group(call, [&] {
    for (int index = 0; index < count; ++index) {
      const Scope::Level level(_scope);
      _scope.Set(counter, static_cast<float>(index));
      _scope.Set("n", static_cast<float>(count));
      // Five turns give 0, 0.25, 0.5, 0.75 and 1. A single turn gets the middle, as the division
      // would be 0 by 0.
      _scope.Set("t", count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f);
      wrap(index, count, [&] { Run(call.Body(), builder); });
    }
  });
}

void Interpreter::RunEach(const Statement& statement, Builder& builder) {
  const auto found = _tables.find(NameAt(statement, 0));
  if (found == _tables.end()) throw ShapeError(fmt::format("there is no table \"{}\"", NameAt(statement, 0)));
  const Statement& table = *found->second;
  // Define has already asked for a name in place 0, so this cannot wrap below zero.
  const std::size_t columnCount = table.arguments.size() - 1;
  for (const Statement& row : table.block) {
    const Scope::Level level(_scope);
    WithLocation(row, [&] {
      if (row.word != "row" || row.arguments.size() != columnCount) {
        throw ShapeError(fmt::format("expected \"row\" and {} values", columnCount));
      }
      for (std::size_t column = 0; column < columnCount; ++column) {
        _scope.Set(NameAt(table, column + 1), _scope.Evaluate(row.arguments[column].value));
      }
    });
    // Built anew for each row, once its columns are set, so that `where` can test them.
    Call filter(statement, _scope, 1);
    const bool wanted = filter.Flag("where", true);
    filter.RefuseLeftovers();
    if (wanted) Run(statement.block, builder);
  }
}

void Interpreter::RunFor(const Statement& statement, Builder& builder) {
  const std::string& variable = NameAt(statement, 0);
  const Call values(statement, _scope, 1);
  values.RefuseLeftovers();
  for (std::size_t i = 0; i < values.Count(); ++i) {
    const Scope::Level level(_scope);
    _scope.Set("i", static_cast<float>(i));
    // Set after `i`, so a loop variable that is itself called `i` hides the counter.
    _scope.Set(variable, values[i]);
    Run(statement.block, builder);
  }
}

void Interpreter::RunShape(const std::string& name, Call& call, Builder& builder) {
  const auto found = _shapes.find(name);
  if (found == _shapes.end()) throw ShapeError(fmt::format("there is no word or shape \"{}\" here", name));
  if (_shapeDepth == kMaxShapeDepth) throw ShapeError(fmt::format("\"{}\" calls itself without end", name));
  const Statement& shape = *found->second;
  const std::size_t parameterCount = shape.arguments.size() - 1;
  if (call.Count() > parameterCount) throw ShapeError(fmt::format("\"{}\" takes {} values", name, parameterCount));

  const Scope::Level level(_scope);
  for (std::size_t i = 0; i < parameterCount; ++i) {
    const Argument& parameter = shape.arguments[i + 1];
    if (parameter.key.empty()) throw ShapeError(fmt::format("each parameter of \"{}\" needs a default", name));
    // A value by place comes first, then one by key, then the default. Defaults are evaluated in
    // the new level and see earlier parameters: with `shape leg w=2 h=w*3`, `leg 4` makes h 12.
    std::optional<Value> given = i < call.Count() ? call[i] : call.Take(parameter.key);
    _scope.Set(parameter.key, given ? std::move(*given) : _scope.Evaluate(parameter.value));
  }
  ++_shapeDepth;
  builder.Group(call, [&] { Run(shape.block, builder); });
  --_shapeDepth;
}

}  // namespace bake::shapes
