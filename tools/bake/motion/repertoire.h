#pragma once

#include <string_view>
#include <vector>

#include "bake/motion/score.h"
#include "bake/motion/take.h"

namespace bake {

class Rig;
class Sources;

constexpr std::string_view kMotionFolder = "assets/pets/motion";

/// The `.motion` files, in the order of their names. Refuses one that does not parse.
ScoreBook ReadScoreBook(const Sources& sources);

/// Every take that the pet's animator plays, fitted to one breed.
std::vector<Take> BuildRepertoire(const ScoreBook& book, const Rig& rig);

}  // namespace bake
