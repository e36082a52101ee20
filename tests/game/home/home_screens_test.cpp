/*
 * Plays through the hotel, foster, camera, layout and decoration screens by tapping as a player
 * would, then compares what is on the screen with what the save data holds. A test shapes the save
 * first, then loads the room, opens an entry of the main menu and answers the popups in the order
 * in which they come up. HomeScreens holds the taps that the tests share and a summary of who
 * lives where. DecorScreens builds on it with a profile that has twelve days of play behind it,
 * and its tests start inside the room.
 */
#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/content/master/master.h"
#include "game/content/params/coat_params.h"
#include "game/home/decor/decor_payment.h"
#include "game/home/home_stage.h"
#include "game/home/hotel/pet_places_screen.h"
#include "game/home/placement/interior_locator.h"
#include "game/home/placement/interior_menu_controller.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/body/animal_controller.h"
#include "support/played_profile.h"

namespace game {
namespace {

class HomeScreens : public HomeStage {
 protected:
  void Choose(const playtest::Target& menu, const playtest::Target& entry) {
    _player.Tap(menu);
    _player.Wait(0.5);
    Pick(entry);
  }

  /// A first tap on a tile only moves the cursor, unless it is there already.
  void Pick(const playtest::Target& tile) {
    _player.Tap(tile);
    _player.Wait(1);
    // Decides only if the tap did not: when a popup is up or the tile has gone from view, the
    // choice is already made, and one more tap on the decide button could act on the next window.
    if (!_player.Sees("@Dialog_OK") && !_player.Sees("@Reward_Yes") && _player.Sees(tile))
      _player.Tap("@Window_Decide");
    _player.Wait(1);
  }

  void Answer(const playtest::Target& answer) {
    _player.Tap(answer);
    _player.Wait(1);
  }

  void Leave() {
    _player.Back();
    ReachTheMenu();
  }

  void ReachTheMenu() {
    // The achievement popup is looked for only once, so the wait gives it time to come up. Left
    // open, it would stand between the player and the menu.
    _player.Wait(3);
    if (_player.Sees("@AchievementNotify")) Dismiss("@AchievementNotify");
    _player.Until("@MainMenu_Top0");
  }

  /// Mochi stays in the active room; Kuri gets the second.
  void AdoptKuri() {
    User().roomExpandCount = 1;
    support::AdoptPet("Kuri", DogType::GermanShepherd, UserData::AddRoomData(-1)->id);
    // Both lines come after the adoption, so that whatever it does to the active room or to the
    // flag is overruled: the room opens on Mochi and no achievement is announced.
    User().activeRoomId = 0;
    User().eventFlags &= ~EventFlags::AchievementNotify;
  }

  /// The hotel's picker of guests, with Kuri at the hotel and Mochi at home.
  void OpenTheGuestsWithKuriAmongThem() {
    AdoptKuri();
    // Sends away the pet of room 1, which is Kuri. The move comes before the room loads, so the
    // screens start from it.
    UserData::ToHotelAnimalData(1);
    EnterRoom();
    Choose("@MainMenu_Top0", "@MainMenu_Hotel");
    Dismiss("@FriendHotel_Dialog_open");
    Pick("/HotelColumn");
    Dismiss("@FriendHotel_Dialog_toMyHome0");
  }

  // Sums up all homes in one string: the rooms in order, with a dash for an empty one, then the
  // hotel's guests, each after a plus sign. With Kuri in the second of two rooms and Mochi at the
  // hotel it gives -Kuri+Mochi. One comparison thus shows who lives where and that no pet was lost
  // or doubled.
  static std::string Residents() {
    std::string names;
    for (const auto& room : UserData::GetRoomDatas())
      names += room->InRoomAnimalData() ? room->InRoomAnimalData()->data.name : "-";
    for (const auto& guest : UserData::GetHotelAnimalDatas()) names += "+" + guest->data.name;
    return names;
  }

  static RoomDataAccessor& Room() { return *UserData::GetUserData().GetActiveRoom(); }

