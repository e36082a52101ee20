/*
 * Asks whether to delete the downloaded content. Start wires the buttons and opens the window, and
 * the first answer takes the handlers off, so that just one of two paths runs. Accepting deletes
 * the cache and ends in a message whose callback quits; going back plays the closing animation,
 * reports and destroys the node.
 */
#include "game/menus/options/ui_option_extra.h"

#include "engine/platform/application.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/content/download/content_paths.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"

namespace game {
namespace {

constexpr std::array CASH_CLEAR_TEXT_DATA_ID = {"CashClear_Title", "CashClear_Description1", "CashClear_Description2",
                                                "Window_Decide"};

}  // namespace

ENGINE_COMPONENT(UIOptionExtra);

void UIOptionExtra::Declare(engine::Fields& fields) {
  fields.Required("topGroup", _topGroup);
  fields.Required("cashClearTexts", _cashClearTexts);
  fields.Required("decideButtons", _decideButtons);
  fields.Required("backButtons", _backButtons);
}

void UIOptionExtra::Start() {
  // Texts and ids are paired by position. A fifth text would make `at` throw, while fewer texts
  // leave the last ids unused.
  for (std::size_t i = 0; i < _cashClearTexts.size(); ++i) _cashClearTexts[i]->SetTextId(CASH_CLEAR_TEXT_DATA_ID.at(i));
  for (const auto& button : _decideButtons) ReplaceClick(button, Bind(&UIOptionExtra::OnDecideButton));
  for (const auto& button : _backButtons) ReplaceClick(button, Bind(&UIOptionExtra::OnBackButton));
  AndroidBackKey::Add(Bind(&UIOptionExtra::OnBackButton));
  AnimationUtil::ChangeWindowAnim(_topGroup, true);
}

// Both answers call this before they act, so that a second tap or the back key cannot start
// another deletion or a second Finish.
void UIOptionExtra::TakeNoMoreAnswers() {
  AndroidBackKey::Remove(Bind(&UIOptionExtra::OnBackButton));
  for (const auto& button : _decideButtons) button->onClick.Clear();
  for (const auto& button : _backButtons) button->onClick.Clear();
}

void UIOptionExtra::OnDecideButton() {
  Audio::PlaySE(Audio::SystemSE().decide);
  TakeNoMoreAnswers();
  DownloadAssetBundleUtils::DeleteAllCache();
  // This path does not go through Finish, so OnBackRoom is not called from it.
  ShowMessage(TextData::GetText("CashClear_Done"), Bind([](const EventArg&) { engine::Application::Quit(); }));
}

void UIOptionExtra::OnBackButton() {
  Audio::PlaySE(Audio::SystemSE().cancel);
  TakeNoMoreAnswers();
  StartRoutine(Finish());
}

engine::Routine UIOptionExtra::Finish() {
  AnimationUtil::ChangeWindowAnim(_topGroup, false);
  co_await WaitForWindowClosed(_topGroup);
  OnBackRoom();
  engine::Destroy(GetNode());
}

}  // namespace game
