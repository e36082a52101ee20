/*
 * Opens login bonus letters for chosen days and checks what they grant, how they are laid out and
 * how the advert's extra is earned. Some tests go through the interface: Open shows a letter, the
 * player taps through it, and the saved data and _finished tell the outcome. Others call
 * DailyPost::Draw and GrantBonus directly, to cover many letters and gifts without a window.
 * Expected rewards mostly come from the master tables, so the checks follow changes to those
 * tables.
 */
#include "game/progress/login_bonus/login_bonus.h"

#include <algorithm>
#include <set>

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/foundation/dialogs/add_money.h"
#include "game/progress/login_bonus/daily_post.h"
#include "game/progress/login_bonus/ui_login_bonus.h"
#include "game/progress/progress_stage.h"

namespace game {
namespace {

// Letters drawn for this day vary in their gift, which is why the test of repeats below has to
// pick out those that bring food.
constexpr int kOrdinaryDay = 4;

class LoginBonuses : public ProgressStage {
 protected:
  // Shows the letter of that day and returns its node once the button can be seen. The day and the
  // callback are set before the wait, which lets the letter run.
  engine::Node& Open(int day) {
    LoginBonus& bonus = engine::Node::Create("LoginBonus").Add<LoginBonus>();
    bonus.LoginDate = day;
    bonus.OnFinished = CountFinish();
    _player.Until("@LoginBonus_Next");
    return bonus.GetNode();
  }

