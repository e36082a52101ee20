/*
 * Checks the baked master and parameter tables, and the rules that read them. Some tests load the
 * content and compare row counts, texts and languages; others fill records or tables by hand, so
 * they need no content. The tables are reached through static accessors, so a test that reads them
 * keeps a BakedContent alive while it runs. The last test plays through the release plan day by
 * day, to see that the levels, the daily limit and the openings fit together. A change to the
 * designed numbers may therefore need changes in several tests here.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/content/params/disc_params.h"
#include "game/content/params/game_param.h"
#include "game/content/params/walkway_params.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using Language = TextData::Language;

// False both when the asset cannot be loaded and when it loads without rows.
template <class Table>
bool HasRows(const char* bundle, const char* asset) {
  const auto table = AssetBundleLoader::LoadAsset<Table>(bundle, asset);
  return table && !table->Params().empty();
}

TEST(Tables, AllLoadInTheBackgroundAndSwitchLanguageWithoutTouchingRecordsHandedOut) {
  const support::BakedContent content(Language::en);
  // Held across the switch to Japanese. The record must keep its English name while a fresh
  // GetParam returns the Japanese one, so a switch replaces records and does not edit them.
  const auto english = Master::Food::GetParam(0);
  const std::vector<int> order = Master::Food::GetIds();
  int completions = 0;
  const engine::Action count = engine::Unowned([&] { ++completions; });
  Master::InitAll(Language::jp, count, /*async=*/true);
  GameParam::LoadParams(count, /*async=*/true);
  // An asynchronous load must not complete inside the call that starts it, so both completions are
  // still outstanding here.
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(support::RunUntil([&] { return completions == 2; }));

  EXPECT_EQ(english->name, "Chicken Crunchies");
  EXPECT_EQ(Master::Food::GetParam(0)->name, "チキンのカリカリ");
  EXPECT_EQ(Master::Food::GetIds(), order);
  // An unknown id gives a null record.
  EXPECT_FALSE(Master::Food::GetParam(-5));
  EXPECT_EQ(Master::LoginBonus::TextList().front().Message(), Master::LoginBonus::GetParam(0)->message);
  // One table can switch by itself. Food 0 is still found in Korean, but its name is empty, so a
  // caller must expect empty text.
  Master::Food::SwitchLanguage(Language::ko);
  EXPECT_EQ(Master::Food::GetParam(0)->name, "");
}

TEST(Tables, EveryTableIsBakedWithAtLeastTheDesignedRows) {
  const support::BakedContent content;
  const auto count = [](const auto& table) { return std::ssize(table.Map()); };
  // Discs of level 80 or above are left out of the count of those on sale.
  const auto forSale =
      std::ranges::count_if(Master::Disc::Map(), [](const auto& disc) { return disc.second->lv < 80; });
  const std::ptrdiff_t garments = count(Master::Dress{}) + count(Master::Skirt{}) + count(Master::HeadAccesory{}) +
                                  count(Master::NeckAccesory{}) + count(Master::BodyAccesory{}) +
                                  count(Master::GlassAccesory{});
  // Each row holds a label, the count found and the least allowed. More rows than designed pass;
  // only a shortfall fails.
  const std::tuple<const char*, std::ptrdiff_t, std::ptrdiff_t> rows[] = {
      {"foods", count(Master::Food{}), 40},
      {"throw toys", count(Master::ThrowToy{}), 12},
      {"discs on sale", forSale, 16},
      {"feather toys", count(Master::Feather{}), 6},
      {"garments", garments, 51},
      {"themes", count(Master::RoomTheme{}), 12},
      {"room patterns", count(Master::RoomPattern{}), 48},
      {"personalities", count(Master::AnimalPersonality{}), 6},
      {"achievements", count(Master::Achievement{}), 60},
      {"rival dogs", count(Master::DiscGameDogs{}), 10},
      {"letters", std::ssize(Master::LoginBonus::TextList()), 20},
      {"pet levels", std::ssize(GameParam::LevelTable().exp), 25},
  };
  for (const auto& [what, rowCount, least] : rows) EXPECT_GE(rowCount, least) << what;
  for (const int id : {0, 16, 21, 25}) EXPECT_TRUE(Master::Disc::GetParam(id)) << "disc " << id;
  EXPECT_EQ(Master::ThrowToy::GetParam(0)->durable, -1);
  EXPECT_EQ(Master::Feather::GetParam(0)->lv, 0);

  // Collects the distinct indexes of each dog furniture design. A repeated index counts once, so a
  // design needs two truly different variants to pass.
  std::map<std::string, std::set<int>> designs;
  for (const auto& [id, furniture] : Master::Interior::Map()) {
    if (furniture->targetAnimal == Animal::Dog) designs[furniture->design].insert(furniture->index);
  }
  for (const auto& [kind, variants] : designs) EXPECT_GE(variants.size(), 2u) << kind;

  // The tables that the walks and the disc game load when they open.
  EXPECT_TRUE(HasRows<WalkwayPurposeParamSO>("walkwaypurposeparam", "walkwaypurposeparam"));
  EXPECT_TRUE(HasRows<WalkwayTreasureParamSO>("walkwaytreasureparam", "walkwaytreasureparam"));
  EXPECT_TRUE(HasRows<DiscSuccessCollectionParamSO>("disc_success_collection_param", "DiscSuccessCollectionParam"));
}

