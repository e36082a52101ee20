/*
 * Connects the shared popups to the event bus. Each registers its listeners in `Start`, after the
 * base has set up the animator and the close button. A display event then starts the opening, and
 * a hide event or a button starts the closing; the base posts the answer when the fade-out ends.
 */
#include "game/foundation/dialogs/popups.h"

#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(Popup);
ENGINE_COMPONENT(PopupInformation);
ENGINE_COMPONENT(PopupLoading);
ENGINE_COMPONENT(PopupStart);
ENGINE_COMPONENT(PopupTreasure);
ENGINE_COMPONENT(PopupYesNo);

void Popup::Start() {
  Dialog::Start();
  EventNotifier::AddListener(Event::UI_DispPopUpDialog, Bind(&Popup::DispDialog));
  EventNotifier::AddListener(Event::UI_DispManualCloseDialog, Bind(&Popup::DispManualCloseDialog));
  EventNotifier::AddListener(Event::UI_CloseManualCloseDialog, Bind(&Popup::CloseManualCloseDialog));
}

void Popup::DispDialog(const std::string& text) {
  SetTextStr(text);
  PopStart();
  // An earlier message that only a request could close may have left this set.
  _disableInput = false;
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

void Popup::DispManualCloseDialog(const std::string& text) {
  DispDialog(text);
  // Comes after `DispDialog`, which clears the flag. From here on `onButton` ignores both the
  // close button and the back key.
  _disableInput = true;
}

void Popup::OnHideStart() { Audio::PlaySE(Audio::SystemSE().closeDialog); }

void PopupInformation::Start() {
  Dialog::Start();
  EventNotifier::AddListener(Event::UI_DispInformation, Bind(&PopupInformation::DispDialog));
  EventNotifier::AddListener(Event::UI_DispInformationWithoutButton, Bind(&PopupInformation::DispDialogWithoutButton));
  EventNotifier::AddListener(Event::UI_HideInformation, Bind(&PopupInformation::HideDialog));
}

void PopupInformation::DispDialog(const std::string& text) {
  SetTextStr(text);
  // While the notice counts as shown, a new request only replaces its text, with no second fade or
  // sound.
  if (std::exchange(_disp, true)) return;
  PopStart();
  Audio::PlaySE(Audio::SystemSE().openWarning);
  if (_NextButton) _NextButton->GetNode().SetActive(true);
}

void PopupInformation::DispDialogWithoutButton(const std::string& text) {
  DispDialog(text);
  // `DispDialog` switches the button on when it opens the notice, so it is switched off
  // afterwards. This also takes the button from a notice that was already shown.
  if (_NextButton) _NextButton->GetNode().SetActive(false);
}

void PopupInformation::HideDialog() {
  // A request to hide a notice that was not shown ends here, without a sound or an answer on the
  // bus.
  if (!std::exchange(_disp, false)) return;
  HideStart();
  Audio::PlaySE(Audio::SystemSE().closeDialog);
}

void PopupLoading::Start() {
  Dialog::Start();
  EventNotifier::AddListener(Event::UI_DispLoadingDialog, Bind(&PopupLoading::DispDialog));
  EventNotifier::AddListener(Event::UI_HideLoadingDialog, Bind(&PopupLoading::HideDialog));
}

void PopupLoading::DispDialog(const std::string& text) {
  SetTextStr(text);
  PopStart();
  Audio::PlaySE(Audio::SystemSE().openDialog);
}

void PopupLoading::HideDialog() {
  HideStart();
  Audio::PlaySE(Audio::SystemSE().closeDialog);
}

void PopupStart::Start() {
  Dialog::Start();
  // The text is the same for each walk, so it is set once and the event starts the opening
  // directly.
  SetTextStr(TextData::GetText("Walk_StartDialog"));
  EventNotifier::AddListener(Event::UI_DispStartDialog, Bind(&PopupStart::PopStart));
}

void PopupTreasure::Declare(engine::Fields& fields) {
  Dialog::Declare(fields);
  fields("iconSprite", IconSprite);
  fields("iconImage", IconImage);
  fields("itemNum", ItemNum);
}

void PopupTreasure::Start() {
  Dialog::Start();
  SetTextStr(TextData::GetText("Dialog_GetTreasure"));
  EventNotifier::AddListener(Event::UI_DispGetTreasure, Bind(&PopupTreasure::DispDialog));
  EventNotifier::AddListener(Event::UI_HideGetTreasure, Bind(&PopupTreasure::HideDialog));
}

void PopupTreasure::DispDialog(const EventArg& argument) {
  // An event without this record still opens the popup, with the icon and number it had before.
  if (const auto* info = argument.TryGet<TreasureInfo>()) {
    // With three icons, the places 0 to 2 are valid; -1 or 3 leaves the image as it was.
    const bool hasIcon = info->itemID >= 0 && info->itemID < std::ssize(IconSprite);
    if (IconImage && hasIcon) IconImage->sprite = IconSprite[info->itemID];
    if (ItemNum) ItemNum->SetText(std::to_string(info->itemNum));
  }
  _disp = true;
  PopStart();
}

void PopupTreasure::HideDialog() {
  if (std::exchange(_disp, false)) HideStart();
}

void PopupYesNo::Declare(engine::Fields& fields) {
  Dialog::Declare(fields);
  fields.Required("yesButton", _yesButton);
  fields.Required("noButton", _noButton);
  fields.Required("layout", _Layout);
}

void PopupYesNo::Start() {
  Dialog::Start();
  _yesButton->GetNode().GetInChildren<engine::Text>()->SetTextId("Reward_Yes");
  _noButton->GetNode().GetInChildren<engine::Text>()->SetTextId("Reward_No");
  _yesButton->onClick.Add(Bind([this] { onYesNoButton(true); }));
  _noButton->onClick.Add(Bind([this] { onYesNoButton(false); }));
  EventNotifier::AddListener(Event::UI_DispYesNoDialog, Bind(&PopupYesNo::DispDialog));
  EventNotifier::AddListener(Event::UI_HideYesNoDialog, Bind(&PopupYesNo::HideDialog));
}

void PopupYesNo::DispDialog(const std::string& text) {
  constexpr float kShortFrame = 330;
  constexpr float kTallFrame = 400;
  // No is the answer unless the yes button is tapped, so closing by the back key or by request
  // needs no code of its own.
  _selected = false;
  SetTextStr(text);
  // Taking the larger count, not the sum, counts a "\r\n" pair as one break. A text of two lines
  // joined by "\r\n" has one of each, gives 1 and keeps the short frame; three such lines give 2
  // and get the tall one.
  const auto lineBreaks = std::max(std::ranges::count(text, '\r'), std::ranges::count(text, '\n'));
  _Layout->SetSizeDelta({_Layout->SizeDelta().x, lineBreaks >= 2 ? kTallFrame : kShortFrame});
  PopStart();
  Audio::PlaySE(Audio::SystemSE().openDialog);
  _canTap = true;
}

void PopupYesNo::onYesNoButton(bool isDecide) {
  // The state is tested first, so a tap during the fade-in does not use up `_canTap`. After that
  // the first tap on either button decides, and later ones are ignored.
  if (_state != State::Disp || !std::exchange(_canTap, false)) return;
  // Stored now, but read by `Answer` only when the fade-out has ended.
  _selected = isDecide;
  HideStart();
  Audio::PlaySE(isDecide ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
}

}  // namespace game
