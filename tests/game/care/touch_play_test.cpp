/*
 * Plays the stroking and brushing screen on the TouchStage fixture. A test adopts a pet, may fix
 * the stance with AlwaysDraw, begins a session and moves a finger over screen points taken from
 * the pet's bones. Results are read from the pet's record, the user's points and achievements, and
 * the animator. _finished grows by one for each session that ends, so tests with several sessions
 * compare it with a running total, and they destroy the old screen's node before beginning the
 * next.
 */
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "playtest/pictures.h"
#include "touch_stage.h"

namespace game {
namespace {

using engine::Time;
using engine::Vec2;
using engine::Vec3;
using enum StancePattern;

// An offset from the Head bone, used with ScreenPointOf to aim above the bone itself.
constexpr Vec3 kForehead{0, 0.08f, 0};
constexpr char kBalloon[] = "/UITutorialMessage/Onward";

enum class Gesture { HeadStrokes, HeadCircles, BackStrokes, BackCircles };

// Runs each breed with each of the four gestures, so a failure names the pair.
class FirstPlay : public TouchStage, public testing::WithParamInterface<std::tuple<int, Gesture>> {};

TEST_P(FirstPlay, PlainGesturesFinishItWithinAMinute) {
  const auto [breed, gesture] = GetParam();
  const bool onHead = gesture == Gesture::HeadStrokes || gesture == Gesture::HeadCircles;
  const bool circles = gesture == Gesture::HeadCircles || gesture == Gesture::BackCircles;
  Adopt(static_cast<DogType>(breed));
  Begin(Play::First);
  const double start = Time::Now();
  // The back is stroked from the side, so the view is turned first. The clock is already running,
  // and the turn counts towards the minute.
  if (!onHead) _player.Hold("/TurnLeft", 1.3);

  while (_finished == 0 && Time::Now() - start < 60) {
    // Worked out anew for each gesture, because the pet and the camera move between them.
    const Vec2 spot = onHead ? ScreenPointOf("Head", kForehead) : ScreenPointOf("Spine1", {0, 0.03f, 0});
    if (_player.Sees(kBalloon)) {
      _player.Wait(1);
      // Looked for again after the pause, since the balloon may have gone by itself in that
      // second.
      if (_player.Sees(kBalloon)) _player.Tap(kBalloon);
    } else if (circles) {
      _player.Circle(spot, 70, 2, 2);
    } else {
      _player.Stroke(spot - Vec2(100, 0), spot + Vec2(100, 0), 2, 2);
    }
  }
  EXPECT_EQ(_finished, 1);
  EXPECT_GE(Achieved(AchievementType::Touch), 3);  // More when the pet got up bored in between.
}

INSTANTIATE_TEST_SUITE_P(Touch, FirstPlay,
                         testing::Combine(testing::Range(0, AnimalUtils::kDogBreedCount),
                                          testing::Values(Gesture::HeadStrokes, Gesture::HeadCircles,
                                                          Gesture::BackStrokes, Gesture::BackCircles)));

class Stances : public TouchStage, public testing::WithParamInterface<DogType> {};

// With TOUCH_SHOTS set to a folder, it leaves a picture of each.
TEST_P(Stances, AreFramedAndTheHandLiesOnTheFur) {
  constexpr engine::Rect kBetweenTheWindows{{0, 290}, {1080, 1700}};
  constexpr float kSteepestDegrees = 60;
  constexpr int kSettlingFrames = 60;  // A second.
  Adopt(GetParam());
  AlwaysDraw(STANCE_STAND);
  Begin();
  const auto body = _pet->FindChild("DogGeo")->GetInChildren<engine::SkinnedMeshRenderer>();

  for (const auto stance :
       {STANCE_HIND, STANCE_STAND, STANCE_SIT, STANCE_LIE, STANCE_DOWN, STANCE_FACEUP, STANCE_SLEEP}) {
    SCOPED_TRACE(engine::EnumName(stance));
    AlwaysDraw(stance);
    // Seen from straight above, a pet on its back is an upturned face on the floor.
    float steepest = 0;
    // Does two jobs: it records the steepest downward tilt of the camera and tells whether the
    // stance is reached. As the condition of RunUntil it therefore also samples the camera on the
    // way there. A forward.y of -0.5 gives 30 degrees, and the clamp keeps a rounding error from
    // taking asin out of its range.
    const auto lookingDown = [&] {
      const Vec3 forward = engine::Camera::Main()->GetNode().Rotation() * engine::kForward;
      steepest = std::max(steepest, std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) * engine::kRadToDeg);
      return _touch->CurrentStance() == stance;
    };
    ASSERT_TRUE(support::RunUntil(lookingDown));
    // The camera may still be moving once the stance is reached, so sampling goes on for another
    // second. Only the tilt matters here, and the returned value is dropped.
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
      _player.Wait(1.0f / kSettlingFrames);
      lookingDown();
    }
    EXPECT_LT(steepest, kSteepestDegrees);
    const auto isFramed = [&](Vec3 point) {
      return kBetweenTheWindows.Contains(engine::Camera::Main()->WorldToScreenPoint(point));
    };
    // Tests each vertex of the posed body, so a single ear or tail tip outside the area fails the
    // stance.
    EXPECT_TRUE(std::ranges::all_of(body->PosedPositions(), isFramed));

