/*
 * Holds a row of chances per stance and draws the next stance from it. In a chance table the idle
 * animation, the stances and the remainder of a row add up to 100. The draw multiplies each chance
 * by the matching one of a second table and does not read the stored remainder. The editing
 * methods change single chances, and `CalculationRemain` brings the remainder back in line.
 */
#include "game/care/touch/tables/stance_table.h"

#include <numeric>

#include "engine/core/fields.h"
#include "game/pet/moves/lottery.h"

namespace game {

ENGINE_DATA_ASSET(TouchCommunicationStanceTable);
ENGINE_DATA_ASSET(TouchCommunicationStanceScaleTable);

void TouchCommunicationStanceTable::StanceRateTable::Declare(engine::Fields& fields) {
  fields("remain", _remain);
  fields("noise", _noise);
  fields.Required("stanceRate", _stanceRate);
}

float TouchCommunicationStanceTable::StanceRateTable::Total() const {
  // The sum starts from `_noise`, so the idle animation is included but the remainder is not.
  return std::accumulate(_stanceRate.begin(), _stanceRate.end(), _noise);
}

void TouchCommunicationStanceTable::Declare(engine::Fields& fields) { fields.Required("stanceTable", _stanceTable); }

engine::Result<> TouchCommunicationStanceTable::Validate() const {
  constexpr float kRounding = 0.01f;
  for (int row = 0; row < kStanceCount; ++row) {
    const float total = _stanceTable[row].Total() + _stanceTable[row]._remain;
    // Sums of floats are seldom exact, so a difference of up to 0.01 is accepted.
    if (std::abs(total - kPercent) > kRounding) {
      return engine::Error{engine::Format("stanceTable[{0}] must add up to 100, not {1}", row, total)};
    }
  }
  return {};
}

int TouchCommunicationStanceTable::LotteryNextStance(StancePattern current, const TouchCommunicationStanceTable& scale,
                                                     bool faceUpAllowed) const {
  const int row = static_cast<int>(current);
  // `STANCE_NUM` has no row, so drawing from it changes nothing.
  if (!Has(row)) return kNoChange;

  // The idle animation is drawn first, then the stances in their order.
  constexpr int kNoise = 0;
  // Entry 0 is the idle animation and entry n is stance n - 1, which is why one more than
  // `kStanceCount` is drawn from. A chance of 10 with a multiplier of 2 weighs 20.
  const auto weightOf = [&](int drawn) {
    if (drawn == kNoise) return GetStanceNoiseRate(row) * scale.GetStanceNoiseRate(row);
    const int next = drawn - 1;
    // Only this weight drops to 0; the others are not raised to make up for it.
    if (next == static_cast<int>(StancePattern::STANCE_FACEUP) && !faceUpAllowed) return 0.0f;
    return GetStanceStanceRate(row, next) * scale.GetStanceStanceRate(row, next);
  };
  const std::optional<int> drawn = DrawByWeight(kStanceCount + 1, kPercent, weightOf);
  if (!drawn) return kNoChange;
  // Undoes the shift by one: entry 3 is stance 2, `STANCE_SIT`.
  return *drawn == kNoise ? static_cast<int>(StancePattern::STANCE_NUM) : *drawn - 1;
}

float TouchCommunicationStanceTable::GetStanceStanceRate(int row, int next) const {
  return Has(row) && Has(next) ? _stanceTable[row]._stanceRate[next] : 0;
}

void TouchCommunicationStanceTable::CalculationRemain(int row) {
  // With an idle chance of 10 and stances adding up to 70, 20 remain.
  if (Has(row)) _stanceTable[row]._remain = kPercent - _stanceTable[row].Total();
}

void TouchCommunicationStanceTable::ChangeNoiseRate(int row, float value) {
  if (!Has(row)) return;
  _stanceTable[row]._noise = std::clamp(value, 0.0f, kPercent);
  // The call is virtual, so a scale table sets its remainder to 0 here instead.
  CalculationRemain(row);
}

void TouchCommunicationStanceTable::ChangeStanceRate(int row, int next, float value) {
  if (Has(row) && Has(next)) _stanceTable[row]._stanceRate[next] = value;
}

void TouchCommunicationStanceScaleTable::CalculationRemain(int row) {
  // Multipliers do not share out 100 percent, so nothing is left over to record.
  if (Has(row)) _stanceTable[row]._remain = 0;
}

}  // namespace game
