#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/refusal.h"
#include "engine/core/bytes.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"

namespace bake {

/// The project's files, by their path from its root ("assets/pets/shiba.json"); an absolute path is a file of the
/// system, such as a font. What cannot be read is refused. Safe on any thread.
class Sources {
 public:
  explicit Sources(std::string root) : _root(std::move(root)) {}

  std::string FullPath(std::string_view path) const;
  bool Exists(std::string_view path) const;
  /// The files below `folder` whose names end in `suffix`, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix = {}) const;

  engine::Bytes Read(std::string_view path) const;
  std::string ReadText(std::string_view path) const;
  engine::Json ReadJson(std::string_view path) const;

  /// A JSON file as a record with declared fields, or as a list of them.
  template <class Record>
  Record ReadRecord(std::string_view path) const {
    Record record{};
    OrRefuse(engine::ReadFields(ReadJson(path), record), path);
    return record;
  }

  /// A digest of a file, or of all the files below a folder with their names.
  std::string Digest(const std::string& path) const;

 private:
  std::string _root;
  mutable std::recursive_mutex _mutex;
  mutable std::map<std::string, std::string> _digests;
  mutable std::map<std::string, std::vector<std::string>> _listings;
};

/// The asset that a source file stands for: its name up to the first full stop.
std::string AssetNameOf(std::string_view path);
/// The bundle that a source file goes into: the name of its folder.
std::string BundleOf(std::string_view path);

}  // namespace bake
