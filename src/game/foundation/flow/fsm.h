#pragma once

#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace game {

/// The part of `FSM` that does not depend on the states' enumeration.
class FSMBase : public engine::Object {
 public:
  /// One step, once a frame: at most one transition, then the current state's `Exec`. A handler may destroy the
  /// machine.
  void Update();

  /// -1 before the first step.
  int StateInt() const { return _stateInt; }
  int NextStateInt() const { return _nextStateInt; }
  /// The state changes at the next step; of several requests the last holds.
  void SetNextStateInt(int state);
  /// Seconds since the current state was entered.
  float StateTime() const { return _stateTime; }

  /// Lets go of what the machine has made. Its owner calls it as it goes.
  virtual void Terminate() {}

 protected:
  using Handler = void (*)(FSMBase&);

  struct FSMDelegates {
    Handler Init;
    Handler Exec;
    Handler Fin;
  };

  struct BoundState {
    int state;
    FSMDelegates delegates;
  };

  /// For `FSM_BIND_STATES`.
  void BindStates(const std::type_info& enumeration, std::span<const engine::Enumerator> enumerators,
                  FSMDelegates common, std::initializer_list<BoundState> states);

 private:
  /// The common handler, then the state's own. False when they destroyed the machine.
  bool Run(Handler FSMDelegates::*phase);

  int _stateInt = -1;
  int _nextStateInt = 0;
  float _stateTime = 0;
  std::vector<FSMDelegates> _delegatesArray;
  FSMDelegates _common{};
};

/// The base of every screen's and mode's state machine. For a state `Free` the machine has `ExecFree`, and may have
/// `InitFree` and `FinFree`; `InitCommon`, `ExecCommon` and `FinCommon` run before those for every state. The optional
/// hooks are found by name, so the tests refuse a hook of a machine (or of a kind of one) that names none of its
/// states. It starts in the state 0. Its constructor lists the states:
///
///     enum class DoorStates { Shut, Opening, Open };
///     class DoorFSM final : public FSM<DoorStates> { ... };
///
///     DoorFSM::DoorFSM() { FSM_BIND_STATES(Shut, Opening, Open); }
template <class Enum>
class FSM : public FSMBase {
 public:
  static_assert(std::is_enum_v<Enum>, "T must be Enum");
  using States = Enum;

  States State() const { return static_cast<States>(StateInt()); }
  States NextState() const { return static_cast<States>(NextStateInt()); }
  void SetNextState(States state) { SetNextStateInt(static_cast<int>(state)); }
};

}  // namespace game

#define FSM_BIND_STATES(...)                                                                            \
  using Machine = std::remove_pointer_t<decltype(this)>;                                                \
  this->BindStates(typeid(typename Machine::States), ::engine::Enumerators<typename Machine::States>(), \
                   {FSM_OPTIONAL_(InitCommon), FSM_OPTIONAL_(ExecCommon), FSM_OPTIONAL_(FinCommon)},    \
                   {FSM_RESCAN_(FSM_EACH_(__VA_ARGS__))})

#define FSM_STATE_(Name)                                                                                      \
  {static_cast<int>(Machine::States::Name),                                                                   \
   {FSM_OPTIONAL_(Init##Name), [](::game::FSMBase& machine) { static_cast<Machine&>(machine).Exec##Name(); }, \
    FSM_OPTIONAL_(Fin##Name)}},

// The inner lambda is generic so that a method which the machine lacks is no error.
#define FSM_OPTIONAL_(Method)                                   \
  [](::game::FSMBase& machine) {                                \
    []([[maybe_unused]] auto& self) {                           \
      if constexpr (requires { self.Method(); }) self.Method(); \
    }(static_cast<Machine&>(machine));                          \
  }

// The preprocessor's way to a loop: each rescan expands one more state, up to 64.
#define FSM_EACH_(Name, ...) FSM_STATE_(Name) __VA_OPT__(FSM_AGAIN_ FSM_PARENS_(__VA_ARGS__))
#define FSM_AGAIN_() FSM_EACH_
#define FSM_PARENS_ ()
#define FSM_RESCAN_(...) FSM_RESCAN16_(FSM_RESCAN16_(FSM_RESCAN16_(FSM_RESCAN16_(__VA_ARGS__))))
#define FSM_RESCAN16_(...) FSM_RESCAN4_(FSM_RESCAN4_(FSM_RESCAN4_(FSM_RESCAN4_(__VA_ARGS__))))
#define FSM_RESCAN4_(...) FSM_RESCAN1_(FSM_RESCAN1_(FSM_RESCAN1_(FSM_RESCAN1_(__VA_ARGS__))))
#define FSM_RESCAN1_(...) __VA_ARGS__
