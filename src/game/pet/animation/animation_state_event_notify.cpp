#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/node.h"
#include "game/pet/body/animal_controller.h"

namespace game {
namespace {

constexpr std::string_view kReceiver = "AnimalController";

/// The bark that is laid over other motions has no voice of its own.
constexpr std::string_view kJawOnlyBark = "Add_JawShout0000";

constexpr struct {
  std::string_view function;
  void (AnimalController::*method)(std::string_view);
} kHandlers[] = {{"Voice", &AnimalController::VoiceFromState},
                 {"MotionSE", &AnimalController::MotionSEFromState},
                 {"InteriorSE", &AnimalController::InteriorSEFromState},
                 {"FootStep", &AnimalController::FootStepFromState},
                 {"RunStep", &AnimalController::RunStepFromState}};

/// Hands the events of a state's heaviest clip to the pet's body, so that a blend of gaits sounds each step once.
class AnimationStateEventNotify final : public engine::StateBehaviour {
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override {
    if (state.clip == nullptr) return;
    for (const engine::ClipEvent& event : state.clip->events) {
      if (!state.Passed(event) || event.receiver != kReceiver) continue;
      if (event.argument == "Shout" && state.clip->name == kJawOnlyBark) continue;
      const engine::Ref<AnimalController> body = animator.GetNode().Get<AnimalController>();
      for (const auto& [function, method] : kHandlers) {
        if (body && event.function == function) (*body.*method)(event.argument);
      }
    }
  }
};

ENGINE_STATE_BEHAVIOUR(AnimationStateEventNotify);

}  // namespace
}  // namespace game
