#include "game/progress/tutorial/tutorial.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/progress/progress_stage.h"
#include "game/progress/tutorial/room_tutorial.h"
#include "game/progress/tutorial/simple_tutorial.h"

namespace game {
namespace {

using Tutorials = ProgressStage;

TEST_F(Tutorials, PagesTurnByButtonTheLastSaysItClosesAndTheBackKeyClosesFromAnyPage) {
  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("1 / 2");
  EXPECT_FALSE(_player.Sees("@Tutorial_Close"));
  _player.Tap("@Tutorial_Next");
  _player.Until("2 / 2");
  EXPECT_FALSE(_player.Sees("@Tutorial_Next"));
  EXPECT_EQ(_finished, 0);
  _player.Tap("@Tutorial_Close");
  _player.Wait(1);
  EXPECT_EQ(_finished, 1);

  Tutorial::Play(TutorialType::Touch, CountFinish());
  _player.Until("1 / 2");
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_finished, 2);
  EXPECT_FALSE(_player.Sees("@Button_Minus_HowToPlay"));
}

TEST_F(Tutorials, AnActionButtonClosesOnlyWhenItsActionSaysSo) {
  bool closes = false;
  Tutorial::Play(TutorialType::FoodShop, CountFinish(), {{"SMBI3_1Food", engine::Unowned([&] { return closes; })}},
                 "TutorialTitle_FoodShop");
  _player.Until("@Tutorial_Visit");
  for (const bool answer : {false, true}) {
    closes = answer;
    _player.Tap("@Tutorial_Visit");
    _player.Wait(1);
    EXPECT_EQ(_finished, answer ? 1 : 0);
  }
}

TEST_F(Tutorials, KindsWithoutContentFinishByThemselves) {
  Tutorial::Play(TutorialType::Shop, CountFinish());
  SimpleTutorial::Play(TutorialMessageType::KennelInput, CountFinish());
  _player.Wait(1);
  EXPECT_EQ(_finished, 2);
}

TEST_F(Tutorials, EachBalloonIsAnnouncedOnceHoweverFastThePlayerIs) {
  FirstTouchTutorial& tutorial = engine::Node::Create("Tutorial").Add<FirstTouchTutorial>();
  tutorial.Init(CountFinish());
  std::vector<int> left;
  EventNotifier::AddListener(Event::Tutorial_FirstTouch, tutorial.Bind([&](int balloon) { left.push_back(balloon); }));

  _player.Until("@Balloon_FirstTouch1");
  for (int press = 0; press < 60; ++press) _player.Back();
  _player.Wait(1);
  EXPECT_EQ(left, std::vector({0, 1}));
  EXPECT_EQ(_finished, 1);
}

}  // namespace
}  // namespace game
