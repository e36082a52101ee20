/*
 * Gives a developer panel a flat record of the scene's screen effects and a named operation per
 * field to write a change back. Init copies the first volume's profile and the first layer into
 * the record; the table at the heart of the file maps names to instances of three templates that
 * go the other way. Both directions look the volume or layer up anew through First, so nothing
 * here holds on to a scene object, and both do nothing when the scene has none. An effect's switch
 * has to run before its values, because a value finds nothing to change until the profile has the
 * effect.
 */
#include "game/devtools/filter/post_processing_control.h"

#include <type_traits>

#include "engine/scene/scenes.h"

namespace game::devtools {
namespace {

using Param = PostProcessingControlParam;
using Profile = PostProcessingProfile;
using Layer = PostProcessingLayerSettings;

/// An effect's switch: on an effect that the profile lacks, the first call adds it with its defaults.
template <auto Effect, auto Field>
void ApplySwitch(const Param&, const Param& now) {
  // The old record is unnamed because it isn't needed; the parameter is there so that the three
  // templates share one signature and fit one table.
  const auto volume = PostProcessingVolume::First();
  if (!volume) return;
  auto& effect = volume->profile.*Effect;
  // An empty optional means that the profile lacks the effect. Adding it returns before the flag
  // is copied, so a new effect starts with `active` true from its defaults, whatever `now` holds;
  // from the next call on, the flag is followed.
  if (!effect) {
    effect.emplace();
    // Of the five effects only ambient occlusion has a `mode`, so the test must be `if constexpr`:
    // with a plain `if` the line would fail to compile for the others. The mode is set just on
    // creation, which leaves an occlusion effect that the scene already had in its own mode.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(*effect)>, Profile::AmbientOcclusion>) {
      effect->mode.Override(1);
    }
    return;
  }
  // Only the flag changes here. The effect stays in the profile when switched off, so its tuned
  // values are still there when it is switched on again.
  effect->active = now.*Field;
}

/// A setting of an effect that the profile has; it then overrides the effect's default.
template <auto Effect, auto Setting, auto Field>
void ApplyValue(const Param&, const Param& now) {
  // Without a volume, or without the effect, the new value stays in the record alone. For example,
  // a bloomIntensity of 3 reaches the profile only once `bloom` is engaged, and then sets value 3
  // and overrideState true.
  const auto volume = PostProcessingVolume::First();
  if (!volume) return;
  if (auto& effect = volume->profile.*Effect) ((*effect).*Setting).Override(now.*Field);
}

// Layer settings are plain fields without an override flag, so an assignment is enough and there
// is no effect to add first.
template <auto Setting, auto Field>
void ApplyLayer(const Param&, const Param& now) {
  if (const auto layer = PostProcessingLayer::First()) layer->settings.*Setting = now.*Field;
}

template <class Record, auto Setting>
auto ValueOf(const Record& record) {
  return (record.*Setting).value;
}

// The text after `OnChanged_` must equal the record's field name letter for letter, odd spellings
// such as autoExprosure included, since operations are found by name. The profile's own names may
// differ: aeExprosureCompensation writes keyValue, and dofMaxBlurSize writes kernelSize. A new
// field needs a row here and a line in Init, or it is shown but not applied, or applied but not
// read.
const std::vector<PostProcessingControl::Named> kOperations = {
    {"OnChanged_bloom", ApplySwitch<&Profile::bloom, &Param::bloom>},
    {"OnChanged_bloomIntensity", ApplyValue<&Profile::bloom, &Profile::Bloom::intensity, &Param::bloomIntensity>},
    {"OnChanged_bloomThreshold", ApplyValue<&Profile::bloom, &Profile::Bloom::threshold, &Param::bloomThreshold>},
    {"OnChanged_bloomSoftKnee", ApplyValue<&Profile::bloom, &Profile::Bloom::softKnee, &Param::bloomSoftKnee>},
    {"OnChanged_bloomDiffusion", ApplyValue<&Profile::bloom, &Profile::Bloom::diffusion, &Param::bloomDiffusion>},
    {"OnChanged_bloomAnamorphicRatio",
     ApplyValue<&Profile::bloom, &Profile::Bloom::anamorphicRatio, &Param::bloomAnamorphicRatio>},
    {"OnChanged_colorGrading", ApplySwitch<&Profile::colorGrading, &Param::colorGrading>},
    {"OnChanged_cgTonemapperMode",
     ApplyValue<&Profile::colorGrading, &Profile::ColorGrading::tonemapper, &Param::cgTonemapperMode>},
    {"OnChanged_autoExprosure", ApplySwitch<&Profile::autoExposure, &Param::autoExprosure>},
    {"OnChanged_aeExprosureFiltering",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::filtering, &Param::aeExprosureFiltering>},
    {"OnChanged_aeExprosureMinimum",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::minLuminance, &Param::aeExprosureMinimum>},
    {"OnChanged_aeExprosureMaximum",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::maxLuminance, &Param::aeExprosureMaximum>},
    {"OnChanged_aeExprosureCompensation",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::keyValue, &Param::aeExprosureCompensation>},
    {"OnChanged_aeAdaptationType",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::eyeAdaptation, &Param::aeAdaptationType>},
    {"OnChanged_aeAdaptationSpeedUp",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::speedUp, &Param::aeAdaptationSpeedUp>},
    {"OnChanged_aeAdaptationSpeedDown",
     ApplyValue<&Profile::autoExposure, &Profile::AutoExposure::speedDown, &Param::aeAdaptationSpeedDown>},
    {"OnChanged_depthOfField", ApplySwitch<&Profile::depthOfField, &Param::depthOfField>},
    {"OnChanged_dofFocusDistance",
     ApplyValue<&Profile::depthOfField, &Profile::DepthOfField::focusDistance, &Param::dofFocusDistance>},
    {"OnChanged_dofAperture",
     ApplyValue<&Profile::depthOfField, &Profile::DepthOfField::aperture, &Param::dofAperture>},
    {"OnChanged_dofFocalLength",
     ApplyValue<&Profile::depthOfField, &Profile::DepthOfField::focalLength, &Param::dofFocalLength>},
    {"OnChanged_dofMaxBlurSize",
     ApplyValue<&Profile::depthOfField, &Profile::DepthOfField::kernelSize, &Param::dofMaxBlurSize>},
    {"OnChanged_ambientOcculusion", ApplySwitch<&Profile::ambientOcclusion, &Param::ambientOcculusion>},
    {"OnChanged_aoIntensity",
     ApplyValue<&Profile::ambientOcclusion, &Profile::AmbientOcclusion::intensity, &Param::aoIntensity>},
    {"OnChanged_aoThicknessModifier",
     ApplyValue<&Profile::ambientOcclusion, &Profile::AmbientOcclusion::thicknessModifier,
                &Param::aoThicknessModifier>},
    {"OnChanged_aoColor", ApplyValue<&Profile::ambientOcclusion, &Profile::AmbientOcclusion::color, &Param::aoColor>},
    {"OnChanged_antiAlias", ApplyLayer<&Layer::antialiasingMode, &Param::antiAlias>},
    {"OnChanged_fxaaFastMode", ApplyLayer<&Layer::fxaaFastMode, &Param::fxaaFastMode>},
    {"OnChanged_fxaaKeepAlpha", ApplyLayer<&Layer::fxaaKeepAlpha, &Param::fxaaKeepAlpha>},
    {"OnChanged_smaaQuality", ApplyLayer<&Layer::smaaQuality, &Param::smaaQuality>},
    {"OnChanged_taaJitterSpread", ApplyLayer<&Layer::taaJitterSpread, &Param::taaJitterSpread>},
    {"OnChanged_taaStationaryBlending", ApplyLayer<&Layer::taaStationaryBlending, &Param::taaStationaryBlending>},
    {"OnChanged_taaMotionBlending", ApplyLayer<&Layer::taaMotionBlending, &Param::taaMotionBlending>},
    {"OnChanged_taaSharpness", ApplyLayer<&Layer::taaSharpness, &Param::taaSharpness>},
};

}  // namespace

