#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/content/download/catalog.h"
#include "game/content/master/master.h"
#include "game/pet/paw_watch.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_animal.h"
#include "game/play/toys/catch_toy_move_settings.h"
#include "toy_stage.h"

namespace game {
namespace {

TEST_F(ToyStage, TheHoldSetsTheRangeFromATapToTwoSeconds) {
  Begin();
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea");
  _player.Wait(1);
  const std::pair<double, float> holds[] = {{0.05, 2}, {1, 4}, {2.5, 6}};
  for (const auto& [seconds, range] : holds) {
    Throw(seconds);
    EXPECT_NEAR(Thrower().ThrowRangeNow(), range, 0.1f) << seconds << " s";
    // Nobody plays, so the toy is fetched by hand.
    _player.Until("/FetchYourself", 20);
    _player.Tap("/FetchYourself");
  }
}

TEST_F(ToyStage, ANewWindUpShowsATapsPowerNotTheLastThrows) {
  Begin();
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea");
  _player.Wait(1);
  Throw(2.5);
  _player.Until("/FetchYourself", 20);
  _player.Tap("/FetchYourself");
  _player.Until("/ThrowArea");
  _player.Press("/ThrowArea");
  while (!Thrower().IsDrawing()) _player.Wait(0.01);
  EXPECT_NEAR(Thrower().ThrowRangeNow(), Thrower().ThrowRange.x, 0.05f);
  _player.Release();
}

TEST_F(ToyStage, AToyThatNoPetBringsBackOffersToFetchItByHand) {
  Adopt(Animal::Cat, 0);  // A cat strikes a room toy away, and never carries it.
  Begin();
  _player.Tap("/StartThrowing");
  Throw(0.8);
  const engine::Ref<CatchObjectToy> toy = Thrower().CurrentToy();
  ASSERT_TRUE(toy);
  // Each pounce knocks the resting toy away at 2.5 to 3 m/s, and a new draw sends the cat after it again.
  float lastSpeed = 100;
  int strikes = 0;
  _eachFrame = [&] {
    if (!toy || toy->IsCatched() || !toy->IsCanCatch()) return;
    const float speed = glm::length(toy->GetLastVelocity()) / engine::Time::Delta();
    if (lastSpeed < 1 && speed > 2.2f) {
      ++strikes;
      EXPECT_LT(speed, 3.3f);
    }
    lastSpeed = speed;
  };
  EXPECT_FALSE(_player.Sees("/FetchYourself"));
  _player.Until("@Throw_PickGuide", 60);
  EXPECT_GE(strikes, 2);
  FetchByHand(toy);
  // And the back key leaves, as the top buttons do.
  _player.Tap("/ThrowBack");
  _player.Until("/StartThrowing");
  _player.Back();
  ASSERT_TRUE(support::RunUntil([&] { return _finished == 1; }, 5));
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>()) << "the cat has its mind back";
}

class Fetching : public ToyStage, public testing::WithParamInterface<int> {};

TEST_P(Fetching, TheDogBringsBackAShortAndALongThrowInItsMouthOnPawsThatStayWhereTheyLand) {
  Adopt(Animal::Dog, GetParam());
  PawWatch paws(*_pet);
  _eachFrame = [&] { paws.Look(); };
  Begin();
  _player.Tap("/StartThrowing");
  for (const double hold : {0.05, 2.2}) {
    Throw(hold);
    const engine::Ref<CatchObjectToy> toy = Thrower().CurrentToy();
    _player.Until("/Receiving/StrokePet", 60);
    EXPECT_TRUE(toy->IsCatchedMine(_pet->Search("Nose").Get())) << hold << " s";
    _player.Tap("/Receiving/TakeToy");
  }
  EXPECT_LT(paws.worst, 0.01f);
  RecordProperty("worst_slide_mm", testing::PrintToString(1000 * paws.worst));
}

INSTANTIATE_TEST_SUITE_P(Toys, Fetching, testing::Range(0, AnimalUtils::kDogBreedCount));

TEST_F(ToyStage, ABoughtToyWearsByAUseAtEachReturn) {
  ConnectPets();
  UserData::SetThrowToyData(ToySaveData(1, 2, 2));
  Adopt(Animal::Dog, 0);
  Begin();
  ChooseToy("Item1");
  EXPECT_TRUE(_player.Sees("\"2\""));
  _player.Tap("/StartThrowing");
  for (const double hold : {0.05, 2.2}) {
    ThrowAndWaitForTheReturn(hold);
    _player.Tap("/Receiving/TakeToy");
  }
  _player.Until("@ThrowToys_DialogBreak", 10);
  EXPECT_EQ(MessageEmblem(), "care");
  const auto& owned = UserData::GetThrowToyDataList();
  const ToySaveData& tennis = *std::ranges::find(owned, 1, &ToySaveData::id);
  EXPECT_EQ(tennis.count, 1);
  EXPECT_EQ(tennis.durable, 20) << "the next one is new";
  // The choice that opens by itself after the break closes with the back key, as one opened by a tap does.
  _player.Tap("@Dialog_OK");
  _player.Until("@Window_Back", 10);
  _player.Back();
  _player.Until("/StartThrowing", 5);
}

// A save that holds no other throw toy (not even the one that every player is given) wears out its last: the choice
// is left empty, with nothing chosen, and the hand takes the fall-back toy instead of keeping the one used up.
TEST_F(ToyStage, TheLastToyUsedUpLeavesTheChoiceEmpty) {
  Adopt(Animal::Dog, 0);
  UserData::GetUserData().data.throwToyDataList.clear();
  UserData::SetThrowToyData(ToySaveData(1, 1, 1));
  Begin();
  ASSERT_EQ(Thrower().CurrentToy()->ToyID(), 1);
  _player.Tap("/StartThrowing");
  ThrowAndWaitForTheReturn(0.05);
  _player.Tap("/Receiving/TakeToy");
  _player.Until("@ThrowToys_DialogBreak", 10);
  _player.Tap("@Dialog_OK");
  _player.Until("@ThrowToys_DoNotHaveItem", 10);
  _player.Wait(1);
  EXPECT_EQ(Thrower().CurrentToy()->ToyID(), 0);
  _player.Back();
  _player.Until("/StartThrowing", 5);
}

TEST_F(ToyStage, StrokingThePetThatBroughtTheToyBackPraisesIt) {
  UserData::SetThrowToyData(ToySaveData(1, 1, 20));
  Adopt(Animal::Dog, 0);
  Begin();
  ChooseToy("Item1");
  _player.Tap("/StartThrowing");
  ThrowAndWaitForTheReturn(0.05);
  const int before = UserData::GetUserData().data.point;
  _player.Tap("/Receiving/StrokePet");
  _player.Until("/ThrowArea", 10);
  EXPECT_GT(UserData::GetUserData().data.point, before);
  _player.Tap("/ThrowBack");
  _player.Until("/StartThrowing");
  _player.Tap("/StartThrowing");
  Throw(2.2);
  _player.Wait(0.4);
  _player.Until("/Receiving/TakeToy", 60);
  _player.Tap("/Receiving/TakeToy");
  _player.Until("/ThrowArea", 10);
  EXPECT_EQ(std::ranges::find(UserData::GetThrowToyDataList(), 1, &ToySaveData::id)->durable, 18);
}

TEST_F(ToyStage, WithoutAToyThatLoadsThePlayerClosesTheChoiceAndLeaves) {
  // The toy in hand is read from the download folder, where it never arrived.
  const std::string model = Master::ThrowToy::GetParam(0)->GetModelName();
  AssetBundleLoader::RegisterDownloadAssetCatalog(*DownloadAssetBundleCatalog::Create("1", {{"1", model, 0, {}}}));
  struct Restore {
    ~Restore() { AssetBundleLoader::RegisterDownloadAssetCatalog(DownloadAssetBundleCatalog::Empty()); }
  } restore;
  Adopt(Animal::Dog, 0);
  Open();
  _player.Until("@Window_Back", 20);
  _player.Wait(1);
  EXPECT_FALSE(Thrower().CurrentToy());
  _player.Tap("@Window_Back");
  _player.Until("/StartThrowing");
  _player.Wait(2);  // The choice stays closed: the top buttons answer.
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea");
  _player.Tap("/ThrowBack");
  _player.Until("/StartThrowing");
  // A press on the throw area with nothing to throw opens the choice again, which the back key closes.
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea");
  _player.Hold("/ThrowArea", 0.2);
  _player.Until("@Window_Back", 5);
  _player.Back();
  _player.Until("/StartThrowing");
  _player.Tap("/ChosenToy");
  _player.Until("@Window_Back");
  _player.Tap("@Window_Back");
  _player.Until("/StartThrowing");
  _player.Back();
  ASSERT_TRUE(support::RunUntil([&] { return _finished == 1; }, 5));
}

// A dog grows tired and stamps about while it waits with nothing in its mouth: before the first throw, once the toy
// has been taken from it and after the toy in hand has been changed; with the toy in its mouth it waits still.
TEST_F(ToyStage, APetIdlesWhileItWaitsWithoutTheToyAndStandsStillWithIt) {
  UserData::SetThrowToyData(ToySaveData(1, 1, 20));
  Adopt(Animal::Dog, 0);
  Begin();
  const engine::Ref<CatchToyAnimal> move = _pet->Get<CatchToyAnimal>();
  ASSERT_TRUE(move);
  bool still = move->IsSuddenLeave();
  int changes = 0;
  _eachFrame = [&] {
    if (move && move->IsSuddenLeave() != still) {
      still = !still;
      ++changes;
    }
  };
  const auto idles = [&](double seconds) {
    const int before = changes;
    _player.Wait(seconds);
    return changes > before;
  };
  EXPECT_TRUE(idles(10)) << "before the first throw";
  _player.Tap("/StartThrowing");
  ThrowAndWaitForTheReturn(0.05);
  EXPECT_FALSE(idles(3)) << "with the toy in its mouth";
  _player.Tap("/Receiving/TakeToy");
  _player.Until("/ThrowArea", 10);
  EXPECT_TRUE(idles(10)) << "after the toy was taken";
  _player.Tap("/ThrowBack");
  _player.Until("/StartThrowing");
  ChooseToy("Item1");
  EXPECT_TRUE(idles(10)) << "after the toy in hand was changed";
}

// A save can hold a toy that the tables lack (from a later version of the tables, say). The choice leaves it out and
// the save keeps it; and should such an id reach the hand, its return gives no reward and its wear no fresh one.
TEST_F(ToyStage, AToyThatTheTablesLackIsKeptButNotOfferedAndGivesNothing) {
  constexpr int kUnknown = 9999;
  ASSERT_FALSE(Master::ThrowToy::GetParam(kUnknown));
  UserData::SetThrowToyData(ToySaveData(1, 1, 20));
  UserData::SetThrowToyData(ToySaveData(kUnknown, 2, 1));
  Adopt(Animal::Dog, 0);
  Begin();
  _player.Tap("/ChosenToy");
  _player.Until("/Items/Item1");
  EXPECT_FALSE(_player.Sees("/Items/Item2")) << "only the two toys of the tables are offered";
  _player.Tap("@Window_Back");
  _player.Until("/StartThrowing");

  Thrower().CurrentToy()->SetToyID(kUnknown);
  const int points = UserData::GetUserData().data.point;
  _player.Tap("/StartThrowing");
  ThrowAndWaitForTheReturn(0.05);
  _player.Tap("/Receiving/StrokePet");
  _player.Until("@ThrowToys_DialogBreak", 10);
  EXPECT_EQ(UserData::GetUserData().data.point, points);
  const auto& owned = UserData::GetThrowToyDataList();
  const auto unknown = std::ranges::find(owned, kUnknown, &ToySaveData::id);
  ASSERT_NE(unknown, owned.end()) << "the save keeps it";
  EXPECT_EQ(unknown->count, 1);
  EXPECT_EQ(unknown->durable, 0) << "no record, so no fresh one";
}

// A player who taps a top button the moment that it shows is answered: while the view glides to its place and the
// toy is readied, no request may be taken and then forgotten, leaving buttons that answer nothing.
TEST_F(ToyStage, TheTopButtonsAnswerFromTheMomentTheyShow) {
  Adopt(Animal::Dog, 0);
  Open();
  _player.Tap("/ChosenToy");
  _player.Until("@Window_Back", 10);
  _player.Tap("@Window_Back");
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea", 10);
}

// The menu may ask for the toy choice, or to leave, at a moment when no round of throwing listens (here, while the
// pet fetches): the next round takes the request instead of forgetting it.
TEST_F(ToyStage, ARequestMadeBetweenRoundsIsTakenByTheNext) {
  Adopt(Animal::Dog, 0);
  Begin();
  _player.Tap("/StartThrowing");
  Throw(0.05);
  _player.Wait(0.5);
  Thrower().NextAction = CatchToyPlayer::NextActionType::Quit;  // What the top back button writes.
  _player.Until("/Receiving/TakeToy", 60);
  _player.Tap("/Receiving/TakeToy");
  ASSERT_TRUE(support::RunUntil([&] { return _finished == 1; }, 10));
}

// In the throw phase the arrows only turn the view, a tap or a hold, and a throw comes only from the throw area, whose
// gauge shows the power while it is held.
TEST_F(ToyStage, TheTurnButtonsTurnTheViewAndNeverThrow) {
  Adopt(Animal::Dog, 0);
  Begin();
  _player.Tap("/StartThrowing");
  _player.Until("/ThrowArea");
  _player.Wait(1.5);
  const engine::Node& eye = engine::Camera::Main()->GetNode();
  const float facing = eye.EulerAngles().y;
  _player.Tap("/TurnLeft");
  _player.Hold("/TurnRight", 1);
  _player.Wait(0.5);
  EXPECT_GT(std::abs(engine::DeltaAngle(facing, eye.EulerAngles().y)), 10) << "held, the arrow turns the view";
  _player.Hold("/TurnLeft", 1);
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/ThrowArea")) << "still in the throw phase";
  EXPECT_TRUE(Thrower().CurrentToy()->IsThrow()) << "the toy is still in the hand";

  EXPECT_FALSE(_player.Sees("/Power"));
  _player.Press("/ThrowArea");
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/Power")) << "the power shows while the throw winds up";
  _player.Release();
  _player.Until("/ThrowArea", 2, /*visible=*/false);
}

// Either arrow of the fetch switches between the player's view and the one that follows the toy from close by; the
// follow view, once chosen, comes back at the next throw as soon as the toy lands.
TEST_F(ToyStage, TheViewThatFollowsTheToyIsKeptFromThrowToThrow) {
  Adopt(Animal::Dog, 0);
  Begin();
  _player.Tap("/StartThrowing");
  const auto throwAndLand = [&] {
    _player.Until("/ThrowArea", 10);
    _player.Wait(1.5);
    _player.Hold("/ThrowArea", 2.2);
    ASSERT_TRUE(support::RunUntil([&] { return Thrower().CurrentToy()->IsCanCatch(); }, 5));
    _player.Wait(1);
  };
  const auto followed = [&] {
    const engine::Vec3 eye = engine::Camera::Main()->GetNode().Position();
    return glm::length(eye - Thrower().CurrentToy()->GetNode().Position()) < 2;
  };
  throwAndLand();
  EXPECT_TRUE(_player.Sees("@Throw_FixCamera"));
  EXPECT_FALSE(followed()) << "a long throw lands farther than that from the player";
  _player.Tap("/ViewRight");
  _player.Until("@Throw_FriendsCamera", 2);
  _player.Wait(1);
  EXPECT_TRUE(followed());
  _player.Until("/Receiving/TakeToy", 60);
  _player.Tap("/Receiving/TakeToy");

  throwAndLand();
  EXPECT_TRUE(followed()) << "the next throw is followed too";
  EXPECT_TRUE(_player.Sees("@Throw_FriendsCamera"));
  _player.Tap("/ViewLeft");
  _player.Until("@Throw_FixCamera", 2);
  _player.Wait(1);
  EXPECT_FALSE(followed());
  _player.Until("/Receiving/TakeToy", 60);
}

// A dog that does not get to the toy (here it stands, as it would before a toy out of its reach) leaves the player
// no way on during the fetch but the guide's button, which shows once the toy has lain free for the collect time. The
// dog then walks home and fetches the next throw.
TEST_F(ToyStage, AToyThatTheDogDoesNotReachOffersToFetchItByHandAndTheDogGoesHome) {
  Adopt(Animal::Dog, 0);
  Begin();
  const engine::Ref<CatchToyAnimal> dog = _pet->Get<CatchToyAnimal>();
  ASSERT_TRUE(dog);
  auto still = std::make_shared<CatchToyMoveSettings>();
  still->MovePatternTable = {{{0, 0}, false, 0}};
  still->MoveSettingsTable_Lv0 = still->MoveSettingsTable_Lv1 = still->MoveSettingsTable_Lv2 =
      still->MoveSettingsTable_Lv3 = still->MoveSettingsTable_Lv4 = {{0, 1}};
  dog->SetMoveSettings(still, _manager->FollowMoveSettings, _manager->BackMoveSettings);

  _player.Tap("/StartThrowing");
  Throw(2.2);
  const engine::Ref<CatchObjectToy> toy = Thrower().CurrentToy();
  ASSERT_TRUE(toy);
  _player.Wait(8);
  EXPECT_FALSE(_player.Sees("@Throw_PickGuide")) << "before the collect time";
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_finished, 0) << "the back key does not leave during the fetch";
  _player.Until("@Throw_PickGuide", 10);
  FetchByHand(toy);
  EXPECT_FALSE(_player.Sees("/FetchYourself"));

  dog->SetMoveSettings(_manager->CatchedMoveSettings, _manager->FollowMoveSettings, _manager->BackMoveSettings);
  ThrowAndWaitForTheReturn(0.05);
  EXPECT_TRUE(toy->IsCatchedMine(_pet->Search("Nose").Get()));
}

}  // namespace
}  // namespace game
