/*
 * Plays one layer as a state machine over normalised time, where 1 is a full pass through a state.
 * An evaluation calls `Advance`, then `Transit`, and `Shares` reports the resulting clip weights.
 * `_current` always holds a state, while `_next` holds one only during a fade. Blends are weighed
 * anew on entering and on each step, and a state's length, and with it its rate, follows from
 * those weights.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A state without length still needs a rate for its normalised time.
constexpr float kStillStateSeconds = 1;

/// The most clips that the motion can play together: two neighbours at each level of a blend.
std::size_t WidthOf(const graph::Motion& motion) {
  std::size_t widest = 0;
  for (const graph::Motion& child : motion.children) widest = std::max(widest, WidthOf(child));
  // A lone clip has width 1, a blend of clips 2, and a blend of such blends 4.
  return std::max<std::size_t>(1, 2 * widest);
}

}  // namespace

LayerPlayer::LayerPlayer(const graph::Layer& layer, std::span<const Clip* const> clips,
                         const ParameterValues& parameters)
    : _layer(layer), _clips(clips) {
  // Room for the widest state is set aside once, so that blending need not allocate during play.
  // `_shares` needs twice as much, since both sides of a fade go into it.
  std::size_t widest = 0;
  for (const graph::State& state : layer.states) widest = std::max(widest, WidthOf(state.motion));
  _current.clips.reserve(widest);
  _next.clips.reserve(widest);
  _shares.reserve(2 * widest);
  Reset(parameters);
}

void LayerPlayer::Reset(const ParameterValues& parameters) {
  _weight = _layer.weight;
  _cut.reset();
  _next.state = graph::kNone;
  Enter(_current, _layer.defaultState, 0, parameters);
}

void LayerPlayer::Advance(float seconds, const ParameterValues& parameters) {
  // A state that is about to be cut away must neither move the root nor sound its events.
  if (_cut) seconds = 0;
  Step(_current, seconds, parameters);
  if (!IsFading()) return;
  Step(_next, seconds, parameters);
  // The size of the step counts, so a fade also moves on when time runs backward.
  _fadeElapsed += std::abs(seconds);
}

bool LayerPlayer::Transit(ParameterValues& parameters) {
  if (_cut) {
    // A requested cut goes before all else: it drops a fade in progress, and no transition is
    // looked at in this call.
    _next.state = graph::kNone;
    Enter(_current, _cut->state, _cut->time, parameters);
    _cut.reset();
    return true;
  }
  if (IsFading()) {
    // While a fade runs no transition can begin. When it is over, swapping hands the state on and
    // lets both playbacks keep their reserved room; the new state's transitions wait for the next
    // call.
    if (_fadeElapsed >= _fadeSeconds) {
      std::swap(_current, _next);
      _next.state = graph::kNone;
    }
    return false;
  }
  const graph::State& state = _layer.states[_current.state];
  // Spent ahead of the loop, so the transitions are tested against what remains.
  for (const int trigger : state.absorbedTriggers) parameters.Spend(trigger);
  for (const graph::Transition& transition : state.transitions) {
    if (!IsDue(transition, parameters)) continue;
    Begin(transition, parameters);
    return true;
  }
  return false;
}

std::span<const ClipShare> LayerPlayer::Shares() {
  _shares.clear();
  const auto add = [this](const Playback& playback, float weight) {
    if (weight <= 0) return;
    for (const ClipShare& share : playback.clips) {
      _shares.push_back({share.clip, share.weight * weight, playback.from, playback.time});
    }
  };
  // `Begin` fills `_next` only for a fade longer than zero, so the divisor is positive here. After
  // 0.05 s of a 0.2 s fade, the current state weighs 0.75 and the next 0.25.
  const float progress = IsFading() ? std::min(_fadeElapsed / _fadeSeconds, 1.0f) : 0;
  add(_current, 1 - progress);
  add(_next, progress);
  return _shares;
}

void LayerPlayer::Enter(Playback& playback, int state, double time, const ParameterValues& parameters) const {
  playback.state = state;
  // Both ends of the step are the same, so entering a state counts as no time passed.
  playback.from = time;
  playback.time = time;
  Weigh(playback, parameters);
}

void LayerPlayer::Step(Playback& playback, float seconds, const ParameterValues& parameters) const {
  const graph::State& state = _layer.states[playback.state];
  // Weighing comes first because the length that it finds sets the rate of this step. At speed 1,
  // 0.5 s in a state 2 s long adds 0.25.
  Weigh(playback, parameters);
  const float speed = state.speed * (state.speedParameter == graph::kNone ? 1 : parameters.Get(state.speedParameter));
  playback.from = playback.time;
  playback.time += seconds * speed / (playback.length > 0 ? playback.length : kStillStateSeconds);
}

void LayerPlayer::Weigh(Playback& playback, const ParameterValues& parameters) const {
  playback.clips.clear();
  Collect(_layer.states[playback.state].motion, 1, parameters, playback);
  float weightedLength = 0;
  float weight = 0;
  for (const ClipShare& share : playback.clips) {
    weightedLength += share.weight * _clips[share.clip]->length;
    weight += share.weight;
  }
  // The mean length by weight: clips of 1 s and 2 s at 0.25 and 0.75 give 1.75 s. Dividing by the
  // sum matters because missing clips add nothing, which can leave it below 1.
  playback.length = weight > 0 ? weightedLength / weight : 0;
}

void LayerPlayer::Collect(const graph::Motion& motion, float weight, const ParameterValues& parameters,
                          Playback& into) const {
  if (weight <= 0) return;
  if (motion.children.empty()) {
    if (motion.clip != graph::kNone && _clips[motion.clip] != nullptr) into.clips.push_back({motion.clip, weight});
    return;
  }
  const std::vector<float>& points = motion.thresholds;
  const float value = parameters.Get(motion.parameter);
  // Index of the first threshold above the value. Outside the range the end child plays alone.
  // With thresholds 0, 1, 3 and value 2 this is 2 and the mix 0.5, so the second and third child
  // get half each. The lower neighbour is at most the value and the upper one greater, so their
  // difference is never zero.
  const std::size_t above = std::ranges::upper_bound(points, value) - points.begin();
  if (above == 0 || above == points.size()) {
    Collect(above == 0 ? motion.children.front() : motion.children.back(), weight, parameters, into);
    return;
  }
  const float mix = (value - points[above - 1]) / (points[above] - points[above - 1]);
  Collect(motion.children[above - 1], weight * (1 - mix), parameters, into);
  Collect(motion.children[above], weight * mix, parameters, into);
}

bool LayerPlayer::HasReached(float exitTime) const {
  // Without length there is nothing to wait for. Past this line at least one clip is playing,
  // which the call to `front` below needs.
  if (_current.length <= 0) return true;
  if (_current.time < exitTime) return false;
  const bool comesEveryLoop = exitTime <= 1 && _clips[_current.clips.front().clip]->loop;
  // In a loop the exit point must be crossed by the latest step. For exit time 0.75, a step from
  // 1.7 to 1.8 crosses it, but one from 1.8 to 1.9 does not and waits for the next pass. Otherwise
  // any time from the exit point on will do.
  return !comesEveryLoop || std::floor(_current.time - exitTime) > std::floor(_current.from - exitTime);
}

bool LayerPlayer::IsDue(const graph::Transition& transition, const ParameterValues& parameters) const {
  if (transition.exitTime && !HasReached(*transition.exitTime)) return false;
  return std::ranges::all_of(transition.conditions, [&](const graph::Condition& condition) {
    return condition.HoldsFor(parameters.Get(condition.parameter));
  });
}

void LayerPlayer::Begin(const graph::Transition& transition, ParameterValues& parameters) {
  if (!transition.keepsTriggers) {
    for (const graph::Condition& condition : transition.conditions) parameters.Spend(condition.parameter);
  }
  // Taken before `Enter`, which may overwrite `_current`. A source at 2.3 hands on 0.3.
  const double start = transition.keepsPhase ? _current.time - std::floor(_current.time) : transition.startTime;
  // Without a fade the current state is replaced at once and `_next` stays empty, so `IsFading`
  // remains false.
  Enter(transition.fadeSeconds > 0 ? _next : _current, transition.to, start, parameters);
  _fadeElapsed = 0;
  _fadeSeconds = transition.fadeSeconds;
}

AnimatorStateInfo LayerPlayer::Describe(const Playback& playback) const {
  if (playback.state == graph::kNone) return {};
  // The heaviest clip speaks for the whole blend, the first one on a tie; a state with no clip
  // reports null and no loop.
  const auto heaviest = std::ranges::max_element(playback.clips, {}, &ClipShare::weight);
  const Clip* clip = heaviest == playback.clips.end() ? nullptr : _clips[heaviest->clip];
  return {.layerName = _layer.name,
          .name = _layer.states[playback.state].name,
          .index = playback.state,
          .normalizedTime = static_cast<float>(playback.time),
          .length = playback.length,
          .loop = clip != nullptr && clip->loop,
          .clip = clip,
          .stepFrom = playback.from,
          .stepTo = playback.time};
}

}  // namespace engine
