/*
 * Plays the part of someone using the game's pop-ups, saving sign, wipe and permission dialogs,
 * and checks what they report and what stays on the screen. Requests go out as events or direct
 * calls, and the fixture's listeners add each reported outcome as one character to a shared
 * string. A test acts through the player and then takes that string with Answers(), which first
 * lets time pass. Taking it empties it, so a check covers just what came since the one before.
 */
#include "game/foundation/dialogs/popups.h"

#include <gtest/gtest.h>

#include "engine/platform/permissions.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/dialogs/add_money.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/dialogs/point_info.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/permissions/permission_utility.h"
#include "support/baked_content.h"
#include "support/interface.h"

namespace game {
namespace {

class Popups : public testing::Test, public engine::Object {
 protected:
  Popups() {
    AndroidBackKey::Init();
    Show("ui_common", "UICommon");
    // A closed dialog leaves '.', an answered question 'y' or 'n'. They are appended, so a report
    // that comes twice shows as ".." and fails the comparison.
    EventNotifier::AddListener(Event::UI_OnOutDialog, Bind([this](const EventArg&) { answers += '.'; }));
    EventNotifier::AddListener(Event::UI_OnOutYesNoDialog, Bind([this](bool yes) { answers += yes ? 'y' : 'n'; }));
    player.Wait(0.2);
  }

  static engine::Node& Show(const char* bundle, const char* name) {
    return Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>(bundle, name));
  }

  // The wait comes first: a report that arrives with a delay would otherwise land in the next
  // check.
  std::string Answers() {
    player.Wait(0.6);
    return std::exchange(answers, {});
  }