  /// The name of the picture that the node of that name under `under` shows; empty for none.
  static std::string PictureOf(engine::Node& under, std::string_view name) {
    // A missing node, a node without an image and an image without a sprite all end as an empty
    // string, so a check against a picture's name fails with a message instead of crashing.
    const engine::Ref<engine::Node> node = under.Search(name);
    const auto image = node ? node->Get<engine::SpriteImage>() : nullptr;
    return image && image->sprite ? image->sprite->Name() : std::string();
  }
};

TEST_F(HomeScreens, TheHotelTakesAPetButNeverTheLastAndSwapsAGuestIn) {
  AdoptKuri();
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  // Nobody stays at the hotel yet, so there is no guest to bring home.
  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Error_NotEnoughHotel");

  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Dialog_toHotel");
  Pick("/HomePicker/Sheet/Body/Tiles/Place0");
  Answer("@Reward_Yes");
  EXPECT_EQ(Residents(), "-Kuri+Mochi");
  // Kuri is now the only pet left at home, so the column that sends one to the hotel refuses.
  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Error_NotEnoughFriend");
  Leave();
  // Room 0 has just lost its pet, so the active room must have moved on to Kuri's.
  EXPECT_EQ(User().activeRoomId, 1);

  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Dialog_toMyHome0");
  // Place3 has no guest. The error leaves the picker open, and the next pick goes on in it with
  // Place0, where Mochi is.
  Pick("/HotelPicker/Sheet/Body/Tiles/Place3");
  Dismiss("@FriendHotel_Error_NotFriend");
  Pick("/HotelPicker/Sheet/Body/Tiles/Place0");
  Dismiss("@FriendHotel_Dialog_toMyHome1");
  // Place1 is Kuri's room, not the empty one, so the two pets change places and room 0 stays a
  // dash.
  Pick("/HomePicker/Sheet/Body/Tiles/Place1");
  Answer("@Reward_Yes");
  Leave();
  EXPECT_EQ(Residents(), "-Mochi+Kuri");
}

// Mochi's owner has taken in a cat: its status card shows its food as a fish, and the hotel marks its place with a
// cat's face beside the puppy's of Mochi's.
TEST_F(HomeScreens, ACatsCardAndPlaceShowACatWhereADogsShowAPuppy) {
  User().roomExpandCount = 1;
  const int tama = support::AdoptCat("Tama", CatType::Mike, UserData::AddRoomData(-1)->id)->data.id;
  User().activeRoomId = 1;
  User().eventFlags &= ~EventFlags::AchievementNotify;
  // EnterRoom would wait for the menu at once; here the room may have something to say first, so
  // the notices are answered on the way to it.
  SceneManagement::LoadRoomScene({});
  _player.Wait(1);
  ReadTheNotices();
  _player.Until("\"Tama\"");
  const auto cards = PetInfo::All();
  // Finds the card by the id kept from the adoption, so the order of the cards does not matter.
  const auto card = std::ranges::find(cards, tama, &PetInfo::PetId);
  ASSERT_NE(card, cards.end());
  EXPECT_EQ(PictureOf(*(*card)->GetNode().Search("Need1"), "Icon"), "full-cat");
  EXPECT_EQ(PictureOf(*(*card)->GetNode().Search("Need2"), "Icon"), "thirst");

  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Dialog_toHotel");
  engine::Node& places = *engine::Scenes::FindComponent<PetPlacesScreen>()->GetNode().Search("HomePicker");
  EXPECT_EQ(PictureOf(*places.Search("Place0"), "PetMark"), "care") << "Mochi";
  EXPECT_EQ(PictureOf(*places.Search("Place1"), "PetMark"), "care-cat") << "Tama";
  // An empty room still has its place in the picker; only the mark on it is switched off.
  EXPECT_FALSE(places.Search("Place2")->Search("PetMark")->IsActive()) << "an empty room";
}

TEST_F(HomeScreens, AGuestThatComesHomeToAnOccupiedRoomTakesItsPetsPlaceAtTheHotel) {
  OpenTheGuestsWithKuriAmongThem();
  Pick("/HotelPicker/Sheet/Body/Tiles/Place0");
  Dismiss("@FriendHotel_Dialog_toMyHome1");
  Pick("/HomePicker/Sheet/Body/Tiles/Place0");
  EXPECT_TRUE(_player.Sees("Check Mochi in,")) << "the room's pet first, then the guest";
  EXPECT_TRUE(_player.Sees("take Kuri home instead?"));
  Answer("@Reward_Yes");
  // Kuri takes over room 0, while the second room, which stood empty during the stay at the hotel,
  // remains empty.
  EXPECT_EQ(Residents(), "Kuri-+Mochi");
  Leave();
  EXPECT_EQ(User().activeRoomId, 0);
  // The save alone is not enough: the body that stands in the room must be the shepherd's too.
  EXPECT_TRUE(AnimalUtils::_inRoomAnimals.front()->Name().starts_with("Dog_Shepherd"));
}

TEST_F(HomeScreens, TheBackKeyStepsBackOneWindowAtATimeAlsoAfterAnError) {
  OpenTheGuestsWithKuriAmongThem();
  // Place2 has no guest. The error must not count as a window of its own: a single Back after it
  // leads from the picker to the columns.
  Pick("/HotelPicker/Sheet/Body/Tiles/Place2");
  Dismiss("@FriendHotel_Error_NotFriend");
  _player.Back();
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/HomeColumn"));

  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Dialog_toMyHome0");
  Pick("/HotelPicker/Sheet/Body/Tiles/Place0");
  Dismiss("@FriendHotel_Dialog_toMyHome1");
  // Two pickers are open now, the rooms over the guests. The first Back must show the guests again
  // and the second the columns.
  for (const char* shown : {"/HotelPicker/Sheet/Body/Tiles/Place0", "/HomeColumn"}) {
    _player.Back();
    _player.Wait(1);
    EXPECT_TRUE(_player.Sees(shown));
  }
  Leave();
  EXPECT_EQ(Residents(), "Mochi-+Kuri");
}

TEST_F(HomeScreens, APetIsGivenAwayOnlyAfterTwoYeses) {
  AdoptKuri();
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Foster");
  Dismiss("@FosterParent_Dialog_Open");
  Pick("/HomeColumn");
  Dismiss("@FosterParent_Dialog_MyHome");
  // The first round says yes and then no, the second yes twice. The check at the head of the
  // second round proves that the no kept Kuri, and its pick relies on the picker being open still.
  for (const char* second : {"@Reward_No", "@Reward_Yes"}) {
    EXPECT_EQ(Residents(), "MochiKuri");
    Pick("/HomePicker/Sheet/Body/Tiles/Place1");
    EXPECT_TRUE(_player.Sees("Give Kuri to a new family?"));
    Answer("@Reward_Yes");
    EXPECT_TRUE(_player.Sees("You will never see Kuri again."));
    Answer(second);
  }
  Leave();
  EXPECT_EQ(Residents(), "Mochi-");
}

TEST_F(HomeScreens, AFullHotelAndAFullHomeRefuseTheirColumnsAndLeaveTheRoomAsItWas) {
  User().roomExpandCount = 2;
  const int spare = UserData::AddRoomData(-1)->id;
  // Each guest moves in to the one spare room and on to the hotel, which frees the room for the
  // next. After six of them the hotel is full, and Kuri and Hana then fill the two rooms beside
  // Mochi's.
  for (const char* guest : {"Ame", "Bo", "Chai", "Dai", "Emi", "Fuku"}) {
    support::AdoptPet(guest, DogType::Shiba, spare);
    UserData::ToHotelAnimalData(spare);
  }
  support::AdoptPet("Kuri", DogType::GermanShepherd, spare);
  support::AdoptPet("Hana", DogType::Shiba, UserData::AddRoomData(-1)->id);
  User().activeRoomId = 0;
  User().eventFlags &= ~EventFlags::AchievementNotify;
  EnterRoom();
  // Holds on to the very body that stands in the room now. Had the room been cleared and filled
  // again, a new Mochi would look the same, but this reference would be empty.
  const engine::Ref<engine::Node> mochi = AnimalUtils::_inRoomAnimals.front();

  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Error_FullHotel");
  Pick("/HotelColumn");
  Dismiss("@FriendHotel_Error_FullFriend");
  Leave();
  EXPECT_EQ(Residents(), "MochiKuriHana+Ame+Bo+Chai+Dai+Emi+Fuku");
  EXPECT_TRUE(mochi) << "without a pick the room stays as it was";
}

TEST_F(HomeScreens, ARoomNotYetOpenShowsTheOwnerLevelThatOpensIt) {
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  EXPECT_TRUE(_player.Sees("Opens at owner level 3"));
  EXPECT_TRUE(_player.Sees("Opens at owner level 6"));
  Answer("@Window_Decide");
  EXPECT_FALSE(_player.Sees("@Dialog_OK")) << "nothing is chosen yet";
  Leave();
}

// The previews outlive the room scene unless the screen takes them away, and the room's own pets are gone once a
// window to pick a place has opened.
TEST_F(HomeScreens, ClosingEitherScreenAfterAPickLeavesOnlyTheRoomsOwnPet) {
  AdoptKuri();
  EnterRoom();
  // Both rounds share one session. The second starts from the menu that the first came back to, so
  // leftovers of the hotel screen would show up there as well.
  for (const auto& [entry, opened, column] :
       {std::tuple{"@MainMenu_Hotel", "@FriendHotel_Dialog_open", "@FriendHotel_Dialog_toHotel"},
        std::tuple{"@MainMenu_Foster", "@FosterParent_Dialog_Open", "@FosterParent_Dialog_MyHome"}}) {
    SCOPED_TRACE(entry);
    Choose("@MainMenu_Top0", entry);
    Dismiss(opened);
    Pick("/HomeColumn");
    Dismiss(column);
    // Only taps, where Pick might go on to decide. Moving the cursor to Kuri's place is enough to
    // bring up a preview.
    Answer("/HomePicker/Sheet/Body/Tiles/Place1");
    EXPECT_TRUE(engine::Scenes::Find("AnimalChaser"));
    // This Back closes the picker, and the one inside Leave closes the screen.
    _player.Back();
    Leave();
    // Hidden bodies count too, so a preview that was merely switched off fails the test. Kuri, a
    // shepherd, was the one previewed, so the name tells the room's own pet from a leftover.
    const auto pets = engine::Scenes::FindComponents<AnimalController>(engine::Inactive::Include);
    ASSERT_EQ(pets.size(), 1U);
    EXPECT_TRUE(pets.front()->GetNode().Name().starts_with("Dog_Shiba"));
    EXPECT_FALSE(engine::Scenes::Find("AnimalChaser"));
    EXPECT_EQ(User().activeRoomId, 0);
  }
}

TEST_F(HomeScreens, ThePreviewWearsThePetsOwnClothesAndCoat) {
  AdoptKuri();
  // The clothes and the coat are set before the room loads. No place is tapped later, so the
  // preview is the one that the picker opens with.
  Mochi().accesories[static_cast<int>(AccesoryPosition::Dress)] = Master::Dress::GetIds().at(0);
  Mochi().stencilData.ShapeIndex = static_cast<int>(EStencilsShape::Heart);
  Mochi().stencilData.BaseAlpha = 1;
  EnterRoom();
  Choose("@MainMenu_Top0", "@MainMenu_Hotel");
  Dismiss("@FriendHotel_Dialog_open");
  Pick("/HomeColumn");
  Dismiss("@FriendHotel_Dialog_toHotel");
  _player.Wait(1);
  const auto pets = engine::Scenes::FindComponents<AnimalController>(engine::Inactive::Include);
  ASSERT_EQ(pets.size(), 1U) << "only the preview stands";
  const auto& preview = pets.front();
  EXPECT_TRUE(preview->GetAccesory(AccesoryPosition::Dress));
  const auto body = preview->GetNode().GetInChildren<engine::SkinnedMeshRenderer>();
  // Looks for the coat's pattern on the body itself: one base material that carries the texture is
  // enough, and materials of other names are passed over.
  const bool painted = std::ranges::any_of(body->Materials(), [](const auto& material) {
    return AnimalUtils::IsBaseMaterialName(material->Name()) && material->GetTexture("_Custompatten");
  });
  EXPECT_TRUE(painted);
}

TEST_F(HomeScreens, TheViewsFormARingInBothDirections) {
  EnterRoom();
  Answer("@MainMenu_Camera");
  Answer("/UITutorial/Window/Dialog/Body/Buttons/Next");
  for (const char* view :
       {"Viewpoint 1", "Viewpoint 2", "Viewpoint 3", "@Camera_Free", "@Camera_Auto", "@Camera_Animal"}) {
    _player.Tap("/Next");
    _player.Until(view, 1);
  }
  // The way forward ended on the animal's view, so the way back starts with the one before it and
  // passes the same views in reverse.
  for (const char* view : {"@Camera_Auto", "@Camera_Free", "Viewpoint 3"}) {
    _player.Tap("/Previous");
    _player.Until(view, 1);
  }
  Leave();
  const engine::Vec3 pet = AnimalUtils::_inRoomAnimals.front()->Position();
  // The view was left on Viewpoint 3, yet back at the menu the camera must be near the pet again.
  EXPECT_LT(glm::distance(engine::Camera::Main()->GetNode().Position(), pet), 2);
}

// The layout's cursor, and so the piece in the place's ring, starts on the piece that stands in the place, or on an
// empty place on the first piece with a copy left; a piece with none left cannot be confirmed there.
TEST_F(HomeScreens, ThePlacesRingShowsItsOwnPieceAndOffersOnlyWhatCanGoThere) {
  OpenEveryShop();
  std::vector<std::shared_ptr<const InteriorParam>> pieces;
  for (const auto& [id, piece] : Master::Interior::Map()) {
    if (piece->targetAnimal != Animal::Cat) pieces.push_back(piece);
  }
  // Puts the pieces in the order of the shelf, so that pieces[0] is Item0. Being stable, the sort
  // keeps pieces of equal priority in the order of the master data.
  std::ranges::stable_sort(pieces, {}, [](const auto& piece) { return piece->sortPrio; });
  ASSERT_GE(pieces.size(), 3u);
  for (int i = 0; i < 3; ++i) UserData::SetInteriorData({pieces[i]->id, 1});
  // Each of the three pieces has one copy. The first stands on the second place and the third on
  // the third, so only pieces[1] has a copy left. The places are named from 1 but stored from 0:
  // Place2 is interiorIds[1].
  Room().interiorIds = {-1, pieces[0]->id, pieces[2]->id, -1};
  SceneManagement::LoadRoomScene({});
  ReadTheNotices();
  Choose("@MainMenu_Top3", "@MainMenu_Layout");
  _player.Until("/Places/Place1");
  _player.Wait(1);
  const auto window = engine::Scenes::FindComponent<InteriorMenuController>();
  ASSERT_TRUE(window);
  const auto underTheCursor = [&] { return window->GetNode().Search("Heading")->Get<engine::Text>()->GetText(); };
  const auto confirmable = [&] { return window->GetNode().Search("Decide")->Get<engine::Button>()->IsInteractable(); };

  // Counts what is switched on in the first place's ring. What else the ring holds does not
  // matter, as only the difference between two counts is used.
  const auto shownInTheRing = [&] {
    const auto ring = engine::Scenes::FindComponent<InteriorLocator>()->GetTransform(0);
    return std::ranges::count_if(ring->Children(), [](const engine::Node* piece) { return piece->IsActive(); });
  };
  EXPECT_EQ(underTheCursor(), pieces[1]->name) << "the first has no copy left";
  EXPECT_TRUE(confirmable());
  const auto withAPreview = shownInTheRing();
  _player.Tap("/Items/Item0");
  _player.Wait(0.5);
  EXPECT_EQ(underTheCursor(), pieces[0]->name);
  EXPECT_FALSE(confirmable()) << "it stands on the second place";
  EXPECT_EQ(shownInTheRing(), withAPreview - 1) << "nor is it previewed on this empty place";

  // On a place that is taken, the cursor goes to the piece there although no copy is left, and
  // confirming means removing it.
  for (const auto& [place, piece] : {std::pair{"/Places/Place2", 0}, {"/Places/Place3", 2}}) {
    _player.Tap(place);
    _player.Wait(1);
    EXPECT_EQ(underTheCursor(), pieces[piece]->name) << place;
    EXPECT_TRUE(confirmable()) << "it can be taken away";
  }
}

// Slid as far as the player likes towards the fireplace, and raised to the painting above it, the free camera stays in
// the room, far enough short of the hearth, which reaches 0.62 m out from the wall, that the fire and the painting
// above it show whole.
TEST_F(HomeScreens, TheFreeCameraStaysShortOfTheFireplace) {
  constexpr float kFrontWall = 5.5f, kHearth = 0.62f;
  EnterRoom();
  Answer("@MainMenu_Camera");
  Answer("/UITutorial/Window/Dialog/Body/Buttons/Next");
  while (!_player.Sees("@Camera_Free")) {
    _player.Tap("/Next");
    _player.Wait(0.3);
  }
  const engine::Node& eye = engine::Camera::Main()->GetNode();
  // Read only once the free view is reached, so the distance covered is that of the drags alone.
  const float start = eye.Position().z;
  // Tracks forward, rises, then tracks again, so the limit is tested at the raised height too.
  // Twelve drags of 700 each in every mode are meant to run well into it.
  for (const char* mode : {"/Modes/Track", "/Modes/Vertical", "/Modes/Track"}) {
    _player.Tap(mode);
    for (int drag = 0; drag < 12; ++drag) _player.Drag(engine::Vec2(540, 600), engine::Vec2(540, 1300), 0.3);
  }
  EXPECT_GT(eye.Position().z, start + 2.5f) << "it came a long way";
  // That is 5.5 - 0.62 - 1 = 3.88: the eye stays more than a metre short of the hearth's edge.
  EXPECT_LT(eye.Position().z, kFrontWall - kHearth - 1);
  EXPECT_GT(eye.Position().y, 1.2f) << "raised to the painting";
}

class DecorScreens : public HomeScreens {
 protected:
  DecorScreens() {
    support::PlayProfile({.days = 12});
    // The base class has made these marks already, but for the save as it was before the profile
    // was played. They are made again so that nothing waits to be announced when the room opens.
    UserData::KeepTimeSnapShot();
    UserData::IsNewDate();
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    Mochi().performanceNotifyFlag = Mochi().performanceFlag;
    User().eventFlags =
        EventFlags::TutorialFirstBrushing | EventFlags::TutorialFirstFood | EventFlags::TutorialFirstWater;
    EnterRoom();
  }
};

TEST_F(DecorScreens, APatternStaysOnlyOnceItIsPaidFor) {
  // A copy, so it still holds the old patterns after the room's own list changes.
  const std::vector<int> before = Room().roomPatternIds;
  User().point = 0;
  Choose("@MainMenu_Top3", "@MainMenu_Patterns");
  _player.Tap("/Pattern1");
  _player.Tap("@Window_Decide");
  _player.Wait(0.5);
  EXPECT_TRUE(_player.Sees("@Decor_ShortOfPoints")) << "says why Buy does nothing";
  Answer("@Buy_Button");
  EXPECT_EQ(Room().roomPatternIds, before);

  EXPECT_FALSE(engine::Scenes::FindComponent<DecorPayment>()->payButton->IsInteractable());

  User().point = 10000;
  // The spending counter already holds the profile's earlier purchases, so only its growth is
  // compared with the price.
  const std::uint32_t counted = UserData::AnalyticsUserData().data.point_consume;
  Answer("@Window_Back");
  _player.Tap("@Window_Decide");
  _player.Wait(0.5);
  Answer("@Buy_Button");
  // The third entry is the wall's pattern. It is read back from the room after the purchase, so
  // the price checked below is that of the pattern really hung.
  const auto wall = Master::RoomPattern::GetParam(Room().roomPatternIds[2]);
  EXPECT_EQ(wall->color, 2);
  EXPECT_EQ(User().point, 10000 - wall->price);
  EXPECT_EQ(UserData::AnalyticsUserData().data.point_consume, counted + wall->price);

  _player.Tap("/Pattern0");
  _player.Tap("@Window_Decide");
  _player.Wait(0.5);
  EXPECT_TRUE(_player.Sees("@MakeOver_PaidEachTime")) << "the wall's earlier pattern costs its price again";
  _player.Back();
  _player.Wait(0.5);

  // Tries a pattern in another section without paying. On leaving, the room must keep its first
  // two patterns as they were and only the wall that was bought.
  _player.Tap("@MakeOver_StaticText01");
  _player.Tap("/Pattern2");
  Leave();
  EXPECT_EQ(Room().roomPatternIds, (std::vector{before[0], before[1], wall->id}));
}

TEST_F(DecorScreens, AThemeOfAnotherModelBringsItsOwnPatternsAndScene) {
  User().point = 10000;
  Choose("@MainMenu_Top3", "@MainMenu_Themes");
  _player.Tap("@RoomTheme_Room04");
  Answer("@Window_Decide");
  EXPECT_FALSE(_player.Sees("@Buy_Button"));

  _player.Tap("@RoomTheme_Room02");
  Answer("@Window_Decide");
  Answer("@Buy_Button");
  // No Back is needed, as the purchase itself leads on to the new room.
  ReachTheMenu();
  EXPECT_TRUE(engine::Scenes::ActiveName().starts_with("room02A"));
  EXPECT_EQ(User().point, 10000 - Master::RoomTheme::GetParam(Room().roomDataId)->price);
  // Patterns belong to one room model, so none of the old room's may remain after the change.
  for (const int id : Room().roomPatternIds) EXPECT_EQ(Master::RoomPattern::GetParam(id)->roomId, 2);
}

}  // namespace
}  // namespace game
