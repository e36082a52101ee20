/*
 * Plays the feeding and watering screens as a player would, through taps and the back key, and
 * judges them by the saved data, the pet's animation state and where nodes and vertices lie. The
 * fixture adopts a pet, a test adjusts its record or the stock, and Begin shows a mode and hands
 * it that pet. The mode's end callback destroys its node, so _mode turning false is the sign of a
 * finished session. Adopt starts user data afresh, so stock and record values have to be set after
 * it and before Begin.
 */
#include "engine/core/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/care/water/water_refill_bowl.h"
#include "game/care/water/water_refill_container.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/overlays/loading.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/pet_fixture.h"
#include "game/save/save_fixture.h"
#include "playtest/pictures.h"
#include "support/interface.h"
#include "support/played_profile.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;
using support::RunSeconds;
using support::RunUntil;

// Foods of the first grade.
constexpr int kDryChicken = 0;
constexpr int kDryBeef = 1;
constexpr int kWetChicken = 4;
constexpr int kWetBeef = 5;

/// Of a dish of scale 1, in metres.
constexpr float kInnerRadius = 0.09f;
constexpr float kRimHeight = 0.05f;

/// A hungry, thirsty dog that loves dry chicken, the popups and the wipe, but no room.
class Feeding : public PetTest, public engine::Object {
 protected:
  // The wall clock is set to a fixed moment first, so what the later steps read from it does not
  // vary with the day of the run.
  Feeding() {
    engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
    SaveData::Init();
    AndroidBackKey::Init();
    AnimalThinkBase::LoadParams({}, /*async=*/false);
    Show("ui_common", "UICommon");
    Show("ui_short_loading", "UIShortLoading").Get<ShortLoading>()->Init();
    Node& camera = Node::Create("Camera");
    camera.SetTag("MainCamera");
    camera.Add<engine::Camera>();
    Adopt(DogType::Shiba);
  }

