#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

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

/// The settings of a scene's screen effects, as a volume holds them. The renderer draws none of these five effects:
/// the workbenches keep and change them, and say so, so that the values can be tuned against a renderer that does.
struct PostProcessingProfile {
  enum class Tonemapper { None, Neutral, ACES, Custom };
  enum class EyeAdaptation { Progressive, Fixed };
  enum class KernelSize { Small, Medium, Large, VeryLarge };

  struct Bloom {
    bool active = true;
    EffectSetting<float> intensity{0}, threshold{1}, softKnee{0.5f}, diffusion{7}, anamorphicRatio{0};
  };
  struct ColorGrading {
    bool active = true;
    EffectSetting<Tonemapper> tonemapper{Tonemapper::None};
  };
  struct AutoExposure {
    bool active = true;
    EffectSetting<std::array<float, 2>> filtering{{50, 95}};
    EffectSetting<float> minLuminance{0}, maxLuminance{0}, keyValue{1};
    EffectSetting<EyeAdaptation> eyeAdaptation{EyeAdaptation::Progressive};
    EffectSetting<float> speedUp{2}, speedDown{1};
  };
  struct DepthOfField {
    bool active = true;
    EffectSetting<float> focusDistance{10}, aperture{5.6f}, focalLength{50};
    EffectSetting<KernelSize> kernelSize{KernelSize::Medium};
  };
  struct AmbientOcclusion {
    bool active = true;
    EffectSetting<int> mode{0};  ///< 0 scalable ambient obscurance, 1 multi-scale volumetric obscurance.
    EffectSetting<float> intensity{0}, thicknessModifier{1};
    EffectSetting<std::array<float, 4>> color{{0, 0, 0, 1}};
  };

  std::optional<Bloom> bloom;
  std::optional<ColorGrading> colorGrading;
  std::optional<AutoExposure> autoExposure;
  std::optional<DepthOfField> depthOfField;
  std::optional<AmbientOcclusion> ambientOcclusion;
};

/// The anti-aliasing of a camera, as a post-processing layer holds it. Multisampling is what the renderer draws; the
/// three passes are kept but not drawn.
struct PostProcessingLayerSettings {
  enum class Mode { None, FXAA, SMAA, TAA };
  enum class SmaaQuality { Low, Medium, High };

  Mode antialiasingMode = Mode::None;
  bool fxaaFastMode = false, fxaaKeepAlpha = false;
  SmaaQuality smaaQuality = SmaaQuality::High;
  float taaJitterSpread = 0.75f, taaStationaryBlending = 0.95f, taaMotionBlending = 0.85f, taaSharpness = 0.25f;
};

/// A scene's screen effects. The first one in the scenes is the one that the tools change.
class PostProcessingVolume final : public engine::Component {
 public:
  static engine::Ref<PostProcessingVolume> First();
  PostProcessingProfile profile;
};

/// On a camera: its anti-aliasing.
class PostProcessingLayer final : public engine::Component {
 public:
  static engine::Ref<PostProcessingLayer> First();
  PostProcessingLayerSettings settings;
};

}  // namespace game::devtools
