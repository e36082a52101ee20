/*
 * Fills and runs two windows of the receiving side: one collects a code and a password, the other
 * states a download size. Each constructor sets the fixed texts and hooks up the buttons once,
 * while Open stores the callbacks for this showing and then shows the window. A press ends in
 * Choose, which is handed the sound, the stored callback and its arguments. The windows are opened
 * again whenever their state is entered, so listeners belong in the constructors and not in Open.
 */
#include "game/save/transfer/screens/download_windows.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/transfer/transfer_utility.h"

namespace game::SaveDataMigration {

CodeInputWindowController::CodeInputWindowController(const SaveDataMigrationUIParam::CodeInputWindow& window)
    : ChoiceWindow(window._animator), _codeInputWindow(window) {
  window._titleText->SetTextId("MigrationDownload_Title");
  window._descriptionText->SetTextId("MigrationDownload_Description");
  window._migrationCodeLabelText->SetTextId("Migration_MigrationCode");
  window._passwordLabelText->SetTextId("Migration_Password");
  window._decideButtonText->SetTextId("Window_Decide");
  window._migrationCodeValueInput->SetText("");
  window._migrationCodeValueInput->onValueChanged.Add(Bind(&CodeInputWindowController::UpateDecideButtonEnable));
  window._passwordValueInput->SetText("");
  window._passwordValueInput->characterLimit = PASSWORD_LENGTH;
  window._decideButton->onClick.Add(Bind(&CodeInputWindowController::OnDecide));
  window._backButton->onClick.Add(Bind(&CodeInputWindowController::OnBackButton));
  // The field was emptied before its listener was added, so the button's first state is set by
  // hand: an empty code leaves it disabled.
  UpateDecideButtonEnable("");
}

// The fields are not emptied here, so what was typed earlier is still there when the window comes
// back after a refused code.
void CodeInputWindowController::Open(engine::Callback<void(std::string, std::string)> onDecide, engine::Action onBack) {
  _onDecide = std::move(onDecide);
  _onBack = std::move(onBack);
  Show();
}

void CodeInputWindowController::UpateDecideButtonEnable(const std::string& typedCode) {
  _codeInputWindow._decideButton->SetInteractable(!typedCode.empty());
}

void CodeInputWindowController::OnDecide() {
  Choose(Audio::SystemSE().decide, _onDecide, _codeInputWindow._migrationCodeValueInput->GetText(),
         _codeInputWindow._passwordValueInput->GetText());
}

void CodeInputWindowController::OnBackButton() {
  // The back key can arrive while a field is being typed in, so both leave editing before the
  // window is closed.
  _codeInputWindow._migrationCodeValueInput->EndEditing();
  _codeInputWindow._passwordValueInput->EndEditing();
  Choose(Audio::SystemSE().back, _onBack);
}

DownloadSizeInformWindowController::DownloadSizeInformWindowController(
    const SaveDataMigrationUIParam::DownloadSizeInformWindow& window)
    : ChoiceWindow(window._animator), _downloadSizeInformWindow(window) {
  window._alertText->SetTextId("AssetBundle_WiFi_Alert");
  window._decideButtonText->SetTextId("OK");
  window._decideButton->onClick.Add(Bind(&DownloadSizeInformWindowController::OnBackButton));
}

void DownloadSizeInformWindowController::Open(std::int64_t bytes, engine::Action onDecide) {
  _downloadSizeInformWindow._descriptionText->SetText(
      TextData::Format("MigrationDownloadConfirm_Description", CalcDownloadSizeMB(bytes)));
  _onDecide = std::move(onDecide);
  Show();
}

void DownloadSizeInformWindowController::OnBackButton() { Choose(Audio::SystemSE().decide, _onDecide); }

// Divides by 1,048,576 and lifts small results to 0.1. 5,242,880 bytes give 5, while 20,000 bytes
// come to about 0.019 and are shown as 0.1. Zero is taken out first, or it would be lifted as
// well.
float DownloadSizeInformWindowController::CalcDownloadSizeMB(std::int64_t bytes) {
  constexpr float kBytesPerMegabyte = 1024 * 1024;
  constexpr float kLeastShown = 0.1f;
  return bytes == 0 ? 0 : std::max(static_cast<float>(bytes) / kBytesPerMegabyte, kLeastShown);
}

}  // namespace game::SaveDataMigration
