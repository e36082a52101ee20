/*
 * Drives a settings screen of three rows, each stepped by a left and a right button. SetParam
 * fills in the values; a press goes through ChangeParam, which reports the new value to
 * OnChangedValue and then renews the row's text from ValueText, both open to the derived screen.
 * Going back fades the view out, sends _closedEvent and destroys the node.
 */
#include "game/menus/options/settings_controller.h"

#include "engine/core/log.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"

namespace game {

void SettingsController::Row::Declare(engine::Fields& fields) {
  fields.Required("text", text);
  fields.Required("left", left);
  fields.Required("right", right);
}

void SettingsController::Declare(engine::Fields& fields) {
  fields.Required("parentObjAnim", _parentObjAnim);
  fields.Required("itemText", _itemText);
  fields.Required("rows", _rows);
  fields.Required("backButton", _backButton);
}

engine::Result<> SettingsController::Validate() const {
  if (_rows.size() == kRowCount && _itemText.size() == _captions.size()) return {};
  return engine::Error{"a settings screen has three rows and five captions"};
}

void SettingsController::SetParam(const Values& values) {
  for (int row = 0; row < kRowCount; ++row) {
    // Pulls a stored value into range, since ValueText may use it as an index: with a highest step
    // of 2, 5 becomes 2 and -1 becomes 0.
    _currentParam[row] = std::clamp(values[row], 0, _highestStep);
    ChangeText(row);
  }
}

void SettingsController::Start() {
  for (const auto& group : _parentObjAnim) FadeInAfresh(group);
  for (std::size_t i = 0; i < _captions.size(); ++i) _itemText[i]->SetTextId(_captions[i]);
  for (int row = 0; row < kRowCount; ++row) {
    _rows[row].left->onClick.Add(Bind([this, row] { ChangeParam(row, -1); }));
    _rows[row].right->onClick.Add(Bind([this, row] { ChangeParam(row, 1); }));
  }
  _backButton->onClick.Add(Bind(&SettingsController::OnBackButton));
  AndroidBackKey::Add(Bind(&SettingsController::OnBackButton));
}

void SettingsController::ChangeParam(int row, int move) {
  const int steps = _highestStep + 1;
  // Wraps at both ends; adding `steps` keeps the left operand of % from going negative. With three
  // steps, left from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives 6 % 3 = 0.
  _currentParam[row] = (_currentParam[row] + move + steps) % steps;
  OnChangedValue(row, _currentParam[row]);
  ChangeText(row);
}

void SettingsController::ChangeText(int row) { _rows[row].text->SetText(ValueText(row, _currentParam[row])); }

void SettingsController::OnBackButton() {
  // The button and the Android back key both lead here; only the first call starts the fade.
  if (std::exchange(_isFinishing, true)) return;
  AndroidBackKey::Remove(Bind(&SettingsController::OnBackButton));
  StartRoutine(FinishModeRoutine());
}

engine::Routine SettingsController::FinishModeRoutine() {
  Audio::PlaySE(Audio::SystemSE().decide);
  for (const auto& group : _parentObjAnim) AnimationUtil::ChangeFadeAnim(group, FadeAnimStates::FadeOut);
  // The first group stands for all of them, so the list needs at least one. The event goes out
  // between the two waits, while the node still exists.
  co_await WaitWhileFadedIn(_parentObjAnim.front());
  EventNotifier::Notify(_closedEvent);
  engine::LogInfo("ModeFinish");
  co_await WaitForFadedOut(_parentObjAnim.front());
  engine::Destroy(GetNode());
}

}  // namespace game
