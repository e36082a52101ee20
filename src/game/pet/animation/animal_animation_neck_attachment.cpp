/*
 * Runs one look-at routine at a time, which turns a node's position into a fresh neck request each
 * frame until the node is gone or StopNeck clears it.
 */
#include "game/pet/animation/animal_animation_neck_attachment.h"

#include "engine/scene/node.h"
#include "engine/scene/routine_slot.h"
#include "game/pet/animation/animal_animation_common.h"
#include "game/pet/body/animal_utils.h"

namespace game {

void AnimalAnimationNeckAttachment::StartNeckToMainCamera() {
  StartNeckToLocation(AnimalUtils::GetFreeActionAppealObject());
}

void AnimalAnimationNeckAttachment::StartNeckToLocation(engine::Ref<engine::Node> location) {
  ReplaceRoutine(*this, _attentionRoutine, LookAt(location));
}

void AnimalAnimationNeckAttachment::StopNeck() { ClearRoutine(_attentionRoutine); }

engine::Routine AnimalAnimationNeckAttachment::LookAt(engine::Ref<engine::Node> location) {
  while (!_animalAnimation) co_await engine::NextFrame();
  while (location) {
    const engine::Vec2 neck = _animalAnimation->GetNeckParameter(location->Position());
    _animalAnimation->DoNeck(neck.x, neck.y);
    // Written every frame, so that SetNeckNoise takes hold during a running look-at; the neck
    // control then eases its weight toward the new limit.
    _animalAnimation->NeckStepSetting.WeightMax = _neckWeightMax;
    co_await engine::NextFrame();
  }
}

}  // namespace game
