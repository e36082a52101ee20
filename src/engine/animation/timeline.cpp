/*
 * Plays authored tracks over a fixed length, moving nodes along their keys and firing cues. `Play`
 * and `Update` both hand a span of time to `Advance`, which applies the cues inside it and then
 * the pose at its end. `_time` and `_playing` carry the state between frames. `Validate` sets the
 * rules that `Advance` and `Bind` rely on: sorted moments and unique track names.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Ease in and out, so that a camera does not jolt at a key.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Equal times count as in order, so two keys may share a moment. `Advance` then jumps from the
// first to the second, which makes a hard cut.
template <class Timed>
bool InOrder(const std::vector<Timed>& items) {
  return std::ranges::is_sorted(items, {}, &Timed::time);
}

}  // namespace

ENGINE_COMPONENT(Timeline);

void TimelineKey::Declare(Fields& fields) {
  fields("time", time);
  fields("position", position);
  fields("rotation", rotation);
  fields("smooth", smooth);
}

void TimelineCue::Declare(Fields& fields) {
  fields("time", time);
  fields("show", show);
  fields("hide", hide);
  fields("play", play);
  fields("trigger", trigger);
  fields("parameter", parameter);
  fields("value", value);
}

void TimelineTrack::Declare(Fields& fields) {
  fields.Required("name", name);
  fields("target", target);
  fields("relative", relative);
  fields("keys", keys);
  fields("cues", cues);
}

void Timeline::Declare(Fields& fields) {
  fields.Required("length", _length);
  fields("playOnStart", _playOnStart);
  fields("tracks", _tracks);
}

// `Advance` finds keys by binary search, which needs them sorted, and `Bind` takes the first track
// of a name, so a second one could not be reached. Moments at exactly 0 and at the length are
// allowed, as both are played.
Result<> Timeline::Validate() const {
  if (_length <= 0) return Error{"A timeline's length must be above 0 seconds"};
  for (const TimelineTrack& track : _tracks) {
    if (std::ranges::count(_tracks, track.name, &TimelineTrack::name) > 1)
      return Error{Format("Two tracks of the timeline are named \"{0}\"", track.name)};
    if (!InOrder(track.keys) || !InOrder(track.cues))
      return Error{Format("The keys and cues of track \"{0}\" must be in order of time", track.name)};
    const auto late = [this](float time) { return time < 0 || time > _length; };
    if (std::ranges::any_of(track.keys, late, &TimelineKey::time) ||
        std::ranges::any_of(track.cues, late, &TimelineCue::time))
      return Error{Format("Track \"{0}\" has a moment outside 0 to the length, {1} s", track.name, _length)};
  }
  return {};
}

void Timeline::Start() {
  if (_playOnStart) Play();
}

// Starts again from 0 even while playing.
void Timeline::Play() {
  // The origins of all tracks are taken before any track is applied, since `Advance` moves nodes
  // and a later track on the same node would otherwise start from a pose already changed.
  _origins.assign(_tracks.size(), {});
  for (size_t i = 0; i < _tracks.size(); ++i) {
    if (const Ref<Node>& target = _tracks[i].target) _origins[i] = {target->LocalPosition(), target->LocalRotation()};
  }
  _time = 0;
  _playing = true;
  _begun = true;
  // Cues count when later than `from`, so -1 lets those at time 0 fire.
  for (size_t i = 0; i < _tracks.size(); ++i) Advance(_tracks[i], _origins[i], -1, 0);
}

void Timeline::Stop() { _playing = false; }

std::vector<std::string_view> Timeline::TrackNames() const {
  std::vector<std::string_view> names;
  for (const TimelineTrack& track : _tracks) names.emplace_back(track.name);
  return names;
}

// `Play` reads the origin from the target, so a relative track needs its node bound before that.
bool Timeline::Bind(std::string_view track, Ref<Node> node) {
  const auto found = std::ranges::find(_tracks, track, &TimelineTrack::name);
  if (found == _tracks.end()) return false;
  found->target = std::move(node);
  return true;
}

void Timeline::Update() {
  if (!_playing) return;
  // The step is cut at the length, so the last one still applies the cues and pose at the very
  // end. With length 6, time 5.99 and a delta of 0.02 it covers (5.99, 6], and then playing stops.
  const float from = std::exchange(_time, std::min(_time + Time::Delta(), _length));
  for (size_t i = 0; i < _tracks.size(); ++i) Advance(_tracks[i], _origins[i], from, _time);
  if (_time >= _length) _playing = false;
}

void Timeline::Advance(const TimelineTrack& track, const Origin& origin, float from, float to) const {
  const Ref<Node>& target = track.target;
  if (!target) return;
  if (!track.cues.empty()) {
    const Ref<Animator> animator =
        target->Get<Animator>() ? target->Get<Animator>() : target->GetInChildren<Animator>();
    for (const TimelineCue& cue : track.cues) {
      if (cue.time <= from || cue.time > to) continue;
      // A cue with both flags shows the node.
      if (cue.show || cue.hide) target->SetActive(cue.show);
      if (!animator) continue;
      if (!cue.play.empty()) animator->Play(cue.play);
      if (!cue.trigger.empty()) animator->SetTrigger(cue.trigger);
      if (!cue.parameter.empty()) animator->SetFloat(cue.parameter, cue.value);
    }
  }
  if (track.keys.empty()) return;
  // `next` is the first key later than `to`. Before the first key or after the last, both
  // neighbours are the same key, the span is 0 and that key's pose holds.
  const auto next = std::ranges::upper_bound(track.keys, to, {}, &TimelineKey::time);
  const TimelineKey& after = next == track.keys.end() ? track.keys.back() : *next;
  const TimelineKey& before = next == track.keys.begin() ? track.keys.front() : *std::prev(next);
  const float span = after.time - before.time;
  float mix = span > 0 ? Clamp01((to - before.time) / span) : 1;
  // The key that ends a stretch decides its easing. Between keys at 0 and 6, `to` 1.5 gives a mix
  // of 0.25, eased to 0.15625.
  if (after.smooth) mix = Smooth(mix);
  Vec3 position = Lerp(before.position, after.position, mix);
  Quat rotation = Slerp(before.rotation, after.rotation, mix);
  if (track.relative) {
    position = origin.position + origin.rotation * position;
    rotation = origin.rotation * rotation;
  }
  target->SetLocalPose(position, rotation, target->LocalScale());
}

}  // namespace engine
