/*
 * Turns the states of windows, fades and buttons into animator parameters. A window has one bool,
 * while a fade or button fires the trigger named after its enum value and clears the others of its
 * group, so that an old request left unconsumed cannot play later.
 */
#include "game/foundation/screen/animation_util.h"

namespace game {
namespace {

/// A fade-in keeps a pending `Init`, and a fade-out a pending `Finish`: each pair belongs together.
bool Keeps(FadeAnimStates set, FadeAnimStates pending) {
  return set == pending || (set == FadeAnimStates::FadeIn && pending == FadeAnimStates::Init) ||
         (set == FadeAnimStates::FadeOut && pending == FadeAnimStates::Finish);
}

}  // namespace

void AnimationUtil::ChangeWindowAnim(AnimatorRef animator, bool shown) {
  if (animator) animator->SetBool(PARAM_In, shown);
}

AnimationUtil::AnimatorRef AnimationUtil::ChangeFadeAnim(AnimatorRef animator, FadeAnimStates state) {
  if (!animator) return animator;
  animator->SetTrigger(engine::EnumName(state));
  // Setting FadeIn leaves FadeIn and Init alone and clears FadeOut and Finish.
  for (const auto& [other, trigger] : engine::Enumerators<FadeAnimStates>()) {
    if (!Keeps(state, static_cast<FadeAnimStates>(other))) animator->ResetTrigger(trigger);
  }
  return animator;
}

void AnimationUtil::ChangeButtonAnim(AnimatorRef animator, ButtonAnimStates state) {
  if (!animator) return;
  // This clears the wanted trigger too, so it must come before SetTrigger or it would undo it.
  for (const auto& [other, trigger] : engine::Enumerators<ButtonAnimStates>()) animator->ResetTrigger(trigger);
  animator->SetTrigger(engine::EnumName(state));
}

}  // namespace game
