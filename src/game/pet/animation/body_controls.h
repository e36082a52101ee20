#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class Animator;
}

// The parts of the body that any number of callers may steer beside the playing action. Each collects the requests
// of a frame, eases toward them in `Step`, and lets go half a second after the last one.

namespace game {

/// How a control picks up speed: its change per frame grows by `Step` a second, up to `StepMax`.
struct AnimationCommonStepSetting {
  float Step = 0;
  float StepMax = 0;
};

struct AnimationCommonStepSettingNeck : AnimationCommonStepSetting {
  float WeightStep = 0;  ///< Change of the neck layer's weight per second.
  float WeightMax = 0;
  float Reverse = 0;  ///< A request that swings back by more than this starts slowly again.
};

enum class LegUpType : int32_t { LEGUP_NONE, LEGUP_LEFTFRONT, LEGUP_LEFTBACK, LEGUP_RIGHTFRONT, LEGUP_RIGHTBACK };

/// `value` moved toward `target` by at most `step`; unchanged for a step of 0 or less, which would move it away.
float ChangeValueStep(float value, float target, float step);

/// The mean of one frame's requests. It keeps its value through frames without any.
template <typename T>
class RequestAverage {
 public:
  void Add(T sample) {
    _value = (_value * _count + sample) / (_count + 1);
    ++_count;
  }
  bool IsRequested() const { return _count > 0; }
  T value() const { return _value; }
  void Zero() { _value = T(0); }
  void EndFrame() { _count = 0; }

 private:
  T _value{0};
  float _count = 0;
};

class NeckControl {
 public:
  static constexpr const char* kLayer = "Neck Layer Mask";

  /// x is to the right and y is down, each -1..1.
  void Request(engine::Vec2 direction) { _neckValue.Add(direction); }
  void Reset() { _direction = {}, _weight = 0; }
  void ReadFrom(const engine::Animator& animator);
  void Step(engine::Animator& animator, const AnimationCommonStepSettingNeck& setting, float seconds);

 private:
  void MoveToRequest();

  RequestAverage<engine::Vec2> _neckValue;
  engine::Vec2 _lastRequest{0};
  engine::Vec2 _direction{0};
  engine::Vec2 _step{0};
  float _weight = 0;
  float _idleSeconds = 0;
};

class JawControl {
 public:
  static constexpr const char* kParameter = "JawCtrl";

  void Request(float opening) { _jawValue.Add(opening); }
  void Reset() { _opening = 0; }
  void ReadFrom(const engine::Animator& animator);
  void Step(engine::Animator& animator, float seconds);

 private:
  RequestAverage<float> _jawValue;
  float _opening = 0;
  float _idleSeconds = 0;
};

/// The happy face and the wagging tail.
class FeelingControl {
 public:
  void RequestFace(float amount) { _faceValue.Add(amount); }
  void RequestTail(float amount) { _tailValue.Add(amount); }
  void Reset();
  void ReadFrom(const engine::Animator& animator);
  void Step(engine::Animator& animator, const AnimationCommonStepSetting& setting, float seconds);

 private:
  RequestAverage<float> _faceValue;
  RequestAverage<float> _tailValue;
  float _face = 0;
  float _tail = 0;
  float _step = 0;
  float _idleSeconds = 0;
};

/// Lifts one leg, and keeps it up until told otherwise. It puts one down before it lifts another.
class LegUpControl {
 public:
  void Request(LegUpType leg) { _legupType = leg; }
  void Reset();
  void ReadFrom(const engine::Animator& animator);
  void Step(engine::Animator& animator, const AnimationCommonStepSetting& setting, float seconds);

 private:
  LegUpType _legupType = LegUpType::LEGUP_NONE;
  LegUpType _current = LegUpType::LEGUP_NONE;
  std::array<float, 4> _lift{};
  float _step = 0;
};

}  // namespace game
