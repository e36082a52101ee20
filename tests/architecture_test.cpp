#include <gtest/gtest.h>

#include <map>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace {

/// A folder may include itself and those of a lower rank.
const std::map<std::string_view, int> kRanks = {{"engine/core", 0},
                                                {"engine/platform", 1},
                                                {"engine/assets", 2},
                                                {"engine/scene", 3},
                                                {"engine/animation", 4},
                                                {"engine/audio", 4},
                                                {"engine/render", 4},
                                                {"engine/physics", 5},
                                                {"engine/ui", 5},
                                                {"engine/runtime", 6},
                                                {"game/foundation", 11},
                                                {"game/content", 12},
                                                {"game/save", 13},
                                                {"game/progress", 14},
                                                {"game/pet", 15},
                                                {"game/menus", 16},
                                                {"game/care", 17},
                                                {"game/play", 17},
                                                {"game/walk", 17},
                                                {"game/dressup", 17},
                                                {"game/ar", 18},
                                                {"game/home", 19},
                                                {"game/startup", 20},
                                                {"game/devtools", 21},
                                                {"server", 30},
                                                {"app", 31},
                                                {"bake", 32},
                                                {"playtest", 32},
                                                {"view", 33}};

/// What only the engine and the tools may see.
constexpr std::string_view kHiddenLibraries[] = {"SDL",     "GLES",  "EGL",   "bt",       "ft2build",
                                                 "openssl", "curl",  "zip.",  "nlohmann", "httplib",
                                                 "sndfile", "libav", "pcre2", "spdlog"};

std::string_view FloorOf(std::string_view path) {
  for (const auto& [floor, rank] : kRanks) {
    if (path.starts_with(floor) && path.substr(floor.size()).starts_with('/')) return floor;
  }
  return {};
}

TEST(Architecture, IncludesPointDown) {
  const std::string sources = engine::files::ProgramFolder() + "/../../../src/";
  const std::vector<std::string> paths = engine::files::List(sources);
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const std::string_view own = FloorOf(path);
    ASSERT_FALSE(own.empty()) << path << " lies on no floor";
    const std::string text = *engine::files::ReadText(sources + path);
    for (std::string_view line : engine::Split(text, '\n')) {
      if (!line.starts_with("#include ")) continue;
      const std::string_view header = line.substr(std::string_view("#include <").size());
      const std::string_view other = FloorOf(header);
      EXPECT_TRUE(other.empty() || other == own || kRanks.at(other) < kRanks.at(own)) << path << ": " << line;
      EXPECT_FALSE(header.starts_with("..")) << path << ": " << line;
      for (const std::string_view library : kHiddenLibraries) {
        EXPECT_FALSE(own.starts_with("game/") && header.starts_with(library)) << path << ": " << line;
      }
    }
  }
}

}  // namespace
