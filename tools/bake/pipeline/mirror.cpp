/*
 * Brings a folder in line with a set of files: `Put` notes each name and writes what differs, and
 * `RemoveTheRest` then deletes what was not noted.
 */
#include "bake/pipeline/mirror.h"

#include <algorithm>
#include <filesystem>

#include "bake/pipeline/refusal.h"
#include "engine/platform/files.h"

namespace bake {

namespace files = engine::files;

void Mirror::Put(const std::string& name, engine::ByteView bytes) {
  // The name is noted even if the file turns out to be right already, or `RemoveTheRest` would
  // delete it.
  _names.insert(name);
  const auto old = files::Read(_folder + "/" + name);
  if (!old || !std::ranges::equal(*old, bytes)) OrRefuse(files::Write(_folder + "/" + name, bytes), name);
}

void Mirror::RemoveTheRest() const {
  for (const std::string& name : files::List(_folder)) {
    if (_names.contains(name)) continue;
    // Removing fails, as it should, at the first folder that still holds something.
    std::error_code notEmpty;
    // For "a/b/c.zip" this removes the file, then "a/b" and then "a", as long as each is left
    // empty.
    std::filesystem::path path = _folder + "/" + name;
    while (std::filesystem::remove(path, notEmpty)) path = path.parent_path();
  }
}

}  // namespace bake
