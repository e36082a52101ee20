#pragma once

#include <set>
#include <string>

#include "engine/core/bytes.h"

namespace bake {

/// A folder of the output that ends up holding exactly the files put into it. Those that are right already are not
/// touched, so that whatever watches the folder sees only what has changed.
class Mirror {
 public:
  explicit Mirror(std::string folder) : _folder(std::move(folder)) {}

  /// `name` may hold slashes.
  void Put(const std::string& name, engine::ByteView bytes);
  /// Removes every file that was not put, and the folders that this leaves empty.
  void RemoveTheRest() const;

 private:
  std::string _folder;
  std::set<std::string> _names;
};

}  // namespace bake
