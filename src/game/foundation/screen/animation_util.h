#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace game {

/// Drives the parameters that all windows, fades and buttons share. A missing animator is ignored.
class AnimationUtil {
 public:
  /// Each is the name of a trigger.
  enum class FadeAnimStates { Init, FadeIn, FadeOut, Finish };
  enum class ButtonAnimStates { Normal, Highlighted, Pressed, Disabled };

  static constexpr char PARAM_In[] = "In";
  /// Where a fade rests when it is shown, and when it is gone.
  static constexpr char kFadedIn[] = "ui_menu_group_idle";
  static constexpr char kFadedOut[] = "ui_menu_group_outidle";
  static constexpr char kWindowClosed[] = "Common_Window_E";

  using AnimatorRef = engine::Ref<engine::Animator>;

  static void ChangeWindowAnim(AnimatorRef animator, bool shown);
  static void ChangeFooterAnim(AnimatorRef animator, bool shown) { ChangeWindowAnim(animator, shown); }

  static AnimatorRef ChangeFadeAnim(AnimatorRef animator, FadeAnimStates state);
  static AnimatorRef ChangeFadeAnim(const engine::Node& node, FadeAnimStates state) {
    return ChangeFadeAnim(node.Get<engine::Animator>(), state);
  }

  static void ChangeButtonAnim(AnimatorRef animator, ButtonAnimStates state);
  static void ChangeButtonAnim(const engine::Node& node, ButtonAnimStates state) {
    ChangeButtonAnim(node.Get<engine::Animator>(), state);
  }
};

using FadeAnimStates = AnimationUtil::FadeAnimStates;
using ButtonAnimStates = AnimationUtil::ButtonAnimStates;

}  // namespace game
