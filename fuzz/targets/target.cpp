/*
 * Gathers the targets in one list while globals are initialised, then finds them by name and reads
 * their kept inputs from disk.
 */
#include "target.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"

namespace fuzz {
namespace {

// Built on the first call, so registration works in whatever order the files' globals are
// initialised.
std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

}  // namespace

std::span<const Target> Targets() { return Registry(); }

bool RegisterTarget(const Target& target) {
  Registry().push_back(target);
  return true;
}

const Target* FindTarget(std::string_view name) {
  const auto found = std::ranges::find(Registry(), name, &Target::name);
  return found == Registry().end() ? nullptr : &*found;
}

std::string FindingsFolder(std::string_view target) { return std::string(FUZZ_FINDINGS) + "/" + std::string(target); }

std::vector<engine::Bytes> Findings(std::string_view target) {
  std::vector<std::filesystem::path> paths;
  // A missing folder sets this instead of throwing, and the result is empty.
  std::error_code absent;
  for (const auto& entry : std::filesystem::directory_iterator(FindingsFolder(target), absent)) {
    paths.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::ranges::sort(paths);
  std::vector<engine::Bytes> inputs;
  for (const auto& path : paths) inputs.push_back(*engine::files::Read(path.string()));
  return inputs;
}

}  // namespace fuzz
