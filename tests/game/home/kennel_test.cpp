/*
 * Plays the kennel from the first look at the puppies to the new pet in its room, and tests some
 * of its parts by themselves. The Kennel fixture taps through the windows in their fixed order,
 * and the tests then read the newest pet and its room from the save. Two helpers measure how far
 * bodies sink into each other while the scene runs, to show that the puppies keep apart. The
 * remaining tests cover the tile sheet, the pictures of the colours and the rules for names; those
 * for the layout, the length of a name and the patterns need no scene.
 */
#include <limits>
#include <set>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/params/animal_color_setting.h"
#include "game/home/home_stage.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/centred_tiles.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/home/kennel/windows/name_input.h"
#include "game/home/kennel/windows/name_rules.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/jostle.h"
#include "support/frames.h"

namespace game {
namespace {

class Kennel : public HomeStage {
 protected:
  void Enter() {
    SceneManagement::LoadKennelScene({});
    _player.Until("@Kennel_Adopt");
  }

  void TapEach(std::initializer_list<const char*> targets) {
    // Each target is waited for before it is tapped, so one list can run through several windows;
    // the pause after the tap lets the next one open.
    for (const char* target : targets) {
      _player.Until(target, 10);
      _player.Tap(target);
      _player.Wait(0.6);
    }
  }

  /// The first tap moves the cursor, unless it is there already and so decides.
  void Choose(const char* button) {
    TapEach({button});
    // A button still in view means that the tap only moved the cursor. If it has gone, the choice
    // is made, and a second decide would fall on the next window.
    if (_player.Sees(button)) TapEach({"@Window_Decide"});
  }

  // Runs from the offer to the last confirmation of the name. It expects a room to be free or
  // still to be made; what follows, such as the choice between two rooms, is left to the test.
  void AdoptAs(std::string_view name) {
    TapEach({"@Kennel_Adopt", "@Reward_Yes", "@Dialog_OK", "/Field"});
    _player.Type(name);
    TapEach({"@OK", "@Reward_Yes", "@OK"});
  }

