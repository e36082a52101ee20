#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/devtools/filter/post_processing_profile.h"
#include "game/devtools/kit/field_operations.h"

namespace game::devtools {

/// A scene's screen effects read into one flat record, for a panel that edits them field by field.
struct PostProcessingControlParam {
  using Tonemapper = PostProcessingProfile::Tonemapper;
  using EyeAdaptation = PostProcessingProfile::EyeAdaptation;
  using KernelSize = PostProcessingProfile::KernelSize;
  using Mode = PostProcessingLayerSettings::Mode;

  bool bloom = false;
  float bloomIntensity = 0, bloomThreshold = 0, bloomSoftKnee = 0, bloomDiffusion = 0, bloomAnamorphicRatio = 0;
  bool colorGrading = false;
  Tonemapper cgTonemapperMode = Tonemapper::None;
  bool autoExprosure = false;
  std::array<float, 2> aeExprosureFiltering{};
  float aeExprosureMinimum = 0, aeExprosureMaximum = 0, aeExprosureCompensation = 0;
  EyeAdaptation aeAdaptationType = EyeAdaptation::Progressive;
  float aeAdaptationSpeedUp = 0, aeAdaptationSpeedDown = 0;
  bool depthOfField = false;
  float dofFocusDistance = 0, dofAperture = 0, dofFocalLength = 0;
  KernelSize dofMaxBlurSize = KernelSize::Small;
  bool ambientOcculusion = false;
  float aoIntensity = 0, aoThicknessModifier = 0;
  std::array<float, 4> aoColor{};
  Mode antiAlias = Mode::None;
  bool fxaaFastMode = false, fxaaKeepAlpha = false;
  PostProcessingLayerSettings::SmaaQuality smaaQuality = PostProcessingLayerSettings::SmaaQuality::High;
  float taaJitterSpread = 0, taaStationaryBlending = 0, taaMotionBlending = 0, taaSharpness = 0;

  /// From the first volume's profile, for the effects that it has, and from the first layer.
  void Init();
};

/// Applies one field of a new record to the scene's first volume or layer, looked up by name: `OnChanged_` and the
/// field's name. A switch of an effect that the profile lacks adds it with its defaults instead.
class PostProcessingControl : public FieldOperations<PostProcessingControlParam> {
 public:
  /// The 33 operations, in the order of the record's fields.
  static std::span<const Named> Operations();
  static const Operation* Find(std::string_view name) { return FindIn(Operations(), name); }
  /// Which effects the renderer draws, for the panels to say.
  static std::string_view DrawnNote();
};

}  // namespace game::devtools
