/*
 * Plays the how-to-play windows and the balloon lessons and checks how they turn, close and report
 * their end. Tutorial::Play shows pages in a window, while SimpleTutorial and FirstTouchTutorial
 * show balloons one after another. CountFinish is handed to each of them, so _finished must rise
 * by exactly one per lesson. The waits before reading it give a closing window time to finish. One
 * test also goes through the pages in both languages for the owner of a cat.
 */
#include "game/progress/tutorial/tutorial.h"

#include "engine/scene/scenes.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/connect_pets.h"
#include "game/progress/progress_stage.h"
#include "game/progress/tutorial/room_tutorial.h"
#include "game/progress/tutorial/simple_tutorial.h"
#include "game/progress/tutorial/ui_tutorial.h"

namespace game {
namespace {

using Tutorials = ProgressStage;

/// The picture of the page that the window shows.
std::string PictureShown() {
  // Gives a phrase in place of a name when there is no window, no single page or no picture, so
  // that a failed comparison says which it was. No page and several pages give the same phrase.
  const engine::Ref<UITutorial> window = engine::Scenes::FindComponent<UITutorial>();
  if (!window) return "no window";
  const auto pages = window->layoutGroup->GetAllInChildren<UITutorialLayout>();
  if (pages.size() != 1) return "no one page";
  const auto& picture = pages.front()->tutorialImage->sprite;
  return picture ? picture->Name() : "nothing";
}

TEST_F(Tutorials, PagesTurnByButtonTheLastSaysItClosesAndTheBackKeyClosesFromAnyPage) {
  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("1 / 2");
  EXPECT_FALSE(_player.Sees("@Tutorial_Close"));
  _player.Tap("@Tutorial_Next");
  _player.Until("2 / 2");
  EXPECT_FALSE(_player.Sees("@Tutorial_Next"));
  // Turning a page must not report the end; only closing does.
  EXPECT_EQ(_finished, 0);
  _player.Tap("@Tutorial_Close");
  _player.Wait(1);
  EXPECT_EQ(_finished, 1);

  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("1 / 2");
  // Pressed on the first of two pages: it closes the window and does not turn the page.
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_finished, 2);
  EXPECT_FALSE(_player.Sees("@Button_Minus_HowToPlay"));
}

TEST_F(Tutorials, AnActionButtonClosesOnlyWhenItsActionSaysSo) {
  // The button's action returns this flag, captured by reference, so the loop below can change the
  // answer while the window stays open.
  bool closes = false;
  Tutorial::Play(TutorialType::FoodShop, CountFinish(), {{"SMBI3_1Food", engine::Unowned([&] { return closes; })}},
                 "TutorialTitle_FoodShop");
  _player.Until("@Tutorial_Visit");
  // The refusal has to come first: the window stays and its button can be tapped again, whereas
  // after true it is gone.
  for (const bool answer : {false, true}) {
    closes = answer;
    _player.Tap("@Tutorial_Visit");
    _player.Wait(1);
    EXPECT_EQ(_finished, answer ? 1 : 0);
  }
}

// The callback must still come, or whoever waits for the lesson's end would wait forever. Both
// calls report, hence 2.
TEST_F(Tutorials, KindsWithoutContentFinishByThemselves) {
  Tutorial::Play(TutorialType::Shop, CountFinish());
  SimpleTutorial::Play(TutorialMessageType::KennelInput, CountFinish());
  _player.Wait(1);
  EXPECT_EQ(_finished, 2);
}

// The pages that a cat's owner comes to (walks and discs are for dogs alone) show a cat wherever a puppy stood, and
// name a cat in both languages wherever they named the puppy; a dog's owner still reads of a puppy.
TEST_F(Tutorials, ACatsOwnerSeesAndReadsOfACatWhereADogsOwnerDoesOfAPuppy) {
  ConnectPets();
  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("@Tutorial_Next");
  EXPECT_EQ(PictureShown(), "tutorial_touch1");
  EXPECT_TRUE(_player.Sees("\"Every puppy has a favourite spot.\""));
  _player.Back();
  _player.Wait(1);

  // The cat gets a second room beside the dog's. Making that room the active one is what turns the
  // pages over to a cat, though the dog is still in the save.
  User().roomExpandCount = 1;
  const int room = UserData::AddRoomData(-1)->id;
  support::AdoptCat("Tama", CatType::Mike, room);
  User().activeRoomId = room;
  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("@Tutorial_Next");
  EXPECT_TRUE(_player.Sees("\"Every cat has a favourite spot.\""));
  _player.Back();
  _player.Wait(1);

  // Each kind with its pictures in page order. Names ending in _cat replace a dog's picture; the
  // others serve as they are.
  const std::pair<TutorialType, std::vector<std::string>> kPictures[] = {
      {TutorialType::Touch, {"tutorial_touch1_cat", "tutorial_touch2_cat"}},
      {TutorialType::Brushing, {"tutorial_brushing1_cat"}},
      {TutorialType::Toy, {"tutorial_toy1_cat"}},
      {TutorialType::Feather, {"tutorial_feather1"}},  // Only a cat plays with the feather: it is drawn already.
      {TutorialType::Training, {"tutorial_training1_cat"}},
      {TutorialType::Training2, {"tutorial_training2"}},
      {TutorialType::CharmPoint, {"tutorial_charmpoint1_cat"}},
      {TutorialType::ARPet, {"tutorial_arpet1"}},
      {TutorialType::ARPet2, {"tutorial_arpet2_cat"}},
      {TutorialType::Achievement, {"tutorial_achievement1_cat", "tutorial_achievement2_cat"}},
      {TutorialType::Caretaker, {"tutorial_caretaker1_cat"}},
      {TutorialType::FoodShop, {"tutorial_foodshop1_cat"}},
      {TutorialType::ClothShop, {"tutorial_clothshop1_cat"}},
      {TutorialType::InteriorShop, {"tutorial_interiorshop1_cat"}},
      {TutorialType::RoomTheme, {"tutorial_roomtheme1"}},
  };
  for (const auto& [language, puppy] :
       {std::pair(TextData::Language::en, "\"puppy\""), {TextData::Language::jp, "\"子犬\""}}) {
    // The texts are loaded for one language at a time, so this must come before the pages are
    // played.
    GameParam::TutorialParam().Init(language);
    for (const auto& [type, pictures] : kPictures) {
      Tutorial::Play(type, CountFinish());
      for (size_t page = 0; page < pictures.size(); ++page) {
        // With two pages, page 0 gives 1 < 2 and expects the next button; page 1 gives 2 < 2,
        // false, and expects the close button. A kind with more or fewer pages than listed
        // therefore fails at the wait.
        const char* onward = page + 1 < pictures.size() ? "@Tutorial_Next" : "@Tutorial_Close";
        _player.Until(onward);
        EXPECT_EQ(PictureShown(), pictures[page]);
        EXPECT_FALSE(_player.Sees(puppy)) << pictures[page] << " in " << engine::EnumName(language);
        _player.Tap(onward);
      }
      _player.Wait(1);
    }
  }
  // 2 from the windows closed above, then 15 kinds in two languages: 2 + 30 = 32.
  EXPECT_EQ(_finished, 2 + 2 * std::ssize(kPictures));
}

TEST_F(Tutorials, EachBalloonIsAnnouncedOnceHoweverFastThePlayerIs) {
  FirstTouchTutorial& tutorial = engine::Node::Create("Tutorial").Add<FirstTouchTutorial>();
  tutorial.Init(CountFinish());
  std::vector<int> left;
  EventNotifier::AddListener(Event::Tutorial_FirstTouch, tutorial.Bind([&](int balloon) { left.push_back(balloon); }));

  _player.Until("@Balloon_FirstTouch1");
  // Sixty presses with no wait between them, far more than the two balloons need. The surplus must
  // neither announce a balloon twice nor finish the lesson again.
  for (int press = 0; press < 60; ++press) _player.Back();
  _player.Wait(1);
  EXPECT_EQ(left, std::vector({0, 1}));
  EXPECT_EQ(_finished, 1);
}

// Under the stroking lesson's balloons a newcomer goes on stroking: the strokes leave the balloon up, and a tap goes
// on.
TEST_F(Tutorials, ABalloonGoesOnAtATapAndNeverAtADrag) {
  SimpleTutorial::Play(TutorialMessage::Type::TouchFirstReward, CountFinish());
  _player.Until("@Balloon_TouchReward1");
  _player.Wait(1);
  // Three strokes: across the screen, round in circles, and one that starts on the balloon itself.
  // The last shows that a press on the balloon is not enough if the finger then moves away.
  _player.Drag(engine::Vec2(120, 900), engine::Vec2(960, 1000));
  _player.Circle(engine::Vec2(540, 1050), 120, 1.5, 2);
  _player.Drag("@Balloon_TouchReward1", engine::Vec2(540, 300));
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("@Balloon_TouchReward1"));

  _player.Tap("@Balloon_TouchReward1");
  _player.Until("@Balloon_TouchReward2", 3);
  _player.Wait(1);
  // This tap lands at the centre of the earlier circles and not on the balloon by name: the same
  // spot that ignored a stroke accepts a tap.
  _player.Tap(engine::Vec2(540, 1050));
  // Waits up to 3 seconds for the balloon to go, not to appear.
  _player.Until("@Balloon_TouchReward2", 3, /*visible=*/false);
  _player.Wait(1);
  EXPECT_EQ(_finished, 1);
}

}  // namespace
}  // namespace game
