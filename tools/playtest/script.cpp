/*
 * Turns the text of a script into one flat list of steps, or into an error that names the line at
 * fault. `ParseScript` makes three passes: `AppendSteps` parses each line against the table of
 * usages and puts included files in place, `PairBlocks` links the parts of blocks, and `PairNotes`
 * links each `changed` to its `note`. The links are indices into the list, so they can only be set
 * once every include is in, and a step inserted or removed later would break them.
 */
#include "playtest/script.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace playtest {
namespace {

using engine::Error;
using engine::Format;
using engine::ParseNumber;
using engine::Result;

// The first script has depth 0, so files down to depth 16 are read and an include in the last of
// them fails. This stops a cycle without a record of the paths, but an honest chain of that length
// gets the same message.
constexpr int kDeepestInclude = 16;

/// How a command is written. Capitals in `usage` are its arguments; NAME=value may be left out.
struct Syntax {
  Command command;
  std::string_view usage;
};

// The usages are the grammar itself, not just help: `ParseStep` splits them and reads one argument
// for each parameter. A default must be a plain number, since it is used without a check, and TEXT
// must come last because it takes all the words that are left.
constexpr Syntax kSyntaxes[] = {
    {Command::Wait, "wait SECONDS"},
    {Command::Until, "until [no] TARGET SECONDS=30"},
    {Command::Expect, "expect [no] TARGET"},
    {Command::Allow, "allow TEXT"},
    {Command::Tap, "tap TARGET"},
    {Command::Hold, "hold TARGET SECONDS=1"},
    {Command::Drag, "drag TARGET TARGET SECONDS=0.5"},
    {Command::Stroke, "stroke TARGET TARGET SECONDS=2 TIMES=2"},
    {Command::Circle, "circle TARGET RADIUS SECONDS=2 TURNS=2"},
    {Command::Press, "press TARGET"},
    {Command::Move, "move TARGET SECONDS=0.5"},
    {Command::Release, "release"},
    {Command::Pinch, "pinch SCALE SECONDS=0.5"},
    {Command::Type, "type TEXT"},
    {Command::Erase, "erase CHARACTERS=1"},
    {Command::Enter, "enter"},
    {Command::Back, "back"},
    {Command::Volume, "volume NAME"},
    {Command::Key, "key NAME SECONDS=0.1"},
    {Command::KeyDown, "keydown NAME"},
    {Command::KeyUp, "keyup NAME"},
    {Command::Focus, "focus NAME"},
    {Command::Screen, "screen"},
    {Command::Shot, "shot NAME"},
    {Command::Film, "film NAME SECONDS=2 PICTURES=8"},
    {Command::Listen, "listen NAME SECONDS=4"},
    {Command::Speaker, "voice NAME PACE=175"},
    {Command::Say, "say TEXT"},
    {Command::Echo, "echo TEXT"},
    {Command::Note, "note TARGET"},
    {Command::Changed, "changed [no] TARGET SECONDS=1"},
    {Command::Clock, "clock SHIFT"},
    {Command::Seed, "seed NUMBER"},
    {Command::Restart, "restart"},
    {Command::Spoil, "spoil NAME"},
    {Command::Block, "block NAME"},
    {Command::Unblock, "unblock NAME"},
    {Command::Written, "written NAME"},
    {Command::Opens, "opens TEXT"},
    {Command::Moved, "moved TARGET DISTANCE SECONDS=3"},
    {Command::Keep, "keep NAME"},
    {Command::Same, "same NAME"},
    {Command::Monkey, "monkey MINUTES"},
    {Command::Repeat, "repeat TIMES"},
    {Command::While, "while [no] TARGET MOST=100"},
    {Command::If, "if [no] TARGET"},
    {Command::Else, "else"},
    {Command::End, "end"},
};

using Words = std::vector<std::string_view>;

/// Splits at blanks outside double quotes, and stops at a word that begins with #.
Words SplitWords(std::string_view line) {
  // The words are views into `line`, which must outlive them, and they keep their quotes: `tap
  // "Play now" # go` gives `tap` and `"Play now"`. A # inside a word is kept, and a quote left
  // open runs to the end of the line.
  constexpr std::string_view kBlanks = " \t\r";
  Words words;
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos && line[start] != '#') {
    std::size_t end = start;
    for (bool quoted = false; end < line.size() && (quoted || kBlanks.find(line[end]) == kBlanks.npos); ++end) {
      if (line[end] == '"') quoted = !quoted;
      // Inside quotes a backslash takes the next character with it, so \" does not end the word.
      if (quoted && line[end] == '\\' && end + 1 < line.size()) ++end;
    }
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Needs at least one word, and all of them from the same line: the result runs from the start of
// the first to the end of the last, with the blanks between them as written.
std::string_view Joined(std::span<const std::string_view> words) { return {words.front().begin(), words.back().end()}; }

/// Reads "+9h", "-1d" or "+1h30m" as seconds.
std::optional<double> ParseShift(std::string_view word) {
  constexpr std::string_view kUnits = "smhd";
  constexpr double kUnitSeconds[] = {1, 60, 3600, 86400};
  const double sign = word.starts_with('-') ? -1 : 1;
  if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
  double seconds = 0;
  // "+1h30m" adds 3600 and 1800 to give 5400, and a leading minus applies to the whole sum. The
  // body runs at least once, so a lone sign is refused, as is a number without a unit, such as the
  // 30 in "1h30".
  do {
    const std::size_t unit = word.find_first_of(kUnits);
    const std::optional<double> count = ParseNumber(word.substr(0, unit));
    if (unit == std::string_view::npos || !count) return std::nullopt;
    seconds += *count * kUnitSeconds[kUnits.find(word[unit])];
    word.remove_prefix(unit + 1);
  } while (!word.empty());
  return sign * seconds;
}

/// Takes what `parameter` asks for from the front of `words`. Returns false when it is not there.
bool ReadArgument(std::string_view parameter, std::span<const std::string_view>& words, Step& step) {
  if (parameter == "[no]") {
    step.negated = !words.empty() && words.front() == "no";
    // The flag counts as 0 or 1, so a word is dropped only when it was `no`. A quoted "no" still
    // has its quotes here and is left for the target.
    words = words.subspan(step.negated);
    return true;
  }
  if (words.empty()) {
    const std::size_t equals = parameter.find('=');
    // Defaults are stored like written numbers, so `numbers` has the same length and order either
    // way: `circle` with only a radius of 50 gives 50, 2, 2.
    if (equals != std::string_view::npos) step.numbers.push_back(*ParseNumber(parameter.substr(equals + 1)));
    return equals != std::string_view::npos;
  }
  if (parameter == "TEXT") {
    // Emptying `words` marks the whole line as read, which `ParseStep` checks at the end.
    step.text = Unquote(Joined(std::exchange(words, {})));
    return true;
  }

  const std::string_view word = words.front();
  words = words.subspan(1);
  if (parameter == "NAME") {
    step.text = Unquote(word);
    return true;
  }
  if (parameter == "TARGET") {
    const std::optional<Target> target = Target::Parse(word);
    if (target) step.targets.push_back(*target);
    return target.has_value();
  }
  const bool isShift = parameter == "SHIFT";
  const std::optional<double> number = isShift ? ParseShift(word) : ParseNumber(word);
  if (number) step.numbers.push_back(*number);
  // Only a shift may be negative; a time, count or distance below 0 makes the command fail.
  return number && (isShift || *number >= 0);
}

Result<Step> ParseStep(const Words& words, const std::string& source) {
  for (const Syntax& syntax : kSyntaxes) {
    const Words parameters = SplitWords(syntax.usage);
    if (parameters.front() != words.front()) continue;

    Step step;
    step.command = syntax.command;
    step.source = source;
    std::span<const std::string_view> rest = std::span(words).subspan(1);
    const auto read = [&](std::string_view parameter) { return ReadArgument(parameter, rest, step); };
    // Parameters are read in order up to the first that fails, and words left over also fail, so
    // `wait 2 3` is refused. A half-filled step is dropped with the error.
    if (std::all_of(parameters.begin() + 1, parameters.end(), read) && rest.empty()) return step;
    return Error{Format("{0}: write it as '{1}'", source, syntax.usage)};
  }
  return Error{Format("{0}: unknown command; docs/playtest.md lists them", source)};
}

Result<std::string> ReadText(const std::string& path) {
  if (path != "-") return engine::files::ReadText(path);
  // A path of "-" reads the standard input to its end.
  std::ostringstream text;
  text << std::cin.rdbuf();
  return text.str();
}

Result<> AppendSteps(std::string_view text, const std::string& path, int depth, Script& script) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const Words words = SplitWords(line);
    if (words.empty()) continue;
    const std::string source = Format("{0}:{1}: {2}", path, number, Joined(words));

    if (words.front() != "include") {
      Result<Step> step = ParseStep(words, source);
      if (!step) return step.Failure();
      script.push_back(std::move(*step));
      continue;
    }
    if (words.size() != 2) return Error{Format("{0}: write it as 'include FILE'", source)};
    if (depth == kDeepestInclude) return Error{Format("{0}: the file includes itself", source)};
    // Names are relative to the including file: "b.txt" in "scripts/a.txt" means "scripts/b.txt".
    // A script from the standard input has no folder, so its includes start from the working
    // directory.
    const std::string included = std::filesystem::path(path).parent_path() / Unquote(words[1]);
    const Result<std::string> includedText = ReadText(included);
    if (!includedText) return Error{Format("{0}: {1}", source, includedText.Message())};
    if (Result<> appended = AppendSteps(*includedText, included, depth + 1, script); !appended) return appended;
  }
  return {};
}

