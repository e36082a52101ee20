#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/content/params/tutorial_params.h"
#include "game/home/room/room_fsm.h"

namespace game {

class UserDataAccessor;

/// Pages that introduce a shop or a screen, with a button that goes straight there.
struct FeatureTutorial {
  TutorialType pages;
  const char* titleId;
  const char* buttonSprite;
  std::variant<RoomFSM::ShoppingType, RoomFSM::HouseConfType> target;
};

/// The id of a popup's text, or pages.
using ReleaseNotice = std::variant<std::string, FeatureTutorial>;

/// The first release that the player has not been told of. It counts as told from here on.
std::optional<ReleaseNotice> TakeReleaseNotice(UserDataAccessor& user);

}  // namespace game