  static Node& Show(const char* bundle, const char* name) {
    return Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>(bundle, name));
  }

  void Adopt(DogType breed) {
    // On the first call, from the constructor, _pet is still empty. Later calls remove the old pet
    // at once, so the new one does not share the scene with it.
    engine::DestroyImmediate(_pet);
    UserData::Init();
    _breed = breed;
    _record = support::AdoptPet("Mochi", breed);
    _record->data.full = 0.2f;
    _record->data.thrirsty = 1;
    _record->data.favoriteFoodDryWet = FoodDryWet::Dry;
    _record->data.favoriteFoodMaterial = FoodMaterialType::Chicken;
    _pet = MakePet(static_cast<int>(breed));
    const auto body = _pet->Search("Body")->Get<engine::SkinnedMeshRenderer>()->PosedPositions();
    // Takes the vertex furthest along +z as the tip of the nose. That holds only while the pet
    // still faces that way, so it is picked before the mind is attached. Keeping the index rather
    // than the position lets Nose() follow the same vertex through later poses.
    _noseVertex = std::ranges::max_element(body, {}, [](Vec3 point) { return point.z; }) - body.begin();
    AnimalThinkBase::AttachThink(_pet, _record);
  }

  // Mode supplies only the bundle and asset names. The component is fetched as EatFoodContainer
  // for food and water alike, so one _mode serves both.
  template <class Mode = EatFoodContainer>
  void Begin() {
    _mode = Show(Mode::kBundle, Mode::kAsset).template Get<EatFoodContainer>();
    _mode->AddContainerAnimal(_pet, _record);
    _mode->StartContainer(Bind([this] {
      // Read before the node is destroyed, because the mode and its flag go with it.
      _wentShopping = _mode->IsGoShop;
      engine::Destroy(_mode->GetNode());
    }));
  }

  /// The only food in stock.
  void Serve(int foodId) {
    UserData::SetFoodData({foodId, 1});
    Begin();
    _player.Until("/Items/Item0");
    // No item is tapped first, so this relies on the screen opening with an item already chosen.
    _player.Tap("@Window_Decide");
  }

  // The pet may get its mind back later than the screen closes, hence two waits. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  void ExpectEndWithMind() {
    ASSERT_TRUE(RunUntil([&] { return !_mode; }));
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(_pet->Get<AnimalThinkBase>()); }));
  }

  void Dismiss(const char* text) {
    _player.Until(text);
    _player.Tap("@Dialog_OK");
    ExpectEndWithMind();
  }

  Node& Dish() const { return _mode->GetNode().GetInChildren<EatFoodImpl>()->GetNode(); }
  Vec3 Nose() const { return _pet->Search("Body")->Get<engine::SkinnedMeshRenderer>()->PosedPositions()[_noseVertex]; }
  // The id must have a record, since the search result is used directly. A food eaten up is
  // expected to keep its record with a count of 0.
  static int Stock(int foodId) {
    return std::ranges::find(UserData::GetFoodDataList(), foodId, &FoodSaveData::id)->count;
  }

  std::vector<engine::Ref<FoodContent>> Pieces() const { return _mode->GetNode().GetAllInChildren<FoodContent>(); }
  bool IsHeadDown() const { return StateOf(*_pet).starts_with("Eat") || StateOf(*_pet) == "Drink"; }

  // Measures in the dish's own space, so the limits hold at whatever scale the dish has. Heights
  // from 0.01 to 0.07 pass. With no pieces it checks nothing, so it means something only after the
  // pour.
  void ExpectKibbleInDish() const {
    for (const auto& piece : Pieces()) {
      const Vec3 at = Dish().InverseTransformPoint(piece->GetNode().Position());
      EXPECT_LT(glm::length(engine::Flat(at)), kInnerRadius);
      EXPECT_NEAR(at.y, 0.04f, 0.03f);
    }
  }

  /// With MEAL_SHOTS set to a folder, leaves a picture there for a person to judge.
  void Keep(const engine::Image& picture, std::string_view name) {
    const char* folder = std::getenv("MEAL_SHOTS");
    if (!folder) return;
    playtest::SavePicture(picture, engine::Format("{0}/{1}_{2}.png", folder, engine::EnumName(_breed), name));
  }

  /// Watches one round of the motion.
  void ExpectMuzzleInDish() {
    ASSERT_TRUE(RunUntil([&] { return IsHeadDown(); }));
    float lowest = 1;
    // Twenty-four looks 0.1 s apart cover 2.4 s. At each one the nose must be within 0.063 of the
    // dish's axis, but its height is only collected, because the head may rise between bites.
    for (int look = 0; look < 24; ++look, RunSeconds(0.1f)) {
      if (look == 12) Keep(playtest::TakePicture(800), StateOf(*_pet));
      const Vec3 nose = Dish().InverseTransformPoint(Nose());
      EXPECT_LT(glm::length(engine::Flat(nose)), 0.7f * kInnerRadius);
      lowest = std::min(lowest, nose.y);
    }
    // The deepest look must lie between 0.012 and 0.065: low enough to reach in, yet not sunk to
    // the dish's base.
    EXPECT_LT(lowest, kRimHeight + 0.015f);
    EXPECT_GT(lowest, 0.012f);
  }

  support::InterfaceStage _stage;
  playtest::Player _player;
  engine::Ref<Node> _pet;
  std::shared_ptr<AnimalDataAccessor> _record;
  engine::Ref<EatFoodContainer> _mode;
  DogType _breed = DogType::Shiba;
  std::size_t _noseVertex = 0;
  bool _wentShopping = false;
};

class FeedingEachBreed : public Feeding, public testing::WithParamInterface<int> {
 protected:
  // The base constructor has already adopted a Shiba, and this replaces it with the breed under
  // test.
  FeedingEachBreed() { Adopt(static_cast<DogType>(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Dogs, FeedingEachBreed, testing::Range(0, static_cast<int>(DogType::Count)));

TEST_P(FeedingEachBreed, KibbleStaysInTheDishAndTheMuzzleGoesIn) {
  Serve(kDryBeef);
  if (std::getenv("MEAL_SHOTS")) Keep(playtest::TakeFilm(_player, 2, 8), "pour");
  // Sixty pieces mark the end of the pour, and the second after it lets them come to rest before
  // they are measured.
  ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 60; }));
  RunSeconds(1);
  ExpectKibbleInDish();
  ExpectMuzzleInDish();
  _player.Until("@Dialog_OK");
  // The dialog is left open on purpose: the kibble has to vanish while it is still up.
  EXPECT_TRUE(RunUntil([&] { return Pieces().empty(); }, 2));
}

TEST_P(FeedingEachBreed, TheMuzzleGoesIntoTheWaterUntilTheThirstIsGone) {
  const int points = UserData::GetUserData().data.point;
  Begin<WaterRefillContainer>();
  ExpectMuzzleInDish();
  ExpectEndWithMind();
  EXPECT_EQ(_record->data.thrirsty, 0);
  EXPECT_GT(UserData::GetUserData().data.point, points);
  EXPECT_EQ(UserData::AnalyticsUserData().data.water, 1);
}

