/*
 * Tests an animation graph against the names and paths that the game relies on and gathers the
 * breaches in one string. Names come first, and a missing one ends the work before a path is
 * walked. Then each pet action is proved on its own layer with its trigger set. An empty string
 * means that nothing was found.
 */
#include "bake/motion/contract.h"

#include "engine/animation/graph_walk.h"
#include "engine/core/format.h"
#include "game/pet/animation/pet_actions.h"

namespace bake {
namespace {

using engine::graph::Graph;
using engine::graph::kNone;
using engine::graph::Layer;
using game::PetAction;

constexpr std::string_view kOtherParameters[] = {
    "Speed",       "Direction",      "TurnDirection", "JumpHeight", "LeftRight",       "SizeOfBody",
    "Excite",      "NeckHorizontal", "NeckVertical",  "JawCtrl",    "FaceGoodFeeling", "TailGoodFeeling",
    "LegUpLF",     "LegUpLB",        "LegUpRF",       "LegUpRB",    "TouchBodyLR",     "TouchBodyFB",
    "TouchBodyUD", "AddShout",       "TiredOn",       "TiredOff",   "GoodFeeling",     "Twist"};

/// States that the game plays or waits for on the upper layers.
constexpr std::pair<std::string_view, std::string_view> kOtherStates[] = {
    {"Face", "Add_DefaultFace"}, {"JawAndToungue Layer Add", "Jaw FeelingGood"}, {"Eye Layer Add", "EyeIdle"}};

class Inspector {
 public:
  explicit Inspector(const Graph& graph) : _graph(graph) {}

  std::string Inspect() {
    // `FindLayer` gives an index, so this tests position as well as presence: the base layer must
    // be 0 and the neck layer 1.
    if (_graph.FindLayer("Base Layer") != 0 || _graph.FindLayer("Neck Layer Mask") != 1) {
      return "the first two layers must be \"Base Layer\" and \"Neck Layer Mask\"\n";
    }
    for (const std::string_view name : kOtherParameters) {
      if (_graph.FindParameter(name) == kNone) Breach("there is no parameter \"{0}\"", name);
    }
    for (const auto& [layer, state] : kOtherStates) {
      const int index = _graph.FindLayer(layer);
      if (index == kNone || _graph.layers[index].FindState(state) == kNone)
        Breach("\"{0}\" lacks \"{1}\"", layer, state);
    }
    // The proofs below run only when all these names are there, so their breaches stay unreported
    // until then.
    if (!_breaches.empty()) return _breaches;

    for (const PetAction& action : game::PetActions()) Prove(action);
    Prove({"ToIdle", {"EyeIdle"}, {}, PetAction::kEyeLayer});
    Prove({"Speed", {"WalkRun"}}, "Idle");
    return _breaches;
  }

 private:
  template <class... Args>
  void Breach(std::string_view pattern, const Args&... arguments) {
    _breaches += engine::Format(pattern, arguments...) + "\n";
  }

  // Gives the indexes of the names that the layer has. A missing name is reported and dropped, so
  // that each result can index `layer.states`: three names with one missing give two indexes and
  // one breach.
  std::vector<int> FindStates(const Layer& layer, std::span<const std::string_view> names) {
    std::vector<int> states;
    for (const std::string_view name : names) {
      states.push_back(layer.FindState(name));
      if (states.back() == kNone) Breach("\"{0}\" lacks \"{1}\"", layer.name, name);
    }
    std::erase(states, kNone);
    return states;
  }

  /// From every state of the action's layer, or from `only`.
  void Prove(const PetAction& action, std::string_view only = {}) {
    const Layer& layer = _graph.layers[_graph.FindLayer(action.layer)];
    const int trigger = _graph.FindParameter(action.trigger);
    if (trigger == kNone) return Breach("there is no trigger \"{0}\"", action.trigger);
    std::vector<float> held(_graph.parameters.size());
    held[trigger] = 1;

    for (const auto* goal : {&action.states, &action.plays}) {
      const std::vector<int> targets = FindStates(layer, *goal);
      // Without targets there is nothing to walk to, and the missing names are already reported.
      // Having a target also means that `goal` is not empty, which `front` needs.
      for (int from = 0; !targets.empty() && from < std::ssize(layer.states); ++from) {
        const std::string& name = layer.states[from].name;
        if ((only.empty() || name == only) && !engine::graph::LeadsTo(layer, from, held, targets)) {
          Breach("\"{0}\" does not lead from \"{1}\" to \"{2}\"", action.trigger, name, goal->front());
        }
      }
    }
    if (action.plays.empty()) return;

    const auto answersAtOnce = [&](const engine::graph::Transition& transition) {
      return !transition.exitTime &&
             std::ranges::count(transition.conditions, trigger, &engine::graph::Condition::parameter) > 0;
    };
    // Reaching a target is not enough for an action that plays something: each target needs a
    // transition of its own that tests the trigger and waits for no exit time. A state without
    // transitions fails too, as `none_of` holds for an empty list.
    for (const int target : FindStates(layer, action.states)) {
      const engine::graph::State& state = layer.states[target];
      if (std::ranges::none_of(state.transitions, answersAtOnce)) {
        Breach("\"{0}\" plays nothing in \"{1}\"", action.trigger, state.name);
      }
    }
  }

  const Graph& _graph;
  std::string _breaches;
};

}  // namespace

std::string FindContractBreaches(const Graph& graph) { return Inspector(graph).Inspect(); }

}  // namespace bake
