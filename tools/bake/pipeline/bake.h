#pragma once

#include <string>

namespace bake {

struct Options {
  std::string source = ".";
  std::string output = "build/release";
  std::string cache;  ///< Below the output when empty.
  int threads = 1;
  bool keepGoing = false;  ///< Writes what it can before it refuses, so one broken file does not hold up the rest.
};

/// Brings the output up to date. Refuses bad content, and then leaves the output as it was.
void Bake(const Options& options);

}  // namespace bake