TEST(Tables, AchievementsWithoutACountAskForEverything) {
  // The default goals are taken from the loaded tables, so content must be there although the
  // achievement itself is filled by hand.
  const support::BakedContent content;
  const auto goal = [](AchievementType type, int count = 0) {
    AchievementParam achievement;
    achievement.type = type;
    achievement.count = count;
    return achievement.Count();
  };
  // With no count the goal is every toy: 12 throw toys, 6 feather toys and 16 discs on sale, 34 in
  // all. These are exact here but only minimums in the row test above, so adding a toy means
  // changing this sum.
  EXPECT_EQ(goal(AchievementType::GetToy), 12 + 6 + 16);
  EXPECT_EQ(goal(AchievementType::GetToy, 5), 5);
  // The default here is the number of pet levels, 25. A type without such a total, like Touch,
  // keeps 0.
  EXPECT_EQ(goal(AchievementType::AnimalLvMax), 25);
  EXPECT_EQ(goal(AchievementType::Touch), 0);
}

// Asset names are put together from the fields, so a changed format would no longer match the
// baked files. Numbers are padded: category 3 becomes "03", and colour 7 becomes "007". Furniture
// with index 0 takes no number at all, so "bed" gives "in_bed", while index 7 gives "in_bed07".
TEST(Tables, RecordsNameTheirAssets) {
  FoodParam food;
  food.dryWet = FoodDryWet::Wet;
  food.materialType = FoodMaterialType::Mix;
  food.categoryId = 3;
  ThrowToyParam toy;
  toy.lv = 2;
  toy.feature = ToyFeature::Sound;
  DressParam hood;
  hood.type = DressType::Hood;
  hood.design = "stripe";
  hood.sub = "a";
  hood.color = 7;
  // Copies the hood, so design "stripe", sub "a" and colour 7 stay the same and only the type and
  // model differ. The type alone drops "cloth_" from the material name: "mt_cos_cloth_stripea_007"
  // becomes "mt_cos_stripea_007".
  DressParam costume = hood;
  costume.type = DressType::Unique;
  costume.model = "bee";
  GlassAccesoryParam nose;
  nose.type = GlassAccesoryType::Nose;
  nose.design = "clown";

  const std::pair<std::string, const char*> cases[] = {
      {food.GetIconSpriteName(), "ui_btn_wet_mix_dog_03"},
      {toy.GetModelName(), "toy_thr_lv2_soundball"},
      {InteriorParam::GetName("bed", 0, ""), "in_bed"},
      {InteriorParam::GetName("bed", 7, "st_"), "st_in_bed07"},
      {hood.GetGroupName(), "Hoodstripea"},
      {hood.GetIconName(), "cos_clothparker_stripe_007"},
      {hood.GetMaterialName(), "mt_cos_cloth_stripea_007"},
      {costume.GetMaterialName(), "mt_cos_stripea_007"},
      {costume.GetModelName("shiba"), "cos_shiba_clothbee"},
      {costume.GetBodyMaskName("shiba"), "cos_shiba_bodymask_clothhuman"},
      {nose.GetIconName(), "acc_glasses_clown_000"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

TEST(Tables, NothingThatACatsOwnerReadsCallsThePetAPuppy) {
  // The achievement book, the furniture shop, the clothes shop and the room's patterns are the same for a cat's home.
  const std::vector<std::string_view> dogWords[] = {{"pupp", "dog"}, {"子犬", "わんこ", "わんちゃん", "ワンちゃん"}};
  for (const Language language : {Language::en, Language::jp}) {
    const support::BakedContent content(language);
    std::vector<std::pair<std::string, std::string>> texts;  // Where, and what it says.
    // Takes any number of member pointers and adds one text for each field of each record. The
    // label holds the table and id, so a failure names the record to correct.
    const auto read = [&](const char* table, const auto& records, auto&&... fields) {
      for (const auto& [id, record] : records) {
        (texts.emplace_back(engine::Format("{0} {1}", table, id), (*record).*fields), ...);
      }
    };
    const auto readNamed = [&](const char* table, const auto& records) {
      read(table, records, &NamedParam::name, &NamedParam::description);
    };
    read("achievement", Master::Achievement::Map(), &AchievementParam::title, &AchievementParam::description);
    readNamed("furniture", Master::Interior::Map());
    readNamed("feather toy", Master::Feather::Map());
    readNamed("dress", Master::Dress::Map());
    readNamed("skirt", Master::Skirt::Map());
    readNamed("hat", Master::HeadAccesory::Map());
    readNamed("glasses", Master::GlassAccesory::Map());
    readNamed("neckwear", Master::NeckAccesory::Map());
    readNamed("backwear", Master::BodyAccesory::Map());
    readNamed("room pattern", Master::RoomPattern::Map());
    readNamed("room theme", Master::RoomTheme::Map());
    for (const auto& [id, food] : Master::Food::Map()) {
      // Only cat food is read, and only its description: dog food may speak of dogs.
      if (food->targetAnimal == Animal::Cat) texts.emplace_back(engine::Format("cat food {0}", id), food->description);
    }
    for (const auto& [where, text] : texts) {
      std::string lower = text;
      // Lower case lets "Puppy" match "pupp". The parameter is unsigned char because tolower is
      // undefined for negative values, which the bytes of Japanese text can be where char is
      // signed.
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
      // The comparison serves as the index: false picks the English words, true the Japanese ones.
      for (const std::string_view word : dogWords[language == Language::jp]) {
        EXPECT_EQ(lower.find(word), std::string::npos) << where << ": " << text;
      }
    }
  }
}

TEST(Tables, APetNeverHatesTheSpotThatItLoves) {
  using enum AnimalTouchNode;
  AnimalTouchFavoriteTableParamSO table;
  // Head and Neck can each be loved or hated, while belly has only a hate row, with 0 in the field
  // where the others have 1. Belly is therefore never expected in a draw.
  for (const AnimalTouchNode node : {Head, Neck}) {
    table.AddParam({TouchType::Touch, true, node, 0.5f, 8});
    table.AddParam({TouchType::Touch, false, node, 1, -20});
  }
  table.AddParam({TouchType::Touch, false, belly, 0, -20});
  table.Init();

  std::set<std::pair<AnimalTouchNode, AnimalTouchNode>> drawn;
  // The draw is random, so it is repeated until both outcomes are as good as certain to appear. If
  // the two are equally likely, the chance that fifty draws miss one of them is 2 in 2^50.
  for (int i = 0; i < 50; ++i) {
    // Lot accepts any type with these four members, so a plain local struct can stand for a pet.
    struct {
      AnimalTouchNode favoriteTouchNode, hateTouchNode, favoriteBrushingNode, hateBrushingNode;
    } pet;
    table.Lot(pet);
    drawn.emplace(pet.favoriteTouchNode, pet.hateTouchNode);
  }
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(std::pair(Head, Neck), std::pair(Neck, Head)));
  EXPECT_EQ(table.GetTouchHateCollection(belly), 0);
}

TEST(Tables, LoginBandsServePetsUpToTheirBorderAndTheLastAllAbove) {
  LoginBonusDogParamSO table;
  // The borders are added in falling order on purpose: Init must sort them out before a lookup.
  // Levels 1 and 5 then fall in the band up to 5, level 6 in the band up to 10, and 99 stays in
  // that last band.
  for (const int border : {10, 5}) table.AddParam({.borderLv = border});
  table.Init();
  for (const auto& [level, border] : {std::pair(1, 5), {5, 5}, {6, 10}, {99, 10}}) {
    EXPECT_EQ(table.GetParamList(level).at(0).borderLv, border) << level;
  }
}

/// Ten minutes are taken as one meal of the best food on sale, one drink and forty-five strokes, in an ordinary mood:
/// more than a day's limit of experience lets count, as a month of play shows.
TEST(Tables, TenMinutesADayOpenSomethingOnMostEarlyDaysAndEverythingInAMonth) {
  const support::BakedContent content;
  const ContentReleaseSO& release = GameParam::ContentRelease();
  // A set, so a level at which several things open counts once, and its last element is the
  // highest opening.
  std::set<int> openings;
  for (const LvContent* line : {&release.toy, &release.walk, &release.disc, &release.discGame, &release.foodShopDog,
                                &release.toyShopDog, &release.dressShop, &release.interiaShop}) {
    openings.insert(line->lv.begin(), line->lv.end());
  }
  for (const auto& theme : release.houseTheme.list) openings.insert(theme.lv);
  // The row found is used directly, so the point table must hold a row for each type and param0
  // asked for below.
  const auto expOf = [](PointActionType type, int param0) {
    const auto matches = [&](const PointTableParam& row) { return row.type == type && row.param0 == param0; };
    return std::ranges::find_if(GameParam::PointTableParam(), matches)->expBase;
  };

  const std::vector<int>& needed = GameParam::LevelTable().exp;
  int level = 1;
  int exp = 0;
  int earlyDaysWithNews = 0;
  int day = 0;
  // The day is counted only while the top level is not reached, so it ends as the day of the last
  // level-up. If the top is never reached it stops at 100 and fails the check on the month.
  while (level < std::ssize(needed) && ++day < 100) {
    // The number of dog food openings at or below the current level serves as the param0 of the
    // best food on sale.
    const auto grade = std::ranges::count_if(release.foodShopDog.lv, [&](int lv) { return lv <= level; });
    int today = expOf(PointActionType::Food, static_cast<int>(grade)) + expOf(PointActionType::Water, 0);
    // Spreads the strokes over param0 values 0 to 3: value 0 gets 12 strokes, the others 11 each.
    for (int stroke = 0; stroke < 45; ++stroke) today += expOf(PointActionType::Touch, stroke % 4);
    exp += std::min(today, GameParam::AnimalControlParam().expLimitPerDay);
    bool news = false;
    // Experience left after a level-up carries over: with 130 held and 100 needed, 30 remain. One
    // day can bring several levels. This loop has no bound of its own on the level, so it relies
    // on a zero entry in the table to stop at the top.
    while (needed[level - 1] > 0 && exp >= needed[level - 1]) {
      exp -= needed[level - 1];
      news |= openings.contains(++level);
    }
    // News counts once a day however many levels were gained, and only during the first 14 days.
    earlyDaysWithNews += news && day <= 14;
  }
  EXPECT_GE(earlyDaysWithNews, 10);
  EXPECT_THAT(day, testing::AllOf(testing::Ge(21), testing::Le(30)));
  // Nothing may open at a level above the one the simulated player reached.
  EXPECT_LE(*openings.rbegin(), level);
}

}  // namespace
}  // namespace game
