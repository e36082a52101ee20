// What the game's rules take for granted about the tables, and what the tables take for granted about each other.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "bake/pipeline/checks.h"
#include "bake/tables/table_audit.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "game/content/content_player.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/save/records/save_limits.h"

namespace bake {
namespace {

using namespace game;
using std::ranges::any_of;
using std::ranges::count;

constexpr int kAchievementBits = 224;
constexpr int kMostOwnerExperience = 1900;
constexpr int kFurtherRooms = 2;
constexpr int kTicketKinds = 3;
constexpr size_t kNeedBorders = 4;
constexpr size_t kMostLettersInAGroup = 32;
/// The places for rewards in the letter's screen: a reward beyond them would be given unseen.
constexpr int kLetterPlaces = 4;
/// The first disc, the rivals' fall-back and the five prizes.
constexpr int kDiscsThatCodeNames[] = {0, 16, 21, 22, 23, 24, 25};
constexpr int kDiscGameClasses = 5;
constexpr int kRivalIdsPerClass = 1000;

bool IsOne(float sum) { return std::abs(sum - 1) < 1e-3f; }

// Each Check method loads the tables it needs and notes faults through Require, which never stops
// the method. Code after a failed Require therefore still runs, and has to guard itself against
// the very fault that was just noted. The methods share nothing but the collected faults, so their
// order decides only the order of the report.
class DesignAudit : public TableAudit {
 public:
  using TableAudit::TableAudit;

  void CheckLevels() {
    const auto levels = _content.Load<LevelTableParamSO>("level_table_param", "LevelTableParam");
    // The count is tested first, which also keeps back() from being called on an empty list. A 0
    // anywhere but at the end fails: 10, 20, 0 passes, while 0, 10, 20 and 10, 0, 0 do not.
    Require(count(levels->exp, 0) == 1 && levels->exp.back() == 0, "LevelTableParam: exp must have one 0, at its end");
    Require(std::ranges::all_of(levels->exp, [](int exp) { return exp >= 0 && exp <= SaveLimits::PET_EXP_MAX; }),
            "LevelTableParam: a save holds no exp above {0}", SaveLimits::PET_EXP_MAX);
    Require(std::ssize(levels->exp) < SaveLimits::PET_LV_MAX, "LevelTableParam: a save holds no level above {0}",
            SaveLimits::PET_LV_MAX);

    int rooms = 0;
    // An exp of -1 lets the first level pass the strict rise with its required exp of 0.
    PlayerPointParam previous{.exp = -1};
    for (const auto& level : Rows<PlayerPointParam>("player_point_param", "PlayerPointParam")) {
      // Each row is held against the one before it, so the rows must stand in the order of their
      // levels. After lv 2 with exp 50, a row of lv 3 needs at least 51; a repeated 50 or a jump
      // to lv 4 is a fault.
      const bool follows = level.lv == previous.lv + 1 && level.exp > previous.exp && (level.lv > 1 || level.exp == 0);
      Require(follows && level.exp <= kMostOwnerExperience && level.room <= 1,
              "PlayerPointParam, lv {0}: levels count from 1, exp rises from 0 to at most {1}, and room is 0 or 1",
              level.lv, kMostOwnerExperience);
      rooms += level.room;
      // This happens after a faulty row too, so a wrong lv can bring a second message for the row
      // that follows it.
      previous = level;
    }
    Require(rooms == kFurtherRooms, "PlayerPointParam: room must add up to {0}", kFurtherRooms);

    // One counter for each page, indexed by the page's numeric value.
    std::vector<int> shownOnPage(engine::Enumerators<AchievementPage>().size());
    for (const auto& achievement : Master<AchievementParam>("AchievementParam")) {
      // Ids count bits from 0, so 223 is the highest that fits.
      Require(achievement.id < kAchievementBits, "AchievementParam, id {0}: a save has no bit for it", achievement.id);
      // An achievement with a negative pos, or one for cats, does not count towards filling its
      // page. A page that holds nothing else therefore stays at 0 and fails below.
      if (achievement.pos >= 0 && achievement.targetAnimal != Animal::Cat)
        ++shownOnPage.at(static_cast<size_t>(achievement.page));
    }
    Require(std::ranges::min(shownOnPage) > 0, "AchievementParam: every page of the book needs an achievement to show");
  }

