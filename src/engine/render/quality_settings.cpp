#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {
namespace {

/// The last three are the steps that the player chooses from.
constexpr QualityLevel kLevels[] = {
    {"VeryLow", 0, false},       {"Low", 2, false},      {"Medium", 3, true},
    {"High", 4, true},           {"VeryHigh", 6, true},  {"Ultra", 8, true},
    {"CutsomVeryLow", 2, false}, {"CustomMid", 4, true}, {"CustomHigh", 8, true},
};

}  // namespace

std::span<const QualityLevel> QualitySettings::Levels() { return kLevels; }

void QualitySettings::SetLevel(int level) { _level = std::clamp<int>(level, 0, std::ssize(kLevels) - 1); }

void QualitySettings::SetResolutionScale(float scale) {
  constexpr float kCoarsest = 0.1f;
  _resolutionScale = std::clamp(scale, kCoarsest, 1.0f);
}

}  // namespace engine