Result<> PairBlocks(Script& script) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Command command = script[i].command;
    if (command == Command::Else || command == Command::End) {
      if (open.empty() || (command == Command::Else && script[open.back()].command != Command::If)) {
        return Error{Format("{0}: it belongs to no block", script[i].source)};
      }
      // An `else` closes its `if` and then opens a block itself, so its link back is overwritten
      // by its `end`. With `if` at 0, `else` at 2 and `end` at 4, the partners become 2, 4 and 2.
      // The `end` of a loop points back to the loop's start.
      script[open.back()].partner = i;
      script[i].partner = open.back();
      open.pop_back();
    }
    if (command == Command::Repeat || command == Command::While || command == Command::If || command == Command::Else) {
      open.push_back(i);
    }
  }
  if (!open.empty()) return Error{Format("{0}: its 'end' is missing", script[open.back()].source)};
  return {};
}

/// Gives each `changed` the last `note` of the same target before it.
Result<> PairNotes(Script& script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i].command != Command::Changed) continue;
    // Targets are compared by their descriptions. "Before" means earlier in the list, not earlier
    // in play, so a `note` inside an `if` that is not taken still pairs.
    const std::string target = script[i].targets[0].Describe();
    std::optional<std::size_t> note;
    for (std::size_t j = i; j-- > 0 && !note;) {
      if (script[j].command == Command::Note && script[j].targets[0].Describe() == target) note = j;
    }
    if (!note) return Error{Format("{0}: no 'note' of that target comes before it", script[i].source)};
    script[i].partner = *note;
  }
  return {};
}

}  // namespace

Result<Script> ReadScript(const std::string& path) {
  const Result<std::string> text = ReadText(path);
  if (!text) return text.Failure();
  return ParseScript(*text, path);
}

// `path` is not opened here; it only labels the steps and gives the folder for includes.
Result<Script> ParseScript(std::string_view text, const std::string& path) {
  Script script;
  if (const Result<> read = AppendSteps(text, path, 0, script); !read) return read.Failure();
  if (const Result<> paired = PairBlocks(script); !paired) return paired.Failure();
  if (const Result<> paired = PairNotes(script); !paired) return paired.Failure();
  return script;
}

}  // namespace playtest