  void CheckCare() {
    const auto care = _content.Load<AnimalControlParamSO>("animal_control_param", "AnimalControlParam");
    const auto moods = static_cast<size_t>(AnimalMood::Count);
    Require(care->moodReductTouchHate < 0, "AnimalControlParam: moodReductTouchHate must be negative");
    Require(care->expLimitPerDay >= 0 && care->expLimitPerDay <= SaveLimits::PET_EXP_MAX,
            "AnimalControlParam: a save holds no expLimit above {0}", SaveLimits::PET_EXP_MAX);
    // The sizes are compared first because min and max must not be given an empty list. The
    // smallest maximum being positive means that all of them are, and likewise the largest minimum
    // being negative.
    Require(care->moodMaxValues.size() == moods && care->moodMinValues.size() == moods &&
                std::ranges::min(care->moodMaxValues) > 0 && std::ranges::max(care->moodMinValues) < 0,
            "AnimalControlParam: moodMaxValues needs five positive entries and moodMinValues five negative ones");
    for (const auto* borders : {&care->fullLvBorder, &care->cleanLvBorder, &care->thirstyLvBorder}) {
      Require(borders->size() == kNeedBorders && std::ranges::is_sorted(*borders),
              "AnimalControlParam: each need has four rising borders");
    }
    Require(care->addCountEatFavoriteFood.size() == 2 && care->addCountEatVeryFavoriteFood.size() == 2,
            "AnimalControlParam: the favourite counts are pairs");
    // A food's categoryId counts from 1 and has to fit all four lists, so the shortest one sets
    // the limit. With lists of 5, 5, 4 and 5 entries, categoryId 4 passes and 5 is a fault.
    // Whoever adds a grade must lengthen all four.
    const auto grades = static_cast<int>(
        std::min({care->foodEffectValues.size(), care->foodEffectMinutes.size(),
                  care->addCountEatFavoriteFoodStar.size(), care->addCountEatVeryFavoriteFoodStar.size()}));
    for (const auto& food : Master<FoodParam>("FoodParam")) {
      Require(food.categoryId >= 1 && food.categoryId <= grades,
              "FoodParam, id {0}: the food lists of AnimalControlParam lack its categoryId", food.id);
    }

    const auto& spots =
        Rows<AnimalTouchFavoriteTableParam>("animal_touch_favorite_table_param", "AnimalTouchFavoriteTableParam");
    for (const TouchType type : {TouchType::Touch, TouchType::Brushing}) {
      float liked = 0;
      float disliked = 0;
      // A spot of the other touch type adds 0, so each type gets sums of its own. Liked ratios of
      // 0.5, 0.3 and 0.2 pass; the disliked ones need only be more than 0 together, not add up to
      // 1.
      for (const auto& spot : spots) (spot.favorite ? liked : disliked) += spot.type == type ? spot.ratio : 0;
      Require(IsOne(liked) && disliked > 0,
              "AnimalTouchFavoriteTableParam, {0}: liked ratios add up to 1, and some spot is disliked",
              engine::EnumName(type));
    }
  }

  void CheckShops() {
    const auto release = _content.Load<ContentReleaseSO>("content_release", "ContentRelease");
    // A new list of steps in ContentRelease is not covered until it is added here.
    for (const LvContent* steps :
         {&release->touch, &release->toy, &release->walk, &release->disc, &release->feather, &release->foodShopDog,
          &release->foodShopCat, &release->toyShopDog, &release->toyShopCat, &release->dressShop,
          &release->accesoryShop, &release->interiaShop}) {
      Require(std::ssize(steps->lv) <= SaveLimits::PLAY_STEP_CNT, "ContentRelease: a save holds no more than {0} steps",
              SaveLimits::PLAY_STEP_CNT);
    }
    CheckWear<ThrowToyParam>("ThrowToyParam");
    CheckWear<DiscParam>("DiscParam");
    CheckWear<FeatherParam>("FeatherParam");
    // Throw toys and discs are both measured against the steps of the dogs' toy shop, and feathers
    // against those of the cats'.
    CheckOnSale<ThrowToyParam>("ThrowToyParam", release->toyShopDog);
    CheckOnSale<DiscParam>("DiscParam", release->toyShopDog);
    CheckOnSale<FeatherParam>("FeatherParam", release->toyShopCat);
    CheckOnSale<InteriorParam>("InteriorParam", release->interiaShop);
    CheckOnSale<DressParam>("DressParam", release->dressShop);
    CheckOnSale<SkirtParam>("SkirtParam", release->dressShop);
    CheckOnSale<HeadAccesoryParam>("HeadAccesoryParam", release->accesoryShop);
    CheckOnSale<GlassAccesoryParam>("GlassAccesoryParam", release->accesoryShop);
    CheckOnSale<NeckAccesoryParam>("NeckAccesoryParam", release->accesoryShop);
    CheckOnSale<BodyAccesoryParam>("BodyAccesoryParam", release->accesoryShop);
  }

