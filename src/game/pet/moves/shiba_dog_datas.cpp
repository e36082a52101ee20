/*
 * Translates between ground speeds and the animator's values by table, and judges which jump meets
 * a height, a distance and a time. The gait table is filled from a few knots, and the binary
 * search depends on its speeds rising strictly. GetValueFromMps chains the steps: divide by size,
 * find the nearest row, move off a row that may not be held, and make up the rest with the play
 * speed. The jump checks scale each row by the pet's size and share one search from the highest
 * row down.
 */
#include "game/pet/moves/shiba_dog_datas.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {
namespace {

using WalkData = ShibaDogDatas::WalkData;
using JumpData = ShibaDogDatas::JumpData;

constexpr int kRowCount = 91;
constexpr int kLastRow = kRowCount - 1;
constexpr float kRowsPerValue = 100;
// Rows 61 to 64, "Speed" 0.71 to 0.74, lie between the two limits and may not be held.
constexpr int kLastWalkRow = 60;
constexpr int kFirstRunRow = 65;

/// The rows that shape the gaits. Those between them lie on straight lines.
constexpr struct {
  int row;
  float speed;
} kGaitKnots[] = {{0, 0},       {1, 0.367f},  {10, 0.429f}, {29, 0.603f}, {30, 0.614f}, {50, 0.790f}, {60, 0.892f},
                  {61, 0.964f}, {62, 1.033f}, {63, 1.096f}, {64, 1.151f}, {65, 1.201f}, {80, 1.468f}, {90, 1.730f}};

constexpr std::array<WalkData, kRowCount> MakeWalkTable() {
  // The loop starts at row 1, so row 0 keeps the defaults of WalkData: speed 0 and enabled.
  std::array<WalkData, kRowCount> table;
  for (std::size_t knot = 1; knot < std::size(kGaitKnots); ++knot) {
    const auto from = kGaitKnots[knot - 1];
    const auto to = kGaitKnots[knot];
    for (int row = from.row + 1; row <= to.row; ++row) {
      // Row 40 lies halfway between the knots 30 and 50, so it gets 0.614 + 0.5 * 0.176 = 0.702.
      const float share = static_cast<float>(row - from.row) / static_cast<float>(to.row - from.row);
      table[row] = {std::lerp(from.speed, to.speed, share), row <= kLastWalkRow || row >= kFirstRunRow};
    }
  }
  return table;
}

float SpeedOf(int row) { return ShibaDogDatas::m_WalkData[row].speed; }

// On a tie `preferred` wins.
int NearerRow(int preferred, int other, float mps) {
  return std::abs(SpeedOf(other) - mps) < std::abs(SpeedOf(preferred) - mps) ? other : preferred;
}

float HeightMiss(const JumpData& row, float height, float size) { return std::abs(row.height * size - height); }

// Neighbouring jumps can both be within the tolerance, and the higher one is taken. At size 1 a
// height of 0.475 misses 0.450 by 0.025 and 0.498 by 0.023, and the row of 0.498 is returned. Null
// means that no row fits.
const JumpData* HighestPeakingAt(std::span<const JumpData> rows, float height, float size) {
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (HeightMiss(*row, height, size) <= ShibaDogDatas::_allowArea) return &*row;
  }
  return nullptr;
}

// The pet needs `row.time` to reach its peak, so it must jump once no more than that is left. For
// the pounce, 0.6 seconds is too early and 0.4 is time to jump.
ShibaDogDatas::Reach Timing(const JumpData& row, float time) {
  return time <= row.time ? ShibaDogDatas::kJumpNow : ShibaDogDatas::kTooEarly;
}

}  // namespace

constinit const std::array<WalkData, kRowCount> ShibaDogDatas::m_WalkData = MakeWalkTable();

constinit const std::array<JumpData, 1> ShibaDogDatas::m_PounceData = {{{0, 0.454f, 0.271f, 0.06f}}};

constinit const std::array<JumpData, 11> ShibaDogDatas::m_JumpData = {{
    {0.0f, 0.421f, 0.340f, 0.401f},
    {0.1f, 0.442f, 0.363f, 0.450f},
    {0.2f, 0.462f, 0.386f, 0.498f},
    {0.3f, 0.478f, 0.402f, 0.548f},
    {0.4f, 0.499f, 0.426f, 0.596f},
    {0.5f, 0.516f, 0.445f, 0.645f},
    {0.6f, 0.531f, 0.469f, 0.697f},
    {0.7f, 0.548f, 0.496f, 0.748f},
    {0.8f, 0.566f, 0.524f, 0.799f},
    {0.9f, 0.581f, 0.550f, 0.851f},
    {1.0f, 0.593f, 0.572f, 0.902f},
}};

float ShibaDogDatas::GetMpsFromValue(float value) {
  if (value <= kStandValue) return 0;
  if (value >= 1) return SpeedOf(kLastRow);
  // Rounds instead of truncating, because the float product may land just under a whole row. A
  // value of 0.50 gives row 40 and 0.702 metres per second.
  return SpeedOf(static_cast<int>(std::nearbyint(value * kRowsPerValue - kStandValue * kRowsPerValue)));
}

