#include "bake/motion/contract.h"

#include "engine/animation/graph_walk.h"
#include "engine/core/format.h"

namespace bake {
namespace {

using engine::graph::Graph;
using engine::graph::kNone;
using engine::graph::Layer;

constexpr bool kPlaysOnTheWay = true;

constexpr std::string_view kOtherParameters[] = {
    "Speed",       "Direction",      "TurnDirection", "JumpHeight", "LeftRight",       "SizeOfBody",
    "Excite",      "NeckHorizontal", "NeckVertical",  "JawCtrl",    "FaceGoodFeeling", "TailGoodFeeling",
    "LegUpLF",     "LegUpLB",        "LegUpRF",       "LegUpRB",    "TouchBodyLR",     "TouchBodyFB",
    "TouchBodyUD", "AddShout",       "TiredOn",       "TiredOff"};

/// States that the game plays or waits for on the upper layers.
constexpr std::pair<std::string_view, std::string_view> kOtherStates[] = {
    {"Face", "Add_DefaultFace"}, {"JawAndToungue Layer Add", "Jaw FeelingGood"}, {"Eye Layer Add", "EyeIdle"}};

class Inspector {
 public:
  explicit Inspector(const Graph& graph) : _graph(graph) {}

  std::string Inspect() {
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
    if (!_breaches.empty()) return _breaches;

    const Layer& base = _graph.layers.front();
    const Layer& eyes = _graph.layers[_graph.FindLayer("Eye Layer Add")];
    for (const MotionRequest& request : MotionRequests()) Prove(base, request);
    Prove(eyes, {"ToSleep", {"EyeClose"}});
    Prove(eyes, {"ToIdle", {"EyeIdle"}});
    Prove(base, {"Speed", {"WalkRun"}}, "Idle");
    return _breaches;
  }

 private:
  template <class... Args>
  void Breach(std::string_view pattern, const Args&... arguments) {
    _breaches += engine::Format(pattern, arguments...) + "\n";
  }

  /// From every state of the layer, or from `only`.
  void Prove(const Layer& layer, const MotionRequest& request, std::string_view only = {}) {
    const int trigger = _graph.FindParameter(request.trigger);
    if (trigger == kNone) return Breach("there is no trigger \"{0}\"", request.trigger);
    std::vector<float> held(_graph.parameters.size());
    held[trigger] = 1;

    std::vector<int> targets;
    for (const std::string_view name : request.targets) {
      targets.push_back(layer.FindState(name));
      if (targets.back() == kNone) return Breach("\"{0}\" lacks \"{1}\"", layer.name, name);
    }

    for (int from = 0; from < std::ssize(layer.states); ++from) {
      const std::string& name = layer.states[from].name;
      if ((only.empty() || name == only) && !engine::graph::LeadsTo(layer, from, held, targets)) {
        Breach("\"{0}\" does not lead from \"{1}\" to \"{2}\"", request.trigger, name, request.targets.front());
      }
    }

    const auto answersAtOnce = [&](const engine::graph::Transition& transition) {
      return !transition.exitTime &&
             std::ranges::count(transition.conditions, trigger, &engine::graph::Condition::parameter) > 0;
    };
    for (const int target : targets) {
      const engine::graph::State& state = layer.states[target];
      if (request.playsOnTheWay && std::ranges::none_of(state.transitions, answersAtOnce)) {
        Breach("\"{0}\" plays nothing in \"{1}\"", request.trigger, state.name);
      }
    }
  }

