#pragma once

#include <array>

#include "engine/render/quality_settings.h"

namespace game {

/// The three steps of resolution at which the 3D picture can be drawn.
class ResolutionSettings {
 public:
  /// Each step's share of the screen's width and height.
  static constexpr std::array ResolutionValue = {0.4f, 0.6f, 1.0f};

  static int getResolution() { return _nowResolution; }
  static float getResolutionValue() { return ResolutionValue.at(_nowResolution); }

  static void setResolution(int step) {
    _nowResolution = step;
    engine::QualitySettings::SetResolutionScale(getResolutionValue());
  }

 private:
  static inline int _nowResolution = 0;
};

}  // namespace game
