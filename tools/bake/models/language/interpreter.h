#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "bake/models/language/call.h"

namespace bake::shapes {

/// Gives meaning to the words that make something: a model's shapes, a picture's elements, a file's assets.
class Builder {
 public:
  virtual ~Builder() = default;

  /// False for a word that this builder does not know.
  virtual bool Build(Call& call) = 0;

  /// Runs `body` under the placement and look that `call` asks for.
  virtual void Group(Call& call, const std::function<void()>& body) = 0;
};

/// Runs the words that every block shares (variables, loops, tables, shapes with parameters) and hands the others to
/// a builder.
class Interpreter {
 public:
  /// Finds the file that a `use` names. The block must outlive the interpreter.
  using Loader = std::function<const Block&(const std::string& name)>;

  explicit Interpreter(Loader loader) : _loader(std::move(loader)) {}

  /// Runs `block` in a level of its own.
  void Run(const Block& block, Builder& builder);

  /// Runs `block` `count` times with `i`, `n` and `t` (0 to 1) set. `wrap` gets the turn and must run its body.
  void Repeat(Call& call, Builder& builder,
              const std::function<void(int index, int count, const std::function<void()>& body)>& wrap);

  Scope& Variables() { return _scope; }

 private:
  void RunStatements(const Block& block, Builder& builder);
  void RunStatement(const Statement& statement, Builder& builder);
  /// False if `statement` is not a definition.
  bool Define(const Statement& statement);
  void Use(const std::string& name);
  void RunEach(const Statement& statement, Builder& builder);
  void RunFor(const Statement& statement, Builder& builder);
  void RunShape(const std::string& name, Call& call, Builder& builder);

  Loader _loader;
  Scope _scope;
  std::map<std::string, const Statement*> _shapes;
  std::map<std::string, const Statement*> _tables;
  std::set<std::string> _usedFiles;
  int _shapeDepth = 0;
};

}  // namespace bake::shapes
