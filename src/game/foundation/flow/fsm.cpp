/*
 * Steps a state machine through handlers kept in a table, with the state's number as the index.
 * Requests only note the next state; `Update` makes the change, running `Fin`, `Init` and `Exec`
 * in that order.
 */
#include "game/foundation/flow/fsm.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace game {

void FSMBase::BindStates(const std::type_info& enumeration, std::span<const engine::Enumerator> enumerators,
                         FSMDelegates common, std::initializer_list<BoundState> states) {
  for (int position = 0; position < std::ssize(enumerators); ++position) {
    // The values index the table, so they must run 0, 1, 2; an enumeration of 0 and 2 stops at
    // position 1.
    if (enumerators[position].value != position) {
      engine::Fatal("Enum {0} is Not a serial number.", engine::TypeName(enumeration));
    }
  }

  _common = common;
  _delegatesArray.resize(enumerators.size());
  for (const auto& [state, delegates] : states) _delegatesArray.at(state) = delegates;
  // A state left out of the list still has a null `Exec`.
  if (enumerators.empty() || std::ranges::count(_delegatesArray, nullptr, &FSMDelegates::Exec) > 0) {
    engine::Fatal("Non Exist Fsm Method @ {0}", engine::TypeName(typeid(*this)));
  }
}

void FSMBase::SetNextStateInt(int state) {
  engine::LogInfo("set next state : {0} -> {1} @ {2}", _nextStateInt, state, engine::TypeName(typeid(*this)));
  _nextStateInt = state;
}

void FSMBase::Update() {
  _stateTime += engine::Time::Delta();
  // Asking for the current state is no transition: neither `Fin` nor `Init` runs.
  if (_stateInt != _nextStateInt) {
    if (_stateInt >= 0 && !Run(&FSMDelegates::Fin)) return;
    _stateInt = _nextStateInt;  // Read only now: `Fin` may have asked for another state.
    _stateTime = 0;
    if (!Run(&FSMDelegates::Init)) return;
  }
  Run(&FSMDelegates::Exec);
}

bool FSMBase::Run(Handler FSMDelegates::*phase) {
  const engine::Lifetime life = Life();
  // Copied before the common handler runs, which may destroy the machine and the table with it.
  const Handler own = _delegatesArray.at(_stateInt).*phase;
  (_common.*phase)(*this);
  if (life.IsAlive()) own(*this);
  return life.IsAlive();
}

}  // namespace game
