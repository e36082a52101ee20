/*
 * Loads a shape list with everything it uses, then bakes it. The constructor parses all files up
 * front into `_files`, keyed by path, and `Bake` only looks them up there. Both turn a
 * `ShapeError` into a `Refusal`, the error that leaves this class.
 */
#include "bake/models/shape_list.h"

#include "bake/models/asset_builder.h"
#include "bake/models/orders.h"

namespace bake::shapes {
namespace {

std::string PathOfUsed(const std::string& name) { return "assets/" + name + ".shapes"; }

}  // namespace

ShapeList::ShapeList(std::string path, const Reader& read) : _path(std::move(path)) {
  try {
    Load(_path, read);
  } catch (const ShapeError& error) {
    throw Refusal(error.what());
  }
}

void ShapeList::Load(const std::string& path, const Reader& read) {
  // Stops at files already loaded, which also ends a circle of files that use each other.
  if (_files.contains(path)) return;
  // The entry is stored before its uses are followed, so a circle finds it. The reference survives
  // the recursion because a map doesn't move its elements when it grows.
  const Block& block = _files[path] = ParseShapeList(read(path), path);
  for (const Statement& statement : block) {
    if (statement.word != "use") continue;
    for (const Argument& name : statement.arguments) Load(PathOfUsed(name.value.constant.text), read);
  }
}

std::vector<std::string> ShapeList::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, block] : _files) paths.push_back(path);
  return paths;
}

void ShapeList::Bake(JobContext& job) const {
  Interpreter interpreter([this](const std::string& name) -> const Block& {
    const auto found = _files.find(PathOfUsed(name));
    // `Load` follows only top-level uses, so one inside a block may name a file that was never
    // read.
    if (found == _files.end()) throw ShapeError("\"use\" belongs at the top of a file");
    return found->second;
  });
  AssetBuilder builder(interpreter, job);
  try {
    interpreter.Run(_files.at(_path), builder);
  } catch (const ShapeError& error) {
    throw Refusal(error.what());
  }
  // Reached only when the whole list ran without an error.
  WriteOrders(job, _path, builder.Orders());
}

}  // namespace bake::shapes
