#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "playtest/player.h"

namespace playtest {

/// The game's mix while `seconds` pass, left and right in turn, from -1 to 1.
std::vector<float> Listen(Player& player, double seconds);

/// As a 16-bit wave file at the mixer's rate.
engine::Bytes EncodeWave(std::span<const float> mix);

/// The loudest tenth of a second and the peak of each ear, in decibels below full scale.
std::string DescribeLevels(std::span<const float> mix);

}  // namespace playtest
