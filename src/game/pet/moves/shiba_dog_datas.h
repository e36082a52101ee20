#pragma once

#include <array>

namespace game {

/// How fast the pet's gaits travel and how far its jumps reach. The baker shapes the clips to these tables.
///
/// Every row describes a pet of size 1; `size` is the x of a pet's world scale.
class ShibaDogDatas {
 public:
  struct WalkData {
    float speed = 0;      ///< Metres per second with the animator's "Speed" held at the row's value.
    bool enabled = true;  ///< False between walk and run, where the gait may be passed through but not held.
  };

  struct JumpData {
    float value = 0;   ///< The animator's "JumpHeight".
    float time = 0;    ///< Seconds from the start to the peak.
    float range = 0;   ///< Metres forward at the peak.
    float height = 0;  ///< Metres from the ground to the nose at the peak.
  };

  /// Answers of the two `JustJumpValue` checks.
  enum Reach : int { kOutOfReach = 0, kTooEarly = 1, kJumpNow = 2 };

  static constexpr float kStandValue = 0.1f;     ///< At this "Speed" and below, the pet stands.
  static constexpr float kSlowestValue = 0.11f;  ///< The "Speed" of the slowest walk.
  static constexpr float _allowArea = 0.03f;     ///< Metres by which a jump may miss a height.

  /// Row i belongs to the "Speed" 0.10 + i / 100. Speeds rise strictly.
  static const std::array<WalkData, 91> m_WalkData;
  static const std::array<JumpData, 1> m_PounceData;
  static const std::array<JumpData, 11> m_JumpData;

  /// Metres per second at size 1 for a "Speed".
  static float GetMpsFromValue(float value);
  static float GetSpeedScale(float value, float mps);

  /// The row nearest to a speed at size 1.
  static int BinarySearchFromMps(float mps, bool& stayEnabled);

  /// The nearest row around `index` that may be held.
  static int ComeNearStayEnable(int index, float mps);

  /// The "Speed" for a ground speed. `scale` comes in as the pet's size and goes out as the play speed that makes up
  /// the difference to the row. Without `stay`, a row that may not be held gives way to the nearest that may.
  static float GetValueFromMps(float mps, float& scale, bool stay);

  /// Metres that a pet glides on after it has braked.
  static float GetStopMomentum(float size);

  /// Whether a pounce meets something that is `range` metres away in `time` seconds.
  static Reach JustJumpValuePounce(float range, float time, float size);
  static Reach JustJumpValuePounce(float range, float time, float height, float size);
  static Reach JustJumpValueHigh(float range, float time, float height, float size, float& jumpValue);

  /// The jump that peaks at this height, or a row of zeros.
  static JumpData GetJumpDataFromHeight(float height, float size);

  /// The lowest jump that reaches this height, or the highest of all.
  static JumpData GetJumpDataFromHeightOver(float height, float size);
  static JumpData GetPounceDataFromHeight(float height, float size);

  /// Whether a pounce or a jump peaks at this height. Without `superJump` only the lowest jump counts.
  static bool CheckHeightArea(float height, float size, bool superJump);
};

}  // namespace game
