/*
 * Adds up one hand's path, or its time, on a spot until that earns the spot's humor. Both measures
 * share the same sums, which begin again when the hand changes spots.
 */
#include "game/care/touch/humor/humor_judge.h"

namespace game {

HumorJudge::Spot HumorJudge::DoTouch(Spot target, engine::Vec3 position) {
  constexpr float kWindowSeconds = 1;
  Spot judged = nullptr;
  if (target && _currentSettings) {
    // The step counts for the spot the hand came from, since MoveTo runs last. On a pet of size 2,
    // a range of 0.1 takes 0.2 metres.
    _totalRange += glm::distance(_lastPosition, position);
    _totalTime += engine::Time::Delta();
    if (_totalRange >= _judgeRange * _targetScale) judged = _currentSettings;
    if (judged || _totalTime > kWindowSeconds) Restart();
  }
  MoveTo(target, position);
  return judged;
}

HumorJudge::Spot HumorJudge::DoTickling(Spot target, engine::Vec3 position) {
  constexpr float kTickleSeconds = 0.25f;
  Spot judged = nullptr;
  if (target && _currentSettings) {
    _totalTime += engine::Time::Delta();
    if (_totalTime > kTickleSeconds) {
      judged = _currentSettings;
      // The remainder stays: 0.26 seconds leave 0.01 toward the next tickle.
      _totalTime -= kTickleSeconds;
    }
  }
  MoveTo(target, position);
  return judged;
}

void HumorJudge::Reset() {
  _currentSettings = nullptr;
  _lastPosition = {};
  Restart();
}

void HumorJudge::MoveTo(Spot target, engine::Vec3 position) {
  if (target != _currentSettings) Restart();
  _currentSettings = target;
  _lastPosition = position;
}

}  // namespace game
