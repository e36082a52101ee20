#include "game/progress/achievements/achievement.h"

#include "game/progress/achievements/achievement_fsm.h"

namespace game {

void Achievement::Start() { _fsm = std::make_shared<AchievementFSM>(*this, OnFinished); }

void Achievement::Update() { _fsm->Update(); }

void Achievement::OnDestroy() {
  if (_fsm) _fsm->Terminate();
}

}  // namespace game