  // A new pet is added at the end of the list, so this is the adopted one only after the adoption
  // is complete.
  static AnimalSaveData& Newest() { return UserData::GetUserData().AnimalDatas().back()->data; }
};

TEST_F(Kennel, ShowsNoBreedTwiceAndRefusesAnAdoptionWithoutARoom) {
  Enter();
  std::set<std::string> breeds;
  for (const auto& pet : engine::Scenes::FindComponents<AnimalController>()) breeds.insert(pet->GetNode().Name());
  // The set drops repeated names, so it is as large as the number of spots only if every spot has
  // a puppy and no two are of one breed.
  EXPECT_EQ(breeds.size(), engine::Scenes::FindAllWithTag("SpawnPoint").size());

  TapEach({"@Kennel_Adopt"});
  Dismiss("@Kennel_NoAvailableRoom");
  // The way home asks first: the no stays at the kennel, where the same button works again, and
  // the yes leads to Mochi's room.
  TapEach({"/Choices/Home", "@Reward_No", "/Choices/Home", "@Reward_Yes"});
  _player.Until("Mochi");
  EXPECT_EQ(UserData::GetUserData().AnimalDatas().size(), 1u);
}

TEST_F(Kennel, ThePuppyThatWasAskedForMovesIntoARoomThatIsMadeForIt) {
  // Allows a second room but does not add one, so the adoption has to make it.
  User().roomExpandCount = 1;
  Enter();
  TapEach({"@Kennel_Others"});
  Choose("/Tiles/Shepherd");
  Choose("/Tiles/Girl");
  Choose("/Colors3/Tiles/Coat2");
  // The spaces around the name must be gone from the save.
  AdoptAs(" Luna ");
  _player.Wait(3);

  EXPECT_EQ(Newest().name, "Luna");
  EXPECT_EQ(Newest().typeInAnimal, int(DogType::GermanShepherd));
  EXPECT_EQ(Newest().sex, Sex::Female);
  // One colour on offer stands for a list of shades. Coat2 is entry 2 of the table, and the pet
  // must have exactly one of the shades listed there.
  const auto& shades = KennelFSM::GetColorTable(Animal::Dog, Newest().typeInAnimal)->_colorList[2].colors;
  EXPECT_EQ(std::ranges::count(shades, Newest().color), 1);
  // Only the new pet is in the room, as the active room is now the new one and not Mochi's.
  EXPECT_EQ(UserData::GetInRoomAnimalIds(), std::vector{Newest().id});
  EXPECT_EQ(User().activeRoomId, 1);
  EXPECT_TRUE(UserData::ExistsFile());
}

/// How deep the bodies of two puppies sink into each other, in metres; below 0 when they do not touch. A body is three
/// balls, on the hips, the chest and the head, a little inside a puppy's outline at size 1.
float Overlap(engine::Node& a, engine::Node& b) {
  struct Ball {
    const char* joint;
    float radius;
  };
  static constexpr Ball kBody[] = {{"Hips", 0.1f}, {"Spine3", 0.1f}, {"Head", 0.09f}};
  // Starts far below zero, so that any measured pair replaces it. The value comes back unchanged
  // if no pair of joints is found.
  float deepest = -10;
  for (const Ball& mine : kBody) {
    for (const Ball& theirs : kBody) {
      const auto here = a.Search(mine.joint);
      const auto there = b.Search(theirs.joint);
      if (!here || !there) continue;
      // Two balls touch when their centres are as far apart as both radii together. For hips at
      // size 1 the reach is 0.1 + 0.1 = 0.2 m: centres 0.25 m apart give -0.05, and 0.15 m apart
      // give 0.05. The radii grow with each puppy's own size.
      const float reach = mine.radius * a.WorldScale().x + theirs.radius * b.WorldScale().x;
      deepest = std::max(deepest, reach - glm::distance(here->Position(), there->Position()));
    }
  }
  return deepest;
}

// The puppy on offer comes in at the first spot.
TEST_F(Kennel, NoPuppyPassesThroughAnotherOrComesBetweenTheCameraAndTheOneOnOffer) {
  User().roomExpandCount = 1;
  _player.SetFrameRate(25);  // As a laptop draws.
  Enter();
  std::vector<engine::Ref<engine::Node>> pets;
  engine::Ref<engine::Node> offered;
  const auto findPets = [&] {
    pets.clear();
    for (const auto& pet : engine::Scenes::FindComponents<AnimalController>()) pets.emplace_back(pet->GetNode());
    ASSERT_GE(pets.size(), 3u);
    const engine::Vec3 firstSpot = engine::Scenes::FindAllWithTag("SpawnPoint").front()->Position();
    // The puppies move about, so the one on offer is found by its distance to the first spot at
    // this moment and then followed by reference.
    offered = *std::ranges::min_element(
        pets, {}, [&](const engine::Ref<engine::Node>& pet) { return glm::distance(pet->Position(), firstSpot); });
  };
  findPets();

  float deepest = -10;
  int crowded = 0;
  // Runs the scene for the full time, as the condition never comes true, and checks every pair at
  // each call. The deepest overlap and the count of crowded moments carry over from one watch to
  // the next, so the two checks at the end cover the whole visit.
  const auto watch = [&](float seconds) {
    (void)support::RunUntil(
        [&] {
          const engine::Node& eye = engine::Camera::Main()->GetNode();
          const float offeredDistance = glm::distance(eye.Position(), offered->Position());
          for (const auto& pet : pets) {
            for (const auto& other : pets) {
              if (pet != other) deepest = std::max(deepest, Overlap(*pet, *other));
            }
            const engine::Vec3 toPet = pet->Position() - eye.Position();
            // In view means within a cone of half the camera's field of view around its axis. A
            // puppy there counts as crowding only if it is nearer to the camera than the one on
            // offer.
            const bool inView = engine::Angle(eye.Forward(), toPet) < engine::Camera::Main()->fieldOfView / 2;
            if (pet != offered && inView && glm::length(toPet) < offeredDistance) ++crowded;
          }
          return false;
        },
        seconds);
  };

  watch(30);
  _player.Hold("/TurnLeft", 2);
  watch(10);
  // Others of one breed, alike in size, stand closest.
  TapEach({"@Kennel_Others"});
  Choose("/Tiles/Labrador");
  Choose("/Tiles/Boy");
  TapEach({"@Window_Decide"});
  _player.Until("@Kennel_Adopt");
  // The choice brings in other puppies, so the old references are of no more use and the one on
  // offer must be found anew.
  findPets();
  watch(90);
  TapEach({"@Kennel_Adopt", "@Reward_Yes", "@Dialog_OK", "/Field"});
  watch(10);
  _player.Type("Mochi");
  TapEach({"@OK"});
  watch(10);
  EXPECT_LE(deepest, 0) << "metres";
  EXPECT_EQ(crowded, 0);
}

/// How deep the nearest of the others sinks into the puppy on offer, which stands nearest the first spot, while for
/// that many seconds it walks on, nose first, into its flank, as a wandering littermate might. The bodies' jostling,
/// which would push them apart by itself, is off: the kennel keeps them apart on its own.
float WalkALittermateIn(float seconds) {
  constexpr float kPace = 0.5f;  // Metres a second.
  const engine::Vec3 firstSpot = engine::Scenes::FindAllWithTag("SpawnPoint").front()->Position();
  auto pets = engine::Scenes::FindComponents<AnimalController>();
  // Too few puppies give a plainly bad depth. Returning the start value of -10 would let the test
  // pass with nothing measured.
  if (pets.size() < 2) return 10;
  std::ranges::sort(pets, {}, [&](const auto& pet) { return glm::distance(pet->GetNode().Position(), firstSpot); });
  engine::Node& offered = pets[0]->GetNode();
  engine::Node& littermate = pets[1]->GetNode();
  for (const auto& pet : pets) {
    for (const auto& jostling : pet->GetNode().GetAllInChildren<AnimalJostleColliderManager>())
      jostling->SetEnabled(false);
  }
  // Starts 0.35 m to the side. At 0.5 m a second it covers up to 1.5 m in three seconds, so unless
  // something holds it back it walks right into the other.
  littermate.SetPosition(offered.Position() + offered.Right() * 0.35f);
  float deepest = -10;
  (void)support::RunUntil(
      [&] {
        // Measured before the next step is taken, so it shows where the scene has left the two
        // since the last one.
        deepest = std::max(deepest, Overlap(offered, littermate));
        // The direction is worked out anew each time and kept level, so the littermate goes on
        // pressing even after it has been pushed aside.
        const engine::Vec3 way = engine::Normalized(engine::Flat(offered.Position() - littermate.Position()));
        littermate.SetRotation(engine::LookRotation(way));
        littermate.SetPosition(littermate.Position() + way * kPace * engine::Time::kFrameSeconds);
        return false;
      },
      seconds);
  return deepest;
}

// After the arrival's next-puppy arrow, and while the one on offer is named.
TEST_F(Kennel, ALittermateThatWalksIntoThePuppyOnOfferGivesWay) {
  User().roomExpandCount = 1;
  SceneManagement::LoadKennelScene(KennelController::SceneArg{
      false, {{Animal::Dog, int(DogType::LabradorRetriever), 0}, {Animal::Dog, int(DogType::Shiba), 1}}});
  // Both arrivals have to be passed before the adoption is offered.
  for (int arrival = 0; arrival < 2; ++arrival) TapEach({"/Arrival/Next"});
  _player.Until("@Kennel_Adopt");
  EXPECT_LE(WalkALittermateIn(3), 0) << "metres, after the arrow";

  TapEach({"@Kennel_Adopt", "@Reward_Yes", "@Dialog_OK", "/Field"});
  EXPECT_LE(WalkALittermateIn(3), 0) << "metres, at the name";
}

TEST_F(Kennel, OfTwoFreeRoomsThePlayerChoosesOne) {
  User().roomExpandCount = 2;
  UserData::AddRoomData(RoomDataAccessor::kNobody);
  UserData::AddRoomData(RoomDataAccessor::kNobody);
  Enter();
  AdoptAs("Luna");
  // The first tap on room B decides at once, as the cursor is there already. After the no it still
  // is, so the tap on C only moves it and the decide button has to follow. Room C is number 2 in
  // the save, counted from 0.
  TapEach({"@MyHome_RoomName_B", "@Reward_No", "@MyHome_RoomName_C", "@Window_Decide", "@Reward_Yes"});
  _player.Wait(3);
  EXPECT_EQ(UserData::GetRoomData(2)->inRoomAnimalID, Newest().id);
}

TEST_F(Kennel, AColourCursorLeftFromAnotherBreedGoesToTheFirstColour) {
  SceneManagement::LoadKennelScene(KennelController::SceneArg{false, {{Animal::Dog, int(DogType::Shiba), 3}}});
  // The Shiba shown on arrival leaves the cursor on colour 3. Going into the Labrador's choices,
  // back out and in again must not carry that number over.
  TapEach({"/Arrival/Next", "@Kennel_Others", "/Tiles/Labrador", "@Window_Back", "@Kennel_Others"});
  TapEach({"@Window_Decide", "@Window_Decide"});
  EXPECT_TRUE(_player.Sees("@LabradorRetrieverColorType0"));
}

TEST_F(Kennel, PresentsEveryNewColourInTurn) {
  SceneManagement::LoadKennelScene(KennelController::SceneArg{
      false, {{Animal::Dog, int(DogType::ToyPoodle), 1}, {Animal::Dog, int(DogType::FrenchBulldog), 0}}});
  for (const char* breed : {"@AnimalNameToyPoodle", "@AnimalNameFrenchBulldog"}) {
    _player.Until(breed, 10);
    // The adoption may not be offered while a new colour is still being presented.
    EXPECT_FALSE(_player.Sees("@Kennel_Adopt"));
    TapEach({"/Arrival/Next"});
  }
  _player.Until("@Kennel_Adopt", 2);
}

TEST_F(Kennel, OffersEveryBreedOnATileOfItsOwn) {
  // These are the names of the tiles, which differ from the breed names in places, as Toypoodle
  // and Bulldog do. The count below fails when a breed is added, so the list cannot fall behind
  // unnoticed.
  constexpr const char* kBreeds[] = {"Shiba", "Chihuahua", "Toypoodle", "Labrador", "Bulldog", "Shepherd"};
  ASSERT_EQ(std::ssize(kBreeds), AnimalUtils::kDogBreedCount);
  Enter();
  TapEach({"@Kennel_Others"});
  _player.Until("@KennelSelectDog", 5);
  for (const char* breed : kBreeds) {
    EXPECT_TRUE(_player.Sees(engine::Format("/Tiles/{0}", breed).c_str())) << breed;
    EXPECT_TRUE(_player.Sees(engine::Format("@Kennel_Breed_{0}", breed).c_str())) << breed;
  }
}

TEST_F(Kennel, MoreBreedsThanTheSheetHoldsStandInCentredRowsThatScroll) {
  const auto original = AssetBundleLoader::LoadAsset<engine::Template>("ui_kennel", "UIKennel");
  // The screen is set up by itself, without the kennel around it, so the test resets it, makes the
  // buttons and fades in the groups that it needs.
  KennelControlParam& ui = engine::Instantiate(*original).Get<UIKennelParam>()->_controlParam;
  ui.Reset();
  std::vector<KennelControlParam::BreedButton> breeds;
  for (int i = 0; i < 10; ++i) breeds.push_back({engine::Format("Breed{0}", i), "Kennel_Breed_Shiba"});
  ui.MakeDogSelectButtons(breeds);
  FadeIn(ui.rootGroup1);
  FadeIn(ui.dogSelector);
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/Tiles/Breed5"));
  EXPECT_FALSE(_player.Sees("/Tiles/Breed6"));

  // Each drag moves the sheet up by one row: Breed3 goes to where Breed0 was, which brings Breed6
  // into view to be dragged in turn.
  _player.Drag("/Tiles/Breed3", "/Tiles/Breed0");
  _player.Drag("/Tiles/Breed6", "/Tiles/Breed3");
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/Tiles/Breed9"));
  const auto middleOf = [&](int tile) {
    return ui.dogSelectButtons[tile]->GetNode().Get<engine::RectTransform>()->ScreenRect().Center().x;
  };
  EXPECT_NEAR(middleOf(9), middleOf(1), 0.5f);  // Alone in the last row, under the middle of the full ones.
}

TEST(TilePlan, FillsAsFewRowsAsTheWidthAllowsAndGrowsOnlyWhenTheyDoNotFit) {
  // The kennel's: three tiles across, two rows high.
  const engine::Vec2 view(1000, 516), cell(304, 222), margin(20, 24);
  struct Case {
    int count, columns, rows;
    float height, lastLeft;
  };
  // Three tiles are 3 * 304 + 2 * 24 = 960 wide and just fit between margins of 20. Four tiles
  // need two rows and share them two by two: 632 wide, they start at 184, and the last is at 184 +
  // 328 = 512. Seven need a third row: 3 * 222 + 2 * 24 + 2 * 24 = 762 high, with the last one
  // alone at (1000 - 304) / 2 = 348. Below the height of the view the plan does not shrink.
  const Case cases[] = {{0, 0, 0, 516, 0},   {1, 1, 1, 516, 348}, {4, 2, 2, 516, 512},
                        {6, 3, 2, 516, 676}, {7, 3, 3, 762, 348}, {10, 3, 4, 1008, 348}};
  for (const Case& expected : cases) {
    const TilePlan plan = TilePlan::For(expected.count, view, cell, 24, margin);
    EXPECT_EQ(plan.columns, expected.columns) << expected.count;
    EXPECT_EQ(plan.rows, expected.rows) << expected.count;
    EXPECT_EQ(plan.height, expected.height) << expected.count;
    ASSERT_EQ(std::ssize(plan.cells), expected.count);
    if (expected.count == 0) continue;
    EXPECT_EQ(plan.cells.back().min.x, expected.lastLeft) << expected.count;
    // The first tile is in the top row and the last in the bottom one, so equal gaps above and
    // below mean that the rows are centred. A single tile leaves 147 on both sides.
    EXPECT_EQ(plan.height - plan.cells.front().max.y, plan.cells.back().min.y) << "centred: " << expected.count;
  }
}

TEST_F(Kennel, HasAPictureOfEveryColour) {
  const auto screen = AssetBundleLoader::LoadAsset<engine::Template>("ui_kennel", "UIKennel");
  for (int breed = 0; breed < AnimalUtils::kDogBreedCount; ++breed) {
    EXPECT_EQ(screen->Root().Get<UIKennelParam>()->_controlParam.ColorSprites(Animal::Dog, breed).size(),
              KennelFSM::GetColorTable(Animal::Dog, breed)->_colorList.size());
  }
}

TEST_F(Kennel, ARudeNameStaysEditableEmojiNeverArriveAndNoEmptiesTheField) {
  const auto original = AssetBundleLoader::LoadAsset<engine::Template>("ui_kennel", "NameInput");
  const engine::Ref<NameInput> window = engine::Instantiate(*original).Get<NameInput>();
  window->OnFinished = CountFinish();
  TapEach({"/Field"});
  _player.Type("Ass");
  TapEach({"@OK"});
  Dismiss("@NG_Word_Prompt");
  TapEach({"/Field"});
  // Typed on to the refused name, which is still in the field: Ass and am make Assam once the
  // dog's face is dropped.
  _player.Type("a🐶m");
  TapEach({"@OK"});
  EXPECT_EQ(window->InputName(), "Assam");
  // Back answers the question about the name with a no. The field is cleared and the window must
  // not report that it has finished.
  _player.Back();
  _player.Until("@NameInput_EmptyInput", 2);
  EXPECT_EQ(window->InputName(), "");
  EXPECT_EQ(_finished, 0);
}

TEST(PetName, HoldsOneToTenUnitsOnceTrimmed) {
  // The wide space is trimmed like the plain one. Length is counted in UTF-16 units: ten kana are
  // ten units, but each of the five rare characters takes two, so with the letter they come to
  // eleven.
  const std::pair<const char*, bool> cases[] = {{"", false},
                                                {" 　 ", false},
                                                {" Tenletters　", true},
                                                {"Elevenchars", false},
                                                {"あいうえおかきくけこ", true},
                                                {"𠮷𠮷𠮷𠮷𠮷a", false}};
  for (const auto& [typed, fits] : cases) EXPECT_EQ(FitsPetName(TrimPetName(typed)), fits) << typed;
}

TEST(PetName, IsNotRefusedByAnEmptyOrInvalidPattern) {
  // An empty expression would normally match anywhere, and an unclosed bracket is no valid one;
  // both must find nothing, or every name would be refused. The last line shows that a dot stands
  // for a whole character, not for one of its bytes.
  EXPECT_FALSE(engine::Pattern("").IsFoundIn("Mochi"));
  EXPECT_FALSE(engine::Pattern("(").IsFoundIn("Mochi("));
  EXPECT_TRUE(engine::Pattern("^.{2}$").IsFoundIn("もち"));
}

}  // namespace
}  // namespace game
