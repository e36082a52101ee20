#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace playtest {

/// Something on the screen, as a script names it: @TextId, "visible text", /end/of/a/node/path or x,y; or
/// /path>/path and /path>player, a body of the scene that has come up to something and turned to it.
struct Target {
  enum class Kind { TextId, Text, Path, Point, Facing };

  static std::optional<Target> Parse(std::string_view word);

  /// For tests, where a word of none of the forms is a visible text.
  Target(const char* word) : Target(Parse(word).value_or(Target(Kind::Text, word))) {}
  Target(engine::Vec2 at) : kind(Kind::Point), point(at) {}
  Target(Kind kindOfName, std::string_view itsName) : kind(kindOfName), name(itsName) {}

  std::string Describe() const;
  /// Of a `Facing` target: the path of the body that turns, and what it turns to ("player" for the camera).
  std::string_view Who() const;
  std::string_view What() const;

  Kind kind;
  std::string name;
  engine::Vec2 point;  ///< Screen units from the lower left.
};

/// The word without its double quotes, with \n, \" and \\ resolved.
std::string Unquote(std::string_view word);

}  // namespace playtest
