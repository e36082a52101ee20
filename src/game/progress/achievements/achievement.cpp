/*
 * Creates the book's state machine with a copy of `OnFinished`, which must therefore be set before
 * `CreateFSM` runs.
 */
#include "game/progress/achievements/achievement.h"

#include "game/progress/achievements/achievement_fsm.h"

namespace game {

std::unique_ptr<FSMBase> Achievement::CreateFSM() { return std::make_unique<AchievementFSM>(*this, OnFinished); }

}  // namespace game
