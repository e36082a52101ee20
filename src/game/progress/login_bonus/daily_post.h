#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/master/login_bonus_param.h"

namespace game {

/// One reward. For a ticket, `itemId` is its kind.
struct BonusParam {
  ItemType itemType = ItemType::Point;
  int itemId = 0;
  int count = 0;
};

/// What arrives on one day.
struct DailyPost {
  /// The day's fixed rewards and letter, or else one reward drawn for the pet's level and a letter to suit it. A drawn
  /// letter is noted in the save, so that it does not come again before the rest of its group. Grants nothing.
  static DailyPost Draw(int loginDate);

  std::string message;  ///< With the pet's name and personality filled in.
  LetterDesign design = LetterDesign::Father;
  LetterFontType font = LetterFontType::Mother;
  std::vector<BonusParam> rewards;
  std::optional<BonusParam> extra;  ///< For watching an advert.
};

/// Where a reward's picture lies: clothes in "clothes_icons", everything else in "icon_tex".
struct BonusPicture {
  std::string bundle;
  std::string asset;  ///< Empty for points and tickets, which the letter draws itself.
};

/// Gives the reward to the player. Answers where its picture lies; or nothing, and a line in the log, for a reward that
/// does not exist.
std::optional<BonusPicture> GrantBonus(const BonusParam& reward);

}  // namespace game
