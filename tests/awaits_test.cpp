#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

// The compiler that builds the game destroys twice what a lambda captures, or what a braced aggregate holds, when the
// lambda or the aggregate is written inside a `co_await` expression: a shared pointer or a `Ref` captured there is
// released twice, and the heap is corrupted far from the cause. The routines' own locals live as long as their waits,
// so a lambda inside an await captures `this` and references only.

namespace {

const std::string kRoot = engine::files::ProgramFolder() + "/../../../";

/// The text with comments and the insides of string and character literals blanked, so that lines keep their number.
std::string CodeOnly(std::string_view text) {
  std::string code(text);
  for (size_t i = 0; i < code.size(); ++i) {
    if (code.compare(i, 2, "//") == 0) {
      while (i < code.size() && code[i] != '\n') code[i++] = ' ';
    } else if (code.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
      for (; i < end; ++i)
        if (code[i] != '\n') code[i] = ' ';
    } else if (code[i] == '"' || code[i] == '\'') {
      const char quote = code[i++];
      for (; i < code.size() && code[i] != quote && code[i] != '\n'; ++i) {
        if (code[i] == '\\') code[i++] = ' ';
        code[i] = ' ';
      }
    }
  }
  return code;
}

/// The await expression that starts at `from`: up to its `;`, or to the bracket that closes around it.
std::string_view AwaitAt(std::string_view code, size_t from) {
  int depth = 0;
  size_t end = from;
  for (; end < code.size(); ++end) {
    const char c = code[end];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (--depth < 0) break;
    }
    if (c == ';' && depth == 0) break;
  }
  return code.substr(from, end - from);
}

bool TakesNoCopy(std::string_view capture) {
  while (!capture.empty() && std::isspace(static_cast<unsigned char>(capture.front()))) capture.remove_prefix(1);
  while (!capture.empty() && std::isspace(static_cast<unsigned char>(capture.back()))) capture.remove_suffix(1);
  return capture.empty() || capture == "this" || capture.front() == '&';
}

/// The capture lists of the lambdas inside the await that copy something.
std::vector<std::string> CopiesIn(std::string_view await) {
  std::vector<std::string> copies;
  for (size_t open = await.find('['); open != std::string_view::npos; open = await.find('[', open + 1)) {
    size_t before = open;
    while (before > 0 && std::isspace(static_cast<unsigned char>(await[before - 1]))) --before;
    const char previous = before > 0 ? await[before - 1] : '(';
    if (previous != '(' && previous != ',' && previous != '=' && previous != '{') continue;  // a subscript
    const size_t close = await.find(']', open);
    if (close == std::string_view::npos) break;
    const std::string_view list = await.substr(open + 1, close - open - 1);
    size_t start = 0;
    for (size_t comma = 0; comma <= list.size(); ++comma) {
      if (comma < list.size() && list[comma] != ',') continue;
      if (!TakesNoCopy(list.substr(start, comma - start))) {
        copies.emplace_back(list);
        break;
      }
      start = comma + 1;
    }
  }
  return copies;
}

/// Each await of the source whose lambdas copy what they capture, as "line: captures".
std::vector<std::string> CopyingAwaits(std::string_view source) {
  const std::string code = CodeOnly(source);
  std::vector<std::string> found;
  for (size_t at = code.find("co_await"); at != std::string::npos; at = code.find("co_await", at + 8)) {
    for (const std::string& copy : CopiesIn(AwaitAt(code, at + 8))) {
      const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
      found.push_back(std::to_string(line) + ": [" + copy + "]");
    }
  }
  return found;
}

