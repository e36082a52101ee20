#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/models/language/syntax.h"
#include "bake/pipeline/job.h"

namespace bake::shapes {

/// A ".shapes" file with all the files that it uses, parsed. docs/models.md describes the language.
class ShapeList {
 public:
  /// Gives the text of a file by its path from the project's root.
  using Reader = std::function<std::string(const std::string& path)>;

  /// Refuses a mistake in the syntax by file and line, as `Bake` does any other.
  ShapeList(std::string path, const Reader& read);

  std::vector<std::string> Paths() const;

  /// Writes the models, pictures and materials that the file itself declares, and its orders for the rest.
  void Bake(JobContext& job) const;

 private:
  void Load(const std::string& path, const Reader& read);

  std::string _path;
  std::map<std::string, Block> _files;
};

}  // namespace bake::shapes
