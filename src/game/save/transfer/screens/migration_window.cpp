/*
 * Keeps a choice window's open flag, its animation and its back key handler in step; every change
 * of state goes through SetOpen.
 */
#include "game/save/transfer/screens/migration_window.h"

#include "engine/animation/animator.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"

namespace game::SaveDataMigration {

ChoiceWindow::ChoiceWindow(engine::Ref<engine::Animator> animator, Motion motion)
    : _animator(animator), _motion(motion) {
  // Windows with Motion::Window get no initial state here.
  if (motion == Motion::Fade) AnimationUtil::ChangeFadeAnim(animator, FadeAnimStates::Init);
}

void ChoiceWindow::Show() { SetOpen(true); }

void ChoiceWindow::Close() { SetOpen(false); }

void ChoiceWindow::SetOpen(bool open) {
  _isOpen = open;
  if (_motion == Motion::Fade) {
    AnimationUtil::ChangeFadeAnim(_animator, open ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  } else {
    AnimationUtil::ChangeWindowAnim(_animator, open);
  }
  // Must follow the change of `_isOpen`, which it reads. It also ends any earlier covering.
  SetCovered(false);
}

void ChoiceWindow::SetCovered(bool covered) {
  // Uncovering a closed window still removes the handler.
  if (_isOpen && !covered) {
    AndroidBackKey::Add(Bind(&ChoiceWindow::OnBackButton));
  } else {
    AndroidBackKey::Remove(Bind(&ChoiceWindow::OnBackButton));
  }
}

void ChoiceWindow::PlaySound(const std::shared_ptr<engine::AudioClip>& sound) { Audio::PlaySE(sound); }

}  // namespace game::SaveDataMigration
