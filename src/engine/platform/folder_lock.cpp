/*
 * Holds an exclusive `flock` on a file, created when absent, for as long as the object keeps its
 * descriptor open.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/format.h"

namespace engine {

Result<std::unique_ptr<FolderLock>> FolderLock::Take(const std::string& path) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return Error{Format("Cannot open {0}", path), {errno, std::generic_category()}};
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    // Closing may change `errno`, and IsHeldElsewhere needs the value that `flock` left to
    // recognise a held lock.
    const int error = errno;
    close(file);
    return Error{Format("{0} is locked by another program", path), {error, std::generic_category()}};
  }
  return std::unique_ptr<FolderLock>(new FolderLock(file));
}

FolderLock::~FolderLock() { close(_file); }

bool FolderLock::IsHeldElsewhere(const Error& failure) { return failure.cause.value() == EWOULDBLOCK; }

}  // namespace engine
