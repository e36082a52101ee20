#pragma once

#include <span>
#include <vector>

#include "engine/render/skin_pose.h"
#include "engine/render/view.h"

namespace engine {

/// What shades a skinned mesh besides its own creases.
struct Surroundings {
  std::span<const Vec4> spheres;  ///< World centre and radius.
  float groundHeight = -1e6f;
};

/// Lights a posed mesh once, for its skin and all of its fur shells: a wrapped key that reddens at the terminator, a
/// cool sky and a warm bounce. Each result is a display-space multiplier with the rim's strength in alpha.
void LightVertices(const SkinPose& pose, std::span<const Vec4> colors, const Surroundings& surroundings,
                   const View& view, std::vector<Vec4>& lights);

}  // namespace engine
