#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

/// The parsers of what comes from outside, each behind a function that takes any bytes. `fuzz <target>` searches
/// for inputs that break one; the tests read every seed and every finding back through them.
namespace fuzz {

struct Target {
  std::string_view name;
  /// Must survive any input. The data folder and the frame loop are set up, in lockstep with the background work.
  void (*read)(engine::ByteView input);
  /// Real inputs to start from, made by the game itself or taken from the baked content.
  std::vector<engine::Bytes> (*seeds)();
};

std::span<const Target> Targets();
bool RegisterTarget(const Target& target);
const Target* FindTarget(std::string_view name);

/// The inputs that once broke a target, kept so that the fault stays mended.
std::vector<engine::Bytes> Findings(std::string_view target);
/// Where they are kept.
std::string FindingsFolder(std::string_view target);

}  // namespace fuzz
