#pragma once

#include <optional>

namespace game::devtools {

/// One setting of a screen effect: its value, and whether it overrides the effect's default.
template <class T>
struct EffectSetting {
  T value{};
  bool overrideState = false;

  void Override(T newValue) {
    value = newValue;
    overrideState = true;
  }
};

/// The settings of a scene's screen effects. The renderer draws none of them: the workbenches keep and change them so
/// that their values can be judged against the drawing that a renderer with these effects would do.
struct PostProcessingProfile {
  struct DepthOfField {
    bool active = true;
    EffectSetting<float> focusDistance{10};
    EffectSetting<float> aperture{5.6f};
    EffectSetting<float> focalLength{50};
  };

  std::optional<DepthOfField> depthOfField;
};

}  // namespace game::devtools
