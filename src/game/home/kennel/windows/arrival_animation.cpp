/*
 * Plays the curtain's opening and closing animations and passes the events in its clips on to the
 * registered actions. The button's tap and outside callers close it by the same method.
 */
#include "game/home/kennel/windows/arrival_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(UIKennelGachaAnimation);

void UIKennelGachaAnimation::Declare(engine::Fields& fields) { fields.Required("nextButton", _next_button); }

void UIKennelGachaAnimation::OnCreate() {
  GetNode().Get<engine::Animator>()->onClipEvent.Add(Bind(&UIKennelGachaAnimation::OnClipEvent));
  _next_button->onTapUp.Add(Bind(&UIKennelGachaAnimation::FadeOutGachaAnimation));
}

void UIKennelGachaAnimation::FadeInGachaAnimation() {
  AnimationUtil::ChangeWindowAnim(GetNode().Get<engine::Animator>(), true);
  Audio::PlaySE(Audio::SystemSE().snd_se_0038);
}

void UIKennelGachaAnimation::FadeOutGachaAnimation() {
  AnimationUtil::ChangeWindowAnim(GetNode().Get<engine::Animator>(), false);
}

// The names must match those written in the clips exactly, or the action does not run. Events with
// other names are ignored, so clips may carry more of them.
void UIKennelGachaAnimation::OnClipEvent(const engine::ClipEvent& event) const {
  if (event.function == "OnLoadingOff") _on_loading_off();
  if (event.function == "OnInformationOn") _on_information_on();
  if (event.function == "OnInformationOff") _on_information_off();
}

}  // namespace game
