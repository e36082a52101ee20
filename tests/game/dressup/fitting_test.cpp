// The wardrobe, the clothes shop and the hotel's preview, played by taps in the real room.

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "game/content/master/master.h"
#include "game/home/home_stage.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/dress_changer.h"
#include "support/played_profile.h"

namespace game {
namespace {

using enum AccesoryPosition;

// A slot of accesories holds this when it is bare, since 0 is already the id of an item.
constexpr int kNothing = -1;
constexpr const char* kColours = "/Colors/Sheet/Body/List/View/Items/Item";

/// The material of what the pet shows in a slot, which names the item and its colour; empty for nothing. The lens of
/// a pair of glasses is left out.
std::string Shown(AnimalController& body, AccesoryPosition pos, bool isTmp) {
  // The flag picks one of two places for the same slot: true reads what is being tried on, false
  // what is worn. After a decision the first must be empty and the second filled.
  const engine::Ref<engine::Node> item = body.GetAccesory(pos, isTmp);
  // An inactive item counts as nothing, the same as an empty slot, which is how a hidden garment
  // reads as bare.
  const auto renderer = item && item->IsActive() ? item->GetInChildren<engine::Renderer>() : nullptr;
  if (!renderer) return "";
  for (const auto& material : renderer->Materials()) {
    if (!material->Name().ends_with("_alpha")) return material->Name();
  }
  return "";
}

// The id must be in the table, because the record is used without a check.
template <class Table>
std::string MaterialOf(int id) {
  return Table::GetParam(id)->GetMaterialName();
}

class Fitting : public HomeStage {
 protected:
  Fitting() { OpenEveryShop(); }

  // Tests that need certain clothes or pets write them into the save before this call, so that the
  // room loads with them.
  void Enter() {
    SceneManagement::LoadRoomScene({});
    ReadTheNotices();
  }

  /// A first tap on a tile of the main menu may only move its cursor there.
  void Open(const char* menu, const char* entry) {
    _player.Tap(menu);
    _player.Tap(entry);
    _player.Wait(0.5);
    // An entry still in sight after the pause means that the tap only moved the cursor, so the
    // decide button has to open it. Once the entry is gone its window is open, and an extra decide
    // would act inside that window.
    if (_player.Sees(entry)) _player.Tap("@Window_Decide");
  }

  static AnimalController& Body() { return *engine::Scenes::FindComponent<AnimalController>(); }

