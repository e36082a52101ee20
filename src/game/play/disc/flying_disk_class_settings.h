#pragma once

#include <array>

#include "engine/assets/data_asset.h"
#include "game/play/toys/catch_object_toy.h"

namespace game {

/// The distance classes of a disc catch, which are the classes of the competition too, and the thresholds that a
/// throw's success value must reach.
class FlyingDiskClassSettings final : public engine::DataAsset {
 public:
  enum class FlyingDiskClass : int { BEGINNER, AMATUER, SEMIPROFESSIONAL, PROFESSIONAL, MASTER };
  static constexpr int kClassCount = 5;

  void Declare(engine::Fields& fields) override;
  /// Refuses thresholds that do not rise, or that no catch could reach.
  engine::Result<> Validate() const override;

  /// Metres: the least catch distance of `AMATUER`, `SEMIPROFESSIONAL`, `PROFESSIONAL` and `MASTER`.
  std::array<float, 4> ClassRange{};
  float ExcellentValue = 125;
  float SuccessValue = 75;

  FlyingDiskClass GetClass(float range) const;
  CatchObjectToy::RESULTTYPE CheckResultType(float value) const;
  /// Points of a scored catch of this class; twice that for an excellent throw.
  static int Points(FlyingDiskClass distanceClass, CatchObjectToy::RESULTTYPE result);
};

using FlyingDiskClass = FlyingDiskClassSettings::FlyingDiskClass;

}  // namespace game
