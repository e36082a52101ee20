/*
 * Runs the cycle of opening and closing that the popups share. Each direction starts a fade and a
 * wait on the animator; when the wait ends it calls back here, which enters the resting state and
 * runs the hooks. The back key is taken once the fade-in ends and released as closing begins.
 */
#include "game/foundation/dialogs/dialog.h"

#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

void Dialog::Declare(engine::Fields& fields) {
  fields.Required("textBox", _textBox);
  fields("nextButton", _NextButton);
}

void Dialog::Start() {
  _anim = AnimationUtil::ChangeFadeAnim(GetNode(), FadeAnimStates::Init);
  if (_NextButton) _NextButton->onClick.Add(Bind(&Dialog::onButton));
}

void Dialog::PopStart() {
  CatPicture::RefreshAll(GetNode());
  AnimationUtil::ChangeFadeAnim(_anim, FadeAnimStates::FadeIn);
  _state = State::FadeIn;
  WaitForDesignatedAnim(_anim, 0, AnimationUtil::kFadedIn, Bind(&Dialog::OnOpened));
}

void Dialog::OnOpened() {
  // The dialog may have begun to close during this wait.
  if (_state != State::FadeIn) return;
  _state = State::Disp;
  OnDisp();
  AndroidBackKey::Add(Bind(&Dialog::onButton));
}

void Dialog::HideStart() {
  AndroidBackKey::Remove(Bind(&Dialog::onButton));
  OnHideStart();
  AnimationUtil::ChangeFadeAnim(_anim, FadeAnimStates::FadeOut);
  _state = State::FadeOut;
  WaitForDesignatedAnim(_anim, 0, AnimationUtil::kFadedOut, Bind(&Dialog::OnClosed));
}

void Dialog::OnClosed() {
  if (_state != State::FadeOut) return;
  // Set before the answer goes out: a listener may open this dialog again at once, and its
  // `FadeIn` must not be overwritten.
  _state = State::Hide;
  OnHide();
  Answer();
}

void Dialog::onButton() {
  if (_state == State::Disp && !_disableInput) HideStart();
}

}  // namespace game