  void CheckRooms() {
    NeedRow<RoomThemeParam>("RoomThemeParam", ContentPlayer::kDefaultRoomThemeId, "a new room");
    const auto& patterns = Master<RoomPatternParam>("RoomPatternParam");
    for (const auto& theme : Master<RoomThemeParam>("RoomThemeParam")) {
      // For a scene name "Abc" this looks in the bundle "scene_abc_noon" for
      // "Abc_noon.scene.json": the bundle is in lower case, the file keeps its capitals. Only the
      // noon scene is looked for.
      const std::string scene = theme.GetSceneName() + "_noon";
      Require(_content.Files().Find("scene_" + engine::ToLower(scene), scene + ".scene.json"),
              "RoomThemeParam, id {0}: nothing makes the scene {1}", theme.id, scene);
      for (const RoomPatternType type : {RoomPatternType::Carpet, RoomPatternType::Floor, RoomPatternType::Wallpaper}) {
        // Patterns belong to a room by roomId, not by the theme's id, so themes that share a
        // roomId are served by the same defaults.
        const auto isItsDefault = [&](const auto& each) {
          return each.isDefault && each.roomId == theme.roomId && each.type == type;
        };
        Require(any_of(patterns, isItsDefault), "RoomPatternParam: room {0} has no default {1}", theme.roomId,
                engine::EnumName(type));
      }
    }
  }

  void CheckDiscGames() {
    for (const int id : kDiscsThatCodeNames) NeedRow<DiscParam>("DiscParam", id, "the game");
    const auto& discs = Master<DiscParam>("DiscParam");
    // Gives null for an unknown id. Both uses below skip their test then, since NeedRow has
    // already noted the missing row.
    const auto disc = [&](int id) {
      const auto row = std::ranges::find(discs, id, &DiscParam::id);
      return row == discs.end() ? nullptr : &*row;
    };
    if (const DiscParam* first = disc(0)) {
      Require(first->lv == 0 && first->durable < 0,
              "DiscParam, id 0: the first disc, which every disc menu falls back to, must be lv 0 and never wear "
              "(durable -1)");
    }
    const auto& classes = Rows<DiscGameParam>("disc_game_param", "DiscGameParam");
    // The levels 0 to 4 each need exactly one row; a second row for a level is as much a fault as
    // none.
    for (int level = 0; level < kDiscGameClasses; ++level) {
      Require(std::ranges::count(classes, level, &DiscGameParam::lv) == 1,
              "DiscGameParam: the competition needs one row of lv {0}", level);
    }
    for (const auto& level : classes) {
      // The borrowed discs are checked for each class that lists them, so one bad disc may be
      // reported several times.
      for (const int id : level.discIds) {
        NeedRow<DiscParam>("DiscParam", id, "DiscGameParam");
        if (const DiscParam* lent = disc(id)) {
          Require(lent->payType == PaymantType::NonBuyable && lent->durable < 0,
                  "DiscParam, id {0}: a disc that the competition lends must not be for sale and must never wear "
                  "(durable -1)",
                  id);
        }
      }
    }
    Require(Rows<DiscSuccessCollectionParam>("disc_success_collection_param", "DiscSuccessCollectionParam").size() >=
                kDiscGameClasses,
            "DiscSuccessCollectionParam: a disc catch needs a row for each of the five disc levels");
    for (const auto& dog : Master<DiscGameDogsParam>("DiscGameDogsParam")) {
      const std::string user = engine::Format("DiscGameDogsParam, id {0}", dog.id);
      NeedRow<AnimalPersonalityParam>("AnimalPersonalityParam", dog.personal, user);
      const std::pair<ItemType, int> outfit[] = {{ItemType::Dress, dog.dress}, {ItemType::Skirt, dog.skirt},
                                                 {ItemType::Head, dog.head},   {ItemType::Neck, dog.neck},
                                                 {ItemType::Body, dog.body},   {ItemType::Glass, dog.glass}};
      // A negative id means that the dog wears nothing in that slot, and needs no row.
      for (const auto& [slot, id] : outfit) {
        if (id >= 0) NeedItem(slot, id, user);
      }
    }
    CheckRivalOwners();
  }

