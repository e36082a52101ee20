#include "game/devtools/filter/effect_filter_script.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace game::devtools {
namespace {

constexpr float kFocalLength = 75;
constexpr float kApertureAtOneMetre = 22.5f;
constexpr int kFadeOrder = 29500;

}  // namespace

ENGINE_COMPONENT(EffectFilterScript);

void EffectFilterScript::OnCreate() {
  _fade = &engine::Node::Create("FilterFade", &GetNode());
  _fade->Add<engine::RectTransform>();
  _fade->Add<engine::Canvas>().SetSortingOrder(kFadeOrder);
  engine::Node& cover = engine::Node::Create("Cover", _fade.Get());
  cover.Add<engine::RectTransform>().Author({{0, 0}, {1, 1}}, {{0, 0}, {0, 0}}, {0.5f, 0.5f});
  cover.Add<engine::SpriteImage>().color = {0, 0, 0, 1};
  _fade->SetActive(false);
}

void EffectFilterScript::changeFilter(FilterType type) { StartRoutine(ChangeRoutine(type)); }

engine::Routine EffectFilterScript::ChangeRoutine(FilterType type) {
  _fade->SetActive(true);
  co_await engine::Seconds(kFadeSeconds);
  Apply(type);
  _fade->SetActive(false);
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
  volume->profile.depthOfField->aperture.Override(kApertureAtOneMetre / targetLegth);
}

void EffectFilterScript::setTargetLength(float metres) {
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