// A pet keeps further from its dish when frames are long, and kibble falls further between them.
TEST_P(FeedingEachBreed, TheMuzzleFindsTheDishOnASlowMachineToo) {
  // Steps frames of 0.05 s, so 6 seconds are 120 frames. Only the approach and the pour go through
  // it; the checks step time through RunSeconds.
  const auto runSlowly = [](int seconds) {
    constexpr int kFps = 20;
    for (int frame = 0; frame < seconds * kFps; ++frame) engine::StepFrame(1.0f / kFps);
  };
  runSlowly(1);
  Begin<WaterRefillContainer>();
  runSlowly(6);
  ExpectMuzzleInDish();
  ExpectEndWithMind();

  UserData::SetFoodData({kDryBeef, 1});
  runSlowly(1);
  Begin();
  runSlowly(6);
  _player.Tap("@Window_Decide");
  runSlowly(3);
  ExpectKibbleInDish();
  ExpectMuzzleInDish();
}

TEST_F(Feeding, HungerAndTasteDecideThePortionAndTheVerdict) {
  // Each taste that matches adds one to the verdict: wet beef matches none (00), wet chicken the
  // ingredient (01), dry chicken both (02). The ingredient alone is enough for the excited motion.
  // A pet at 0.8 leaves half of the beef but only a quarter of the chicken.
  const struct {
    float full;
    int food;
    const char* motion;
    float left;
    const char* verdict;
  } cases[] = {
      {0.5f, kWetBeef, "Eat", 0, "@Meal_DialogResult00"},
      {0.5f, kDryChicken, "EatExcite", 0, "@Meal_DialogResult02"},
      {0.8f, kWetBeef, "Eat", 0.5f, "@Meal_DialogResult00"},
      {0.8f, kWetChicken, "EatExcite", 0.25f, "@Meal_DialogResult01"},
  };
  for (const auto& [full, food, motion, left, verdict] : cases) {
    SCOPED_TRACE(testing::Message() << "fullness " << full << ", food " << food);
    Adopt(DogType::Shiba);
    _record->data.full = full;
    const int points = UserData::GetUserData().data.point;
    Serve(food);
    EXPECT_TRUE(RunUntil([&] { return StateOf(*_pet) == motion; }));
    _player.Until(verdict);
    // Has to be read before Dismiss, which ends the mode and takes the dish with it.
    EXPECT_NEAR(_mode->GetNode().GetInChildren<EatFoodContainerObject>()->GetRemainContents(), left, 0.01f);
    Dismiss(verdict);
    EXPECT_EQ(_record->data.full, 1);
    EXPECT_EQ(Stock(food), 0);
    EXPECT_GT(UserData::GetUserData().data.point, points);
    // Only an emptied dish counts as a meal, although the pet ends up full and the food is spent
    // either way.
    EXPECT_EQ(UserData::AnalyticsUserData().data.meal, left == 0 ? 1 : 0);
  }
}

TEST_F(Feeding, ASatedPetRefusesAndNothingIsSpent) {
  UserData::SetFoodData({kDryBeef, 1});
  _record->data.full = 0.9f;
  _record->data.thrirsty = 0.1f;
  Begin();
  Dismiss("@EatFood_Empty");
  Begin<WaterRefillContainer>();
  Dismiss("@Refill_Empty");
  EXPECT_EQ(Stock(kDryBeef), 1);
  EXPECT_EQ(_record->data.thrirsty, 0.1f);
}

// Straight from the water bowl to a meal. The pet walks away from the bowl for about three seconds, and takes its mind
// back when it gets there; one of these pauses has it get there while the dish is being laid.
TEST_F(Feeding, AMealStraightAfterWaterIsEatenUpWithoutTheMind) {
  // Eleven pauses, from 1.5 to 4 s. The steps are exact in binary, so the last one is not lost to
  // rounding.
  for (float pause = 1.5f; pause <= 4; pause += 0.25f) {
    SCOPED_TRACE(pause);
    Adopt(DogType::Chihuahua);
    Begin<WaterRefillContainer>();
    // Waits for the screen alone. Waiting for the mind too would let the pet finish its walk and
    // miss the overlap.
    ASSERT_TRUE(RunUntil([&] { return !_mode; }));
    RunSeconds(pause);
    Serve(kDryChicken);
    ASSERT_TRUE(RunUntil([&] { return StateOf(*_pet) == "EatExcite"; }));
    for (int look = 0; look < 20; ++look, RunSeconds(0.1f)) ASSERT_FALSE(_pet->Get<AnimalThinkBase>());
    Dismiss("@Meal_DialogResult02");
  }
}

