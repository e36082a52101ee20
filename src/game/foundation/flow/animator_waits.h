#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "game/foundation/screen/animation_util.h"

// Waits on an animator, for `co_await`. Each also ends when the animator is gone. `WaitingBehaviour` runs the same
// waits for code that is not a routine, and calls an action at their end.

namespace game {

/// Until the state that is current in the next frame has played to its end, or has been left.
class WaitForFinishAnim final : public engine::Wait {
 public:
  explicit WaitForFinishAnim(engine::Ref<engine::Animator> animator, int layer = 0)
      : _anim(animator), _layerIndex(layer) {}

  bool IsOver() override {
    if (!_anim) return true;
    if (engine::Time::Frame() == _startFrame) return false;
    const engine::AnimatorStateInfo state = _anim->GetCurrentStateInfo(_layerIndex);
    if (!_watchedState) _watchedState = state.index;
    return state.normalizedTime >= 1 || state.index != *_watchedState;
  }

 private:
  engine::Ref<engine::Animator> _anim;
  int _layerIndex;
  std::int64_t _startFrame = engine::Time::Frame();
  std::optional<int> _watchedState;
};

/// Until the named state is current, which it may be already.
class WaitForDesignatedAnim final : public engine::Wait {
 public:
  WaitForDesignatedAnim(engine::Ref<engine::Animator> animator, int layer, std::string state)
      : _anim(animator), _layerIndex(layer), _name(std::move(state)) {}

  bool IsOver() override { return !_anim || _anim->IsInState(_name, _layerIndex); }

 private:
  engine::Ref<engine::Animator> _anim;
  int _layerIndex;
  std::string _name;
};

/// While the named state is current: until the animator has left it, at once when it is elsewhere.
class WaitWhileInAnim final : public engine::Wait {
 public:
  WaitWhileInAnim(engine::Ref<engine::Animator> animator, int layer, std::string state)
      : _anim(animator), _layerIndex(layer), _name(std::move(state)) {}

  bool IsOver() override { return !_anim || !_anim->IsInState(_name, _layerIndex); }

 private:
  engine::Ref<engine::Animator> _anim;
  int _layerIndex;
  std::string _name;
};

/// Until a looping state is current, from the next frame on.
class WaitForInLoopAnim final : public engine::Wait {
 public:
  explicit WaitForInLoopAnim(engine::Ref<engine::Animator> animator, int layer = 0)
      : _anim(animator), _layerIndex(layer) {}

  bool IsOver() override {
    return !_anim || (engine::Time::Frame() != _startFrame && _anim->GetCurrentStateInfo(_layerIndex).loop);
  }

 private:
  engine::Ref<engine::Animator> _anim;
  int _layerIndex;
  std::int64_t _startFrame = engine::Time::Frame();
};

// The rests of the shared fade of windows and groups (`AnimationUtil::ChangeFadeAnim`). A screen that closes sets
// `FadeOut` on its groups, then waits on one of them; one that opens again replays their fade-in with `FadeInAfresh`.

/// Whether the group is shown and at rest, where `WaitForFadedIn` ends. A group that is gone is not.
inline bool IsFadedIn(const engine::Ref<engine::Animator>& group) {
  return group && group->IsInState(AnimationUtil::kFadedIn);
}

/// Whether the group has faded out completely, where `WaitForFadedOut` ends. A group that is gone has.
inline bool IsFadedOut(const engine::Ref<engine::Animator>& group) {
  return !group || group->IsInState(AnimationUtil::kFadedOut);
}

/// Fades the group in from the start, also when it already rests shown, where a fade-in alone would leave it.
inline void FadeInAfresh(const engine::Ref<engine::Animator>& group) {
  if (IsFadedIn(group)) AnimationUtil::ChangeFadeAnim(group, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(group, FadeAnimStates::FadeIn);
}

/// Until the group is shown and at rest.
inline WaitForDesignatedAnim WaitForFadedIn(engine::Ref<engine::Animator> group) {
  return {group, 0, AnimationUtil::kFadedIn};
}

/// Until the group has faded out completely.
inline WaitForDesignatedAnim WaitForFadedOut(engine::Ref<engine::Animator> group) {
  return {group, 0, AnimationUtil::kFadedOut};
}

/// Until the group is no longer shown at rest, which is the frame in which its fade-out begins. A screen reports that
/// it has closed from here on, while it still fades.
inline WaitWhileInAnim WaitWhileFadedIn(engine::Ref<engine::Animator> group) {
  return {group, 0, AnimationUtil::kFadedIn};
}

/// Until a window opened and closed by `AnimationUtil::ChangeWindowAnim` rests closed.
inline WaitForDesignatedAnim WaitForWindowClosed(engine::Ref<engine::Animator> window) {
  return {window, 0, AnimationUtil::kWindowClosed};
}

}  // namespace game