float ShibaDogDatas::GetSpeedScale(float value, float mps) {
  return value <= kStandValue || mps == 0 ? 1 : mps / GetMpsFromValue(value);
}

int ShibaDogDatas::BinarySearchFromMps(float mps, bool& stayEnabled) {
  stayEnabled = true;
  if (mps == 0) return 0;
  if (mps <= SpeedOf(1)) return 1;
  // The negated comparison also sends NaN to the last row; in the loop below it would walk past
  // the end of the table.
  if (!(mps < SpeedOf(kLastRow))) return kLastRow;
  int low = 0;
  int high = kLastRow;
  // The speed stays strictly between those of `low` and `high`, so the neighbour is always a valid
  // row. For 0.70 the probes are 45, 22, 33 and 39; row 40 is then the neighbour above, and the
  // nearer one.
  while (true) {
    const int probe = low + (high - low) / 2;
    const bool isBelow = mps < SpeedOf(probe);
    const int neighbour = isBelow ? probe - 1 : probe + 1;
    (isBelow ? high : low) = neighbour;
    if (isBelow ? mps >= SpeedOf(neighbour) : mps <= SpeedOf(neighbour)) {
      const int row = NearerRow(probe, neighbour, mps);
      stayEnabled = m_WalkData[row].enabled;
      return row;
    }
  }
}

// Looks outward from `index` without testing `index` itself, so it suits only a row that may not
// be held. Rows 61 and 62 give way to 60, rows 63 and 64 to 65.
int ShibaDogDatas::ComeNearStayEnable(int index, float mps) {
  for (int step = 1; step < kRowCount / 2; ++step) {
    const int up = std::min(index + step, kLastRow);
    const int down = std::max(index - step, 0);
    if (m_WalkData[up].enabled) return m_WalkData[down].enabled ? NearerRow(up, down, mps) : up;
    if (m_WalkData[down].enabled) return down;
  }
  return index;
}

float ShibaDogDatas::GetValueFromMps(float mps, float& scale, bool stay) {
  if (mps == 0) {
    scale = 1;
    return 0;
  }
  // From here on the speed is that of a pet of size 1. A size of zero or less leaves it as it is.
  if (scale > 0) mps /= scale;
  bool holdable = true;
  int row = std::max(BinarySearchFromMps(mps, holdable), 1);
  if (!stay && !holdable) row = ComeNearStayEnable(row, mps);
  // With size 2 and 2.1 metres per second, the speed at size 1 is 1.05 and the nearest row 62.
  // Without `stay` it gives way to row 60, so the result is 0.70 with a scale of 1.05 / 0.892,
  // about 1.18.
  scale = mps / SpeedOf(row);
  return row == 1 ? kSlowestValue : static_cast<float>(row) / kRowsPerValue + kStandValue;
}

float ShibaDogDatas::GetStopMomentum(float size) {
  constexpr float kGlideSeconds = 0.25f;
  return SpeedOf(1) * size * kGlideSeconds;
}

ShibaDogDatas::Reach ShibaDogDatas::JustJumpValuePounce(float range, float time, float size) {
  // Passing the pounce's own peak as the height makes the height check pass, which leaves range
  // and time to decide.
  return JustJumpValuePounce(range, time, m_PounceData.front().height * size, size);
}

ShibaDogDatas::Reach ShibaDogDatas::JustJumpValuePounce(float range, float time, float height, float size) {
  const JumpData* row = HighestPeakingAt(m_PounceData, height, size);
  return row == nullptr || range > row->range * size ? kOutOfReach : Timing(*row, time);
}

ShibaDogDatas::Reach ShibaDogDatas::JustJumpValueHigh(float range, float time, float height, float size,
                                                      float& jumpValue) {
  const JumpData* row = HighestPeakingAt(m_JumpData, height, size);
  if (row == nullptr || range >= row->range * size) return kOutOfReach;
  // Written for kTooEarly as well as kJumpNow, and left untouched when out of reach.
  jumpValue = row->value;
  return Timing(*row, time);
}

JumpData ShibaDogDatas::GetJumpDataFromHeight(float height, float size) {
  const JumpData* row = HighestPeakingAt(m_JumpData, height, size);
  return row != nullptr ? *row : JumpData{};
}

JumpData ShibaDogDatas::GetJumpDataFromHeightOver(float height, float size) {
  // The rows rise in height, so the first that reaches is the lowest.
  const auto row = std::ranges::find_if(m_JumpData, [&](const JumpData& each) { return each.height * size >= height; });
  return row != m_JumpData.end() ? *row : m_JumpData.back();
}

JumpData ShibaDogDatas::GetPounceDataFromHeight(float height, float size) {
  const JumpData* row = HighestPeakingAt(m_PounceData, height, size);
  return row != nullptr ? *row : JumpData{};
}

bool ShibaDogDatas::CheckHeightArea(float height, float size, bool superJump) {
  const auto peaksThere = [&](const JumpData& row) { return HeightMiss(row, height, size) < _allowArea; };
  if (std::ranges::any_of(m_PounceData, peaksThere)) return true;
  return superJump ? std::ranges::any_of(m_JumpData, peaksThere) : peaksThere(m_JumpData.front());
}

}  // namespace game