  support::BakedContent content;
  support::InterfaceStage stage;
  playtest::Player player;
  std::string answers;
};

TEST_F(Popups, EachOpensAndClosesByItsButtonAndByTheBackKey) {
  struct Case {
    Event open;
    const char* button;  ///< None when only its request and the back key close it.
    const char* byTap;
    const char* byBack;
    const char* shows = "Woof";
  };
  // The question has two rows, one per button; the back key must count as a no in both.
  const Case cases[] = {
      {Event::UI_DispPopUpDialog, "@Dialog_OK", ".", "."},
      {Event::UI_DispStartDialog, "@Dialog_OK", ".", ".", "@Walk_StartDialog"},
      {Event::UI_DispGetTreasure, "@Dialog_OK", ".", ".", "@Dialog_GetTreasure"},
      {Event::UI_DispYesNoDialog, "@Reward_Yes", "y", "n"},
      {Event::UI_DispYesNoDialog, "@Reward_No", "n", "n"},
      {Event::UI_DispLoadingDialog, nullptr, ".", "."},
      {Event::UI_DispInformation, "/Balloon/Close", ".", "."},
  };
  for (const Case& popup : cases) {
    SCOPED_TRACE(engine::EnumName(popup.open));
    for (const bool byTap : {true, false}) {
      EventNotifier::Notify(popup.open, "Woof");
      EXPECT_EQ(Answers(), "");
      EXPECT_TRUE(player.Sees(popup.shows));
      if (!byTap) player.Back();
      // The row without a button has nothing to tap, so its first round closes by the hide request
      // instead.
      if (byTap) popup.button ? player.Tap(popup.button) : EventNotifier::Notify(Event::UI_HideLoadingDialog);
      EXPECT_EQ(Answers(), byTap ? popup.byTap : popup.byBack);
      EXPECT_FALSE(player.Sees(popup.shows));
      // Sent after every round, whatever was open. The Answers() below throws away what this may
      // report, so that the next round starts from an empty string.
      EventNotifier::Notify(Event::UI_HideInformation);
      Answers();
    }
  }
}

TEST_F(Popups, AQuestionThatNobodyAnsweredIsANoEvenAfterAYes) {
  EventNotifier::Notify(Event::UI_DispYesNoDialog, "Sit?");
  Answers();
  player.Tap("@Reward_Yes");
  EXPECT_EQ(Answers(), "y");
  EventNotifier::Notify(Event::UI_DispYesNoDialog, "Stay?");
  player.Wait(0.1);
  // Hidden 0.1 s after it was asked, with no button touched. If the dialog kept its last answer,
  // the string would read "y" here.
  EventNotifier::Notify(Event::UI_HideYesNoDialog);
  EXPECT_EQ(Answers(), "n");
}

TEST_F(Popups, AManualOneIgnoresThePlayerAndANewRequestCancelsAClose) {
  EventNotifier::Notify(Event::UI_DispManualCloseDialog, "Wait");
  Answers();
  player.Back();
  player.Tap("@Dialog_OK");
  EXPECT_EQ(Answers(), "");
  EventNotifier::Notify(Event::UI_CloseManualCloseDialog);
  player.Wait(0.05);
  // Comes 0.05 s into the close. The empty string after it means that the cancelled close never
  // reports, and the single '.' after the back key that the new message is one the player can
  // close.
  ShowMessage("Again");
  EXPECT_EQ(Answers(), "");
  player.Back();
  EXPECT_EQ(Answers(), ".");
}

TEST_F(Popups, GainsShowAndGo) {
  EventNotifier::Notify(Event::UI_DispAddPoint, PointInfo(120, false, -1));
  player.Until("120", 1);
  player.Until("120", 3, /*visible=*/false);
}

TEST_F(Popups, GainsThatComeTogetherStandOneBelowTheOther) {
  // As a letter brings them: tickets and points at once.
  EventNotifier::Notify(Event::UI_DispAddPoint, PointInfo(3, true, 0));
  EventNotifier::Notify(Event::UI_DispAddPoint, PointInfo(1000, false, -1));
  player.Until("1000", 1);
  const auto signs = engine::Scenes::FindComponents<PopAddMoney>();
  ASSERT_EQ(signs.size(), 2u);
  const engine::Rect first = signs[0]->GetNode().Get<engine::RectTransform>()->ScreenRect();
  const engine::Rect second = signs[1]->GetNode().Get<engine::RectTransform>()->ScreenRect();
  // Either order is accepted, so the test does not lean on the order in which the signs are found;
  // edges that just touch count as apart.
  EXPECT_TRUE(first.min.y >= second.max.y || second.min.y >= first.max.y)
      << first.min.y << ".." << first.max.y << " and " << second.min.y << ".." << second.max.y;
}

TEST_F(Popups, TheSavingSignRisesOverTheControlsAtItsPlaceAndComesBackWhenTheyGo) {
  // Inactive nodes are searched too, because the sign is looked up before the save has begun.
  engine::Node& sign = engine::Scenes::FindComponent<UIAutoSave>(engine::Inactive::Include)->GetNode();
  EventNotifier::Notify(Event::GAME_StartAutoSave);
  player.Wait(0.2);
  ASSERT_TRUE(player.Sees("@AutoSave_Saving"));
  const engine::Rect home = sign.Get<engine::RectTransform>()->ScreenRect();

  // A row of buttons across the bottom of the screen, at the height where the sign stands, and then a question over it.
  engine::Node& screen = stage.Show("kit", "Screen");
  engine::Node& bar = engine::Instantiate(**stage.Open("kit").Load<engine::Template>("ButtonBar"), &screen);
  bar.Get<engine::RectTransform>()->SetAnchoredPosition({0, home.Center().y});
  player.Wait(0.2);
  EXPECT_EQ(support::ControlsUnder(sign), std::vector<std::string>{});
  EventNotifier::Notify(Event::UI_DispYesNoDialog, "Woof");
  player.Wait(0.6);
  EXPECT_EQ(support::ControlsUnder(sign), std::vector<std::string>{});
  EXPECT_TRUE(player.Sees("@AutoSave_Saving"));
  // Its lower edge must now lie above its former upper edge, so it has left its old place
  // entirely.
  EXPECT_GT(sign.Get<engine::RectTransform>()->ScreenRect().min.y, home.max.y);

  player.Tap("@Reward_No");
  engine::Destroy(&bar);
  player.Wait(0.6);
  // Compared exactly: with both obstacles gone the sign must return to the same height and not
  // drift a little with each rise.
  EXPECT_EQ(sign.Get<engine::RectTransform>()->ScreenRect().min.y, home.min.y);
}

// As a shop's opening page stands: the last line of its words at the sign's height, and its buttons below.
TEST_F(Popups, TheSavingSignRisesOverTheWordsOfAPageBelowIt) {
  engine::Node& sign = engine::Scenes::FindComponent<UIAutoSave>(engine::Inactive::Include)->GetNode();
  EventNotifier::Notify(Event::GAME_StartAutoSave);
  player.Wait(0.2);
  const engine::Rect home = sign.Get<engine::RectTransform>()->ScreenRect();

  engine::Node& screen = stage.Show("kit", "Screen");
  engine::Node& bar = engine::Instantiate(**stage.Open("kit").Load<engine::Template>("ButtonBar"), &screen);
  bar.Get<engine::RectTransform>()->SetAnchoredPosition({0, home.min.y});
  engine::Node& words = engine::Instantiate(**stage.Open("kit").Load<engine::Template>("Label"), &screen);
  words.Get<engine::Text>()->SetText("The food shop is open!\nFind out which your cat loves.");
  engine::RectTransform& box = *words.Get<engine::RectTransform>();
  box.SetAnchors({0.5f, 0}, {0.5f, 0});
  box.SetSize({1000, 120});
  box.SetAnchoredPosition({0, home.max.y + 40});
  player.Wait(0.6);
  // A sign that made way for controls alone would stop on top of the text, so both are checked.
  EXPECT_EQ(support::TextsUnder(sign), std::vector<std::string>{});
  EXPECT_EQ(support::ControlsUnder(sign), std::vector<std::string>{});
  EXPECT_TRUE(player.Sees("@AutoSave_Saving"));

  engine::Destroy(&words);
  engine::Destroy(&bar);
  player.Wait(0.6);
  EXPECT_EQ(sign.Get<engine::RectTransform>()->ScreenRect().min.y, home.min.y);
}

TEST_F(Popups, TheWipeCallsBackOnceWhileItCoversTheScreen) {
  const engine::Node& wipe = Show("ui_short_loading", "UIShortLoading");
  wipe.Get<ShortLoading>()->Init();
  for (int round = 0; round < 2; ++round) {
    // The callback notes how opaque the wipe is at that very moment. Called too early it would
    // write "open", called twice "coveredcovered". The second round shows that the wipe can be
    // used again.
    ShortLoading::StartWipe(
        Bind([&] { answers += wipe.GetInChildren<engine::CanvasGroup>()->alpha == 1 ? "covered" : "open"; }));
    player.Wait(0.6);
    EXPECT_EQ(Answers(), "covered");
  }
}

TEST_F(Popups, APermissionIsExplainedOnceIfGrantedAndTwiceIfRefused) {
  engine::Permissions::Pretend("android.permission.CAMERA", engine::Permissions::Answer::Refused);
  Show("settings_prefab", "SettingsPrefab");
  // Here '.' is a closed dialog, '+' a grant and '-' a refusal. The rows build on each other and
  // can't be reordered: the first photo request explains itself and the second does not, while the
  // refused camera goes from two dialogs to one.
  const std::pair<PermissionType, const char*> cases[] = {{PermissionType::PhotoLibrary, "+."},
                                                          {PermissionType::PhotoLibrary, "+"},
                                                          {PermissionType::Camera, "..-"},
                                                          {PermissionType::Camera, ".-"}};
  for (const auto& [type, expected] : cases) {
    PermissionUtility::Instance().PermissionDialog(type, "Permission_Camera_AR", "Permission_Camera_AR_Setting",
                                                   Bind([this] { answers += '+'; }), Bind([this] { answers += '-'; }));
    // Presses back as long as the explanation is up, looking again after 1.5 s. Closing it this
    // way is no refusal: the first row still gets its '+'.
    for (player.Wait(1.5); player.Sees("@Permission_Camera_AR"); player.Wait(1.5)) player.Back();
    // Compares the characters without their order, so ".+" passes for "+.", but a missing or extra
    // one fails.
    EXPECT_TRUE(std::ranges::is_permutation(Answers(), std::string_view(expected))) << expected;
  }
}

}  // namespace
}  // namespace game