    const Vec2 spot = stance == STANCE_FACEUP ? ScreenPointOf("Belly") : ScreenPointOf("Head", kForehead);
    _player.Press(spot);
    // Even passes go 110 to the left and odd ones 50 to the right, so the twelfth ends on the
    // right. The finger stays down until the gap has been measured, because the hand is wanted at
    // work on the fur.
    for (int pass = 0; pass < 12; ++pass) _player.Move(spot + Vec2(pass % 2 ? 50 : -110, 0), 0.2);
    _player.Wait(0.2);
    if (const char* folder = std::getenv("TOUCH_SHOTS")) {
      playtest::SavePicture(
          playtest::TakePicture(800),
          engine::Format("{0}/{1}_{2}.png", folder, engine::EnumName(GetParam()), engine::EnumName(stance)));
    }
    float gap = engine::kEndless;
    // The distance runs from the hand's origin to the nearest vertex, not to the surface between
    // vertices. It must lie between 3 mm and 2 cm, neither sunk in nor floating.
    for (const Vec3& point : body->PosedPositions()) gap = std::min(gap, glm::distance(point, ShownHand()->Position()));
    EXPECT_GT(gap, 0.003f);
    EXPECT_LT(gap, 0.02f);
    _player.Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Touch, Stances,
                         testing::Values(DogType::Chihuahua, DogType::LabradorRetriever, DogType::GermanShepherd));

using Touch = TouchStage;

TEST_F(Touch, TheFirstPlayPausesAtTheFirstRewardAndEndsWithTheThird) {
  Adopt();
  AlwaysDraw(STANCE_STAND);
  Begin(Play::First);
  const auto strokeUntil = [&](const char* balloon) {
    // The limit of 40 rounds turns a balloon that never comes into a failed check instead of an
    // endless loop.
    for (int round = 0; round < 40 && !_player.Sees(balloon); ++round) StrokeAround(ScreenPointOf("Head", kForehead));
    _player.Wait(1);
  };
  // The first play offers no way back. The steps below also show that this press did not end it.
  _player.Back();
  EXPECT_FALSE(_player.Sees("@Window_Back"));

  strokeUntil("@Balloon_TouchReward1");
  EXPECT_EQ(Achieved(AchievementType::Touch), 1);
  _player.Tap(kBalloon);
  _player.Until("@Balloon_TouchReward2");
  _player.Tap(kBalloon);
  _player.Wait(1);
  strokeUntil("@Balloon_TouchClear1");
  EXPECT_EQ(Achieved(AchievementType::Touch), 3);
  // The third reward alone does not finish the play; the last balloon has to be tapped first.
  EXPECT_EQ(_finished, 0);
  _player.Tap(kBalloon);
  _player.Wait(2);
  EXPECT_EQ(_finished, 1);
}

TEST_F(Touch, AFavouriteSpotLiftsTheMoodSooner) {
  Adopt();
  AlwaysDraw(STANCE_STAND);
  // Plays one whole session and returns the time until points are paid, with a limit of 30 s. The
  // time is looked at only between rounds of strokes, so the comparison is no finer than one
  // round.
  const auto secondsToReward = [&](AnimalTouchNode favourite) {
    _record->data.favoriteTouchNode = favourite;
    Begin();
    const double start = Time::Now();
    const float mood = _record->data.moodVal;
    const int points = UserData::GetUserData().data.point;
    while (UserData::GetUserData().data.point == points && Time::Now() - start < 30) {
      StrokeAround(ScreenPointOf("Head", kForehead));
    }
    const double seconds = Time::Now() - start;
    EXPECT_GT(_record->data.moodVal, mood);
    EXPECT_GT(_pet->Get<engine::Animator>()->GetFloat("FaceGoodFeeling"), 0);
    _player.Tap("@Window_Back");
    _player.Wait(2);
    Destroy(_touch->GetNode());
    _player.Wait(0.1);
    return seconds;
  };
  // With the belly as favourite, the strokes on the head count as ordinary ones and give the time
  // to beat.
  const double plain = secondsToReward(AnimalTouchNode::belly);
  EXPECT_LT(secondsToReward(AnimalTouchNode::Head), plain);
  EXPECT_EQ(_finished, 2);
}

TEST_F(Touch, AHatedSpotLowersTheMoodAndMakesThePetBark) {
  Adopt();
  _record->data.hateTouchNode = AnimalTouchNode::LeftHand;
  AlwaysDraw(STANCE_STAND);
  Begin();
  const float mood = _record->data.moodVal;
  bool barked = false;
  // This player's callback looks at the animator while the strokes go on, and the flag stays set
  // once a bark is seen. A single look afterwards could miss a short one.
  playtest::Player watchful([&] {
    barked |= _pet->Get<engine::Animator>()->GetCurrentStateInfo().name.find("Shout") != std::string_view::npos;
  });
  const Vec2 paw = ScreenPointOf("LeftHand");
  watchful.Stroke(paw - Vec2(0, 40), paw + Vec2(0, 70), 2, 5);
  EXPECT_LT(_record->data.moodVal, mood);
  EXPECT_TRUE(barked);
  EXPECT_EQ(Achieved(AchievementType::Touch), 0);
}

TEST_F(Touch, FromTheSideTheCameraBacksOffAndTheBodyGivesUnderTheHand) {
  Adopt();
  AlwaysDraw(STANCE_STAND);
  Begin();
  // The distance along the floor, so a change in the camera's height alone does not count. From
  // the side it must be 1.4 to 1.6 times that from the front.
  const auto range = [&] {
    return glm::length(engine::Flat(engine::Camera::Main()->GetNode().Position() - _pet->Position()));
  };
  const auto twist = [&] { return _pet->Get<engine::Animator>()->GetFloat("TouchBodyFB"); };
  const float fromTheFront = range();
  _player.Hold("/TurnRight", 1.5);
  EXPECT_NEAR(range() / fromTheFront, 1.5f, 0.1f);

  // Pressing at the hips and dragging towards the chest pushes along the body, which must show in
  // the animator. Half a second after release the value has to be exactly 0, with no remainder.
  _player.Press(ScreenPointOf("Hips"));
  _player.Move(ScreenPointOf("Spine2"), 0.5);
  EXPECT_GT(twist(), 0.3f);
  _player.Release();
  _player.Wait(0.5);
  EXPECT_EQ(twist(), 0);
}

// A request to the animator has no time limit, so one that never reports would leave the player without a way out.
TEST_F(Touch, EveryIdleAnimationAndEveryCleanPetsBarkComesToAnEnd) {
  Adopt();
  for (int index = 0; index < kStanceCount; ++index) {
    const auto stance = static_cast<StancePattern>(index);
    SCOPED_TRACE(engine::EnumName(stance));
    // Just short of clean, so the single round of strokes below is enough to finish the job and
    // set off the bark.
    _record->data.clean = 0.99f;
    AlwaysDraw(stance);
    Begin(Play::Brushing);
    ASSERT_TRUE(support::RunUntil([&] { return _touch->CurrentStance() == stance; }));
    AlwaysDraw(STANCE_NUM);
    // Eighty seconds without a touch leave time for idle animations. A stance that needs no
    // getting up must still be the same when it is checked below.
    _player.Wait(80);

    StrokeAround(ScreenPointOf("Head"));
    EXPECT_EQ(_record->data.clean, 1);
    _player.Wait(10);
    // Rests on the order of StancePattern: a stance placed after STANCE_LIE is taken for one the
    // pet must leave before it barks.
    const bool hadToGetUp = stance == STANCE_HIND || stance > STANCE_LIE;
    EXPECT_EQ(_touch->CurrentStance(), hadToGetUp ? STANCE_STAND : stance);
    _player.Back();
    ASSERT_TRUE(support::RunUntil([&] { return _finished == index + 1; }));
    DestroyImmediate(_touch->GetNode());
  }
}

TEST_F(Touch, BrushingCleansAndCountsOnceButPaysNothing) {
  Adopt();
  _record->data.clean = 0.6f;
  const int points = UserData::GetUserData().data.point;
  AlwaysDraw(STANCE_SIT);
  Begin(Play::Brushing);

  // Strokes over empty floor must leave the value exactly as it was, so the equality is meant
  // literally.
  StrokeAround({100, 600}, {0, 200});
  EXPECT_EQ(_record->data.clean, 0.6f) << "beside the pet";
  // Goes on well after the coat is clean, which shows that the value stops at 1 and the
  // achievement is counted once.
  for (int round = 0; round < 40; ++round) StrokeAround(ScreenPointOf("Head", kForehead));
  EXPECT_EQ(_record->data.clean, 1);
  EXPECT_EQ(Achieved(AchievementType::Brushing), 1);
  EXPECT_TRUE(_touch->IsAfterBrushing);
  EXPECT_EQ(UserData::GetUserData().data.point, points);
}

TEST_F(Touch, TheBackKeyEndsItOnceAndLeavesThePetAsItWas) {
  Adopt();
  AlwaysDraw(STANCE_FACEUP);
  Begin();
  ASSERT_TRUE(support::RunUntil([&] { return _touch->CurrentStance() == STANCE_FACEUP; }));
  EXPECT_FALSE(_pet->Get<AnimalThinkBase>());

  _player.Back();
  _player.Back();
  // The pet lies on its back and has to get up before the session ends, which takes some seconds.
  // The second press must not produce a second end.
  _player.Wait(6);
  EXPECT_EQ(_finished, 1);
  EXPECT_EQ(_touch->CurrentStance(), STANCE_STAND);
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>());
  EXPECT_FALSE(_pet->Search("HeadReaction"));
  EXPECT_FALSE(_pet->GetInChildren<engine::MeshCollider>());
}

