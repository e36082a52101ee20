#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/graph.h"
#include "engine/animation/parameter_values.h"
#include "engine/animation/state_info.h"

namespace engine {

/// One clip's share of a layer at this moment.
struct ClipShare {
  int clip = graph::kNone;  ///< Index into the graph's clip names.
  float weight = 0;
  double from = 0;  ///< Normalised time before and after the latest step.
  double time = 0;
};

/// The state machine of one layer. It knows time, states and clip weights, and nothing of what the clips move.
class LayerPlayer {
 public:
  /// `clips` answers the graph's clip names, with null for a missing one. Both arguments must outlive the player.
  LayerPlayer(const graph::Layer& layer, std::span<const Clip* const> clips, const ParameterValues& parameters);

  const graph::Layer& Layer() const { return _layer; }
  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }

  /// Back to the default state and weight.
  void Reset(const ParameterValues& parameters);

  /// The next `Transit` cuts to the state instead of looking for a transition.
  void RequestCut(int state, float normalizedTime) { _cut = Cut{state, normalizedTime}; }

  /// First half of an evaluation: lets time pass for the current state, the next one and the fade between them.
  void Advance(float seconds, const ParameterValues& parameters);

  /// Second half: ends a fade that is over, or else begins one transition. True when a state was entered.
  bool Transit(ParameterValues& parameters);

  bool IsFading() const { return _next.state != graph::kNone; }
  AnimatorStateInfo Current() const { return Describe(_current); }
  AnimatorStateInfo Next() const { return Describe(_next); }

  /// The clips that play now, weighed by their blends and the fade.
  std::span<const ClipShare> Shares();

 private:
  struct Playback {
    int state = graph::kNone;
    double from = 0;
    double time = 0;
    float length = 0;
    std::vector<ClipShare> clips;
  };
  struct Cut {
    int state;
    float time;
  };

  void Enter(Playback& playback, int state, double time, const ParameterValues& parameters) const;
  void Step(Playback& playback, float seconds, const ParameterValues& parameters) const;
  void Weigh(Playback& playback, const ParameterValues& parameters) const;
  void Collect(const graph::Motion& motion, float weight, const ParameterValues& parameters, Playback& into) const;
  bool HasReached(float exitTime) const;
  bool IsDue(const graph::Transition& transition, const ParameterValues& parameters) const;
  void Begin(const graph::Transition& transition, ParameterValues& parameters);
  AnimatorStateInfo Describe(const Playback& playback) const;

  const graph::Layer& _layer;
  std::span<const Clip* const> _clips;
  float _weight = 1;
  Playback _current;
  Playback _next;
  float _fadeElapsed = 0;
  float _fadeSeconds = 0;
  std::optional<Cut> _cut;
  std::vector<ClipShare> _shares;
};

}  // namespace engine
