#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/control.h"
#include "game/devtools/filter/post_processing_profile.h"

namespace game::devtools {

/// Switches the depth-of-field filter of the scene's first effects volume behind a short fade: the fade darkens the
/// screen for 0.3 s, the filter changes, and the fade lifts.
class EffectFilterScript final : public engine::Component {
 public:
  enum class FilterType { none, depth };

  static constexpr float kFadeSeconds = 0.3f;

  void changeFilter(FilterType type);
  void setTargetLength(float metres);
  void resetFilter();

  FilterType Current() const { return _filterType; }

 private:
  void OnCreate() override;
  void OnDestroy() override { resetFilter(); }

  engine::Routine ChangeRoutine(FilterType type);
  void Apply(FilterType type);
  void SetFocus();

  FilterType _filterType = FilterType::none;
  float targetLegth = 1.5f;
  engine::Ref<engine::Animator> _fade;
};

}  // namespace game::devtools