  /// Taps across the colours as fast as a finger can, so that each try-on is asked for while the last still loads.
  void Flick(std::initializer_list<int> colours) {
    // No wait stands between the taps. The number is the tile's index from 0, so {1, 2} taps Item1
    // and then Item2.
    for (const int colour : colours) _player.Tap({playtest::Target::Kind::Path, kColours + std::to_string(colour)});
  }
};

TEST_F(Fitting, QuickTapsInTheWardrobeLeaveOnlyTheLastColourOnAndADecisionAlwaysLands) {
  // Owns three colours of one design, so that tiles 0, 1 and 2 in the wardrobe stand for the ids
  // of the same number.
  for (const int id : {0, 1, 2}) UserData::SetDressData({id, 1});
  Enter();
  Open("@MainMenu_Top3", "@MainMenu_DressUp");
  _player.Until("/UIClothes/Shelves/Left/Dress");
  _player.Tap("@Window_Decide");

  Flick({1, 2});
  // Read straight after the last tap: a material other than colour 2's shows that its load was
  // still under way. Without this check, slow taps would pass the test with no overtaking at all.
  const bool overtaken = Shown(Body(), Dress, true) != MaterialOf<Master::Dress>(2);
  _player.Wait(2);
  EXPECT_EQ(Shown(Body(), Dress, true), MaterialOf<Master::Dress>(2));
  EXPECT_TRUE(overtaken) << "the taps were too slow to overtake a load";

  // Deciding and leaving at once: the decision lands, whatever else is under way.
  Flick({1, 1});
  // The second tap on tile 1 decided it, and the key follows at once, possibly before its load is
  // done.
  _player.Back();
  _player.Until("@MainMenu_Top0");
  EXPECT_EQ(Mochi().accesories[static_cast<int>(Dress)], 1);
  EXPECT_EQ(Shown(Body(), Dress, true), "");
  EXPECT_EQ(Shown(Body(), Dress, false), MaterialOf<Master::Dress>(1));
}

TEST_F(Fitting, TakingOffEmptiesTheSlotAndTheRemovePreviewEndsWithTheScreen) {
  // Owning and wearing are separate records: one piece of item 3 goes into the stock, and the slot
  // then names it by id.
  UserData::SetHeadAcceData({3, 1});
  Mochi().accesories[static_cast<int>(Head)] = 3;
  Enter();
  Open("@MainMenu_Top3", "@MainMenu_DressUp");
  _player.Until("/UIClothes/Shelves/Left/Dress");
  _player.Tap("/Shelves/Right/Head");
  _player.Tap("@Window_Decide");
  _player.Until("@MenuWindow_Remove_Cloth");
  EXPECT_EQ(Shown(Body(), Head, false), "") << "the remove entry shows the slot empty";
  EXPECT_TRUE(DressChanger::IsRemoveSelect);

  _player.Tap("@Window_Decide");
  _player.Wait(1);
  EXPECT_EQ(Mochi().accesories[static_cast<int>(Head)], kNothing);
  EXPECT_FALSE(DressChanger::IsRemoveSelect) << "back among the designs";
  _player.Back();
  _player.Until("@MainMenu_Top0");
  // Asks for the node itself rather than its material, since Shown gives the same empty answer for
  // an item that is merely hidden.
  EXPECT_FALSE(Body().GetAccesory(Head)) << "nothing comes back once the screen has closed";
}

TEST_F(Fitting, QuickTapsInTheShopLeaveOnlyTheLastColourOn) {
  Enter();
  Open("@MainMenu_Top2", "@MainMenu_ClothesShop");
  _player.Until("@MenuWindow_Decide_ShopClothes");
  _player.Tap("@MenuWindow_Decide_ShopClothes");
  _player.Until({playtest::Target::Kind::Path, kColours + std::string("2")});
  Flick({2, 1});
  // Here the last tap is on the lower index, so a rule that kept the highest tile would fail.
  const bool overtaken = Shown(Body(), Dress, true) != MaterialOf<Master::Dress>(1);
  _player.Wait(2);
  EXPECT_TRUE(overtaken) << "the taps were too slow to overtake a load";
  EXPECT_EQ(Shown(Body(), Dress, true), MaterialOf<Master::Dress>(1));
  _player.Back();
  _player.Wait(0.5);
  EXPECT_EQ(Shown(Body(), Dress, true), "") << "a new design starts bare";
}

TEST_F(Fitting, ASoldOutItemOnlyTellsSoAndTheBackKeyThenFollowsTheButtonsOutOfTheShop) {
  // Copies the record of dress 0, which has to be in the list already, and changes just its count
  // before saving it back.
  AccesorySaveData bought = *std::ranges::find(UserData::GetDressDataList(), 0, &AccesorySaveData::id);
  bought.count = 1;
  UserData::SetDressData(bought);
  Enter();
  Open("@MainMenu_Top2", "@MainMenu_ClothesShop");
  _player.Until("@MenuWindow_Decide_ShopClothes");
  _player.Tap("@MenuWindow_Decide_ShopClothes");
  _player.Until({playtest::Target::Kind::Path, kColours + std::string("0")});
  EXPECT_TRUE(_player.Sees("@Shop_Bought")) << "a garment is sold once, so a bought one is the player's";
  EXPECT_FALSE(_player.Sees("@Shop_SoldOut"));
  _player.Tap("/Colors/Sheet/Body/Buttons/Decide");
  _player.Until("@Shop_Dialog_AmountMax", 5);
  EXPECT_FALSE(_player.Sees("@Buy_Button"));
  _player.Tap("@Dialog_OK");
  _player.Wait(0.5);

  // Out by the buttons, then the key: it leaves from where the buttons left off.
  _player.Tap("/Colors/Sheet/Body/Buttons/Back");
  _player.Until("@MenuWindow_Decide_ShopClothes");
  _player.Back();
  _player.Until("@MainMenu_Top0");
  _player.Back();
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("@MainMenu_Top0")) << "the closed shop answers no key";
  EXPECT_EQ(Mochi().accesories[static_cast<int>(Dress)], kNothing);
}

TEST_F(Fitting, ADesignInTheWardrobeShowsTheColourThatThePlayerHas) {
  constexpr int kCoralDinosaur = 14;
  // The player owns this one colour of the design, so its tile has a colour of its own to show in
  // place of the group's icon.
  UserData::SetSpecialDressData({kCoralDinosaur, 1});
  Enter();
  Open("@MainMenu_Top3", "@MainMenu_DressUp");
  _player.Until("/UIClothes/Shelves/Left/Dress");
  _player.Wait(1);
  if (_player.Sees("@Button_Minus_HowToPlay")) _player.Back();
  _player.Until("/Designs/Sheet/Body/List/View/Items/Item0");

  std::vector<std::string> shown;
  const engine::Ref<engine::Node> designs = engine::Scenes::Find("Designs");
  ASSERT_TRUE(designs);
  for (const engine::Ref<engine::SpriteImage>& image : designs->GetAllInChildren<engine::SpriteImage>()) {
    if (image->GetNode().Name() == "Icon" && image->sprite) shown.push_back(image->sprite->Name());
  }
  const DressParam& coral = *Master::Dress::GetParam(kCoralDinosaur);
  EXPECT_THAT(shown, testing::Contains(coral.GetIconName()));
  EXPECT_THAT(shown, testing::Not(testing::Contains(coral.GetGroupIconName())));
}

TEST_F(Fitting, TheHotelShowsThePetInAllThatItWears) {
  const AccesoryIds outfit{0, 3, 0, 3, 0, 1};  // By slot: back, neck, glasses, head, skirt, top.
  Mochi().accesories = outfit;
  User().roomExpandCount = 1;
  // The second dog lives in a newly added room while room 0 stays the active one, which gives the
  // test two pets of different breeds.
  support::AdoptPet("Kuri", DogType::GermanShepherd, UserData::AddRoomData(-1)->id);
  User().activeRoomId = 0;
  User().eventFlags &= ~EventFlags::AchievementNotify;
  Enter();

  Open("@MainMenu_Top0", "@MainMenu_Hotel");
  _player.Until("@FriendHotel_Dialog_open", 5);
  _player.Tap("@Dialog_OK");
  _player.Wait(0.5);
  _player.Tap("/HomeColumn");
  _player.Wait(1);
  _player.Tap("@Window_Decide");
  _player.Until("@FriendHotel_Dialog_toHotel", 5);
  _player.Tap("@Dialog_OK");
  _player.Wait(2);

  const auto previews = engine::Scenes::FindComponents<AnimalController>();
  ASSERT_EQ(previews.size(), 1u) << "the room's pets make way for the preview";
  AnimalController& shown = *previews.front();
  // The preview must be the dog that wears the outfit, not the German Shepherd adopted above.
  EXPECT_NE(shown.GetNode().Name().find("Shiba"), std::string::npos);
  // Ids are numbered per table: 0 means a different item for the back, the glasses and the skirt,
  // so each slot is compared through its own table.
  EXPECT_EQ(Shown(shown, Back, false), MaterialOf<Master::BodyAccesory>(outfit[0]));
  EXPECT_EQ(Shown(shown, Neck, false), MaterialOf<Master::NeckAccesory>(outfit[1]));
  EXPECT_EQ(Shown(shown, Glass, false), MaterialOf<Master::GlassAccesory>(outfit[2]));
  EXPECT_EQ(Shown(shown, Head, false), MaterialOf<Master::HeadAccesory>(outfit[3]));
  EXPECT_EQ(Shown(shown, Skirt, false), MaterialOf<Master::Skirt>(outfit[4]));
  EXPECT_EQ(Shown(shown, Dress, false), MaterialOf<Master::Dress>(outfit[5]));
}

}  // namespace
}  // namespace game
