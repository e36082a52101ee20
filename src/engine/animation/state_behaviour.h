#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/state_info.h"

namespace engine {

class Animator;

/// Code that runs with a state. Each animator has its own instance for each state that names it;
/// `ENGINE_STATE_BEHAVIOUR(Class);` in its source file lets graphs do so.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  /// When the transition to the state begins.
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  /// At each evaluation in which the state plays, also while it fades in or out.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
};

using StateBehaviourFactory = std::unique_ptr<StateBehaviour> (*)();

bool RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory);
/// Null for a name that nothing registered.
StateBehaviourFactory FindStateBehaviour(std::string_view name);

}  // namespace engine

#define ENGINE_STATE_BEHAVIOUR(Type)                                          \
  static const bool k##Type##IsRegistered = ::engine::RegisterStateBehaviour( \
      #Type, []() -> std::unique_ptr<::engine::StateBehaviour> { return std::make_unique<Type>(); })
