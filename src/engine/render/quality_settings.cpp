/*
 * Holds the fixed table of quality levels and clamps what the setters are given, so the stored
 * level always indexes a row of it.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {
namespace {

/// The last three are the steps that the player chooses from.
constexpr QualityLevel kLevels[] = {
    {"VeryLow", 0, Smoothing::None},       {"Low", 2, Smoothing::None},           {"Medium", 3, Smoothing::BeforeFur},
    {"High", 4, Smoothing::BeforeFur},     {"VeryHigh", 6, Smoothing::BeforeFur}, {"Ultra", 8, Smoothing::All},
    {"CutsomVeryLow", 2, Smoothing::None}, {"CustomMid", 4, Smoothing::None},     {"CustomHigh", 8, Smoothing::All},
};

}  // namespace

std::span<const QualityLevel> QualitySettings::Levels() { return kLevels; }

// With nine rows the highest place is 8: 12 becomes 8 and -1 becomes 0. Current() relies on this.
void QualitySettings::SetLevel(int level) { _level = std::clamp<int>(level, 0, std::ssize(kLevels) - 1); }

void QualitySettings::SetResolutionScale(float scale) {
  constexpr float kCoarsest = 0.1f;
  _resolutionScale = std::clamp(scale, kCoarsest, 1.0f);
}

}  // namespace engine
