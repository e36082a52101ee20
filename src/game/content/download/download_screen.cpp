/*
 * Drives the parts of the download screen: the progress bar, the message dialog and the size
 * dialog. Everything starts hidden, and both dialogs go through Open, which fills in the texts,
 * hooks up the button and shows the dialog over a common backdrop. Pressing the button runs the
 * caller's action, then empties and hides the dialog so that it can be opened again.
 */
#include "game/content/download/download_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace

ENGINE_DATA_ASSET(AssetBundleDownloadConfigParamSO);
ENGINE_COMPONENT(AssetBundleDLUIController);

void AssetBundleDLUIController::ProgressUI::Declare(engine::Fields& f) {
  f("_root", _root);
  f("_progressSlider", _progressSlider);
  f("_statusText", _statusText);
}

void AssetBundleDLUIController::Dialog::Declare(engine::Fields& f) {
  f("_root", _root);
  f("_messageText", _messageText);
  f("_alertText", _alertText);
  f("_button", _button);
  f("_buttonText", _buttonText);
}

void AssetBundleDLUIController::Dialog::SetTexts(std::string_view message, std::string_view alert,
                                                 std::string_view button) const {
  Write(_messageText, message);
  Write(_alertText, alert);
  Write(_buttonText, button);
}

void AssetBundleDLUIController::Declare(engine::Fields& f) {
  // The only required field, since Config() dereferences it directly. The other parts are tested
  // before use.
  f.Required("_config", _config);
  f("_progress_ui", _progress_ui);
  f("_dialog_parent", _dialog_parent);
  f("_messageDialog", _messageDialog);
  f("_downloadSizeInformDialog", _downloadSizeInformDialog);
}

// Hides the parts whatever state the template was saved in. A dialog root left active would make
// Open refuse its first message.
void AssetBundleDLUIController::OnCreate() {
  for (const auto& part : {_dialog_parent, _messageDialog._root, _downloadSizeInformDialog._root, _progress_ui._root}) {
    Show(part, false);
  }
}

void AssetBundleDLUIController::OpenProgressUI() {
  Show(_progress_ui._root, true);
  UpdateProgressUI(0, "");
}

void AssetBundleDLUIController::UpdateProgressUI(float ratio, std::string_view status) {
  if (_progress_ui._progressSlider) _progress_ui._progressSlider->SetValue(ratio);
  Write(_progress_ui._statusText, status);
}

void AssetBundleDLUIController::OpenMessageDialog(std::string_view message, std::string_view button,
                                                  engine::Action onClosed) {
  // The empty alert clears the alert label, if this dialog has one.
  Open(_messageDialog, message, "", button, std::move(onClosed));
}

void AssetBundleDLUIController::OpenDownloadSizeInformDialog(std::string_view message, std::string_view alert,
                                                             std::string_view button, engine::Action onClosed) {
  Open(_downloadSizeInformDialog, message, alert, button, std::move(onClosed));
}

void AssetBundleDLUIController::Open(const Dialog& dialog, std::string_view message, std::string_view alert,
                                     std::string_view button, engine::Action onClosed) {
  // A refused call drops onClosed, so a routine waiting for it would not be resumed. Open a dialog
  // only after its last message was closed.
  if (dialog._root && dialog._root->IsActive()) return engine::LogError("多重オープンは想定外");
  dialog.SetTexts(message, alert, button);
  // The dialog and the action are captured by value, as the handler runs long after Open has
  // returned.
  const auto close = [this, dialog, onClosed] {
    // Runs while the dialog is still showing, so an action that opens the same dialog directly is
    // refused. Open the next message after the close has finished.
    onClosed();
    dialog.SetTexts("", "", "");
    // Without this the next opening would add a second handler, and one press would run the old
    // action again.
    dialog._button->onClick.Clear();
    Show(dialog._root, false);
    Show(_dialog_parent, false);
  };
  if (dialog._button) dialog._button->onClick.Add(Bind(close));
  Show(_dialog_parent, true);
  Show(dialog._root, true);
}

}  // namespace game
