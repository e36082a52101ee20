/*
 * Shows the place animation and reports its end. AnimationStart switches the node on and keeps the
 * callback; after that the clip's events drive the jingle and the finish, so the callback waits
 * for the clip's FinishResultAnimation event.
 */
#include "game/play/disc_game/disc_result_animation.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(DiscResultAnimation);

void DiscResultAnimation::Declare(engine::Fields& fields) {
  fields("rank", rank);
  fields.Required("textResult", _textResult);
  fields.Required("resultAudio", resultAudio);
}

void DiscResultAnimation::OnCreate() {
  if (const auto animator = GetNode().Get<engine::Animator>())
    animator->onClipEvent.Add(Bind(&DiscResultAnimation::OnClipEvent));
}

void DiscResultAnimation::Start() { _textResult->SetText(TextData::GetText("DiscGame_Result")); }

void DiscResultAnimation::OnClipEvent(const engine::ClipEvent& event) {
  if (event.function == "PlayJingle") PlayJingle();
  if (event.function == "FinishResultAnimation") FinishResultAnimation();
}

void DiscResultAnimation::AnimationStart([[maybe_unused]] int rank, engine::Action finishNotify) {
  GetNode().SetActive(true);
  _finishNotify = std::move(finishNotify);
}

void DiscResultAnimation::PlayJingle() {
  // This is the field set in the scene, not the argument of AnimationStart. Every place other than
  // 0 sounds the same jingle, game2nd.
  const sounds::Clip& jingle = rank == 0 ? Audio::Jingle().gameWin : Audio::Jingle().game2nd;
  resultAudio->clip = jingle;
  resultAudio->Play();
}

void DiscResultAnimation::FinishResultAnimation() {
  if (_finishNotify) _finishNotify();
}

}  // namespace game
