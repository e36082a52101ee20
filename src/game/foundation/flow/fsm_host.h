#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/foundation/flow/fsm.h"

namespace game {

/// A component that runs one state machine for as long as it lives: it makes the machine as it starts and steps it
/// every frame. As the component goes, the machine lets go of what it made (`Terminate`) and is dropped at once, so
/// that no late load or answer reaches it.
///
///     class Door final : public FSMHost<> {
///       std::unique_ptr<FSMBase> CreateFSM() override { return std::make_unique<DoorFSM>(*this); }
///     };
template <class Base = engine::Component>
class FSMHost : public Base {
 protected:
  /// Null leaves the component idle, as when the machine has found that there is nothing to run.
  virtual std::unique_ptr<FSMBase> CreateFSM() = 0;

  void Start() override { _fsm = CreateFSM(); }
  void Update() override {
    if (_fsm) _fsm->Update();
  }
  void OnDestroy() override {
    if (const std::unique_ptr<FSMBase> fsm = std::move(_fsm)) fsm->Terminate();
  }

 private:
  std::unique_ptr<FSMBase> _fsm;
};

}  // namespace game