  const Graph& _graph;
  std::string _breaches;
};

}  // namespace

std::span<const MotionRequest> MotionRequests() {
  static const MotionRequest requests[] = {
      {"ToIdle", {"Idle"}},
      {"ToIdleExcite", {"IdleExcite_Idle"}},
      {"Turn", {"Turn"}},
      {"ToStanding", {"Standing"}},
      {"ToSit", {"Blend_Sit"}},
      {"ToSitSide", {"SitSide_Idle"}},
      {"ToDownA", {"DownA"}},
      {"ToDownB", {"DownB"}},
      {"ToDownC", {"Blend_DownC"}},
      {"ToDownSideA", {"DownSideA_Idle"}},
      {"ToSleep", {"Blend_Sleep"}},
      {"ToLieFacedUp", {"LieFacedUp"}},
      {"FacedUpStretch", {"FacedUpStretch"}},
      {"Shout", {"Idle", "Blend_Sit", "IdleExcite_Shout", "IdleExcite_Shout2", "Blend_DownC"}, kPlaysOnTheWay},
      {"Threat", {"IdleExcite_Idle"}, kPlaysOnTheWay},
      {"Appeal", {"Standing"}, kPlaysOnTheWay},
      {"ToLickWall", {"Standing_LickWall"}},
      {"Shake", {"Idle"}, kPlaysOnTheWay},
      {"Scratch", {"Blend_Sit", "SitSide_Idle"}, kPlaysOnTheWay},
      {"ToLickBody", {"Sit_LickBody_Idle", "DownSideA_LickBody_Idle"}},
      {"Grooming", {"SitSide_Idle"}, kPlaysOnTheWay},
      {"ToLickHand", {"Sit_LickHand_Idle", "DownSideA_LickHand_Idle", "DownA_LickHand_Idle"}},
      {"Stretch", {"Idle"}, kPlaysOnTheWay},
      {"TiltHead", {"Idle", "WalkRunStart"}, kPlaysOnTheWay},
      {"Sneeze", {"Idle", "WalkRunStart"}, kPlaysOnTheWay},
      {"ToHowl", {"Idle_Howl_Idle", "Sit_Howl_Idle"}},
      {"ToStamp", {"Idle_Stamp_Idle"}},
      {"TouchObj", {"Idle"}, kPlaysOnTheWay},
      {"Yawn", {"Blend_Sit", "DownA"}, kPlaysOnTheWay},
      {"ToSmell", {"Smell"}},
      {"ToEat", {"Eat"}},
      {"ToEatExcite", {"EatExcite"}},
      {"ToDrink", {"Drink"}},
      {"ToDig", {"Dig"}},
      {"ToPeeFemale", {"PeeFemale"}},
      {"ToPeeRight", {"PeeRight"}},
      {"ToPeeLeft", {"PeeLeft"}},
      {"JumpHigh", {"JumpHigh"}},
      {"JumpLow", {"JumpLow"}},
      {"PickUp", {"Idle_PickUp"}},
      {"ToSpin", {"Idle_Spin"}},
      {"Paw", {"Sit_Paw"}},
      {"PawOther", {"Sit_PawOther"}},
      {"ToBeg", {"Sit_Beg_Idle"}},
      {"JumpUp", {"JumpUp"}},
      {"JumpDown", {"JumpDown"}},
      {"JumpHurdle", {"JumpHurdle"}},
      {"Smell", {"Idle"}, kPlaysOnTheWay},
      {"Surprised", {"Idle"}, kPlaysOnTheWay},
      {"ToSitPlay", {"SitPlay"}},
      {"Attack", {"SitPlayAttack", "SitPlayAttack2"}, kPlaysOnTheWay},
      {"CatJumpUp1", {"Cat_CatTower_JumpUp1"}},
      {"CatJumpDown1", {"Cat_CatTower_JumpDown1"}},
      {"CatJumpDown4", {"Cat_CatTower_JumpDown4"}},
      {"ToStandingScratch", {"StandingScratch_Idle"}},
      {"CatWindowJumpUp", {"Cat_CatWindow_JumpUp"}},
      {"CatWindowJumpDown", {"Cat_CatWindow_JumpDown"}},
      {"Rub", {"Idle", "WalkRunStart"}, kPlaysOnTheWay},
      {"Slide", {"Slide_Idle"}},
      {"Slide", {"Idle"}},
      {"SlideFail", {"Idle"}, kPlaysOnTheWay},
      {"Cardboard_LookInto", {"Cardboard_LookInto"}},
      {"Cardboard_LookAround", {"Cardboard_LookAround"}},
      {"Cardboard_Jump", {"Idle"}, kPlaysOnTheWay},
  };
  return requests;
}

std::string FindContractBreaches(const Graph& graph) { return Inspector(graph).Inspect(); }

}  // namespace bake
