#pragma once

#include <vector>

#include "bake/motion/score.h"
#include "bake/motion/take.h"

namespace bake {

class Rig;

/// "Gait11_HardLeft" to "Gait100_HardRight": one cycle for each value of "Speed" and "Direction" in the animator's
/// blend. Each covers the ground at the speed that the game's walk table gives for its value.
void AddGaits(const ScoreBook& book, std::vector<Take>& takes);

/// "TurnLeft180" to "TurnRight180", on the spot.
void AddTurns(const ScoreBook& book, std::vector<Take>& takes);

/// "JumpLow" and "JumpHigh0000" to "JumpHigh0100", which put this breed's nose where the game's jump tables say, on
/// time.
void AddJumps(const ScoreBook& book, const Rig& rig, std::vector<Take>& takes);

}  // namespace bake
