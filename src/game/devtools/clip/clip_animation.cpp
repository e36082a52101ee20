#include "game/devtools/clip/clip_animation.h"

#include <algorithm>

#include "engine/animation/animation_assets.h"
#include "engine/animation/graph.h"
#include "engine/core/format.h"
#include "game/foundation/debug/development_info.h"

namespace game::devtools {

ENGINE_COMPONENT(ClipAnimation);

namespace {

constexpr char kState[] = "Clip";

/// A graph of one state that plays `clip` and nothing after it.
std::shared_ptr<engine::AnimatorGraph> GraphOf(engine::Clip clip) {
  engine::graph::Graph graph;
  graph.clipNames = {clip.name};
  graph.clips = {std::move(clip)};
  engine::graph::State state{.name = kState};
  state.motion.clip = 0;
  graph.layers.push_back({.name = "Base Layer", .states = {std::move(state)}});
  return std::make_shared<engine::AnimatorGraph>(std::move(graph));
}

}  // namespace

void ClipAnimation::Declare(engine::Fields& fields) {
  fields("animator", _animator);
  fields("animClip", _animClip);
  fields("loop", _loop);
}

void ClipAnimation::Play() {
  if (!_animator || !_animator->GetClips()) return;
  const auto& clips = _animator->GetClips()->Clips();
  const auto found = std::ranges::find(clips, _animClip, &engine::Clip::name);
  if (found == clips.end()) {
    engine::LogWarning("The animator has no clip {0}", _animClip);
    return;
  }
  engine::Clip clip = *found;
  // Played once either way: `_loop` only lets the time run on past the end, where the pose stays.
  clip.loop = false;
  _length = clip.length;
  _animator->SetGraph(GraphOf(std::move(clip)), _animator->GetClips());
  _animator->SetSpeed(1);
  _time = 0;
  _playing = true;
}

std::string ClipAnimation::TimeText() const { return engine::Format("{0:f3}", _time); }

void ClipAnimation::Update() {
  if (!_playing || !_animator) return;
  _time = _animator->GetCurrentStateInfo().normalizedTime * _length;
  if (!_loop && _time > _length) {
    // Held on the last frame.
    _time = _length;
    _animator->Play(kState, 0, 1);
    _animator->SetSpeed(0);
  }
  DevelopmentInfo::DispText(TimeText());
}

}  // namespace game::devtools
