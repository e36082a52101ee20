#pragma once

#include <optional>

#include "game/content/master/achievement_param.h"
#include "game/foundation/sound/clip_sets.h"

namespace game {

class AnalyticsUserDataAccessor;

/// What goes with a competition class: its music, the winner's trophy, the champion's achievement, and the counts of
/// play and of wins. A class outside 0 to 4 has none of them.
struct FlyingDiskGameClass {
  using Counter = void (AnalyticsUserDataAccessor::*)(int);

  sounds::Clip sounds::Bgm::*music = nullptr;  ///< Played once, not looped.
  const char* trophy = nullptr;                ///< The bundle and the template of the same name.
  std::optional<AchievementType> achievement;
  void (*championEvent)() = nullptr;
  Counter championCounter = nullptr;
  void (*playedEvent)() = nullptr;
  Counter playedCounter = nullptr;

  static FlyingDiskGameClass Of(int gameClass);
};

}  // namespace game