  // Points and the three kinds of tickets in one sum, so that an extra of either sort shows as a
  // rise.
  static int Wealth() { return User().point + User().tickets[0] + User().tickets[1] + User().tickets[2]; }
};

TEST_F(LoginBonuses, TheFirstDayBringsPointsAndFoodAndNamesThePet) {
  Open(1);
  EXPECT_TRUE(_player.Sees("Mochi"));
  EXPECT_TRUE(_player.Sees("x5"));
  int points = 0;
  // Several rows may share a day, so the expected points are the sum of the point rows of day 1.
  for (const auto& [id, reward] : Master::LoginBonus::Map()) {
    if (reward->loginCount == 1 && reward->type == ItemType::Point) points += reward->count;
  }
  EXPECT_GT(points, 0) << "the first letter brings pocket money";
  EXPECT_EQ(User().point, points);
  EXPECT_EQ(std::ranges::find(User().foodDataList, 0, &FoodSaveData::GetId)->count, 5);
  EXPECT_EQ(User().loginBonusMessageFlags, std::vector(6, 0));
}

engine::Rect ScreenRectOf(const engine::Node& node) { return node.Get<engine::RectTransform>()->ScreenRect(); }

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one starting there give 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Shared edges count as inside, so a reward may fill its parcel exactly.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

TEST_F(LoginBonuses, TheLettersRewardsAndGainsStandClearOfItsTextAndOfEachOther) {
  // Day 1 brings three rewards with one gain of points, day 2 two, day 30 four with three gains of points and tickets.
  for (const int day : {1, 2, 30}) {
    engine::Node& bonus = Open(day);
    _player.Wait(0.4);  // The signs have risen to their places.
    // The paper, dialog and parcel are reached by climbing from the text and the first place, so
    // this test depends on how deeply those nodes are nested.
    const LoginBonusControlParam& letter = engine::Scenes::FindComponent<UILoginBonus>()->ControlParam;
    const engine::Node& paper = *letter.msgText->GetNode().Parent();
    const engine::Node& dialog = *paper.Parent()->Parent();
    const engine::Node& parcel = *letter.positions[0]->Parent()->Parent();

    std::vector<engine::Rect> shown;
    // Places that the day doesn't use are inactive and left out; the number of the others must
    // match the day's rows in the table.
    for (const auto& place : letter.positions) {
      if (!place->IsActive()) continue;
      const engine::Rect rect = ScreenRectOf(*place);
      EXPECT_TRUE(Inside(rect, ScreenRectOf(parcel))) << "day " << day << ", " << place->Name();
      shown.push_back(rect);
    }
    EXPECT_EQ(std::ssize(shown), std::ranges::count(Master::LoginBonus::Map(), day,
                                                    [](const auto& row) { return row.second->loginCount; }))
        << "day " << day;
    EXPECT_FALSE(Overlap(ScreenRectOf(paper), ScreenRectOf(parcel))) << "day " << day;

    const auto signs = engine::Scenes::FindComponents<PopAddMoney>();
    EXPECT_FALSE(signs.empty()) << "day " << day;
    for (const auto& sign : signs) {
      const engine::Rect rect = ScreenRectOf(sign->GetNode());
      EXPECT_FALSE(Overlap(rect, ScreenRectOf(dialog))) << "day " << day;
      // The collar is checked by itself because a child's rectangle may reach beyond its parent's.
      EXPECT_FALSE(Overlap(rect, ScreenRectOf(*dialog.FindChild("Collar")))) << "day " << day;
      // Signs join the rewards in one list, so the pairs below also set signs against rewards. Day
      // 30, with four rewards and three signs, gives 7 rectangles and 21 pairs.
      shown.push_back(rect);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(Overlap(shown[i], shown[j])) << "day " << day;
    }
    _player.Tap("@LoginBonus_Next");
    _player.Wait(2);
    engine::Destroy(&bonus);  // As the room does once the letter has closed.
    _player.Wait(0.1);
  }
}

TEST_F(LoginBonuses, OnlyAnAdvertSeenToItsEndEarnsTheExtra) {
  for (const bool skips : {true, false}) {
    Open(kOrdinaryDay);
    // Read once the letter is open, so that its own gift is not mistaken for the advert's extra.
    const int before = Wealth();
    const int finished = _finished;
    _player.Tap("@LoginBonus_Popup_Finish");
    // Declining leaves the letter open: the same button is tapped again, and _finished must rise
    // by one in total.
    _player.Tap("@Reward_No");
    _player.Tap("@LoginBonus_Popup_Finish");
    _player.Tap("@Reward_Yes");
    _player.Until("@Advert_Skip");
    if (skips) _player.Tap("@Advert_Skip");
    // Long enough for the advert to run to its end when it is not skipped.
    _player.Wait(7);
    EXPECT_EQ(_finished, finished + 1);
    EXPECT_EQ(Wealth() > before, !skips);
  }
}

TEST_F(LoginBonuses, NoLetterComesAgainBeforeTheRestOfItsGroup) {
  std::vector<std::string> letters;
  for (int day = 0; day < 200; ++day) {
    const DailyPost post = DailyPost::Draw(kOrdinaryDay);
    if (post.rewards.at(0).itemType == ItemType::Food) letters.push_back(post.message);
  }
  const auto groupSize =
      std::ranges::count(Master::LoginBonus::TextList(), LoginBonusMessageType::Food, &LoginBonusTextParam::type);
  // More than two full rounds of food letters are needed, or the checks below would not reach the
  // point where one round gives way to the next.
  ASSERT_GT(std::ssize(letters), 2 * groupSize);
  // A set drops duplicates, so it keeps the size of the group only if the first round used each
  // text once.
  EXPECT_EQ(std::ssize(std::set(letters.begin(), letters.begin() + groupSize)), groupSize);
  // Also covers the seam between rounds: the last letter of one must not open the next.
  EXPECT_EQ(std::ranges::adjacent_find(letters), letters.end());
}

TEST_F(LoginBonuses, GiftsRespectCapsAndUnknownOnesAreSkipped) {
  // 98 + 3 would be 101, but the count stops at 99. The toy starts from zeros and must reach the
  // full durability of its table row.
  UserData::SetFoodData({1, 98});
  UserData::SetThrowToyData({1, 0, 0});
  EXPECT_TRUE(GrantBonus({ItemType::Food, 1, 3}));
  EXPECT_TRUE(GrantBonus({ItemType::Toy, 1, 1}));
  EXPECT_EQ(std::ranges::find(User().foodDataList, 1, &FoodSaveData::GetId)->count, 99);
  EXPECT_EQ(std::ranges::find(User().throwToyDataList, 1, &ToySaveData::GetId)->durable,
            Master::ThrowToy::GetParam(1)->durable);

  // An item without a table row and a ticket past the three kinds, 0 to 2, both give an empty
  // result.
  EXPECT_FALSE(GrantBonus({ItemType::Head, 9999, 1}));
  EXPECT_FALSE(GrantBonus({ItemType::Ticket, 3, 1}));
}

TEST_F(LoginBonuses, EveryGiftTheLettersCanBringHasItsPicture) {
  std::vector<BonusParam> gifts;
  for (const auto& [id, row] : Master::LoginBonus::Map()) gifts.push_back({row->type, row->itemId, row->count});
  for (const ILoginBonusAnimalParam& row : GameParam::LoginBonusDogParam().Params())
    gifts.push_back({row.type, row.itemId, row.count});
  for (const BonusParam& gift : gifts) {
    // GrantBonus hands out the gift and also returns its picture, so each gift here is really
    // added to the save.
    const auto picture = GrantBonus(gift);
    ASSERT_TRUE(picture) << engine::EnumName(gift.itemType) << " " << gift.itemId;
    // A result may name no asset; there is then nothing to load.
    if (picture->asset.empty()) continue;
    EXPECT_TRUE(AssetBundleLoader::LoadAsset<engine::Sprite>(picture->bundle, picture->asset)) << picture->asset;
  }
}

}  // namespace
}  // namespace game
