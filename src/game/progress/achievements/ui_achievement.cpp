/*
 * Ties the book's two components to their screen data and lets an icon show its state. `Declare`
 * names the fields to be filled, and `Validate` checks the sizes of the lists that the book
 * indexes unchecked. `Init` and `StartButtonAnimation` turn the state they are given into switches
 * of the icon's animator.
 */
#include "game/progress/achievements/ui_achievement.h"

#include "engine/assets/asset_reader.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(UIAchievementIcon);
ENGINE_COMPONENT(UIAchievementParam);

void UIAchievementIcon::Declare(engine::Fields& fields) {
  // Not required, unlike the button, so an icon may lack a count and `Init` checks for it.
  fields("countText", _countText);
  fields.Required("button", _button);
}

void UIAchievementIcon::Init(const std::string& count, bool isNew, bool isClear) {
  if (_countText) _countText->SetText(count);
  DispNewMask(isNew);
  DispCleard(isClear);
}

void UIAchievementIcon::StartButtonAnimation(ButtonAnimStates state) {
  // A hidden icon keeps its last selection, so a caller must reset it before hiding it and
  // highlight it after showing it.
  if (!GetNode().IsActiveInHierarchy()) return;
  if (state == ButtonAnimStates::Highlighted) DispSelected(true);
  if (state == ButtonAnimStates::Normal) DispSelected(false);
}

void UIAchievementParam::Declare(engine::Fields& fields) {
  // Neither this nor `waitTime` is required; both have defaults in the class.
  fields("rewardAdValue", rewardAdValue);
  fields("waitTime", waitTime);
  fields.Required("window", window);
  fields.Required("categoryText", categoryText);
  fields.Required("achivementDescriptionText", achivementDescriptionText);
  fields.Required("achivementDescriptionText2", achivementDescriptionText2);
  fields.Required("achivementDescriptionText2_value", achivementDescriptionText2_value);
  fields.Required("countText", countText);
  // Templates that `BuildIcons` copies, found by the name of their node. A name missing from the
  // list is noticed only when its page is built.
  fields.Required("iconOrgs", iconOrgs);
  fields.Required("tabIcons", tabIcons);
  fields.Required("tabNewIcons", tabNewIcons);
  fields.Required("scrollView", scrollView);
  fields.Required("backButton", backButton);
  fields.Required("clearIcon", clearIcon);
  fields.Required("ownerText", ownerText);
  fields.Required("playerLevel", playerLevel);
  fields.Required("playerPoint", playerPoint);
  fields.Required("playerExp", playerExp);
  fields.Required("rewardADTitle", rewardADTitle);
  fields.Required("rewardADGroup", rewardADGroup);
  fields.Required("rewardAD", rewardAD);
  fields.Required("rewardADText1", rewardADText1);
  fields.Required("rewardADText2", rewardADText2);
  fields.Required("rewardADLimitTimeGroup", rewardADLimitTimeGroup);
  fields.Required("rewardADLimitTime", rewardADLimitTime);
  // The quoted names are separate from the members' spelling, as with `skipButton` and
  // `SkipButton` here.
  fields.Required("skipButton", SkipButton);
  fields.Required("rewardPopGroup", RewardPopGroup);
  fields.Required("rewardPopGroup2", RewardPopGroup2);
  fields.Required("rewardPopLevelUpText", RewardPopLevelUpText);
  fields.Required("rewardPopOwnerText", RewardPopOwnerText);
  fields.Required("prevLevelText", PrevLevelText);
  fields.Required("nextLevelText", NextLevelText);
  fields.Required("rewardPopItems", RewardPopItems);
  fields.Required("rewardPopItemImages", RewardPopItemImages);
  fields.Required("rewardPopItemSprites", RewardPopItemSprites);
  fields.Required("rewardPopItemTexts", RewardPopItemTexts);
  fields.Required("rewardPopButton", RewardPopButton);
}

engine::Result<> UIAchievementParam::Validate() const {
  // `SetPage` and `RefreshTabMark` index these lists by page number, so a shorter one would be
  // read past its end.
  if (tabIcons.size() != kPageCount || tabNewIcons.size() != kPageCount)
    return engine::Error{"the book needs four tabs, and a mark for each"};
  for (const size_t slots :
       {RewardPopItems.size(), RewardPopItemImages.size(), RewardPopItemSprites.size(), RewardPopItemTexts.size()}) {
    // Items, pictures and texts are indexed by slot and sprites by prize, both 0 or 1.
    if (slots != kRewardSlotCount) return engine::Error{"each list of the level-up popup needs two entries"};
  }
  return {};
}

}  // namespace game
