/*
 * Turns events of the count-down's animation clip into sounds, by listening to the animator on the
 * same node.
 */
#include "game/play/disc_game/disc_countdown_animation_event.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(DiscCountdownAnimationEvent);

void DiscCountdownAnimationEvent::OnCreate() {
  if (const auto animator = GetNode().Get<engine::Animator>())
    animator->onClipEvent.Add(Bind(&DiscCountdownAnimationEvent::OnClipEvent));
}

// The strings must match the event names set in the clip; an event with another name is ignored.
void DiscCountdownAnimationEvent::OnClipEvent(const engine::ClipEvent& event) const {
  if (event.function == "CountdownStart") CountdownStart();
  if (event.function == "PlayStart") PlayStart();
}

void DiscCountdownAnimationEvent::CountdownStart() { Audio::PlaySE(Audio::GameSE().gameCountDown); }

void DiscCountdownAnimationEvent::PlayStart() { Audio::PlaySE(Audio::GameSE().gameStart); }

}  // namespace game
