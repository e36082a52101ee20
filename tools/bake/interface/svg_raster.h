#pragma once

#include <string_view>

#include "engine/assets/image.h"
#include "engine/core/result.h"

namespace bake {

/// Draws an SVG document to fill a picture of that size.
engine::Result<engine::Image> RasteriseSvg(std::string_view markup, int width, int height);

}  // namespace bake
