#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "game/foundation/flow/fsm.h"
#include "game/menus/options/settings_controller.h"

namespace game {

enum class SettingsStates { Loading, Control };

/// Loads a `SettingsController`'s screen, and writes the settings when it closes after a change.
class SettingsFSM : public FSM<SettingsStates> {
 protected:
  SettingsFSM(std::string bundle, std::string screen, Event closedEvent, engine::Action onFinished);

  virtual SettingsController::Values CurrentValues() const = 0;
  /// At each step of an arrow.
  virtual void OnChangedValue(int row, int value) = 0;
  /// As the screen closes, if anything was stepped; the save follows.
  virtual void Commit(const SettingsController::Values&) {}

 private:
  void InitLoading();
  void ExecLoading() {}
  void ExecControl() {}

  void OnScreenLoaded(SettingsController* controller);
  void OnFinishedUI();

  std::string _bundle, _screen;
  engine::Ref<SettingsController> _controller;
  bool _changed = false;
  engine::Action _onFinished;
};

}  // namespace game
