/*
 * Turns a catch distance into one of five classes, a throw's success value into a result, and the
 * two together into points. Validate holds the thresholds to the rising order that GetClass relies
 * on.
 */
#include "game/play/disc/flying_disk_class_settings.h"

namespace game {

ENGINE_DATA_ASSET(FlyingDiskClassSettings);

namespace {

constexpr float kLongestCatch = 15;  ///< Metres: the foul circle's radius, beyond which no catch counts.
constexpr std::array<int, FlyingDiskClassSettings::kClassCount> kClassPoints = {5, 10, 20, 30, 50};

}  // namespace

void FlyingDiskClassSettings::Declare(engine::Fields& fields) {
  fields.Required("classRange", ClassRange);
  fields("excellentValue", ExcellentValue);
  fields("successValue", SuccessValue);
}

engine::Result<> FlyingDiskClassSettings::Validate() const {
  for (size_t i = 0; i < ClassRange.size(); ++i) {
    // Equal neighbours are refused too, since the class between them could never be reached.
    if (ClassRange[i] <= 0 || (i > 0 && ClassRange[i] <= ClassRange[i - 1])) {
      return engine::Error{"classRange must hold four distances above 0 m that rise from class to class"};
    }
  }
  if (ClassRange.back() >= kLongestCatch) {
    return engine::Error{"classRange must stay below 15 m, the foul circle, or the top class is never reached"};
  }
  if (ExcellentValue < SuccessValue) return engine::Error{"excellentValue must be at least successValue"};
  return {};
}

FlyingDiskClass FlyingDiskClassSettings::GetClass(float range) const {
  // Searched from the top, so the highest threshold reached wins. With thresholds of 3, 6, 9 and
  // 12 m, a catch at 7 m stops at k = 1 and gives class 2, SEMIPROFESSIONAL; a catch at exactly 6
  // m does so too, and one below 3 m is BEGINNER.
  for (int k = 3; k >= 0; --k) {
    if (ClassRange[k] <= range) return static_cast<FlyingDiskClass>(k + 1);
  }
  return FlyingDiskClass::BEGINNER;
}

CatchObjectToy::RESULTTYPE FlyingDiskClassSettings::CheckResultType(float value) const {
  if (value >= ExcellentValue) return CatchObjectToy::RESULTTYPE::EXCELLENT;
  if (value >= SuccessValue) return CatchObjectToy::RESULTTYPE::SUCCESS;
  return CatchObjectToy::RESULTTYPE::FAILED;
}

int FlyingDiskClassSettings::Points(FlyingDiskClass distanceClass, CatchObjectToy::RESULTTYPE result) {
  const int points = kClassPoints[static_cast<int>(distanceClass)];
  // A success in PROFESSIONAL brings 30 points, an excellent one 60. A failed result is not zeroed
  // here; the caller must leave it out.
  return result == CatchObjectToy::RESULTTYPE::EXCELLENT ? points * 2 : points;
}

}  // namespace game
