#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "support/code_text.h"

// Every name that docs/ and the README set in backticks as code stands somewhere in the project. A name is an
// identifier with a capital or an underscore in it (`UserData::ReserveAutoSave`, `Tab0`, `MENU_BUNDLE`), or a path with
// a slash in it (`src/floors.txt`, `save/user/owned_lists.h`, `Items/Item0`). Lower-case words are prose, commands or
// options, and are left alone. A part in braces is a placeholder (`assets/texts/{name}.csv`, `{Name}SO`). In `A::B`, B
// is a member of A: the code names it so, or declares it in A or in one of A's bases.
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::weakly_canonical(engine::files::ProgramFolder() + "/../../..");

bool IsBinary(const fs::path& file) {
  static const std::set<std::string> kinds = {".png", ".jpg", ".ogg", ".wav", ".ttf", ".otf", ".glb", ".bin", ".sf2"};
  return kinds.contains(file.extension().string());
}

/// What the build does not make: every file and folder, and the words of all but the prose.
struct Project {
  /// Only these sources, for the tests of the reading.
  explicit Project(const std::vector<std::string>& sources) {
    for (const std::string& source : sources) ReadCode(source);
  }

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
      if (path.ends_with(".h") || path.ends_with(".cpp")) ReadCode(text);
    }
  }

  /// Whether `member` is one of `owner`, or of its bases.
  bool IsMember(const std::string& owner, const std::string& member, int depth = 0) const {
    if (qualified.contains(owner + "::" + member)) return true;
    const auto [first, last] = scopes.equal_range(owner);
    for (auto scope = first; scope != last && depth < 8; ++scope) {
      for (const std::string_view word : support::OuterWords(scope->second.body)) {
        if (word == member) return true;
      }
      for (const std::string_view part : engine::Split(scope->second.bases, ',')) {
        std::string name(part.substr(0, part.find('<')));
        name.erase(name.find_last_not_of(' ') + 1);
        name.erase(0, name.find_last_of(": ") + 1);
        if (!name.empty() && name != owner && IsMember(name, member, depth + 1)) return true;
      }
    }
    return false;
  }

  std::vector<std::string> paths;  ///< Files and folders, from the root.
  std::set<std::string> words;

 private:
  struct Scope {
    std::string_view body;
    std::string bases;
  };

  /// The scopes that a source defines, and the names that it qualifies.
  void ReadCode(const std::string& text) {
    const std::string& code = codes.emplace_back(support::CodeOnly(text));
    for (const support::Definition& definition : support::Definitions(code)) {
      const std::string_view body = support::Body(code, definition.open);
      std::string name = definition.name;
      // `namespace engine::files` opens `files` within `engine`.
      for (size_t colons; (colons = name.find("::")) != std::string::npos; name.erase(0, colons + 2)) {
        qualified.insert(name.substr(0, colons) +
                         "::" + name.substr(colons + 2, name.find("::", colons + 2) - colons - 2));
      }
      scopes.emplace(name, Scope{body, definition.bases});
    }
    for (size_t at = code.find("::"); at != std::string::npos; at = code.find("::", at + 2)) {
      const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      size_t begin = at, end = at + 2;
      while (begin > 0 && isWord(code[begin - 1])) --begin;
      while (end < code.size() && (isWord(code[end]) || code[end] == '~')) ++end;
      if (begin < at && end > at + 2) qualified.insert(code.substr(begin, end - begin));
    }
  }

  std::list<std::string> codes;  ///< The sources without their comments, which the scopes view.
  std::multimap<std::string, Scope> scopes;
  std::set<std::string> qualified;  ///< Each `A::B` that the code writes.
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
  std::string owner;
  for (size_t colons; !rest.empty(); rest.erase(0, colons == std::string::npos ? rest.size() : colons + 2)) {
    colons = rest.find("::");
    const std::string part = rest.substr(0, colons);
    if (!IsWord(project, part)) return false;
    const bool placeholder = (owner + part).find('{') != std::string::npos;
    if (!owner.empty() && !placeholder && !project.IsMember(owner, part)) return false;
    owner = part;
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

TEST(Docs, AMemberIsDeclaredInItsOwnerOrABaseOrNamedSo) {
  const Project project(
      {"namespace engine::files { int Read(); }\n"
       "class Base : public engine::Object {\n  void Update() { int local; }\n};\n"
       "template <class T> class Room final : public Base, Other<T> {\n"
       "  // void InitMael();\n  void InitMeal();\n  enum class Kind { Meal = 2, Water };\n};\n"
       "void Use() { Hotel::Checkout(); }"});
  const std::pair<const char*, const char*> members[] = {{"Room", "InitMeal"}, {"Room", "Update"},
                                                         {"Kind", "Water"},    {"engine", "files"},
                                                         {"files", "Read"},    {"Hotel", "Checkout"}};
  for (const auto& [owner, member] : members) EXPECT_TRUE(project.IsMember(owner, member)) << owner << "::" << member;
  const std::pair<const char*, const char*> strangers[] = {
      {"Room", "InitMael"}, {"Base", "InitMeal"}, {"Base", "local"}, {"Room", "Checkout"}, {"engine", "Read"}};
  for (const auto& [owner, member] : strangers)
    EXPECT_FALSE(project.IsMember(owner, member)) << owner << "::" << member;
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

TEST(Docs, EveryDocumentIsLinkedFromAnother) {
  std::map<std::string, std::string> texts;
  for (const auto& entry : fs::directory_iterator(kRoot / "docs")) {
    if (entry.path().extension() == ".md") texts["docs/" + entry.path().filename().string()] = {};
  }
  ASSERT_GT(texts.size(), 10u);
  texts["README.md"] = {};
  for (auto& [path, text] : texts) text = OutsideCodeBlocks(*engine::files::ReadText((kRoot / path).string()));
  for (const auto& [path, text] : texts) {
    if (path == "README.md") continue;
    const std::string name = fs::path(path).filename().string();
    const bool linked = std::ranges::any_of(texts, [&](const auto& other) {
      const auto& [from, prose] = other;
      return from != path &&
             (prose.find("](" + name) != std::string::npos || prose.find("](" + path) != std::string::npos);
    });
    EXPECT_TRUE(linked) << path << " is linked from no other document";
  }
}

}  // namespace
