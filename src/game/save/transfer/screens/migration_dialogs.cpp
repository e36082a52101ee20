/*
 * Shows the messages of a transfer: without a button, with one, or as a question with two. The
 * buttonless dialogs fade in and out when their owner says so, while the others go through
 * ChoiceWindow and answer through the callback given to Open. Each Open sets the text before it
 * shows the dialog, so the fade begins with the new words.
 */
#include "game/save/transfer/screens/migration_dialogs.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"

namespace game::SaveDataMigration {

WorkingDialogController::WorkingDialogController(const CommonDialog& dialog) : _dialog(dialog) {
  AnimationUtil::ChangeFadeAnim(_dialog._animator, FadeAnimStates::Init);
}

void WorkingDialogController::Open(std::string_view text) {
  _dialog._descriptionText->SetText(text);
  AnimationUtil::ChangeFadeAnim(_dialog._animator, FadeAnimStates::FadeIn);
}

// Asks for the fade-out and returns without waiting for it, so a caller can open the next dialog
// in the same frame.
void WorkingDialogController::Close() { AnimationUtil::ChangeFadeAnim(_dialog._animator, FadeAnimStates::FadeOut); }

// Hides the base's Open and does not override it: a call through a WorkingDialogController
// reference would show the text without the sound.
void NoButtonDialogController::Open(std::string_view text) {
  WorkingDialogController::Open(text);
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

OkButtonDialogController::OkButtonDialogController(const CommonDialog& dialog)
    : ChoiceWindow(dialog._animator), _okButtonDialog(dialog) {
  dialog._positiveButtonText->SetTextId("OK");
  dialog._positiveButton->onClick.Add(Bind(&OkButtonDialogController::OnBackButton));
}

void OkButtonDialogController::Open(std::string_view text, engine::Action onClose) {
  _okButtonDialog._descriptionText->SetText(text);
  // Replaced at every opening, so a callback from an earlier message cannot run again. It may be
  // empty: the failure reports pass none and watch IsOpen instead.
  _onClose = std::move(onClose);
  Show();
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

void OkButtonDialogController::OnBackButton() { Choose(Audio::SystemSE().decide, _onClose); }

YesNoButtonDialogController::YesNoButtonDialogController(const CommonDialog& dialog)
    : ChoiceWindow(dialog._animator), _ynButtonDialog(dialog) {
  dialog._positiveButtonText->SetTextId("Reward_Yes");
  dialog._negativeButtonText->SetTextId("Reward_No");
  dialog._positiveButton->onClick.Add(Bind([this] { Choose(Audio::SystemSE().decide, _onClose, true); }));
  dialog._negativeButton->onClick.Add(Bind(&YesNoButtonDialogController::OnBackButton));
}

void YesNoButtonDialogController::Open(std::string_view text, engine::Callback<void(bool)> onClose) {
  _ynButtonDialog._descriptionText->SetText(text);
  _onClose = std::move(onClose);
  Show();
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

void YesNoButtonDialogController::OnBackButton() { Choose(Audio::SystemSE().cancel, _onClose, false); }

}  // namespace game::SaveDataMigration
