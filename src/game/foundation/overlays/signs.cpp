#include "game/foundation/overlays/signs.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

ENGINE_COMPONENT(UIAutoSave);
ENGINE_COMPONENT(Whistle);
ENGINE_COMPONENT(LevelUpEffect);
ENGINE_COMPONENT(UIOperationGuide);
ENGINE_COMPONENT(Baloon);

void UIAutoSave::Start() {
  GetNode().SetActive(false);
  EventNotifier::AddListener(Event::GAME_StartAutoSave, Bind(&UIAutoSave::StartAutoSave));
  EventNotifier::AddListener(Event::GAME_FinishAutoSave, Bind(&UIAutoSave::FinishAutoSave));
}

void UIAutoSave::StartAutoSave() {
  _sw = true;
  GetNode().SetActive(true);
}

void UIAutoSave::FinishAutoSave() {
  _sw = false;
  StartRoutine(HideRoutine());
}

engine::Routine UIAutoSave::HideRoutine() {
  constexpr float kHidingPhase = 0.8f;  // Of the loop, where the mark has faded.
  co_await engine::Seconds(1);
  const float end = std::floor(_animator->GetCurrentStateInfo().normalizedTime) + kHidingPhase;
  co_await engine::Until([&] { return _animator->GetCurrentStateInfo().normalizedTime >= end; });
  GetNode().SetActive(_sw);
}

void Whistle::Start() {
  Hide();
  EventNotifier::AddListener(Event::UI_OnPressedCallButton, Bind(&Whistle::UI_OnPressedSaveButton));
  EventNotifier::AddListener(Event::UI_HideCallAnimation, Bind(&Whistle::Hide));
}

void Whistle::UI_OnPressedSaveButton() {
  Hide();  // Activation restarts the animation.
  GetNode().SetActive(true);
}

void Whistle::Hide() { GetNode().SetActive(false); }

void LevelUpEffect::StartEffect() { GetNode().Get<engine::Animator>()->SetTrigger(AnimationUtil::PARAM_In); }

}  // namespace game
