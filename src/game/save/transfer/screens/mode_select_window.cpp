/*
 * Lets the player pick upload or download, with a cursor and a description that follow the
 * selection. Open stores the callbacks, selects Upload and shows the window; taps then either move
 * the selection or decide. Deciding and going back both end in Choose, which does nothing once the
 * window is closed.
 */
#include "game/save/transfer/screens/mode_select_window.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/audio.h"

namespace game::SaveDataMigration {

ModeSelectWindowController::ModeSelectWindowController(const SaveDataMigrationUIParam::ModeSelectWindow& window)
    : ChoiceWindow(window._animator),
      _modeSelectWindow(window),
      _cursor(engine::Instantiate(*window._cursorTemplate, &window._uploadButton->GetNode())) {
  window._titleText->SetTextId("Migration_Title");
  window._decideButtonText->SetTextId("Window_Decide");
  window._uploadButton->onClick.Add(Bind([this] { OnModeTapped(SelectMode::Upload); }));
  window._downloadButton->onClick.Add(Bind([this] { OnModeTapped(SelectMode::Download); }));
  window._decideButton->onClick.Add(Bind(&ModeSelectWindowController::OnDecide));
  window._backButton->onClick.Add(Bind(&ModeSelectWindowController::OnBackButton));
}

void ModeSelectWindowController::Open(engine::Callback<void(SelectMode)> onDecide, engine::Action onBack) {
  _onDecide = std::move(onDecide);
  _onBack = std::move(onBack);
  // Done before Show, so the window appears with matching cursor and description, and without the
  // selection sound.
  Select(SelectMode::Upload);
  Show();
}

void ModeSelectWindowController::OnModeTapped(SelectMode mode) {
  if (!IsOpen()) return;
  // Upload is already selected after Open, so a first tap on it decides at once, while Download
  // needs two taps.
  if (mode == _select) return OnDecide();
  Select(mode);
  Audio::PlaySE(Audio::SystemSE().select);
}

void ModeSelectWindowController::Select(SelectMode mode) {
  _select = mode;
  const bool isUpload = mode == SelectMode::Upload;
  const auto& window = _modeSelectWindow;
  window._descriptionText->SetTextId(isUpload ? "Migration_UploadDescription" : "Migration_DownloadDescription");
  // Keeping the local placement puts the cursor at the same offset on either button.
  _cursor->SetParent(&(isUpload ? window._uploadButton : window._downloadButton)->GetNode(), engine::Keep::Local);
}

void ModeSelectWindowController::OnDecide() { Choose(Audio::SystemSE().next, _onDecide, _select); }

void ModeSelectWindowController::OnBackButton() { Choose(Audio::SystemSE().back, _onBack); }

}  // namespace game::SaveDataMigration