/// Each `Until` of the source that polls a flag which a lambda of the same source raises, as "line: flag": a wait for a
/// callback, which a `Report` makes safe however late the callback comes.
std::vector<std::string> PolledFlags(std::string_view source) {
  const std::string code = CodeOnly(source);
  static const std::regex raised(R"(\[[^\]]*\]\s*(\([^)]*\))?\s*\{\s*(\w+)\s*=\s*true;\s*\})");
  std::set<std::string> flags;
  for (std::sregex_iterator it(code.begin(), code.end(), raised), end; it != end; ++it) flags.insert((*it)[2]);
  std::vector<std::string> found;
  for (size_t at = code.find("Until"); at != std::string::npos; at = code.find("Until", at + 5)) {
    const std::string poll(AwaitAt(code, at));
    for (const std::string& flag : flags) {
      if (!std::regex_search(poll, std::regex("\\b" + flag + "\\b"))) continue;
      const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
      found.push_back(std::to_string(line) + ": " + flag);
    }
  }
  return found;
}

}  // namespace

TEST(Awaits, NoLambdaInsideAnAwaitCopiesWhatItCaptures) {
  for (const char* tree : {"src/", "tools/", "tests/", "bench/"}) {
    const std::vector<std::string> paths = engine::files::List(kRoot + tree);
    ASSERT_FALSE(paths.empty()) << tree;
    for (const std::string& path : paths) {
      if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
      for (const std::string& copy : CopyingAwaits(*engine::files::ReadText(kRoot + tree + path)))
        ADD_FAILURE() << tree << path << ":" << copy;
    }
  }
}

TEST(Awaits, TellsACopyingCaptureFromAReferenceASubscriptAndAComment) {
  const struct {
    std::string_view source;
    size_t copies;
  } cases[] = {
      {"co_await engine::Until([ended, animation] { return *ended || !animation; });", 1},
      {"co_await engine::Until([this, &animal, range] {\n  return !animal;\n});", 1},
      {"co_await Run(Bind([this, record = _record] { Use(record); }));", 1},
      {"co_await engine::Until([=] { return _done; });", 1},
      {"co_await engine::Until([&ended, &animation] { return *ended || !animation; });", 0},
      {"co_await engine::Until([this] { return _loaded; });", 0},
      {"co_await engine::Until([] { return true; });", 0},
      {"co_await _routines[index];", 0},
      {"co_await Walk(points[0], [&] { return done; });", 0},
      {"// co_await engine::Until([ended] { return *ended; });\nco_await engine::NextFrame();", 0},
      {"co_await Say(\"[name] arrives\");", 0},
      {"auto wait = [copy] { return copy.done; };\nco_await engine::Until(wait);", 0},
  };
  for (const auto& [source, copies] : cases) EXPECT_EQ(CopyingAwaits(source).size(), copies) << source;
}

TEST(Awaits, NoRoutinePollsAFlagThatACallbackRaises) {
  for (const char* tree : {"src/", "tools/"}) {
    for (const std::string& path : engine::files::List(kRoot + tree)) {
      if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
      for (const std::string& flag : PolledFlags(*engine::files::ReadText(kRoot + tree + path)))
        ADD_FAILURE() << tree << path << ":" << flag << " is raised by a callback: wait for a Report instead";
    }
  }
}

TEST(Awaits, TellsAFlagThatACallbackRaisesFromAStateThatTheRoutineReads) {
  const struct {
    std::string_view source;
    size_t polls;
  } cases[] = {
      {"StartWipe(Bind([this] { _covered = true; }));\nco_await Until([this] { return _covered; });", 1},
      {"Load(Bind([this](const Data&) { _loaded = true; }));\nco_await UntilOrSeconds(3, [this] { return _loaded || "
       "!_pet; });",
       1},
      {"void Start() { _initialized = true; }\nco_await engine::Until([this] { return _initialized; });", 0},
      {"Set(Bind([this](Ref<Pet> pet) { _pet = pet; }));\nco_await engine::Until([this] { return _pet; });", 0},
      {"StartWipe(_covered.Sender());\nco_await _covered;", 0},
      {"Run(Bind([this] { _done = true; }));\nco_await engine::Until([this] { return _doneLoading; });", 0},
  };
  for (const auto& [source, polls] : cases) EXPECT_EQ(PolledFlags(source).size(), polls) << source;
}