// Without a collision model, or with a body that it cannot ride on.
TEST_F(Touch, WithoutACollisionModelTheHandHoversAtTheWall) {
  Adopt();
  // The order matters: the renaming in the second pass is not undone, so the pass without a model
  // has to come first.
  for (const bool hasModel : {false, true}) {
    SCOPED_TRACE(hasModel);
    if (hasModel) {
      _pet->FindChild("DogGeo")->SetName("Body");
    } else {
      _collision = nullptr;
    }
    Begin();
    for (int round = 0; round < 10; ++round) StrokeAround(ScreenPointOf("Head", kForehead));
    _player.Press(Vec2(540, 900));
    _player.Wait(0.1);
    EXPECT_LT(glm::distance(ShownHand()->Position(), _pet->Position()), 0.4f);
    EXPECT_EQ(Achieved(AchievementType::Touch), 0);
    _player.Release();
    _player.Back();
    // The bool counts as 0 or 1, so one finished session is expected after the first pass and two
    // after the second.
    ASSERT_TRUE(support::RunUntil([&] { return _finished == 1 + hasModel; }));
    DestroyImmediate(_touch->GetNode());
    // Loads the model again, because the first pass took it away and the second needs it.
    const std::string collision = AnimalUtils::GetCollisionAssetName(Animal::Dog, 0);
    _collision =
        AssetBundleLoader::LoadAsset<engine::Template>(AnimalUtils::GetBundleName(Animal::Dog, collision), collision);
  }
}

