#include "engine/animation/animation_assets.h"

#include "engine/animation/clip_file.h"
#include "engine/animation/graph_reader.h"
#include "engine/animation/state_behaviour.h"
#include "engine/assets/asset_reader.h"

namespace engine {
namespace {

const Clip* FindClip(const std::vector<Clip>& clips, const std::string& name) {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace

ENGINE_ASSET(ClipSet);
ENGINE_ASSET(AnimatorGraph);

Result<std::shared_ptr<ClipSet>> ClipSet::Load(AssetReader& reader) {
  Result<std::vector<Clip>> clips = DecodeClips(reader.Data());
  if (!clips) return clips.Failure();
  return std::make_shared<ClipSet>(*std::move(clips));
}

Result<std::shared_ptr<AnimatorGraph>> AnimatorGraph::Load(AssetReader& reader) {
  const Result<Json> json = reader.ParseJson();
  if (!json) return json.Failure();
  Result<graph::Graph> graph = graph::ReadGraph(*json);
  if (!graph) return graph.Failure();
  for (const graph::Layer& layer : graph->layers) {
    for (const graph::State& state : layer.states) {
      for (const std::string& name : state.behaviours) {
        if (!FindStateBehaviour(name)) return Error{Format("states.{0}: no behaviour is called {1}", state.name, name)};
      }
    }
  }
  return std::make_shared<AnimatorGraph>(*std::move(graph));
}

std::vector<const Clip*> AnimatorGraph::ResolveClips(const ClipSet* set) const {
  std::vector<const Clip*> clips;
  for (const std::string& name : _graph.clipNames) {
    const Clip* own = FindClip(_graph.clips, name);
    clips.push_back(own || !set ? own : FindClip(set->Clips(), name));
  }
  return clips;
}

}  // namespace engine
