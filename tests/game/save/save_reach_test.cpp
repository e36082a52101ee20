// A file that its digest vouches for may still hold values that no play could reach: each comes back within what play
// reaches, and the game plays on with it.

#include <cmath>
#include <limits>

#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/foundation/text/text_data.h"
#include "game/save/save_fixture.h"

namespace game {
namespace {

using support::LoadProfile;
using support::SaveProfile;

// Large enough that doubling it overflows an int, while adding one does not. The ends of the int
// range overflow at a single step, so the two kinds of extreme catch different arithmetic.
constexpr int kHuge = 1 << 30;
// Besides the extremes, the values sit on and next to small bounds: 0 and 1 for a two-way choice,
// 5 and 6 or 99 and 100 for short lists and counts. A value may be in range for one field and out
// of range for another.
constexpr int kExtremes[] = {std::numeric_limits<int>::min(), -kHuge, -1, 0, 1, 5, 6, 99, 100, kHuge,
                             std::numeric_limits<int>::max()};

/// A number of the user file, as a test sets and reads it.
struct Field {
  std::string name;
  // Setter and getter look the field up when called and hold no reference to it, because MakeHome
  // and a load rebuild the data between the two calls.
  std::function<void(int)> set;
  std::function<int()> get;
  // Both bounds are inclusive, and a value between them must come back unchanged.
  int lowest;
  int highest;
};

class SaveReach : public SaveFixture {
 protected:
  // Throws if there is no pet, so MakeHome has to run first, and the load must have kept the pet.
  static AnimalSaveData& Pet() { return User().animalDatas.at(0)->data; }

  template <class Member>
  static Field OfPet(std::string name, Member AnimalSaveData::*member, int lowest, int highest) {
    // The casts let one helper serve plain numbers and enumerations alike, and let a test store a
    // number that names no enumerator.
    return {std::move(name), [member](int value) { Pet().*member = static_cast<Member>(value); },
            [member] { return static_cast<int>(Pet().*member); }, lowest, highest};
  }
  template <class Member>
  static Field OfUser(std::string name, Member UserSaveData::*member, int lowest, int highest) {
    return {std::move(name), [member](int value) { User().*member = static_cast<Member>(value); },
            [member] { return static_cast<int>(User().*member); }, lowest, highest};
  }
  /// A field of the first item of a list.
  template <class List, class Member>
  static Field OfItem(std::string name, List UserSaveData::*list, Member member, int lowest, int highest) {
    // Needs a first item, both when setting and after the load; MakeHome provides one for each
    // list used here. There is no cast, so the member has to take an int as it is.
    return {std::move(name), [list, member](int value) { (User().*list).at(0).*member = value; },
            [list, member] { return (User().*list).at(0).*member; }, lowest, highest};
  }

  /// A dog at level 11, for whom the competition is open, with one item of each kind.
  static void MakeHome() {
    // Starts from a new player for each case, so a value left by the case before cannot affect
    // this one. The pet must be adopted before Pet() is used. The competition is released and its
    // class set to 1 together, since the lowest class allowed depends on the release.
    UserData::Init();
    support::AdoptPet("Mochi");
    Pet().lv = 11;
    UserData::GetUserData().AddReleaseContent(ContentReleaseFlag::DiscGame);
    User().discGameLv = 1;
    // Adds an item only to a list that is empty, so whatever a new player already owns stays in
    // first place.
    const auto ensure = [](auto& list) {
      if (list.empty()) list.emplace_back();
    };
    ensure(User().foodDataList);
    ensure(User().throwToyDataList);
    ensure(User().discDataList);
    ensure(User().featherDataList);
    ensure(User().dressDataList);
    ensure(User().interiorDataList);
    ensure(User().SpecialItemSaveData.trainingDataList);
  }

