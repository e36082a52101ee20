#include "engine/animation/animator.h"

#include "engine/animation/animation_assets.h"
#include "engine/animation/property_binding.h"
#include "engine/animation/sampling.h"
#include "engine/animation/skeleton_binding.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component_list.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

ComponentList<Animator>& EnabledAnimators() {
  static ComponentList<Animator> animators;
  return animators;
}

}  // namespace

ENGINE_COMPONENT(Animator);

/// Everything that changes while a graph plays. It is sized once, so that an evaluation allocates nothing.
struct Animator::Playback {
  using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;

  Playback(std::shared_ptr<AnimatorGraph> graphAsset, std::shared_ptr<ClipSet> clipSet)
      : asset(std::move(graphAsset)),
        set(std::move(clipSet)),
        graph(asset->Data()),
        clips(asset->ResolveClips(set.get())),
        parameters(graph) {
    for (const graph::Layer& layer : graph.layers) {
      layers.emplace_back(layer, clips, parameters);
      std::vector<Behaviours>& ofLayer = behaviours.emplace_back();
      for (const graph::State& state : layer.states) {
        Behaviours& ofState = ofLayer.emplace_back();
        for (const std::string& name : state.behaviours) ofState.push_back(FindStateBehaviour(name)());
      }
    }
  }

  std::shared_ptr<AnimatorGraph> asset;
  std::shared_ptr<ClipSet> set;
  const graph::Graph& graph;
  std::vector<const Clip*> clips;
  ParameterValues parameters;
  std::vector<LayerPlayer> layers;
  std::vector<std::vector<Behaviours>> behaviours;  ///< By layer and state.
  bool hasEnteredDefaults = false;

  // Bound at the first evaluation, when whoever made the node has finished setting it up.
  std::optional<SkeletonBinding> skeleton;
  std::optional<PropertyBinding> properties;
};

void Animator::Declare(Fields& fields) {
  fields("graph", _graph);
  fields("clips", _clips);
  fields("speed", _speed);
}

Result<> Animator::Validate() const {
  if (!_graph) return {};
  const std::vector<const Clip*> clips = _graph->ResolveClips(_clips.get());
  for (std::size_t index = 0; index < clips.size(); ++index) {
    const std::string& name = _graph->Data().clipNames[index];
    if (clips[index] == nullptr) {
      // A graph that many bodies share may name motions that one of them never makes.
      if (_clips) continue;
      return Error{
          Format("{0} has no clip \"{1}\"; give a state that plays nothing \"clip\": null", _graph->Name(), name)};
    }
    for (const PropertyTrack& track : clips[index]->properties) {
      const auto property = AnimatedProperty::Find(GetNode(), track);
      if (!property) return Error{Format("clip \"{0}\" of {1}: {2}", name, _graph->Name(), property.Message())};
    }
  }
  return {};
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph, std::shared_ptr<ClipSet> clips) {
  _graph = std::move(graph);
  _clips = std::move(clips);
  _playback.reset();
}

Animator::Playback* Animator::GetPlayback() const {
  if (!_playback && _graph) _playback = std::make_shared<Playback>(_graph, _clips);
  return _playback.get();
}

LayerPlayer* Animator::GetLayer(int layer) const {
  Playback* playback = GetPlayback();
  return playback && layer >= 0 && layer < std::ssize(playback->layers) ? &playback->layers[layer] : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Playback* playback = GetPlayback()) playback->parameters.Set(playback->graph.FindParameter(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  const Playback* playback = GetPlayback();
  return playback ? playback->parameters.Get(playback->graph.FindParameter(name)) : 0;
}

std::span<const graph::Parameter> Animator::Parameters() const {
  if (!_graph) return {};
  return _graph->Data().parameters;
}

void Animator::ResetParameters() {
  if (_playback) _playback->parameters.Reset();
}

int Animator::GetLayerIndex(std::string_view name) const { return _graph ? _graph->Data().FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const { return GetLayer(layer) ? GetLayer(layer)->Weight() : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = GetLayer(layer)) player->SetWeight(Clamp01(weight));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  return GetLayer(layer) ? GetLayer(layer)->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  return GetLayer(layer) ? GetLayer(layer)->Next() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return GetLayer(layer) && GetLayer(layer)->IsFading(); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  LayerPlayer* player = GetLayer(layer);
  const int index = player ? player->Layer().FindState(state) : graph::kNone;
  if (index != graph::kNone) player->RequestCut(index, normalizedTime);
}

void Animator::OnEnable() { EnabledAnimators().Add(*this); }

void Animator::OnDisable() {
  EnabledAnimators().Remove(*this);
  if (!_playback || GetNode().IsActiveInHierarchy()) return;
  _playback->parameters.Reset();
  for (LayerPlayer& layer : _playback->layers) layer.Reset(_playback->parameters);
  _playback->hasEnteredDefaults = false;
}

void Animator::EvaluateAll() {
  EnabledAnimators().ForEach([](Animator& animator) { animator.Evaluate(Time::Delta()); });
}

void Animator::Evaluate(float seconds) {
  if (GetPlayback() == nullptr) return;
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback->skeleton) {
    playback->skeleton.emplace(GetNode(), playback->graph.layers, playback->clips);
    playback->properties.emplace(GetNode(), playback->clips);
  }

  const bool entersDefaults = !std::exchange(playback->hasEnteredDefaults, true);
  for (int index = 0; index < std::ssize(playback->layers); ++index) {
    LayerPlayer& layer = playback->layers[index];
    if (entersDefaults) AnnounceEntry(*playback, index, layer.Current());
    layer.Advance(seconds * _speed, playback->parameters);
    if (index == 0) MoveRoot(layer, playback->clips);
    AnnounceUpdate(*playback, index, layer.Current());
    if (layer.IsFading()) AnnounceUpdate(*playback, index, layer.Next());
    if (layer.Transit(playback->parameters)) {
      AnnounceEntry(*playback, index, layer.IsFading() ? layer.Next() : layer.Current());
    }
  }
  playback->parameters.ClearSpent();
  playback->skeleton->Write(playback->layers);
  playback->properties->Write(playback->layers);
}

void Animator::MoveRoot(LayerPlayer& layer, std::span<const Clip* const> clips) {
  RootSample step;
  for (const ClipShare& share : layer.Shares()) {
    const RootSample travel = RootTravel(*clips[share.clip], share.from, share.time);
    step.position += travel.position * share.weight;
    step.yaw += travel.yaw * share.weight;
  }
  if (step.position == Vec3(0) && step.yaw == 0) return;
  Node& node = GetNode();
  node.SetLocalPose(node.LocalPosition() + node.LocalRotation() * (step.position * node.LocalScale()),
                    glm::normalize(node.LocalRotation() * AngleAxis(step.yaw, kUp)), node.LocalScale());
}

void Animator::AnnounceEntry(Playback& playback, int layer, const AnimatorStateInfo& state) {
  for (const auto& behaviour : playback.behaviours[layer][state.index]) behaviour->OnStateEnter(*this, state);
}

void Animator::AnnounceUpdate(Playback& playback, int layer, const AnimatorStateInfo& state) {
  for (const auto& behaviour : playback.behaviours[layer][state.index]) behaviour->OnStateUpdate(*this, state);
  if (state.clip == nullptr) return;
  for (const ClipEvent& event : state.clip->events) {
    if (state.Passed(event)) onClipEvent.Emit(event);
  }
}

}  // namespace engine