TEST_F(Touch, APetOfTheKennelHasNoCardAndEarnsNothing) {
  Adopt();
  // Dropped after Adopt and before Begin, so the pet stands in the room but the session has no
  // record to write to.
  _record = nullptr;
  Begin();
  for (int round = 0; round < 20; ++round) StrokeAround(ScreenPointOf("Head", kForehead));
  EXPECT_FALSE(_player.Sees("Mochi"));
  EXPECT_EQ(Achieved(AchievementType::Touch), 0);
}

// Between the command and the screen's first control the player watches the pet come, and it comes briskly unless it
// sulks.
TEST_F(Touch, APuppyFromAcrossTheRoomIsReadyForStrokesWithinThreeSeconds) {
  constexpr double kLongestWait = 3;
  Adopt();
  for (const AnimalMood mood : {AnimalMood::Normal, AnimalMood::Good}) {
    _record->data.mood = mood;
    // The mind is detached, and two frames are run, before the pet is placed, so that it does not
    // walk off from its starting point.
    AnimalThinkBase::DetachThink(_pet);
    support::RunFrames(2);
    // Three metres apart, the pet turned half away, and the camera where it may stand for strokes.
    _pet->SetPosition({-0.6f, 0, -0.6f});
    _pet->SetRotation(engine::Euler(0, 70, 0));
    engine::Node& eye = engine::Camera::Main()->GetNode();
    eye.SetPosition({1.2f, 0.9f, 1.8f});
    eye.LookAt(_pet->Position());
    const double start = Time::Now();
    // Start is used and the wait for the guide is made here, so the pet's whole approach falls
    // within the measured time.
    Start();
    // The limit is well above the three seconds allowed, so a slow pet fails with its time
    // reported instead of stopping the test.
    ASSERT_TRUE(support::RunUntil([&] { return _player.Sees(kGuide); }, 10));
    EXPECT_LT(Time::Now() - start, kLongestWait) << static_cast<int>(mood);
    _player.Back();
    // The count is copied when the condition is made, while the rest is captured by reference, so
    // the wait ends at the next finished session.
    ASSERT_TRUE(support::RunUntil([&, count = _finished] { return _finished > count; }));
    DestroyImmediate(_touch->GetNode());
  }
}

