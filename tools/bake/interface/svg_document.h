#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/ui/sprite.h"

namespace bake {

class Sources;

/// The symbols that any SVG file of the project may use.
inline constexpr char kSharedIcons[] = "assets/kit/icons.svg";

/// One sprite of an SVG file, ready to be drawn.
struct SvgPicture {
  std::string name;    ///< The symbol's id; empty when the picture is the whole file.
  std::string markup;  ///< A document that stands alone.
  engine::SpriteShape shape;
  float density = 1;  ///< Pixels to a unit.
};

/// Splits a file into its sprites; docs/interface.md describes the attributes. An id that the file uses and does not
/// define is taken from `library`, the text of another SVG file.
engine::Result<std::vector<SvgPicture>> ReadSvgPictures(std::string_view text, std::string_view library);

/// The sprites of the file at `path`, with `kSharedIcons` as its library. Refuses what does not read.
std::vector<SvgPicture> ReadSvgFile(const Sources& sources, const std::string& path);

}  // namespace bake