  // Lists the fields with the bounds that a load must enforce. A new limited number in the save
  // data needs a line here, or nothing in this test watches it.
  static std::vector<Field> Fields() {
    using U = UserSaveData;
    using Toy = ToySaveData;
    // The pet's play levels count from 0, so the highest is one less than the number of steps. The
    // shop levels further down run from 0 up to the number of steps itself.
    constexpr int kLastStep = SaveLimits::PLAY_STEP_CNT - 1;
    std::vector<Field> fields = {
        OfUser("competition class", &U::discGameLv, 1, SaveLimits::DISC_GAME_CLASS_CNT),
        OfPet("touch level", &AnimalSaveData::touchLv, 0, kLastStep),
        OfPet("disc level", &AnimalSaveData::discLv, 0, kLastStep),
        OfPet("walk level", &AnimalSaveData::walkLv, 0, kLastStep),
        OfPet("toy level", &AnimalSaveData::toyLv, 0, kLastStep),
        OfPet("feather level", &AnimalSaveData::featherLv, 0, kLastStep),
        OfPet("level", &AnimalSaveData::lv, 1, SaveLimits::PET_LV_MAX),
        OfPet("experience", &AnimalSaveData::exp, 0, SaveLimits::PET_EXP_MAX),
        OfPet("day's experience", &AnimalSaveData::expLimit, 0, SaveLimits::PET_EXP_MAX),
        OfPet("camera tricks", &AnimalSaveData::ARactionCount, 0, SaveLimits::AR_ACTION_MAX),
        OfPet("mood timer", &AnimalSaveData::moodTimer, 0, SaveLimits::TALLY_MAX),
        OfPet("refusals", &AnimalSaveData::actionRejectCount, 0, SaveLimits::TALLY_MAX),
        OfPet("favourite meals", &AnimalSaveData::favoriteFoodCount, 0, SaveLimits::TALLY_MAX),
        OfPet("dry meal minutes", &AnimalSaveData::dryFoodCorrectMinutes, 0, SaveLimits::TALLY_MAX),
        OfPet("wet meal minutes", &AnimalSaveData::wetFoodCorrectMinutes, 0, SaveLimits::TALLY_MAX),
        OfPet("sex", &AnimalSaveData::sex, 0, 1),
        OfPet("character", &AnimalSaveData::character, 0, 2),
        OfPet("character detail", &AnimalSaveData::characterDetail, 0, 8),
        OfPet("mood", &AnimalSaveData::mood, 0, 4),
        OfPet("favourite food", &AnimalSaveData::favoriteFoodMaterial, 0, 3),
        OfPet("dry or wet", &AnimalSaveData::favoriteFoodDryWet, 0, 1),
        OfPet("favourite touch", &AnimalSaveData::favoriteTouchNode, 0, 15),
        OfPet("hated brushing", &AnimalSaveData::hateBrushingNode, 0, 15),
        OfPet("favourite toy", &AnimalSaveData::favoriteToyType, 0, 1),
        OfPet("toy feature", &AnimalSaveData::favoriteToyFeature, 0, 2),
        OfPet("throw", &AnimalSaveData::favoriteToyThrow, 0, 1),
        OfPet("feather action", &AnimalSaveData::favoriteFeatherAction, 0, 3),
        OfUser("points", &U::point, 0, SaveLimits::POINT_MAX_CNT),
        OfUser("owner experience", &U::playerTargetExp, 0, SaveLimits::PLAYER_POINT_MAX_CNT),
        OfUser("rooms beyond the first", &U::roomExpandCount, 0, SaveLimits::ROOM_MAX - 1),
        OfUser("colour draws", &U::gachaBone, 0, SaveLimits::TALLY_MAX),
        OfUser("days played", &U::activeDays, 0, SaveLimits::TALLY_MAX),
        OfUser("login days", &U::loginDateCount, 0, SaveLimits::TALLY_MAX),
        OfUser("highest dog level", &U::contentReleaseLvDog, 0, SaveLimits::PET_LV_MAX),
        OfUser("highest cat level", &U::contentReleaseLvCat, 0, SaveLimits::PET_LV_MAX),
        OfItem("food count", &U::foodDataList, &FoodSaveData::count, 0, SaveLimits::ITEM_MAX_CNT),
        OfItem("throw toy count", &U::throwToyDataList, &Toy::count, 0, SaveLimits::ITEM_MAX_CNT),
        OfItem("throw toy wear", &U::throwToyDataList, &Toy::durable, -1, SaveLimits::TOY_USES_MAX),
        OfItem("disc count", &U::discDataList, &Toy::count, 0, SaveLimits::ITEM_MAX_CNT),
        OfItem("disc wear", &U::discDataList, &Toy::durable, -1, SaveLimits::TOY_USES_MAX),
        OfItem("feather toy count", &U::featherDataList, &Toy::count, 0, SaveLimits::ITEM_MAX_CNT),
        OfItem("feather toy wear", &U::featherDataList, &Toy::durable, -1, SaveLimits::TOY_USES_MAX),
        OfItem("dress count", &U::dressDataList, &AccesorySaveData::count, 0, SaveLimits::ITEM_CLOTH_MAX_CNT),
        OfItem("interior count", &U::interiorDataList, &InteriorSaveData::count, 0, SaveLimits::ITEM_INTERIOR_MAX_CNT),
    };
    for (auto [name, shop] : {std::pair("food shop for dogs", &U::foodShopDogLv),
                              {"food shop for cats", &U::foodShopCatLv},
                              {"toy shop for dogs", &U::toyShopDogLv},
                              {"toy shop for cats", &U::toyShopCatLv},
                              {"dress shop", &U::dressShopLv},
                              {"accessory shop", &U::accessoryShopLv},
                              {"interior shop", &U::interiorsShopLv}}) {
      fields.push_back(OfUser(name, shop, 0, SaveLimits::PLAY_STEP_CNT));
    }
    for (int kind = 0; kind < SaveLimits::SAVE_TICKET_TYPE_CNT; ++kind) {
      // The kind is captured by value because the functions are called long after this loop has
      // ended.
      fields.push_back({engine::Format("tickets {0}", kind), [kind](int value) { User().tickets.at(kind) = value; },
                        [kind] { return User().tickets.at(kind); }, 0, SaveLimits::TICKET_MAX_CNT});
    }
    // The item worn in slot 5 has a lower bound alone: -1 is the least it may be, and any larger
    // int must come back as it was.
    fields.push_back({"worn dress", [](int value) { Pet().accesories[5] = value; }, [] { return Pet().accesories[5]; },
                      -1, std::numeric_limits<int>::max()});
    return fields;
  }
};

// Each field is set to each extreme in a fresh home, saved and loaded. For the sex, with bounds 0
// and 1, two of the eleven extremes must come back unchanged and the other nine must come back as
// 0 or 1.
TEST_F(SaveReach, EveryFieldComesBackWithinWhatPlayReachesAndPlays) {
  engine::MuteLog();
  int cases = 0, brought = 0;
  for (const Field& field : Fields()) {
    for (const int value : kExtremes) {
      MakeHome();
      field.set(value);
      ASSERT_TRUE(SaveProfile()) << field.name;
      // The main file itself must load. A number out of range is corrected in place; refusing the
      // file would cost the player everything else in it.
      ASSERT_EQ(LoadProfile(), Source::MainFile) << field.name << " = " << value;
      const int loaded = field.get();
      ++cases;
      const bool inRange = value >= field.lowest && value <= field.highest;
      // Counts the values that started out of range, whatever the load made of them; the
      // expectations below decide whether they were corrected.
      brought += inRange ? 0 : 1;
      EXPECT_GE(loaded, field.lowest) << field.name << " = " << value;
      EXPECT_LE(loaded, field.highest) << field.name << " = " << value;
      if (inRange) {
        EXPECT_EQ(loaded, value) << field.name << " is reachable and stays as it was";
      }

      // The dog's competition opens its first class, and the notice of the class reached has a text.
      EXPECT_GE(User().discGameLv, 1) << field.name << " = " << value;
      // The class is part of the text's key, with two digits: class 1 looks up
      // ReleaseNotify_DiscGame01. A class without a text would give an empty notice.
      EXPECT_FALSE(TextData::GetText(engine::Format("ReleaseNotify_DiscGame{0:d2}", User().discGameLv)).empty());
      // The step after the current one may at most equal the number of steps. The sum is made in
      // 64 bits, so that a level left at the largest int would fail the check instead of
      // overflowing.
      EXPECT_LT(static_cast<std::int64_t>(Pet().discLv) + 1, SaveLimits::PLAY_STEP_CNT + 1);
    }
  }
  std::printf("field extremes: %d cases, %d out of reach, all brought within it\n", cases, brought);
}

TEST_F(SaveReach, FractionsComeBackWithinWhatPlayReaches) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::pair<const char*, float AnimalSaveData::*> needs[] = {
      {"full", &AnimalSaveData::full}, {"clean", &AnimalSaveData::clean}, {"thirsty", &AnimalSaveData::thrirsty}};
  for (const float value : {std::numeric_limits<float>::quiet_NaN(), -kInfinity, -1.0f, 0.5f, 2.0f, kInfinity}) {
    for (const auto& [name, need] : needs) {
      MakeHome();
      // Three fields get the same value in one case, so a single load has to correct them all.
      Pet().*need = value;
      Pet().moodVal = value;
      Pet().dryFoodCorrectValue = value;
      ASSERT_TRUE(SaveProfile());
      ASSERT_EQ(LoadProfile(), Source::MainFile) << name << " = " << value;
      // Written as two comparisons that must hold, because a NaN fails both; a check that the
      // value is neither below 0 nor above 1 would let it pass.
      EXPECT_TRUE(Pet().*need >= 0 && Pet().*need <= 1) << name << " = " << value;
      EXPECT_TRUE(std::isfinite(Pet().moodVal)) << value;
      // The mood value has to be finite and no more. The meal value must also not be negative, but
      // has no upper bound here.
      EXPECT_TRUE(std::isfinite(Pet().dryFoodCorrectValue) && Pet().dryFoodCorrectValue >= 0) << value;
      // The one value of the six that lies within 0 to 1, so it must come back exactly.
      if (value == 0.5f) {
        EXPECT_EQ(Pet().*need, 0.5f) << name;
      }
    }
  }
}

TEST_F(SaveReach, SettingsComeBackWithinWhatPlayReaches) {
  engine::MuteLog();
  SystemSaveData& settings = SystemData::GetSystemSaveData().data;
  // Puts the settings back to their defaults between save and load, so that a value found
  // afterwards comes from the file. A failed ASSERT leaves this function but not the test, which
  // goes on to its own check.
  const auto saveAndLoad = [&] {
    ASSERT_TRUE(Await(SystemData::SaveAsync));
    settings = SystemSaveData();
    ASSERT_TRUE(Await(SystemData::LoadAsync));
  };
  const struct {
    const char* name;
    int SystemSaveData::*member;
    int highest;
  } steps[] = {
      {"effects volume", &SystemSaveData::_seVolume, SystemSaveData::MAX_VOLUME_VALUE},
      {"music volume", &SystemSaveData::_bgmVolume, SystemSaveData::MAX_VOLUME_VALUE},
      {"pet volume", &SystemSaveData::_voiceVolume, SystemSaveData::MAX_VOLUME_VALUE},
      {"resolution", &SystemSaveData::_resolutionValue,
       static_cast<int>(ResolutionSettings::ResolutionValue.size()) - 1},
      {"quality", &SystemSaveData::_qualityValue, static_cast<int>(engine::QualitySettings::Levels().size()) - 1},
      {"tutorials", &SystemSaveData::_tutorialSetting, static_cast<int>(TutorialSetting::Always)},
  };
  // Unlike the numbers of the user file, a step out of range goes to its default and not to the
  // nearer end: a quality of 99 becomes the default quality, not the highest.
  for (const auto& [name, member, highest] : steps) {
    for (const int value : kExtremes) {
      settings = SystemSaveData();
      settings.*member = value;
      saveAndLoad();
      // A step that names nothing takes its default.
      const bool inRange = value >= 0 && value <= highest;
      EXPECT_EQ(settings.*member, inRange ? value : SystemSaveData().*member) << name << " = " << value;
    }
  }

  // A noise threshold beyond the slider is brought to its nearer end, and a NaN is one never set, which a first start
  // chooses afresh.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kMost = std::numeric_limits<float>::max();
  // Each pair is the value saved and the value expected. The ends at -1 and 1 stand beside values
  // just past them, the largest finite floats and the infinities, so a check for infinity alone
  // would not pass.
  const std::pair<float, float> noises[] = {
      {std::numeric_limits<float>::quiet_NaN(), -1.0f},
      {-kInfinity, -1.0f},
      {-kMost, -1.0f},
      {-2.0f, -1.0f},
      {-1.0f, -1.0f},
      {0.0f, 0.0f},
      {0.125f, 0.125f},
      {1.0f, 1.0f},
      {2.0f, 1.0f},
      {kMost, 1.0f},
      {kInfinity, 1.0f},
  };
  for (const auto& [value, expected] : noises) {
    settings = SystemSaveData();
    settings._voiceNoiseAdjust = value;
    saveAndLoad();
    EXPECT_EQ(settings._voiceNoiseAdjust, expected) << "noise = " << value;
  }
}

// The counterpart of the released competition, where class 0 is raised to at least 1. Here the
// release flag is gone as well, so 0 is right and the load must leave it alone.
TEST_F(SaveReach, TheCompetitionIsClosedUntilItIsReleased) {
  MakeHome();
  User().contentReleaseFlag = ContentReleaseFlag::None;
  User().discGameLv = 0;
  ASSERT_TRUE(SaveProfile());
  ASSERT_EQ(LoadProfile(), Source::MainFile);
  EXPECT_EQ(User().discGameLv, 0);
}

}  // namespace
}  // namespace game
