#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/state_info.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorGraph;
class ClipSet;
class LayerPlayer;
namespace graph {
struct Parameter;
}

/// Plays a graph of states on its node and everything below it. docs/animation.md gives the files and the rules.
///
/// Parameters, layers and states that the graph lacks are harmless: they read as zero and ignore writes.
class Animator final : public Component {
 public:
  void Declare(Fields& fields) override;
  Result<> Validate() const override;

  /// Replaces the graph and the clip set (which may be null) and starts again from the default states.
  void SetGraph(std::shared_ptr<AnimatorGraph> graph, std::shared_ptr<ClipSet> clips = nullptr);
  const std::shared_ptr<AnimatorGraph>& GetGraph() const { return _graph; }
  const std::shared_ptr<ClipSet>& GetClips() const { return _clips; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Also tells whether a trigger is still set.
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  std::span<const graph::Parameter> Parameters() const;
  /// Gives every parameter its default value, which resets every trigger.
  void ResetParameters();

  /// -1 when there is no such layer.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// During a transition the current state is its source, and the next one its destination.
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const { return GetCurrentStateInfo(layer).IsName(state); }

  /// Cuts to a state at the next evaluation, without a fade.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Lets time pass, changes states and writes the pose. Tools call it to pose a model at once.
  void Evaluate(float seconds);
  /// For the frame loop: evaluates every enabled animator.
  static void EvaluateAll();

  /// The events of the heaviest clip of each playing state, as they are passed.
  Signal<const ClipEvent&> onClipEvent;

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override;

  /// Made on first need, since callers set parameters before the first frame. Null without a graph.
  Playback* GetPlayback() const;
  LayerPlayer* GetLayer(int layer) const;
  void MoveRoot(LayerPlayer& layer, std::span<const Clip* const> clips);
  void AnnounceEntry(Playback& playback, int layer, const AnimatorStateInfo& state);
  void AnnounceUpdate(Playback& playback, int layer, const AnimatorStateInfo& state);

  std::shared_ptr<AnimatorGraph> _graph;
  std::shared_ptr<ClipSet> _clips;
  float _speed = 1;
  mutable std::shared_ptr<Playback> _playback;  ///< Shared with an evaluation, during which it may be replaced.
};

}  // namespace engine