  /// A class draws its strong rival from the dogs whose owner differs from the weak one's, by the owner's text.
  void CheckRivalOwners() {
    const auto& texts = Master<DiscGameDogsTextParam>("DiscGameDogsTextParam");
    for (int level = 0; level < kDiscGameClasses; ++level) {
      // Class 0 owns the ids 1000 to 1999 and class 4 the ids 5000 to 5999. A dog with an id
      // outside these ranges counts for no class.
      const int first = (level + 1) * kRivalIdsPerClass;
      // Owners are told apart by their text, so each language is counted alone: two owners with
      // different names in English may share one in Japanese, which would leave a single owner
      // there.
      for (const auto language : {TextData::Language::en, TextData::Language::jp}) {
        std::set<std::string> owners;
        for (const auto& dog : Master<DiscGameDogsParam>("DiscGameDogsParam")) {
          const auto row = std::ranges::find(texts, dog.textId, &DiscGameDogsTextParam::id);
          // A dog whose text row is missing adds no owner, and the test against end() must come
          // before `row` is read.
          if (dog.id >= first && dog.id < first + kRivalIdsPerClass && row != texts.end())
            owners.insert(row->owner.In(language));
        }
        Require(owners.size() >= 2, "DiscGameDogsParam: the ids {0} to {1} need dogs of two owners at least", first,
                first + kRivalIdsPerClass - 1);
      }
    }
  }

  void CheckLoginBonus() {
    const auto& letters = Master<LoginBonusTextParam>("LoginBonusTextParam");
    std::map<int, int> rewardsOfDay;
    for (const auto& reward : Master<LoginBonusParam>("LoginBonusParam")) {
      const std::string user = engine::Format("LoginBonusParam, id {0}", reward.id);
      NeedItem(reward.type, reward.itemId, user);
      Require(count(letters, reward.textId, &LoginBonusTextParam::id) > 0, "{0}: no letter is called {1}", user,
              reward.textId);
      // The count goes up inside the condition, which is evaluated for every reward. Four rewards
      // on one day pass; the fifth and each later one are reported by their own ids, in the order
      // of the table.
      Require(++rewardsOfDay[reward.loginCount] <= kLetterPlaces,
              "{0}: day {1} has more rewards than the letter's {2} places", user, reward.loginCount, kLetterPlaces);
    }

    std::map<int, float> ratios;
    for (const auto& reward : Rows<LoginBonusDogParam>("login_bonus_dog_param", "LoginBonusDogParam")) {
      NeedItem(reward.type, reward.itemId, "LoginBonusDogParam");
      // The ratios are summed for each borderLv apart, as each border is a draw of its own: 0.6
      // and 0.4 at one border pass, whatever the other borders hold.
      ratios[reward.borderLv] += reward.ratio;
      // Counts the letters whose type is this reward's messageType. Rewards with the same
      // messageType repeat the test, and so also its message.
      const auto group = static_cast<size_t>(count(letters, reward.messageType, &LoginBonusTextParam::type));
      Require(group >= 2 && group <= kMostLettersInAGroup, "LoginBonusTextParam: the group {0} needs 2 to {1} letters",
              engine::EnumName(reward.messageType), kMostLettersInAGroup);
    }
    // Without this an empty table would pass, since the loop below would find no sum to test.
    Require(!ratios.empty(), "LoginBonusDogParam is empty");
    for (const auto& [border, sum] : ratios)
      Require(IsOne(sum), "LoginBonusDogParam, borderLv {0}: ratio must add up to 1", border);

    const auto& extras = Rows<LoginBonusCMParam>("login_bonus_cm_param", "LoginBonusCMParam");
    Require(!extras.empty(), "LoginBonusCMParam is empty");
    for (const auto& extra : extras) {
      Require(extra.type == ItemType::Point || extra.type == ItemType::Ticket,
              "LoginBonusCMParam, id {0}: only points and tickets are granted", extra.id);
      // For a ticket this also tests its kind; for points there is nothing further to look up.
      NeedItem(extra.type, extra.itemId, "LoginBonusCMParam");
    }
  }

