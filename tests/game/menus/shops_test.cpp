/*
 * Plays the shops as a player would, from the menu of the real room, and compares what the screens
 * show with what the save data holds. A test usually sets a balance or some records first, enters
 * a shop through EnterShop, then goes by Step through choice and payment and leaves by Back. The
 * helpers wait a fixed time after each press, so that a check reads a settled screen. The save
 * data is the common ground: the tests write it, the shops change it, and Owned reads it back.
 */
#include <set>

#include "engine/core/enum_names.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/master/master.h"
#include "game/foundation/text/text_param.h"
#include "game/home/home_stage.h"
#include "game/menus/previews/shop_override_display.h"
#include "game/menus/shops/shopping.h"
#include "game/menus/windows/menu_window.h"
#include "game/menus/windows/payment.h"
#include "playtest/pictures.h"

namespace game {
namespace {

// Index into User().tickets. The furniture test also writes the whole list at once and counts on
// the house tickets being its first entry.
constexpr int kHouse = static_cast<int>(TicketType::House);

/// The real room, once it has told an owner that the puppy has opened every shelf of every shop.
class Shops : public HomeStage {
 protected:
  // The shops are opened before the room loads, so that the room has its notices to show; they are
  // read away here, which leaves the menu button free for the first tap of a test.
  Shops() {
    OpenEveryShop();

    SceneManagement::LoadRoomScene({});
    ReadTheNotices("@MainMenu_Top2");
  }

  // Needs the room's menu in reach. The entry is tapped a second time only if it is still in sight
  // after half a second, and the first item on the shelf is the sign that the shop is there.
  void EnterShop(const char* entry) {
    _player.Tap("@MainMenu_Top2");
    _player.Tap(entry);
    _player.Wait(0.5);
    if (_player.Sees(entry)) _player.Tap(entry);
    _player.Until("/Items/Item0");
    _player.Wait(0.5);
  }

  // The pause keeps two steps from counting as a double tap; the double tap test taps by itself
  // for that reason.
  void Step(const playtest::Target& target) {
    _player.Tap(target);
    _player.Wait(0.4);
  }

  void Back() {
    _player.Back();
    _player.Wait(0.6);
  }

  /// The name of the model that turns on the counter.
  static std::string Previewed() {
    // The display parent holds a node that holds the model, and the renderer may sit deeper still.
    // For parent/anchor/Ball/Mesh the climb starts at Mesh, whose grandparent is anchor, and stops
    // at Ball, whose grandparent is the parent. The renderer must therefore be at least two levels
    // down.
    const auto root = engine::Scenes::Find("ShopDisplayObjectParent");
    const auto renderer = root ? root->GetInChildren<engine::Renderer>() : nullptr;
    const engine::Node* model = renderer ? &renderer->GetNode() : nullptr;
    while (model && model->Parent()->Parent() != root.Get()) model = model->Parent();
    // An empty name means that nothing is on the counter.
    return model ? model->Name() : "";
  }

