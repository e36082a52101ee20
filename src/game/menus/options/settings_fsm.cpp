/*
 * Runs a settings screen from loading to close. The loaded screen gets the current values and
 * reports its steps back, and the closed event ends the run, with a commit and a save just when
 * something was stepped.
 */
#include "game/menus/options/settings_fsm.h"

#include "game/content/bundles/open_screen.h"
#include "game/save/system/system_data.h"

namespace game {

SettingsFSM::SettingsFSM(std::string bundle, std::string screen, Event closedEvent, engine::Action onFinished)
    : _bundle(std::move(bundle)), _screen(std::move(screen)), _onFinished(std::move(onFinished)) {
  FSM_BIND_STATES(Loading, Control);
  EventNotifier::AddListener(closedEvent, Bind(&SettingsFSM::OnFinishedUI));
}

void SettingsFSM::InitLoading() {
  OpenScreen<SettingsController>(_bundle, _screen, Bind(&SettingsFSM::OnScreenLoaded));
}

void SettingsFSM::OnScreenLoaded(SettingsController* controller) {
  // Without a controller no screen can post the closing event, so the run ends here.
  if (!controller) return _onFinished();
  _controller = controller;
  _controller->SetParam(CurrentValues());
  _controller->OnChangedValue = Bind([this](int row, int value) {
    _changed = true;
    OnChangedValue(row, value);
  });
  SetNextState(States::Control);
}

void SettingsFSM::OnFinishedUI() {
  // Stepping a value away and back again still counts as a change.
  if (_changed) {
    Commit(_controller->GetParam());
    SystemData::SaveAsync();
  }
  _onFinished();
}

}  // namespace game
