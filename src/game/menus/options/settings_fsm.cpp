#include "game/menus/options/settings_fsm.h"

#include "game/content/bundles/asset_bundle_loader.h"
#include "game/save/system/system_data.h"

namespace game {

SettingsFSM::SettingsFSM(std::string bundle, std::string screen, Event closedEvent, engine::Action onFinished)
    : _bundle(std::move(bundle)), _screen(std::move(screen)), _onFinished(std::move(onFinished)) {
  FSM_BIND_STATES(Loading, Control);
  EventNotifier::AddListener(closedEvent, Bind(&SettingsFSM::OnFinishedUI));
}

void SettingsFSM::InitLoading() {
  AssetBundleLoader::LoadAssetAsync<engine::Template>(_bundle, _screen, Bind(&SettingsFSM::OnScreenLoaded));
}

void SettingsFSM::OnScreenLoaded(std::shared_ptr<engine::Template> screen) {
  if (!screen) return _onFinished();
  _controller = Instantiate(*screen).Get<SettingsController>();
  _controller->SetParam(CurrentValues());
  _controller->OnChangedValue = Bind([this](int row, int value) {
    _changed = true;
    OnChangedValue(row, value);
  });
  SetNextState(States::Control);
}

void SettingsFSM::OnFinishedUI() {
  if (_changed) {
    Commit(_controller->GetParam());
    SystemData::SaveAsync();
  }
  _onFinished();
}

}  // namespace game
