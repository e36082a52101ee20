#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

/// The state graph of an animator as plain data. docs/animation.md describes the file that it is read from.
/// Its parts refer to each other by index.
namespace engine::graph {

inline constexpr int kNone = -1;

enum class ParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct Parameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultValue = 0;
};

enum class Comparison : std::uint8_t { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// A bool or a trigger is compared with zero.
struct Condition {
  int parameter = kNone;
  Comparison comparison = Comparison::NotEqual;
  float threshold = 0;

  bool HoldsFor(float value) const;
};

struct Transition {
  int to = kNone;
  std::vector<Condition> conditions;
  std::optional<float> exitTime;  ///< Normalised time that the source must have reached.
  float fadeSeconds = 0;
  float startTime = 0;         ///< Normalised time at which the destination begins.
  bool keepsPhase = false;     ///< The destination begins at the source's point of the cycle instead.
  bool keepsTriggers = false;  ///< A hop on the way of a route: the trigger stays set for the next one.
};

/// A clip, a blend of motions along one parameter, or nothing.
struct Motion {
  int clip = kNone;  ///< Index into `Graph::clipNames`.
  int parameter = kNone;
  std::vector<float> thresholds;  ///< Ascending, one for each child.
  std::vector<Motion> children;
};

struct State {
  std::string name;
  Motion motion;
  float speed = 1;
  int speedParameter = kNone;
  bool enteredByCode = false;           ///< Reached through `Animator::Play` alone, which the baker cannot see.
  std::vector<Transition> transitions;  ///< In order of priority, those from any state and those of routes included.
  std::vector<int> absorbedTriggers;    ///< Triggers that lead here from any state: spent here without a restart.
  std::vector<std::string> behaviours;
};

struct Layer {
  std::string name;
  float weight = 1;
  bool additive = false;
  std::vector<std::string> mask;  ///< Bones that the layer may move, each with all below it; empty for every bone.
  int defaultState = 0;
  std::vector<State> states;

  /// Accepts "State" and "Layer.State".
  int FindState(std::string_view stateName) const;
};

struct Graph {
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<std::string> clipNames;  ///< Looked up among `clips`, then in the animator's clip set.
  std::vector<Clip> clips;             ///< Key-frame clips written in the graph's own file.

  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;
};

/// "Layer.State" without its layer; any other name as it is.
std::string_view ShortStateName(std::string_view layerName, std::string_view stateName);

}  // namespace engine::graph
