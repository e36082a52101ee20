/*
 * Leads the player through naming a pet: typing, confirming and a closing message, kept in step by
 * `state`. The typed text is trimmed into `_inputName`, which the confirm window then prints. The
 * button handlers check `state` before they act, so a tap that comes too late changes nothing. The
 * back key is listened to just while the question is up, and `OnFinished` runs before the node is
 * destroyed.
 */
#include "game/home/kennel/windows/name_input.h"

#include "engine/scene/node.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/kennel/windows/name_rules.h"

namespace game {

ENGINE_COMPONENT(NameInput);

void NameInput::Declare(engine::Fields& fields) {
  fields("emojiPatternAsset", emojiPatternAsset);
  fields.Required("nameInputGroup", nameInputGroup);
  fields.Required("inputDescription", inputDescription);
  fields.Required("inputField", inputField);
  fields.Required("inputOkButton", inputOkButton);
  fields.Required("confirmGroup", confirmGroup);
  fields.Required("confirmTitle", confirmTitle);
  fields.Required("confirmDescription", confirmDescription);
  fields.Required("confirmPrintText", confirmPrintText);
  fields.Required("confirmYesButton", confirmYesButton);
  fields.Required("confirmNoButton", confirmNoButton);
  fields.Required("confirmOkButton", confirmOkButton);
}

void NameInput::OnCreate() {
  const std::string language(engine::EnumName(TextData::CurrentLanguage()));
  // A failed load fills `ngWordPattern` too, from an empty text. Left unset, it would make
  // `OnInputOk` ignore the button for good.
  AssetBundleLoader::LoadAssetAsync<TextAsset>("noword", language, Bind([this](std::shared_ptr<TextAsset> words) {
                                                 ngWordPattern.emplace(words ? words->text : "");
                                               }));
  if (emojiPatternAsset) emojiPattern = engine::Pattern(emojiPatternAsset->text);
}

void NameInput::Start() {
  inputDescription->SetText(TextData::Format("NameInput_InputDescript", kPetNameLimit));
  inputField->refuses = Bind([this](std::string_view character) { return emojiPattern.IsFoundIn(character); });
  inputField->onValueChanged.Add(Bind(&NameInput::OnValueChanged));
  inputOkButton->onClick.Add(Bind(&NameInput::OnInputOk));
  confirmYesButton->onClick.Add(Bind(&NameInput::OnYes));
  confirmNoButton->onClick.Add(Bind(&NameInput::OnNo));
  confirmOkButton->onClick.Add(Bind(&NameInput::OnCompleteOk));
  OpenInput();
}

void NameInput::OpenInput() {
  state = State::Input;
  inputField->SetText("");
  inputField->SetInteractable(true);
  // The field has just been emptied, so the button stays off until `OnValueChanged` sees a name
  // that fits.
  inputOkButton->SetInteractable(false);
  AnimationUtil::ChangeWindowAnim(confirmGroup, false);
  AnimationUtil::ChangeWindowAnim(nameInputGroup, true);
}

void NameInput::OnValueChanged(const std::string& text) {
  _inputName = TrimPetName(text);
  inputOkButton->SetInteractable(FitsPetName(_inputName));
}

void NameInput::OnInputOk() {
  // While the word list loads, a tap is dropped without a message. The length is checked again
  // here, so the button's look is not the sole guard.
  if (state != State::Input || !ngWordPattern || !FitsPetName(_inputName)) return;
  // `state` stays at Input, so the player can correct the refused name.
  if (ngWordPattern->IsFoundIn(_inputName)) return ShowMessage(TextData::GetText("NG_Word_Prompt"));

  // Must come before `ShowConfirmPage`, which reads `state` to choose its buttons.
  state = State::Confirming;
  inputField->SetInteractable(false);
  Audio::PlaySE(Audio::SystemSE().decide);
  AnimationUtil::ChangeWindowAnim(nameInputGroup, false);
  ShowConfirmPage("NameInput_ConfirmTitle", "NameInput_ConfirmDescript");
  AndroidBackKey::Add(Bind(&NameInput::OnNo));
}

// Serves both the question and the closing message: Confirming shows yes and no, any other state
// shows OK alone.
void NameInput::ShowConfirmPage(std::string_view titleId, std::string_view descriptionId) {
  confirmTitle->SetText(TextData::GetText(titleId));
  confirmDescription->SetText(TextData::GetText(descriptionId));
  confirmPrintText->SetText(_inputName);
  const bool asks = state == State::Confirming;
  confirmYesButton->GetNode().SetActive(asks);
  confirmNoButton->GetNode().SetActive(asks);
  confirmOkButton->GetNode().SetActive(!asks);
  AnimationUtil::ChangeWindowAnim(confirmGroup, true);
}

void NameInput::OnNo() {
  if (state != State::Confirming) return;
  // Both ways out of Confirming take the listener off; `OpenInput` would otherwise leave it behind
  // for `OnInputOk` to add a second one.
  AndroidBackKey::Remove(Bind(&NameInput::OnNo));
  Audio::PlaySE(Audio::SystemSE().cancel);
  OpenInput();
}

void NameInput::OnYes() {
  if (state != State::Confirming) return;
  AndroidBackKey::Remove(Bind(&NameInput::OnNo));
  // Set before the routine starts: a second tap on yes or no now fails its check, and the reopened
  // page finds Completed and shows OK.
  state = State::Completed;
  Audio::PlaySE(Audio::SystemSE().decide);
  StartRoutine(CompleteRoutine());
}

engine::Routine NameInput::CompleteRoutine() {
  AnimationUtil::ChangeWindowAnim(confirmGroup, false);
  // Waits for the window to close, so that the question does not turn into the closing message
  // before the player's eyes.
  co_await WaitForWindowClosed(confirmGroup);
  ShowConfirmPage("NameInput_CompleteTitle", "NameInput_CompleteDescript");
}

void NameInput::OnCompleteOk() {
  if (state != State::Completed) return;
  AnimationUtil::ChangeWindowAnim(confirmGroup, false);
  Audio::PlaySE(Audio::SystemSE().decide);
  // Comes before the node is destroyed, so that a listener can still read `InputName`.
  OnFinished();
  engine::Destroy(GetNode());
}

}  // namespace game
