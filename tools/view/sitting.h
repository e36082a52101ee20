#pragma once

#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "view/options.h"

namespace view {

/// One subject, seen one way.
struct Sitting {
  std::string subject;
  std::string state;
  float yaw;
  std::optional<engine::Daylight> light;
};

/// One picture, or the frames of a film strip.
std::vector<engine::Image> Photograph(const Sitting& sitting, const Options& options);

}  // namespace view