  // The id must be in the list, as the result of the search is used unchecked. The entry is a
  // copy: it does not follow later purchases, and a change to it counts only once it is written
  // back.
  template <class Entry>
  static Entry Owned(const std::vector<Entry>& list, int id) {
    return *std::ranges::find(list, id, &Entry::id);
  }
};

TEST_F(Shops, SellsNoMoreThanThePlayerCanPayFor) {
  const auto food = Master::Food::GetParam(0);
  // One point short of three. At a price of 10 that is 29 points: three cost 30 and are refused,
  // two cost 20 and leave 9, which is price - 1.
  User().point = 3 * food->price - 1;
  EnterShop("@MainMenu_FoodShop");
  Step("@Window_Decide");
  Step("/Plus");
  Step("/Plus");
  // Short of the total, the decide button is greyed and says why.
  EXPECT_FALSE(_player.Sees("@Buy_Button"));
  Step("@Payment_PointsShort");
  // Pressing the greyed button neither closed the payment nor bought anything.
  EXPECT_TRUE(_player.Sees("@Payment_WindowName"));
  EXPECT_EQ(Owned(UserData::GetFoodDataList(), 0).count, 0);

  Step("/Minus");
  Step("@Buy_Button");
  EXPECT_EQ(Owned(UserData::GetFoodDataList(), 0).count, 2);
  EXPECT_EQ(User().point, food->price - 1);
  EXPECT_TRUE(_player.Sees("x2"));

  // The screen knows the new balance.
  Step("@Window_Decide");
  // With price - 1 points left even a single one is too dear, so the message is there without any
  // press of plus.
  Step("@Payment_PointsShort");
  EXPECT_EQ(User().point, food->price - 1);
  // The first press closes the payment, the second the shop.
  Back();
  Back();
  EXPECT_TRUE(_player.Sees("@MainMenu_Top2"));
}

TEST_F(Shops, FurnitureTakesHouseTicketsAndSellsOutAtFour) {
  constexpr int kHurdle = 4;
  const int price = Master::Interior::GetParam(kHurdle)->price;
  // One house ticket short of a single hurdle. The 50 of each other kind must not help out, and
  // must still be 50 after the purchase below.
  User().tickets = {price - 1, 50, 50};
  EnterShop("@MainMenu_InteriorShop");
  Step("@Interior_Category01");
  Step("@Window_Decide");
  Step("@Payment_TicketsShort");
  EXPECT_EQ(Owned(UserData::GetInteriorDataList(), kHurdle).count, 0);
  Back();
  Back();

  // Enough for five, so that it is the room for four and not the balance that sets the limit. Four
  // are bought for 4 * price, and one price is left.
  User().tickets[kHouse] = 5 * price;
  // The counter runs on from whatever was used before, so only its growth is compared.
  const std::uint32_t counted = UserData::AnalyticsUserData().data.ticket_house_consume;
  EnterShop("@MainMenu_InteriorShop");
  Step("@Interior_Category01");
  Step("@Window_Decide");
  Step("/Minus");  // From 1 round to all that there is room for.
  Step("@Buy_Button");
  EXPECT_EQ(Owned(UserData::GetInteriorDataList(), kHurdle).count, 4);
  EXPECT_EQ(User().tickets, (std::vector{price, 50, 50}));
  EXPECT_EQ(UserData::AnalyticsUserData().data.ticket_house_consume, counted + 4 * price);
  EXPECT_TRUE(_player.Sees("@Shop_SoldOut"));

  // One press of the key closes the message, and the next the shop.
  Step("@Window_Decide");
  EXPECT_TRUE(_player.Sees("@Shop_Dialog_AmountMax"));
  Back();
  EXPECT_TRUE(_player.Sees("@Shop_SoldOut"));
  Back();
  EXPECT_TRUE(_player.Sees("@MainMenu_Top2"));
}

// Discs and throw toys are kept in separate lists, and id 1 exists in both. Buying the disc must
// leave the toy's count at 0.
TEST_F(Shops, ADiscIsNotTheThrowToyOfTheSameIdAndOnlyTheFirstIsFresh) {
  const auto disc = Master::Disc::GetParam(1);
  User().point = 10 * disc->price;
  EnterShop("@MainMenu_ToyShop");
  Step("@Shop_DiscToys");
  EXPECT_EQ(Previewed(), disc->GetModelName());
  Step("@Window_Decide");
  Step("@Buy_Button");
  EXPECT_EQ(User().point, 9 * disc->price);
  EXPECT_EQ(Owned(UserData::GetThrowToyDataList(), 1).count, 0);

  ToySaveData worn = Owned(UserData::GetDiscDataList(), 1);
  EXPECT_EQ(worn.durable, disc->durable);
  // Wears the disc down in the save data, as play would. The second purchase must raise the count
  // to 2 and leave the 3 alone, where the first one had set the full value from the master data.
  worn.durable = 3;
  UserData::SetDiscData(worn);
  Step("@Window_Decide");
  Step("@Buy_Button");
  EXPECT_EQ(Owned(UserData::GetDiscDataList(), 1).count, 2);
  EXPECT_EQ(Owned(UserData::GetDiscDataList(), 1).durable, 3);
}

TEST_F(Shops, ADoubleTapNeitherBuysUnaskedNorBuysTwice) {
  User().point = 1000;
  EnterShop("@MainMenu_FoodShop");
  // The place is read once, before the first tap, so the second tap lands on whatever is there 0.1
  // seconds later, even if another window has opened meanwhile.
  const auto doubleTapDecide = [this](engine::Node& window) {
    const engine::Vec2 place = window.Search("Decide")->Position();
    _player.Tap(place);
    _player.Wait(0.1);
    _player.Tap(place);
    _player.Wait(0.5);
  };
  // The second tap may fall on the payment that the first one opened, and must not buy.
  doubleTapDecide(engine::Scenes::FindComponent<MenuWindow>()->GetNode());
  EXPECT_EQ(User().point, 1000);
  // Here both taps are meant for the payment, yet only one price may be taken.
  doubleTapDecide(engine::Scenes::FindComponent<Payment>()->GetNode());
  EXPECT_EQ(User().point, 1000 - Master::Food::GetParam(0)->price);
  EXPECT_EQ(Owned(UserData::GetFoodDataList(), 0).count, 1);
}

TEST_F(Shops, TheBackKeyLeadsToTheRoomFromEveryMomentOfAFirstVisit) {
  // The pause between presses varies, so that the key strikes at different moments of the shop's
  // opening.
  for (const float delay : {0.0f, 0.05f, 0.1f, 0.2f, 0.35f, 0.7f}) {
    SCOPED_TRACE(delay);
    // Makes each round a first visit again, since the round before has set the flag.
    UserData::GetUserData().ClearEventFlag(EventFlags::TutorialFirstShop);
    _player.Tap("@MainMenu_Top2");
    _player.Tap("@Window_Decide");
    while (!engine::Scenes::FindComponent<Shopping>()) _player.Wait(0.02);
    // The limit of 200 presses turns a shop that cannot be left into a failed check instead of an
    // endless loop.
    for (int press = 0; press < 200 && engine::Scenes::FindComponent<Shopping>(); ++press) {
      _player.Back();
      _player.Wait(delay);
    }
    // However early the visit was cut short, it counts as made, the room has its menu and a
    // camera, and nothing of the shop scene stays behind.
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(EventFlags::TutorialFirstShop));
    _player.Until("@MainMenu_Top2", 2);
    EXPECT_TRUE(engine::Camera::Main());
    EXPECT_FALSE(engine::Scenes::FindComponent<ShopSceneController>());
  }
}

TEST_F(Shops, AnEmptyShelfAndAnUnknownItemLeaveTheShopUsable) {
  constexpr int kUnknownId = 4321;
  // Loops over a copy, because SetFoodData writes to the save data during the loop.
  for (FoodSaveData food : std::vector(UserData::GetFoodDataList())) {
    if (Master::Food::GetParam(food.id)->materialType == FoodMaterialType::Fish) food.FlagOff(ItemFlags::IsBuyable);
    UserData::SetFoodData(food);
  }
  // Added only after the loop, which reads the master entry of each food it meets; this id is
  // meant to have none.
  UserData::SetFoodData({kUnknownId, 2, ItemFlags::IsBuyable});
  EnterShop("@MainMenu_FoodShop");
  Step("@Meal_Category03");
  // Neither button has an item to act on here; the shelf must go on showing its message.
  Step("@Window_Decide");
  Step("@Window_Preview");
  EXPECT_TRUE(_player.Sees("@SubmenuWindow_DoNotDispItem"));

  Step("@Meal_Category02");
  EXPECT_FALSE(Owned(UserData::GetFoodDataList(), 1).IsNew());
  EXPECT_TRUE(Owned(UserData::GetFoodDataList(), 5).IsNew());
  // The closer look hides the category buttons, so their return shows that one press of back leads
  // to the shelf and not out of the shop.
  Step("@Window_Preview");
  EXPECT_FALSE(_player.Sees("@Meal_Category02"));
  Back();
  EXPECT_TRUE(_player.Sees("@Meal_Category02"));
  EXPECT_EQ(Owned(UserData::GetFoodDataList(), kUnknownId).count, 2);
}

TEST_F(Shops, EveryBallAndBoneRestsOnTheCounter) {
  constexpr float kCounter = -20;  // Where the preview's anchors put the top of the counter, well below the room.
  EnterShop("@MainMenu_ToyShop");
  const auto window = engine::Scenes::FindComponent<MenuWindow>();
  for (int i = 0; i < window->IconsCount(); ++i) {
    window->ExecMove(i);
    _player.Wait(0.2);
    // Takes in all renderers under the display parent, so the lowest point of the whole toy
    // counts. A toy that ends at -19.99 hovers by 0.01 and fails.
    const engine::Bounds toy = engine::BoundsOfRenderers(*engine::Scenes::Find("ShopDisplayObjectParent"));
    EXPECT_NEAR(toy.min.y, kCounter, 0.003) << Previewed();
  }
}

TEST_F(Shops, TheCloserLookKeepsTheGoodsOnTheShelfInView) {
  for (const char* shop : {"@MainMenu_FoodShop", "@MainMenu_ToyShop", "@MainMenu_InteriorShop"}) {
    SCOPED_TRACE(shop);
    EnterShop(shop);
    Step("@Window_Preview");
    _player.Wait(1);
    const engine::Node& goods = *engine::Scenes::Find("Goods");
    // Without goods the loop below would check nothing and pass.
    ASSERT_GT(goods.ChildCount(), 0);
    for (int i = 0; i < goods.ChildCount(); ++i) {
      const engine::Rect place = goods.Child(i).Get<engine::RectTransform>()->ScreenRect();
      EXPECT_GE(place.min.x, 0);
      EXPECT_LE(place.max.x, 1080);
    }
    // Out of the closer look, then out of the shop, as the next EnterShop starts from the menu.
    Back();
    Back();
  }
}

// With SHOP_SHOTS set to a folder, it leaves two pictures of each item there, half a second apart, in the language of
// SHOP_LANG (en or jp).
TEST_F(Shops, EveryItemOnSaleHasItsIconAndItsOwnPreview) {
  // Without a folder all checks still run; only the pictures are left out.
  const char* folder = std::getenv("SHOP_SHOTS");
  if (const char* lang = std::getenv("SHOP_LANG")) {
    const auto language = engine::ParseEnum<TextData::Language>(lang).value_or(TextData::Language::en);
    // The variant is chosen before the text is loaded, and the master data is read again last, at
    // once and not in the background, so that the first shop already opens in the new language.
    AssetBundleManager::SetActiveVariants({lang});
    TextData::Init(language, *AssetBundleLoader::LoadAsset<TextParamSO>("text_param", "TextParam"));
    Master::InitAll(language, {}, /*async=*/false);
  }
  // The entry in the menu, the button of a further shelf or null for the one that opens first, and
  // the number of different models expected there.
  const std::tuple<const char*, const char*, int> shelves[] = {{"@MainMenu_FoodShop", nullptr, 40},
                                                               {"@MainMenu_ToyShop", nullptr, 11},
                                                               {"@MainMenu_ToyShop", "@Shop_DiscToys", 15},
                                                               {"@MainMenu_InteriorShop", nullptr, 14}};
  for (const auto& [shop, topButton, count] : shelves) {
    EnterShop(shop);
    if (topButton) Step(topButton);
    const auto window = engine::Scenes::FindComponent<MenuWindow>();
    // A set, so two items that show the same model count once and the total falls short.
    std::set<std::string> models;
    for (int i = 0; i < window->IconsCount(); ++i) {
      if (i > 0 && i % 8 == 0) {
        // Two rows on, so that the icons of these are in view: an icon loads its picture only there.
        const engine::Vec2 list = window->GetNode().Search("List")->Position();
        _player.Drag(list, list + engine::Vec2(0, 532), 1.5);
        _player.Wait(1);
      }
      window->ExecMove(i);
      _player.Wait(0.2);
      models.insert(Previewed());
      const auto icon = window->GetNode().Search(engine::Format("Item{0}", i))->Search("Icon");
      EXPECT_TRUE(icon->Get<engine::SpriteImage>()->sprite) << Previewed();
      if (!folder) continue;
      // The offsets cut off "@" or "@MainMenu_": item 3 of the food shop gives FoodShop_03_ and
      // the model's name.
      const std::string name = engine::Format("{0}/{1}_{2}{3}_{4}", folder, topButton ? topButton + 1 : shop + 10,
                                              i < 10 ? "0" : "", i, Previewed());
      playtest::SavePicture(playtest::TakePicture(960), name + "_a.png");
      _player.Wait(0.5);
      playtest::SavePicture(playtest::TakePicture(960), name + "_b.png");
    }
    // An item without a preview has put in an empty name, which must not pass for a model.
    models.erase("");
    EXPECT_EQ(models.size(), count) << shop;
    Back();
  }
}

}  // namespace
}  // namespace game
