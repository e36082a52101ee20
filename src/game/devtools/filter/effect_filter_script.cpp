/*
 * Changes the depth of field on the first effects volume, with the chosen filter and focus
 * distance kept in the component. changeFilter works through a timed routine, while
 * setTargetLength and resetFilter act at once.
 */
#include "game/devtools/filter/effect_filter_script.h"

#include "game/content/bundles/open_screen.h"

namespace game::devtools {
namespace {

constexpr float kFocalLength = 75;
constexpr float kApertureAtOneMetre = 22.5f;

}  // namespace

ENGINE_COMPONENT(EffectFilterScript);

void EffectFilterScript::OnCreate() {
  // The fade arrives by callback; until then changeFilter still waits its time but shows no fade.
  OpenScreen<engine::Animator>("debug_kit", "FilterFade", Bind([this](engine::Animator* fade) { _fade = fade; }),
                               &GetNode());
}

void EffectFilterScript::changeFilter(FilterType type) { StartRoutine(ChangeRoutine(type)); }

engine::Routine EffectFilterScript::ChangeRoutine(FilterType type) {
  if (_fade) _fade->SetTrigger("ToChange_in");
  co_await engine::Seconds(kFadeSeconds);
  Apply(type);
  if (_fade) _fade->SetTrigger("ToChange_out");
}

void EffectFilterScript::Apply(FilterType type) {
  const auto volume = PostProcessingVolume::First();
  if (!volume) return;
  auto& depth = volume->profile.depthOfField;
  if (type == FilterType::depth) {
    if (!depth) depth.emplace();
    depth->focalLength.Override(kFocalLength);
    SetFocus();
  } else if (_filterType == FilterType::depth) {
    depth.reset();
  }
  _filterType = type;
}

void EffectFilterScript::SetFocus() {
  const auto volume = PostProcessingVolume::First();
  if (!volume || !volume->profile.depthOfField) return;
  volume->profile.depthOfField->focusDistance.Override(targetLegth);
  // The aperture falls as the distance grows: 22.5 / 1.5 m gives 15, and 3 m gives 7.5.
  volume->profile.depthOfField->aperture.Override(kApertureAtOneMetre / targetLegth);
}

void EffectFilterScript::setTargetLength(float metres) {
  // Kept even while the filter is off, for the next time Apply turns it on.
  targetLegth = metres;
  if (_filterType == FilterType::depth) SetFocus();
}

void EffectFilterScript::resetFilter() {
  if (const auto volume = PostProcessingVolume::First(); volume && _filterType == FilterType::depth) {
    volume->profile.depthOfField.reset();
  }
  _filterType = FilterType::none;
}

}  // namespace game::devtools
