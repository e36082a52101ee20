/*
 * Holds the include rules of the source tree: a file may include its own floor and floors of a
 * strictly lower rank, and the game may not name the wrapped libraries. FloorProblems judges one
 * source as plain text, taking each line's header from IncludedBy and placing both the file and
 * the header with FloorOf, which matches against the table that Ranks reads once. Two tests walk
 * the real folders, and the last feeds the same function small samples. Those samples are judged
 * by the real src/floors.txt too, so a change of ranks there can change their outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace {

const std::string kRoot = engine::files::ProgramFolder() + "/../../../";

/// The ranks of src/floors.txt: a folder may include itself and those of a lower rank.
const std::map<std::string, int, std::less<>>& Ranks() {
  // The transparent std::less<> lets a string_view be looked up without building a string.
  static const std::map<std::string, int, std::less<>> ranks = [] {
    std::map<std::string, int, std::less<>> read;
    for (const std::string_view line : engine::Split(*engine::files::ReadText(kRoot + "src/floors.txt"), '\n')) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields{std::string(line)};
      int rank = 0;
      std::string folder;
      // A line without both a number and a folder is passed over, and a folder listed twice keeps
      // its first rank.
      if (fields >> rank >> folder) read.emplace(folder, rank);
    }
    return read;
  }();
  return ranks;
}

/// What only the engine and the tools may see.
constexpr std::string_view kHiddenLibraries[] = {"SDL",     "GLES",  "EGL",   "bt",       "ft2build",
                                                 "openssl", "curl",  "zip.",  "nlohmann", "httplib",
                                                 "sndfile", "libav", "pcre2", "spdlog",   "alsa"};

// The view returned points into a key of the static table, so it outlives the call; it is empty
// for a path on no floor, such as "gtest/gtest.h". The slash must follow the floor's name, so
// "game/petshop/a.h" does not lie on "game/pet".
std::string_view FloorOf(std::string_view path) {
  for (const auto& [floor, rank] : Ranks()) {
    if (path.starts_with(floor) && path.substr(floor.size()).starts_with('/')) return floor;
  }
  return {};
}

/// The header that a line includes, however it is spaced, or nothing.
std::optional<std::string_view> IncludedBy(std::string_view line) {
  // On a line of spaces alone the search gives npos, which min turns into the line's size, so the
  // line becomes empty.
  const auto skipSpaces = [&line] { line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size())); };
  skipSpaces();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpaces();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  skipSpaces();
  if (line.empty() || (line[0] != '<' && line[0] != '"')) return std::nullopt;
  // The search starts past the opening mark: for "a/b.h" in quotes the closing one is at 6, and
  // the 5 characters from 1 are the header.
  const size_t end = line.find_first_of(">\"", 1);
  return line.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
}

/// One line for each include of a source, at that path under src/, that points up, sideways or outside the floors.
std::vector<std::string> FloorProblems(std::string_view path, std::string_view text) {
  const std::string_view own = FloorOf(path);
  if (own.empty()) return {std::string(path) + " lies on no floor"};
  std::vector<std::string> problems;
  for (const std::string_view line : engine::Split(text, '\n')) {
    const std::optional<std::string_view> header = IncludedBy(line);
    if (!header) continue;
    const std::string_view other = FloorOf(*header);
    const bool hidden =
        own.starts_with("game/") &&
        std::ranges::any_of(kHiddenLibraries, [&](std::string_view library) { return header->starts_with(library); });
    // An equal rank counts as sideways and is refused. A header on no floor, such as a standard
    // one, passes unless it climbs with ".." or is hidden from the game.
    if ((!other.empty() && other != own && Ranks().find(other)->second >= Ranks().find(own)->second) ||
        header->starts_with("..") || hidden) {
      problems.push_back(std::string(path) + ": " + std::string(line));
    }
  }
  return problems;
}

TEST(Architecture, IncludesPointDown) {
  for (const char* tree : {"src/", "tools/"}) {
    const std::vector<std::string> paths = engine::files::List(kRoot + tree);
    // Without this, a wrong root or an empty listing would pass with nothing checked.
    ASSERT_GT(paths.size(), 50u) << tree;
    for (const std::string& path : paths) {
      if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
      for (const std::string& problem : FloorProblems(path, *engine::files::ReadText(kRoot + tree + path))) {
        ADD_FAILURE() << tree << problem;
      }
    }
  }
}

TEST(Architecture, EveryFolderOfTheGameIsAFloor) {
  for (const std::string& path : engine::files::List(kRoot + "src/game/")) {
    // "pet/body/animal.cpp" gives "game/pet": the game's floors are its direct subfolders.
    const std::string folder = "game/" + path.substr(0, path.find('/'));
    EXPECT_TRUE(Ranks().contains(folder)) << "src/" << folder << " lies on no floor of src/floors.txt";
  }
}

TEST(Architecture, RefusesAnIncludeThatPointsUpSidewaysOrPastTheEngine) {
  const std::pair<const char*, const char*> refused[] = {
      {"game/foundation/sound/audio.cpp", "#include \"game/pet/body/animal.h\""},
      {"game/care/meal/eat.cpp", "#include \"game/play/disc.h\""},
      {"engine/core/math.cpp", "  #  include <engine/scene/node.h>"},
      {"game/pet/body/animal.cpp", "#include <SDL.h>"},
      {"game/pet/body/animal.cpp", "#include \"../save/record.h\""},
      {"app/boot.cpp", "#include \"bake/pipeline/bake.h\""},
      {"bake/pipeline/bake.cpp", "#include \"view/options.h\""},
      {"server/server.cpp", "#include \"game/save/user_data.h\""},
      {"tools/bake/main.cpp", "#include <cstdio>"},
  };
  // Exactly one problem is expected of each; the last sample is refused for its own path, as paths
  // are given without "tools/".
  for (const auto& [path, line] : refused) EXPECT_EQ(FloorProblems(path, line).size(), 1u) << path << ": " << line;

  const std::pair<const char*, const char*> allowed[] = {
      {"game/pet/body/animal.cpp", "#include \"game/foundation/flow/fsm.h\"\n#include <glm/glm.hpp>"},
      {"game/pet/body/animal.cpp", "#include \"game/pet/moves/walk.h\"\n// #include \"game/home/room.h\""},
      {"engine/render/mesh.cpp", "#include <GLES3/gl3.h>\n#include \"engine/assets/mesh_data.h\""},
      {"view/main.cpp", "#include \"bake/pipeline/refusal.h\"\n#include \"game/foundation/text/text_data.h\""},
  };
  for (const auto& [path, text] : allowed) EXPECT_TRUE(FloorProblems(path, text).empty()) << path << ": " << text;
}

}  // namespace