 private:
  template <class Record>
  void NeedRow(std::string_view table, int id, std::string_view user) {
    Require(count(Master<Record>(table), id, &Record::id) > 0, "{0} lacks the id {1}, which {2} needs", table, id,
            user);
  }

  // Finds the table that an item's type refers to and requires the id there. Points have no table,
  // so their id is ignored, and tickets have only a range: 0 to 2 pass, 3 does not. A new item
  // type that rewards or outfits use needs a case here to be checked.
  void NeedItem(ItemType type, int id, std::string_view user) {
    switch (type) {
      case ItemType::Point:
        return;
      case ItemType::Ticket:
        return Require(id >= 0 && id < kTicketKinds, "{0}: there is no ticket kind {1}", user, id);
      case ItemType::Food:
        return NeedRow<FoodParam>("FoodParam", id, user);
      case ItemType::Toy:
        return NeedRow<ThrowToyParam>("ThrowToyParam", id, user);
      case ItemType::Feather:
        return NeedRow<FeatherParam>("FeatherParam", id, user);
      case ItemType::Dress:
        return NeedRow<DressParam>("DressParam", id, user);
      case ItemType::Skirt:
        return NeedRow<SkirtParam>("SkirtParam", id, user);
      case ItemType::Head:
        return NeedRow<HeadAccesoryParam>("HeadAccesoryParam", id, user);
      case ItemType::Neck:
        return NeedRow<NeckAccesoryParam>("NeckAccesoryParam", id, user);
      case ItemType::Glass:
        return NeedRow<GlassAccesoryParam>("GlassAccesoryParam", id, user);
      case ItemType::Body:
        return NeedRow<BodyAccesoryParam>("BodyAccesoryParam", id, user);
    }
  }

  /// A toy's uses, as a save holds them: -1 for one that never wears.
  template <class Record>
  void CheckWear(std::string_view table) {
    for (const Record& toy : Master<Record>(table)) {
      Require(toy.durable >= -1 && toy.durable <= SaveLimits::TOY_USES_MAX,
              "{0}, id {1}: durable is -1, or 0 to {2} uses", table, toy.id, SaveLimits::TOY_USES_MAX);
    }
  }

  /// A shop's step releases every item of that `lv`, whatever its payment.
  template <class Record>
  void CheckOnSale(std::string_view table, const LvContent& shop) {
    for (const Record& item : Master<Record>(table)) {
      const bool hasPrice = item.payType == PaymantType::Point || item.payType == PaymantType::Ticket;
      const bool isReleased = item.lv >= 1 && item.lv <= std::ssize(shop.lv);
      // With three steps in the shop, an item of lv 2 must have a price, and one of lv 4 must not,
      // as no step would ever release it. Items of lv 0 are exempt, with a price or without.
      Require(hasPrice == isReleased || item.lv == 0,
              "{0}, id {1}: ContentRelease must reach the lv of what has a price, and no other", table, item.id);
    }
  }
};

BAKE_CHECK(GameDesign) {
  DesignAudit audit(content);
  audit.CheckLevels();
  audit.CheckCare();
  audit.CheckShops();
  audit.CheckRooms();
  audit.CheckDiscGames();
  audit.CheckLoginBonus();
  // Has to come last: it throws one refusal with everything noted so far, and faults that were
  // noted after it would be lost.
  audit.RefuseFaults();
}

}  // namespace
}  // namespace bake