TEST_F(Feeding, TheBackKeyAtAnyMomentSpendsNothingAndFreesThePet) {
  UserData::SetFoodData({kDryBeef, 1});
  for (const float seconds : {0.0f, 0.05f, 0.3f, 2.0f, 9.0f}) {
    SCOPED_TRACE(seconds);
    Begin();
    // Pressed before the items exist. The wait that follows goes through _mode, so this press must
    // not have closed the screen.
    _player.Back();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(_mode->GetNode().Search("Items")); }));
    RunSeconds(seconds);
    _player.Back();
    // A second press while the screen is already closing must change nothing.
    _player.Back();
    ExpectEndWithMind();
  }
  EXPECT_EQ(Stock(kDryBeef), 1);
  EXPECT_EQ(_record->data.full, 0.2f);
}

TEST_F(Feeding, ADoubleTapOrALateBackKeyServesOnePortion) {
  UserData::SetFoodData({kDryBeef, 5});
  Begin();
  _player.Until("/Items/Item0");
  _player.Wait(1);
  // Taps a place on the screen rather than a label, so the later taps land there whether or not
  // the button is still shown. Of five portions exactly one may go.
  for (int tap = 0; tap < 3; ++tap) _player.Tap("700,100");
  _player.Back();
  Dismiss("@Meal_DialogResult01");
  EXPECT_EQ(Stock(kDryBeef), 4);
}

TEST_F(Feeding, TabsListWhatIsInStockByIngredient) {
  constexpr int kNotInTheTable = 999;
  for (const FoodSaveData stock :
       {FoodSaveData{kDryChicken, 0}, {kWetChicken, 2}, {kDryBeef, 1}, {kNotInTheTable, 3}}) {
    UserData::SetFoodData(stock);
  }
  Begin();
  _player.Until("/Items/Item1");
  // Two of the four records are listed: the one with a count of 0 and the one whose id has no
  // entry in the table are left out.
  EXPECT_FALSE(_player.Sees("/Items/Item2"));
  _player.Tap("@Meal_Category03");
  _player.Tap("@Window_Decide");
  EXPECT_TRUE(_player.Sees("@SubmenuWindow_DoNotDispItem"));
  _player.Tap("@Meal_Category01");
  _player.Tap("@Window_Decide");
  Dismiss("@Meal_DialogResult01");
  EXPECT_EQ(Stock(kWetChicken), 1);
  EXPECT_EQ(Stock(kNotInTheTable), 3);
}

// A food that no shop sells has a stock of its own, beside which a release may have left a record of none.
TEST_F(Feeding, AFoodThatNoShopSellsIsTakenFromItsOwnStock) {
  // This edits the shared food table, so the last line has to put the old value back. An ASSERT
  // added to this body in between would return early and leave the change to later tests.
  PaymantType& payType = Editable(*Master::Food::GetParam(kDryBeef)).payType;
  const PaymantType sold = std::exchange(payType, PaymantType::Special);
  UserData::SetSpecialFoodData({kDryBeef, 3});
  UserData::SetFoodData({kDryBeef, 0});
  Begin();
  _player.Until("/Items/Item0");
  _player.Tap("@Window_Decide");
  Dismiss("@Meal_DialogResult01");
  EXPECT_EQ(std::ranges::find(UserData::GetSpecialFoodDataList(), kDryBeef, &FoodSaveData::id)->count, 2);
  EXPECT_EQ(Stock(kDryBeef), 0);
  payType = sold;
}

TEST_F(Feeding, AnEmptyCupboardOffersTheShop) {
  Begin();
  _player.Until("@Food_Go_Shop");
  _player.Tap("@Reward_No");
  _player.Wait(1);
  // Declining the shop leaves the screen open with an empty list, and the back key is then the way
  // out.
  ASSERT_TRUE(_player.Sees("@SubmenuWindow_DoNotDispItem"));
  _player.Back();
  ExpectEndWithMind();
  EXPECT_FALSE(_wentShopping);

  Begin();
  _player.Until("@Food_Go_Shop");
  _player.Tap("@Reward_Yes");
  ExpectEndWithMind();
  EXPECT_TRUE(_wentShopping);
}

}  // namespace
}  // namespace game