ENGINE_COMPONENT(PostProcessingVolume);
ENGINE_COMPONENT(PostProcessingLayer);

engine::Ref<PostProcessingVolume> PostProcessingVolume::First() {
  return engine::Scenes::FindComponent<PostProcessingVolume>();
}

engine::Ref<PostProcessingLayer> PostProcessingLayer::First() {
  return engine::Scenes::FindComponent<PostProcessingLayer>();
}

// Reads values only, not whether they override the defaults. Fields of a missing effect are left
// as they are, so in a fresh record bloomThreshold is 0 when there is no bloom, although a bloom
// added later starts with a threshold of 1; reading again after the switch picks that up.
void PostProcessingControlParam::Init() {
  if (const auto volume = PostProcessingVolume::First()) {
    const Profile& profile = volume->profile;
    if (const auto& bloomEffect = profile.bloom) {
      bloom = bloomEffect->active;
      bloomIntensity = bloomEffect->intensity.value;
      bloomThreshold = bloomEffect->threshold.value;
      bloomSoftKnee = bloomEffect->softKnee.value;
      bloomDiffusion = bloomEffect->diffusion.value;
      bloomAnamorphicRatio = bloomEffect->anamorphicRatio.value;
    }
    if (const auto& grading = profile.colorGrading) {
      colorGrading = grading->active;
      cgTonemapperMode = grading->tonemapper.value;
    }
    if (const auto& exposure = profile.autoExposure) {
      autoExprosure = exposure->active;
      aeExprosureFiltering = exposure->filtering.value;
      aeExprosureMinimum = exposure->minLuminance.value;
      aeExprosureMaximum = exposure->maxLuminance.value;
      aeExprosureCompensation = exposure->keyValue.value;
      aeAdaptationType = exposure->eyeAdaptation.value;
      aeAdaptationSpeedUp = exposure->speedUp.value;
      aeAdaptationSpeedDown = exposure->speedDown.value;
    }
    if (const auto& depth = profile.depthOfField) {
      depthOfField = depth->active;
      dofFocusDistance = depth->focusDistance.value;
      dofAperture = depth->aperture.value;
      dofFocalLength = depth->focalLength.value;
      dofMaxBlurSize = depth->kernelSize.value;
    }
    if (const auto& occlusion = profile.ambientOcclusion) {
      ambientOcculusion = occlusion->active;
      aoIntensity = occlusion->intensity.value;
      aoThicknessModifier = occlusion->thicknessModifier.value;
      aoColor = occlusion->color.value;
    }
  }
  // Separate from the volume's block, so a scene with a layer but no volume still fills the
  // anti-aliasing fields.
  if (const auto layer = PostProcessingLayer::First()) {
    const Layer& settings = layer->settings;
    antiAlias = settings.antialiasingMode;
    fxaaFastMode = settings.fxaaFastMode;
    fxaaKeepAlpha = settings.fxaaKeepAlpha;
    smaaQuality = settings.smaaQuality;
    taaJitterSpread = settings.taaJitterSpread;
    taaStationaryBlending = settings.taaStationaryBlending;
    taaMotionBlending = settings.taaMotionBlending;
    taaSharpness = settings.taaSharpness;
  }
}

// The span views the table above, which lives as long as the program, so callers may keep it.
std::span<const PostProcessingControl::Named> PostProcessingControl::Operations() { return kOperations; }

std::string_view PostProcessingControl::DrawnNote() {
  return "Drawn: multisampling only. Kept, not drawn: bloom, grading, exposure, depth of field, occlusion, FXAA, "
         "SMAA, TAA";
}

}  // namespace game::devtools
