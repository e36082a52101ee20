#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

// Every name that docs/ and the README set in backticks as code stands somewhere in the project. A name is an
// identifier with a capital or an underscore in it (`UserData::ReserveAutoSave`, `Tab0`, `MENU_BUNDLE`), or a path with
// a slash in it
// (`src/floors.txt`, `save/user/owned_lists.h`, `Items/Item0`). Lower-case words are prose, commands or options, and
// are left alone. A part in braces is a placeholder (`assets/texts/{name}.csv`, `{Name}SO`).
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::weakly_canonical(engine::files::ProgramFolder() + "/../../..");

bool IsBinary(const fs::path& file) {
  static const std::set<std::string> kinds = {".png", ".jpg", ".ogg", ".wav", ".ttf", ".otf", ".glb", ".bin", ".sf2"};
  return kinds.contains(file.extension().string());
}

/// What the build does not make: every file and folder, and the words of all but the prose.
struct Project {
  Project() {
    for (auto entry = fs::recursive_directory_iterator(kRoot); entry != fs::recursive_directory_iterator(); ++entry) {
      const std::string path = fs::relative(entry->path(), kRoot).generic_string();
      if (entry.depth() == 0 && (path == "build" || path.starts_with('.'))) {
        entry.disable_recursion_pending();
        continue;
      }
      paths.push_back(path);
      const bool isProse = path.starts_with("docs/") || path == "README.md";
      if (isProse || !entry->is_regular_file() || IsBinary(entry->path())) continue;
      const std::string text = *engine::files::ReadText(entry->path().string());
      static const std::regex word("[A-Za-z_][A-Za-z0-9_]*");
      for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator(); ++found)
        words.insert(found->str());
    }
  }

  std::vector<std::string> paths;  ///< Files and folders, from the root.
  std::set<std::string> words;
};

/// A name as the text of a pattern, in which each placeholder stands for any run of characters within a path's part.
std::string PatternText(const std::string& name) {
  static const std::regex special(R"([.^$|()\[\]*+?\\])");
  static const std::regex placeholder(R"(\{[^}]*\})");
  return std::regex_replace(std::regex_replace(name, special, R"(\$&)"), placeholder, "[^/]*");
}

bool AnyMatches(const std::regex& pattern, const auto& list) {
  return std::ranges::any_of(list, [&](const std::string& item) { return std::regex_match(item, pattern); });
}

bool IsWord(const Project& project, const std::string& name) {
  if (name.find('{') == std::string::npos) return project.words.contains(name);
  return AnyMatches(std::regex(PatternText(name)), project.words);
}

bool IsPath(const std::string& name) { return name.find('/') != std::string::npos; }

/// A source, a script or a table that is named must be there; a folder, a node's path or a folder of the player's may
/// also stand as the names of its parts.
bool PathExists(const Project& project, std::string name) {
  if (name.starts_with("./")) name.erase(0, 2);
  if (name.ends_with('/')) name.pop_back();
  // From the root, or from any folder; a table may leave out its kind.
  if (AnyMatches(std::regex("(.*/)?" + PatternText(name) + R"((\.[a-z]+)?)"), project.paths)) return true;
  if (fs::path(name).has_extension()) return false;
  std::string rest = name;
  for (size_t slash; !rest.empty(); rest.erase(0, slash == std::string::npos ? rest.size() : slash + 1)) {
    slash = rest.find('/');
    const std::string segment = rest.substr(0, slash);
    if (!segment.empty() && !IsWord(project, segment)) return false;
  }
  return true;
}

bool IdentifierExists(const Project& project, const std::string& name) {
  std::string rest = name.ends_with("()") ? name.substr(0, name.size() - 2) : name;
  for (size_t colons; !rest.empty(); rest.erase(0, colons == std::string::npos ? rest.size() : colons + 2)) {
    colons = rest.find("::");
    if (!IsWord(project, rest.substr(0, colons))) return false;
  }
  return true;
}

/// The prose: a block between fences shows code, and may name what it likes.
std::string OutsideCodeBlocks(const std::string& markdown) {
  std::string prose;
  bool inBlock = false;
  for (const std::string_view line : engine::Split(markdown, '\n')) {
    if (line.starts_with("```")) inBlock = !inBlock;
    if (!inBlock) prose.append(line).push_back('\n');
  }
  return prose;
}

TEST(Docs, EveryCodeNameThatTheyGiveExists) {
  const Project project;
  static const std::regex quoted("`([^`\n]+)`");
  static const std::regex identifier(R"((\{?[A-Za-z_][A-Za-z0-9_{}]*::)*\{?[A-Za-z_][A-Za-z0-9_{}]*(\(\))?)");
  static const std::regex path(R"([A-Za-z0-9_.{}][A-Za-z0-9_./{}*-]*)");
  int checked = 0;
  std::vector<fs::path> prose = {kRoot / "README.md"};
  for (const auto& entry : fs::directory_iterator(kRoot / "docs")) {
    if (entry.path().extension() == ".md") prose.push_back(entry.path());
  }
  for (const fs::path& file : prose) {
    const std::string text = OutsideCodeBlocks(*engine::files::ReadText(file.string()));
    const std::string doc = file.filename().string();
    for (auto found = std::sregex_iterator(text.begin(), text.end(), quoted); found != std::sregex_iterator();
         ++found) {
      const std::string name = (*found)[1];
      const bool looksLikeCode = std::regex_search(name, std::regex("[A-Z_]|::"));
      if (std::regex_match(name, identifier) && looksLikeCode) {
        ++checked;
        EXPECT_TRUE(IdentifierExists(project, name)) << doc << " names `" << name << "`, which the code does not have";
      } else if (IsPath(name) && std::regex_match(name, path) && !name.starts_with("build/") &&
                 name.find('*') == std::string::npos && std::regex_search(name, std::regex("[A-Za-z]"))) {
        ++checked;
        EXPECT_TRUE(PathExists(project, name)) << doc << " names `" << name << "`, which is not in the project";
      }
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
