/*
 * Runs the sender's windows: agreement to a warning, entry of a password, and display of the code,
 * password and expiry date. Constructors set the fixed texts and handlers once; Open supplies what
 * changes from one showing to the next. The first two windows report through callbacks, and the
 * order of the windows is up to whoever passes these in, as no window here knows another.
 */
#include "game/save/transfer/screens/upload_windows.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/save/transfer/transfer_utility.h"

namespace game::SaveDataMigration {

AttentionWindowController::AttentionWindowController(engine::Component& parent,
                                                     const SaveDataMigrationUIParam::AttentionWindow& window)
    : ChoiceWindow(window._animator, Motion::Window), _attentionWindow(window) {
  window._titleText->SetTextId("MigrationUpload_Title");
  window._attentionText->SetTextId("MigrationUpload_Description");
  window._agreeText->SetTextId("MigrationUpload_Agree");
  window._decideButtonText->SetTextId("Window_Decide");
  window._checkBoxButton->onClick.Add(Bind(&AttentionWindowController::OnCheckBoxTapped));
  window._decideButton->onClick.Add(Bind(&AttentionWindowController::OnDecide));
  window._backButton->onClick.Add(Bind(&AttentionWindowController::OnBackButton));
  // The routine resumes a frame later and uses this controller's members, so the controller must
  // still exist then.
  parent.StartRoutine(ResetContentSize());
}

engine::Routine AttentionWindowController::ResetContentSize() {
  co_await engine::NextFrame();  // The text has its width by then.
  engine::RectTransform& content = _attentionWindow._scrollView->Content();
  // Only the height changes; it becomes what the text needs at its present width, so that all of
  // it can be scrolled into view.
  content.SetSize({content.Size().x, _attentionWindow._attentionText->PreferredHeight()});
  _attentionWindow._scrollView->SetVerticalPosition(1);
}

void AttentionWindowController::Open(engine::Action onDecide, engine::Action onBack) {
  _onDecide = std::move(onDecide);
  _onBack = std::move(onBack);
  // Agreement given in an earlier opening does not count; the player must tick the box again.
  SetAgree(false);
  Show();
}

void AttentionWindowController::OnCheckBoxTapped() {
  if (!IsOpen()) return;
  SetAgree(!_isAgree);
  // Tested after the toggle, so ticking makes a sound and unticking is silent.
  if (_isAgree) Audio::PlaySE(Audio::SystemSE().select);
}

// Flag, check mark and decide button change together here. Setting `_isAgree` elsewhere would let
// them drift apart.
void AttentionWindowController::SetAgree(bool agree) {
  _isAgree = agree;
  _attentionWindow._checkBoxAnimator->SetBool("Active", agree);
  _attentionWindow._decideButton->SetInteractable(agree);
}

void AttentionWindowController::OnDecide() {
  // Holds even if a press arrives while the button is disabled. Choose itself tests that the
  // window is open.
  if (_isAgree) Choose(Audio::SystemSE().decide, _onDecide);
}

void AttentionWindowController::OnBackButton() { Choose(Audio::SystemSE().back, _onBack); }

PasswordInputWindowController::PasswordInputWindowController(
    const SaveDataMigrationUIParam::PasswordInputWindow& window)
    : ChoiceWindow(window._animator), _passwordInputWindow(window) {
  window._titleText->SetTextId("MigrationPasswordInput_Title");
  window._descriptionText->SetTextId("MigrationPasswordInput_Description");
  window._passwordLabelText->SetTextId("Migration_Password");
  window._decideButtonText->SetTextId("Window_Decide");
  window._passwordValueInput->SetText("");
  window._passwordValueInput->characterLimit = PASSWORD_LENGTH;
  window._passwordValueInput->onValueChanged.Add(Bind(&PasswordInputWindowController::UpateDecideButtonEnable));
  window._decideButton->onClick.Add(Bind(&PasswordInputWindowController::OnDecide));
  window._backButton->onClick.Add(Bind(&PasswordInputWindowController::OnBackButton));
  // Sets the disabled state directly, whether or not emptying the field above raised
  // onValueChanged.
  UpateDecideButtonEnable("");
}

void PasswordInputWindowController::Open(engine::Callback<void(std::string)> onDecide, engine::Action onInvalid,
                                         engine::Action onBack) {
  _onDecide = std::move(onDecide);
  _onInvalid = std::move(onInvalid);
  _onBack = std::move(onBack);
  // The field is not cleared here, so the decide button also keeps the state that fits the text.
  Show();
}

void PasswordInputWindowController::UpateDecideButtonEnable(const std::string& typed) {
  _passwordInputWindow._decideButton->SetInteractable(!typed.empty());
}

void PasswordInputWindowController::OnDecide() {
  // Choose has the same test, but the `_onInvalid` path does not pass through Choose and needs its
  // own.
  if (!IsOpen()) return;
  const std::string& password = _passwordInputWindow._passwordValueInput->GetText();
  // Called directly and not given up as in Choose, so it can be told of one invalid attempt after
  // another.
  if (!Utility::CheckPasswordValid(password)) return _onInvalid();
  // Choose takes the password by value, so the callback gets a copy and not a reference into the
  // text field.
  Choose(Audio::SystemSE().decide, _onDecide, password);
}

void PasswordInputWindowController::OnBackButton() {
  // Typing ends before the window starts to fade, so the field is not still being edited in a
  // closing window.
  _passwordInputWindow._passwordValueInput->EndEditing();
  Choose(Audio::SystemSE().back, _onBack);
}

// Not a ChoiceWindow, so it has no back key handler and must set the initial fade state itself.
UploadedWindowController::UploadedWindowController(const SaveDataMigrationUIParam::UploadedWindow& window)
    : _uploadedWindow(window) {
  window._titleText->SetTextId("MigrationUploaded_Title");
  window._description1Text->SetTextId("MigrationUploaded_Description01");
  window._description2Text->SetTextId("MigrationUploaded_Description02");
  window._migrationCodeLabelText->SetTextId("Migration_MigrationCode");
  window._passwordLabelText->SetTextId("Migration_Password");
  window._expirationDateLabelText->SetTextId("Migration_ExpirationDate");
  AnimationUtil::ChangeFadeAnim(window._animator, FadeAnimStates::Init);
}

// The expiry must already be in local time; it is only split into year, month and day here.
void UploadedWindowController::Open(std::string_view code, std::string_view password, engine::DateTime localExpiry) {
  const engine::CivilTime date = localExpiry.Civil();
  _uploadedWindow._migrationCodeValueText->SetText(code);
  _uploadedWindow._passwordValueText->SetText(password);
  // Month and day are padded to two digits, so month 3 is shown as 03.
  _uploadedWindow._expirationDateValueText->SetText(
      engine::Format("{0:d4}/{1:d2}/{2:d2}", date.year, date.month, date.day));
  AnimationUtil::ChangeFadeAnim(_uploadedWindow._animator, FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

}  // namespace game::SaveDataMigration
