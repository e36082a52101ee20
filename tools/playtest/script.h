#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "playtest/target.h"

namespace playtest {

// clang-format off
enum class Command {
  Wait, Until, Expect, Allow,
  Tap, Hold, Drag, Stroke, Circle, Press, Move, Release, Pinch, Type, Erase, Enter, Back, Volume,
  Key, KeyDown, KeyUp, Focus,
  Screen, Shot, Film, Listen, Speaker, Say, Echo, Note, Changed,
  Clock, Seed, Restart, Spoil, Block, Unblock, Written, Opens, Moved, Keep, Same, Monkey,
  Repeat, While, If, Else, End,
};
// clang-format on

/// One line of a script.
struct Step {
  Command command = Command::Wait;
  bool negated = false;  ///< "no" stood before the target.
  std::vector<Target> targets;
  std::vector<double> numbers;  ///< With defaults filled in; durations are in seconds.
  std::string text;
  /// From a block's opening to its `else` or `end`, from `end` back to the opening, and from `changed` to the
  /// `note` that it compares with.
  std::size_t partner = 0;
  std::string source;  ///< "file:line: the line", for messages.
};

/// A whole script with its includes in place. It is read before the game starts, so a slip costs no run.
using Script = std::vector<Step>;

/// "-" reads standard input.
engine::Result<Script> ReadScript(const std::string& path);

/// `path` names the text in messages, and includes are found beside it.
engine::Result<Script> ParseScript(std::string_view text, const std::string& path);

}  // namespace playtest