TEST_F(Touch, ThePetArrivesFromAnywhereInAnyMood) {
  Adopt();
  _record->data.touchLv = 4;
  // The starts include a camera almost straight above the pet and one ten metres away along the
  // floor.
  const std::pair<Vec3, Vec3> petAndCamera[] = {{{0, 0, 0}, {0, 1, -0.1f}},
                                                {{1.7f, 0, 2.7f}, {2.4f, 1.3f, 3.4f}},
                                                {{-1.7f, 0, -2.7f}, {1, 1, 2}},
                                                {{0, 0, 2}, {0, 0.5f, 3.4f}},
                                                {{1, 0, 0}, {-9, 2, 0}}};
  int mood = 0;
  for (const auto& [pet, camera] : petAndCamera) {
    // The pet gets the value before the increment. From here on mood equals the number of sessions
    // begun, which is what _finished must reach below, and the failure message shows one more than
    // the mood in use.
    _record->data.mood = static_cast<AnimalMood>(mood++);
    _pet->SetPosition(pet);
    engine::Node& eye = engine::Camera::Main()->GetNode();
    eye.SetPosition(camera);
    eye.LookAt(pet);
    Begin();
    // Compares directions along the floor only, so a camera high above does not spoil the angle.
    EXPECT_LT(engine::Angle(_pet->Forward(), engine::Flat(eye.Position() - _pet->Position())), 15) << mood;
    _player.Back();
    ASSERT_TRUE(support::RunUntil([&] { return _finished == mood; }));
    DestroyImmediate(_touch->GetNode());
  }
}

}  // namespace
}  // namespace game
