/*
 * Lets real pets play on real furniture and checks that they get on, stay, leave and free the
 * piece again, whatever interrupts them. Each entry of kKinds is played to its end, called away
 * from at many moments, and removed with its scene at such moments. One play is watched first to
 * find the moments worth interrupting, and the same play is then repeated up to each of them,
 * which works only because Begin resets the pet and the random seed. The remaining tests cover the
 * pet's own choice, bodies caught in furniture, reservations, the treadmill, step points and the
 * pieces that belong to a room.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/content/master/master.h"
#include "game/foundation/sound/sound_settings.h"
#include "game/home/furniture/cage.h"
#include "game/home/furniture/cat_tower.h"
#include "game/home/furniture/treadmill.h"
#include "game/home/furniture/window.h"
#include "game/home/furniture_fixture.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/simple_moves.h"
#include "playtest/pictures.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;
using Kind = Interior_Base::InteriotType;

constexpr int kSmallestDog = static_cast<int>(DogType::Chihuahua);
constexpr int kLargestDog = static_cast<int>(DogType::GermanShepherd);
// The cats' breed numbers follow the dogs', so this is the first one that is no dog.
constexpr int kCat = AnimalUtils::kDogBreedCount;  // All cats are of one size.
constexpr float kLongestPlay = 150;
constexpr float kFloorTolerance = 0.005f;

struct KindCase {
  const char* name;
  Kind kind;
  std::string model;
  bool isForCats;
  /// What the pet must be seen doing, and where its root is then, in the furniture's own space.
  const char* state;
  Vec3 spot;
  Vec3 tolerance;
};

// An empty model means the room's own piece, which Furnish finds by its kind. Spots are compared
// axis by axis: on the bed a pet passes at x 0.08 and height 0.104, but not at height 0.11.
const KindCase kKinds[] = {
    {"Bed", Kind::BED, "st_in_bed01", false, "Blend_Sit", {0, 0.1f, 0}, {0.1f, 0.005f, 0.1f}},
    {"Cushion", Kind::CUSHION, "st_in_cushion01", false, "DownA", {0, 0.1f, 0}, {0.1f, 0.005f, 0.1f}},
    {"Plant", Kind::PLANT, "st_in_plant01", false, "Idle_SmellObject", {0, 0, 0.48f}, {0.1f, 0.005f, 0.1f}},
    {"Hurdle", Kind::HURDLE, "st_in_hurdle01", false, "JumpHurdle", {0, 0.2f, 0}, {0.03f, 0.03f, 0.1f}},
    {"Jack",
     Kind::JACKINTHEBOX,
     "st_in_jackinthebox01",
     false,
     "IdleExcite_Idle",
     {0, 0, 0.65f},
     {0.15f, 0.005f, 0.25f}},
    {"Slider", Kind::SLIDER, "st_in_slider01", false, "Slide_Idle", {-0.13f, 0.3f, 0}, {0.08f, 0.005f, 0.08f}},
    {"Treadmill", Kind::TREADMILL, "st_in_treadmill01", false, "WalkRun", {0, 0.1f, 0.06f}, {0.03f, 0.005f, 0.02f}},
    {"Cardboard", Kind::CARDBOARD, "st_in_cardboard", true, "Cardboard_LookInto", {0, 0, 0}, {0.08f, 0.005f, 0.08f}},
    {"Scratcher",
     Kind::CATSCRATCHER,
     "st_in_catscratcher",
     true,
     "StandingScratch_Idle",
     {0, 0, 0.3f},
     {0.06f, 0.005f, 0.06f}},
    {"Tower", Kind::CATTOWER, "st_in_cattower", true, "Blend_Sit", {-0.25f, 1.4f, 0.25f}, {0.08f, 0.005f, 0.08f}},
    {"Window", Kind::WINDOW, "", true, "DownA", {2.5f, 0.8f, -6}, {0.85f, 0.005f, 0.08f}},
    {"Cage", Kind::CAGE, "", true, "Idle_Rub", {0.35f, 0, -4.38f}, {0.35f, 0.005f, 0.08f}},
};

class EveryKind : public FurnitureTest, public testing::WithParamInterface<KindCase> {
 protected:
  static std::vector<int> Breeds() {
    return GetParam().isForCats ? std::vector{kCat} : std::vector{kSmallestDog, kLargestDog};
  }

  static Interior_Base& Furnish() { return FurnitureTest::Furnish(GetParam().kind, GetParam().model); }

  /// Moments spread over the approach, the way in, the stay and the leave, by watching one play change state.
  std::vector<float> TellingMoments(Node& pet) {
    constexpr std::size_t kAtEachEnd = 9;
    std::vector<float> moments;
    const Ref<Interior_Base> furniture = Furnish();
    const Report left = Begin(pet, *furniture);
    const double start = engine::Time::Now();
    // Empty at first, so the first check already counts as a change and the list begins with the
    // start of the play.
    std::string_view state;
    EXPECT_TRUE(RunUntil(
        [&] {
          // The frames just before a change are those in which it has been asked for but cannot be seen yet.
          if (std::exchange(state, StateOf(pet)) != state) moments.push_back(engine::Time::Now() - start - 0.2f);
          return left.HasCome();
        },
        kLongestPlay));
    // With 25 changes the first 9 and the last 9 stay and the 7 between them go. Each moment that
    // is kept costs its tests at least one more play.
    if (moments.size() > 2 * kAtEachEnd) moments.erase(moments.begin() + kAtEachEnd, moments.end() - kAtEachEnd);
    // The pet is moved away and the piece destroyed, so that the caller can furnish the same place
    // anew.
    Quieten(pet);
    engine::DestroyImmediate(furniture->GetNode());
    return moments;
  }

  /// Every play that begins so is the same play.
  Report Begin(Node& pet, Interior_Base& furniture) {
    Quieten(pet);
    pet.SetRotation(engine::Euler(0, 0, 0));
    // Seeded last, because Quieten runs frames, and a number drawn in them would shift the tosses
    // of the play.
    engine::Random::Seed(3);
    return Play(pet, furniture);
  }

  // Asks for another move and waits for its report, which a pet still held by the furniture would
  // not get to send. A failed ASSERT_TRUE leaves only this function; the calling test goes on.
  static void ExpectFreeToWalk(Node& pet) {
    const Report attending;
    AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<AnimalAttentionLocation>(
        engine::Unowned([attending](AnimalAttentionLocation&) { attending.Send(); }));
    ASSERT_TRUE(Await(attending, 40)) << "stuck in " << StateOf(pet);
    RunSeconds(2);
    EXPECT_NEAR(pet.Position().y, 0, kFloorTolerance) << StateOf(pet);
    // A play that lowers this weight has to give it back even when it is cut short.
    EXPECT_EQ(pet.Get<AnimalAnimationCommon>()->NeckStepSetting.WeightMax, 1);
  }
};

/// With FURNITURE_SHOTS naming a folder, a film of each pet from when it is first seen in the telling state nearby.
class Filming {
 public:
  // Without the variable nothing is filmed and the main camera keeps its place.
  Filming(const Interior_Base& furniture, const std::string& name) : _folder(std::getenv("FURNITURE_SHOTS")) {
    if (!_folder) return;
    _name = name;
    const Vec3 place = furniture.GetNode().Position();
    engine::Node& camera = engine::Camera::Main()->GetNode();
    camera.SetPosition(place + Vec3(-1.3f, 0.8f, -0.7f));
    camera.LookAt(place + Vec3(0, 0.35f, 0));
  }

  void Watch(bool isInTheState) {
    constexpr int kPictures = 16;
    constexpr double kStep = 0.2;
    // Starts with the first frame in the state and then goes on whatever the pet does, until there
    // are 16 pictures, at least 0.2 s apart and so spread over 3 s or more. A film that never gets
    // that far is not saved.
    if (!_folder || _pictures.size() == kPictures || !(isInTheState || !_pictures.empty())) return;
    if (engine::Time::Now() < _next) return;
    _next = engine::Time::Now() + kStep;
    _pictures.push_back(playtest::TakePicture(400));
    if (_pictures.size() < kPictures) return;
    const int width = _pictures.front().width, height = _pictures.front().height;
    engine::Image film(width * 4, height * 4, {255, 255, 255, 255});
    // Laid out row by row, four to a row, counting from 0: picture 6 goes to column 2 of row 1.
    for (int i = 0; i < kPictures; ++i) film.Paste(_pictures[i], i % 4 * width, i / 4 * height);
    playtest::SavePicture(film, engine::Format("{0}/{1}.png", _folder, _name));
  }

 private:
  const char* _folder;
  std::string _name;
  std::vector<engine::Image> _pictures;
  double _next = 0;
};

TEST_P(EveryKind, IsPlayedToItsEndAndLeft) {
  constexpr int kPlays = 6;  // Enough for both sides of every toss.
  const KindCase& expected = GetParam();
  Interior_Base& furniture = Furnish();
  EXPECT_EQ(furniture.MyType(), expected.kind);
  // Cats may use every kind, as the end of each play checks, so only a dog's answer tells the
  // kinds apart.
  EXPECT_EQ(furniture.IsUsable(Animal::Dog), !expected.isForCats);
  for (const int breed : Breeds()) {
    Node& pet = MakeQuietPet(breed);
    bool wasOnTheSpot = false;
    Filming filming(furniture, engine::Format("{0}_{1}", expected.name, breed));
    for (int play = 0; play < kPlays; ++play) {
      SCOPED_TRACE(engine::Format("breed {0}, play {1}", breed, play));
      const Report left = Play(pet, furniture);
      // The piece is taken from the start of the play until the pet has left, even for a cat, who
      // could use it if it were free.
      EXPECT_FALSE(furniture.IsUsable(Animal::Cat));
      float lowest = 0;
      const auto watch = [&] {
        // The furniture may stand turned, so the pet's place is brought into its space before it
        // is compared.
        const Vec3 off = glm::abs(furniture.GetNode().InverseTransformPoint(pet.Position()) - expected.spot);
        const bool isInTheState = StateOf(pet) == expected.state;
        // One matching frame in any of the six plays is enough, since a toss may lead a single
        // play past this state.
        wasOnTheSpot |= isInTheState && glm::all(glm::lessThan(off, expected.tolerance));
        filming.Watch(isInTheState && glm::length(off) < 1);
        lowest = std::min(lowest, pet.Position().y);
        return left.HasCome();
      };
      ASSERT_TRUE(RunUntil(watch, kLongestPlay)) << "stuck in " << StateOf(pet);
      EXPECT_GT(lowest, -kFloorTolerance);
      EXPECT_NEAR(pet.Position().y, 0, kFloorTolerance);
      EXPECT_TRUE(furniture.IsUsable(Animal::Cat));
    }
    EXPECT_TRUE(wasOnTheSpot) << "breed " << breed;
    engine::DestroyImmediate(pet);
  }
}

TEST_P(EveryKind, IsLeftOnACallAtAnyMoment) {
  for (const int breed : Breeds()) {
    Node& pet = MakeQuietPet(breed);
    // Must come before Furnish, because it sets up a piece of its own, which would stand in the
    // same place, and destroys it again.
    const std::vector<float> moments = TellingMoments(pet);
    Interior_Base& furniture = Furnish();
    for (const float moment : moments) {
      SCOPED_TRACE(engine::Format("breed {0}, after {1} s", breed, moment));
      Begin(pet, furniture);
      RunSeconds(moment);
      ExpectFreeToWalk(pet);
      // The same piece serves all the moments, so a reservation left over from one of them would
      // spoil the next play.
      EXPECT_TRUE(furniture.IsUsable(Animal::Cat));
    }
    engine::DestroyImmediate(pet);
  }
}

TEST_P(EveryKind, MayGoWithItsSceneAtAnyMoment) {
  for (const int breed : Breeds()) {
    Node& pet = MakeQuietPet(breed);
    // Otherwise the pet would go with the scene and there would be nothing left to check.
    pet.KeepAcrossScenes();
    for (const float moment : TellingMoments(pet)) {
      for (const bool wasCalled : {false, true}) {
        SCOPED_TRACE(engine::Format("breed {0}, after {1} s, called: {2}", breed, moment, wasCalled));
        // New for each round, since the change of scene takes it away. Held as a Ref so that the
        // test can see when it is gone.
        const Ref<Interior_Base> furniture = Furnish();
        Begin(pet, *furniture);
        RunSeconds(moment);
        // The manager waits for a leave that has begun, even when the change of scene then forces the idle.
        if (wasCalled) AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<AnimalMoveForceIdle>();
        RunFrames(2);
        engine::Scenes::Load("elsewhere", nullptr);
        ASSERT_TRUE(RunUntil([&] { return !furniture; }));
        ExpectFreeToWalk(pet);
      }
    }
    engine::DestroyImmediate(pet);
  }
}

// These become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Furniture, EveryKind, testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.name; });

TEST_F(FurnitureTest, ThePetChoosesFurnitureByItselfUnlessItIsBeingArranged) {
  const Interior_Base& plant = Furnish(Kind::PLANT, "st_in_plant01");
  Node& pet = MakePet();
  AnimalThinkBase::AttachThink(pet, data);
  pet.Get<AnimalController>()->IsArrangingInterior = true;
  // Passes only by running out its whole limit of 600, whereas the waits below end as soon as the
  // pet starts or stops playing.
  EXPECT_FALSE(RunUntil([&] { return plant.IsPlaying(); }, 600));
  pet.Get<AnimalController>()->IsArrangingInterior = false;
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(RunUntil([&] { return plant.IsPlaying(); }, 1200));
    ASSERT_TRUE(RunUntil([&] { return !plant.IsPlaying(); }, 40));
  }
}

// A pet that finds itself in a piece of furniture that it is not playing on, under the slide's deck or with its snout
// in the ramp, as a push from another pet or a glide may leave it, comes out of it by itself at once, as from a wall.
TEST_F(FurnitureTest, APetThatIsNotPlayingOnFurnitureKeepsItsHeadAndBodyOutOfIt) {
  constexpr float kStep = 0.02f;
  Interior_Base& slide = Furnish(Kind::SLIDER, "st_in_slider01");
  // Along the slide, from before the foot of the ramp, facing up it.
  const auto along = [&](float x) { return slide.GetNode().TransformPoint({x, 0, 0}); };
  const Vec3 up = slide.GetNode().Rotation() * engine::kRight;
  for (const int breed : {kSmallestDog, kLargestDog}) {
    Node& pet = MakeQuietPet(breed);
    const Ref<Node> parts[] = {pet.Search("Nose"), pet.Search("Head"), pet.Search("Spine3"), pet.Search("Hips")};
    // One part inside any piece of furniture is enough; the way out that the call also fills in is
    // not needed here.
    const auto isInside = [&] {
      Vec3 way;
      return std::ranges::any_of(
          parts, [&](const Ref<Node>& part) { return AnimalInterior::IsInsideAny(part->Position(), way); });
    };
    const auto place = [&](float x) {
      pet.SetPosition(along(x));
      pet.SetRotation(engine::LookRotation(up));
      RunFrames(1);
    };
    // The first spot at which the snout is in the ramp, and then the middle of the slide, under its deck.
    float snoutIn = -1.6f;
    // Moves the pet up the slide from -1.6 in steps of 0.02, and leaves snoutIn at the first place
    // where a part is inside. The search ends at 0 at the latest.
    for (place(snoutIn); !isInside() && snoutIn < 0; place(snoutIn += kStep)) {
    }
    for (const float x : {snoutIn, -0.1f}) {
      SCOPED_TRACE(engine::Format("breed {0}, at {1}", breed, x));
      place(x);
      // Without this, a pet that was never inside would pass the rest.
      ASSERT_TRUE(isInside());
      EXPECT_TRUE(RunUntil([&] { return !isInside(); }, 1.5f));
      // After another second it must still be out, and not have drifted back in.
      RunSeconds(1);
      EXPECT_FALSE(isInside());
      EXPECT_NEAR(pet.Position().y, 0, kFloorTolerance) << StateOf(pet);
    }
    engine::DestroyImmediate(pet);
  }
}

TEST_F(FurnitureTest, FurnitureThatWasNeverReachedIsFreeAgain) {
  const std::pair<const char*, void (*)(Node&)> interruptions[] = {
      {"another move", [](Node& pet) { pet.Get<AnimalMoveManager>()->ChangeAnimalMove<AnimalMoveForceIdle>(); }},
      {"a forced move", [](Node& pet) { pet.Get<AnimalMoveManager>()->ChangeAnimalMoveForce<AnimalMoveForceIdle>(); }},
      {"a reset", [](Node& pet) { pet.Get<AnimalMoveManager>()->DestroyMove(); }},
      {"the pet's removal", [](Node& pet) { engine::Destroy(pet); }}};
  Interior_Base& bed = Furnish(Kind::BED, "st_in_bed01");
  for (const auto& [name, interrupt] : interruptions) {
    // At once the request still waits. Later the pet, far out, is walking back to the free floor to begin.
    for (const int frames : {0, 10}) {
      const Ref<Node> pet = MakeQuietPet(0);
      pet->SetPosition({0, 0, 4});
      pet->Get<AnimalMoveManager>()->SetInterior(&bed, {});
      RunFrames(frames);
      // With 0 frames the request has only just been made, and the bed must count as taken even
      // then.
      EXPECT_FALSE(bed.IsUsable(Animal::Dog));
      interrupt(*pet);
      // A node given to Destroy goes later, not within the call, so some frames pass before the
      // bed is asked again.
      RunFrames(3);
      EXPECT_TRUE(bed.IsUsable(Animal::Dog)) << name << " after " << frames;
      engine::DestroyImmediate(pet);
    }
  }
}

TEST_F(FurnitureTest, TheTreadmillRunsOnlyUnderAPet) {
  const auto sounds = AssetBundleLoader::LoadAsset<AudioSettingSO>("built_in_sounds", "AudioSetting");
  auto& treadmill = static_cast<Interior_Treadmill&>(Furnish(Kind::TREADMILL, "st_in_treadmill01"));
  const auto rollers = treadmill.GetNode().Get<engine::Animator>();
  const auto sound = treadmill.GetNode().Get<engine::AudioSource>();
  Node& pet = MakeQuietPet(0);
  EXPECT_EQ(rollers->Speed(), 0);
  EXPECT_FALSE(sound->IsPlaying());

  Play(pet, treadmill);
  // Set only now because the move has to exist first; Play returns after waiting for the report of
  // its start.
  treadmill.MyAnimalMove()->RunTypeFix = true;
  RunSeconds(25);
  // Rollers and sound are held to one figure: the pitch goes with the speed.
  EXPECT_NEAR(rollers->Speed(), 0.52f, 0.001f);
  EXPECT_NEAR(sound->pitch, 0.52f, 0.001f);
  EXPECT_TRUE(sound->IsPlaying());

  // As when the player begins to arrange the furniture.
  pet.SetPosition({0, 0, 0});
  // The pet was put on the floor while its play was still running. The reset must end that play
  // without carrying the pet back to the belt.
  AnimalThinkBase::ResetMove(pet);
  RunFrames(2);
  EXPECT_LT(glm::length(pet.Position()), 0.1f);
  // With its mind at work the pet might choose the treadmill again within the 10 s, and the
  // rollers would rightly turn.
  AnimalThinkBase::StopThink(pet);
  RunSeconds(10);
  EXPECT_EQ(rollers->Speed(), 0);
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(FurnitureTest, WhereAPetJumpsOnOrOffIsFartherForALargerPetButNeverHigherOrLower) {
  // The furniture, its step, the height of the point, and whether it is the up point of that step or its down point.
  const std::tuple<const char*, int, float, bool> cases[] = {
      {"st_in_treadmill01", 1, 0, true}, {"st_in_treadmill01", 2, 0.1f, false}, {"st_in_bed01", 0, 0, true},
      {"st_in_bed01", 1, 0.1f, false},   {"st_in_cushion02", 0, 0, true},
  };
  std::vector<float> sizes;
  for (const int breed : {kSmallestDog, kLargestDog}) {
    Node& pet = MakePet(breed);
    sizes.push_back(pet.WorldScale().x);
    engine::DestroyImmediate(pet);
  }
  for (const auto& [model, step, height, isUp] : cases) {
    // Furnish does not look at the kind when a model is named, so NUM only fills the place.
    const Interior_Base& furniture = Furnish(Kind::NUM, model);
    const auto point = [&](float scale) {
      return isUp ? furniture.GetStepUpPosition(step, scale) : furniture.GetStepDownPosition(step, scale);
    };
    // A point for getting down is measured from the step before: for step 2 of the treadmill, from
    // the position of step 1.
    const Vec3 middle = isUp ? furniture.GetStepPosition(step) : furniture.GetStepPosition(step - 1);
    for (const float size : sizes) {
      // Half of the difference from size 1 counts: size 1.4 gives scale 1.2, and a point 0.5 from
      // the middle must move out to 0.6, measured without height.
      const float scale = (size - 1) * 0.5f + 1;
      SCOPED_TRACE(engine::Format("{0}, step {1}, scale {2}", model, step, scale));
      EXPECT_NEAR(point(scale).y, height, 1e-4f);
      EXPECT_NEAR(glm::distance(engine::Flat(point(scale)), engine::Flat(middle)),
                  scale * glm::distance(engine::Flat(point(1)), engine::Flat(middle)), 1e-4f);
    }
    engine::DestroyImmediate(furniture.GetNode());
  }
}

TEST_F(FurnitureTest, EveryRoomHasACageAndTwoWindowsButTheJapaneseHasNoSills) {
  Interior_Base::CreateNoLayoutInterior();
  const Ref<Interior_Window> lost = Interior_Base::GetNoLayoutInterior<Interior_Window>();
  // One window is taken away, so the second creation has to replace it without doubling the pieces
  // that are still there.
  engine::DestroyImmediate(lost);
  Interior_Base::CreateNoLayoutInterior();
  const auto windows = engine::Scenes::FindComponents<Interior_Window>();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_NE(windows[0]->IsRight(), windows[1]->IsRight());
  EXPECT_EQ(engine::Scenes::FindComponents<Interior_Cage>().size(), 1u);

  // A reference into the user's data, so each assignment below changes the active room's theme,
  // and the same window must answer by the new one at its next call.
  int& theme = UserData::GetUserData().GetActiveRoom()->roomDataId;
  for (const auto& [id, record] : Master::RoomTheme::Map()) {
    theme = id;
    // Room 4 is the Japanese one of the test's name, the only one whose window must refuse a cat.
    EXPECT_EQ(windows[0]->IsUsable(Animal::Cat), record->roomId != 4) << id;
  }
  theme = 999;
  EXPECT_FALSE(windows[0]->IsUsable(Animal::Cat));
}

}  // namespace
}  // namespace game
