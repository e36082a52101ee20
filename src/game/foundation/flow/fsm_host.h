#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/foundation/flow/fsm.h"

namespace game {

/// A component that runs one state machine for as long as it lives, and steps it every frame. As the component goes,
/// the machine lets go of what it made (`Terminate`) and is dropped at once, so that no late load or answer reaches
/// it. The machine is made by `CreateFSM` as the component starts, or handed to `Run` by a host whose maker supplies
/// what the machine needs:
///
///     class Door final : public FSMHost<> {
///       std::unique_ptr<FSMBase> CreateFSM() override { return std::make_unique<DoorFSM>(*this); }
///     };
template <class Base = engine::Component>
class FSMHost : public Base {
 protected:
  /// Null leaves the component idle, as when the machine has found that there is nothing to run.
  virtual std::unique_ptr<FSMBase> CreateFSM() { return nullptr; }
  /// Once, before or after the start. The machine's first step comes at the next update.
  void Run(std::unique_ptr<FSMBase> fsm) { _fsm = std::move(fsm); }
  /// The running machine as the class that was made, for a host that passes requests on to it; null when none runs.
  template <class Machine>
  Machine* Running() const {
    return static_cast<Machine*>(_fsm.get());
  }

  void Start() override {
    if (!_fsm) _fsm = CreateFSM();
  }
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
