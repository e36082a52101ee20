#pragma once

#include <memory>
#include <string>

#include "engine/core/result.h"

namespace engine {

/// An advisory lock on a file, which tells a second program that would use the same folder that it is taken. The
/// system lets it go when the program ends, however it ends.
class FolderLock {
 public:
  /// Fails when another program holds the lock on `path`, or the file cannot be made.
  static Result<std::unique_ptr<FolderLock>> Take(const std::string& path);

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether the failure of `Take` came from a lock that another program holds.
  static bool IsHeldElsewhere(const Error& failure);

 private:
  explicit FolderLock(int file) : _file(file) {}

  int _file;
};

}  // namespace engine
