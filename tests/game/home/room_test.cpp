/*
 * Plays visits to the home room and checks what the room refuses, announces, lights, furnishes and
 * sounds like. A test first writes the state it needs into the profile through `User()`, `Mochi()`
 * and `UserData`, or moves the wall clock, and then calls `EnterRoom`, because it is the visit
 * that acts on that state. From there `_player` taps and waits as a player would, and the checks
 * read the profile, the scene, the light or the mixed sound. A test that enters twice compares two
 * visits within one run, so the order of its steps matters.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/sound/sound_settings.h"
#include "game/home/decor/room_change_util.h"
#include "game/home/home_stage.h"
#include "game/home/placement/interior_locator.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/pet/body/animal_controller.h"
#include "playtest/pictures.h"
#include "support/played_profile.h"

namespace game {
namespace {

using Room = HomeStage;
using Care = MenuController::Communication;
using Outing = MenuController::GoOut;

// The two needs run opposite ways: a `full` of 0 is hungry, while a `thirst` of 1 is thirsty.
// Several rows give more than one ground for refusal, and so fix which is told first. A meal at 0,
// 0 and the worst mood is refused for the mood, but a throw in that mood with `full` at 0 is
// refused for hunger. A walk at 0, 1 names hunger before thirst, and the contest at 1, 1 names
// thirst before mood.
TEST_F(Room, RefusesWhatThePetIsInNoStateFor) {
  struct Case {
    Event window;
    int entry;
    float full, thirst;
    AnimalMood mood;
    const char* answer;
  };
  constexpr Event care = Event::UI_OnOutCommCommandWindow, out = Event::UI_OnOutGoOutCommandWindow;
  const Case cases[] = {
      {care, int(Care::Meal), 0, 0, AnimalMood::VeryBad, "@Gekiokopunpunmaru"},
      {care, int(Care::Throw), 0, 1, AnimalMood::VeryBad, "@Hunger_ALL"},
      {care, int(Care::Throw), 1, 1, AnimalMood::Normal, "@IsThirsty_Throw"},
      {care, int(Care::CatTease), 1, 0, AnimalMood::Normal, "@NoExistCat_InRoom"},
      {out, int(Outing::Walk), 0, 1, AnimalMood::Normal, "@IsHunger"},
      {out, int(Outing::FrisbeeConvention04), 1, 1, AnimalMood::VeryBad, "@IsThirsty"},
  };
  EnterRoom();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.answer);
    // All three values are set for each case, so that none carries over from the case before.
    Mochi().full = each.full;
    Mochi().thrirsty = each.thirst;
    Mochi().mood = each.mood;
    EventNotifier::Notify(each.window, each.entry);
    Dismiss(each.answer);
    // The menu has to be back before the next request, or the next answer could be mixed up with
    // this one.
    _player.Until("@MainMenu_Top0", 2);
  }
}

// The expected order is the feeding hint, the released contents, the pet's new performance and
// last the award. The dog's food shop is released and unannounced as well, but gets no window: its
// flag must still be pending afterwards.
TEST_F(Room, AnnouncesOneThingAtATimeHintsFirstAndTheAwardOnlyOnce) {
  // A plain assignment also clears the other event flags, `TutorialFirstFood` among them, so
  // finding that one set after the reload shows that reading the hint set it.
  User().eventFlags = EventFlags::AchievementNotify;
  Mochi().full = 0;
  User().foodShopDogLv = 1;
  User().contentReleaseFlag = ContentReleaseFlag::Walk | ContentReleaseFlag::Toy | ContentReleaseFlag::FoodShopDog;
  User().contentReleaseNotifyFlag = {};
  Mochi().performanceFlag = AnimalPerformanceFlag::Fuse;

  EnterRoom("@Balloon_FirstFood1");
  _player.Tap("/Onward");
  for (const char* notice :
       {"@ReleaseNotify_Toy", "@ReleaseNotify_Walk", "@ReleaseNotify_Performance_Fuse", "@AchievementNotify"}) {
    Dismiss(notice);
  }
  _player.Until("@MainMenu_Top0", 2);
  EXPECT_FALSE(_player.Sees("@Dialog_OK"));
  EXPECT_TRUE(UserData::GetUserData().IsReleaseContentNotifyYet(ContentReleaseFlag::FoodShopDog));

  // What was read is on disk, so that the next launch does not show it again; the award waits for its book.
  ASSERT_NE(support::LoadProfile(), SaveData::UserDataLoadSource::None);
  const UserDataAccessor& loaded = UserData::GetUserData();
  EXPECT_FALSE(loaded.IsReleaseContentNotifyYet(ContentReleaseFlag::Toy | ContentReleaseFlag::Walk));
  EXPECT_TRUE(loaded.IsOnEventFlag(EventFlags::TutorialFirstFood));
  EXPECT_FALSE(
      UserData::GetUserData().AnimalDatas().front()->IsReleasePerformanceNotifyYet(AnimalPerformanceFlag::Fuse));
  EXPECT_TRUE(loaded.IsOnEventFlag(EventFlags::AchievementNotify));
}

// Seven flags are pending but three pages are expected, so closing the pages has to settle the
// flags of the goods along with those of the shops.
TEST_F(Room, AShopsOpeningPageTellsOfTheGoodsThatOpenWithItAndNoWindowFollows) {
  using enum ContentReleaseFlag;
  // Clothes and accessories open together; the food and furniture shops here have reached their second shelves too.
  User().foodShopDogLv = 2;
  User().dressShopLv = 1;
  User().accessoryShopLv = 1;
  User().interiorsShopLv = 2;
  const ContentReleaseFlag opened =
      FoodShopOpen | FoodShopDog | ClothShopOpen | DressShop | AccessoryShop | InteriorShopOpen | Interia;
  User().contentReleaseFlag |= opened;
  // Released but not yet notified is what makes an announcement due. Only the bits of `opened` are
  // cleared, so other contents keep their state and add no windows.
  User().contentReleaseNotifyFlag &= ~opened;

  EnterRoom("@TutorialTitle_FoodShop");
  for (const char* page : {"@TutorialTitle_FoodShop", "@TutorialTitle_ClothShop", "@TutorialTitle_InteriorShop"}) {
    _player.Until(page, 5);
    _player.Tap("@Tutorial_Close");
  }
  _player.Until("@MainMenu_Top0", 5);
  EXPECT_FALSE(_player.Sees("@Dialog_OK"));
  EXPECT_FALSE(UserData::GetUserData().IsReleaseContentNotifyYet(opened));
}

TEST_F(Room, ACatsGrowingOpensTheToyShopAsADogsDoes) {
  // The dog leaves the room first, so that the cat is the pet that lives there.
  UserData::ToHotelAnimalData(0);
  const auto cat = support::AdoptCat("Tama", CatType::Mike, User().activeRoomId);
  // The limit on experience is reset before each gain; otherwise it could hold the cat below level
  // 2 and the loop would not end.
  while (cat->data.lv < 2) {
    cat->ResetExpLimit();
    cat->AddExp(100);
  }
  // Had the dog already released the toy shop, the missing lock below would prove nothing about
  // the cat.
  ASSERT_FALSE(UserData::GetUserData().IsReleasedContent(ContentReleaseFlag::ToyShopDog)) << "Mochi is still small";
  // Marks all that is released as announced, which leaves the award as the one window before the
  // menu.
  User().contentReleaseNotifyFlag = User().contentReleaseFlag;

  EnterRoom("@AchievementNotify");  // For the cat's adoption.
  Dismiss("@AchievementNotify");
  _player.Until("@MainMenu_Top0", 2);
  _player.Tap("@MainMenu_Top2");
  _player.Until("@MainMenu_Lock21", 2);  // The clothes shop waits for the next level.
  EXPECT_FALSE(_player.Sees("@MainMenu_Lock22"));
}

TEST_F(Room, TheSeventhDayAsksForAReviewAfterItsBonusAndTheEighthDoesNot) {
  // Each round adds a day: 6 becomes 7, which asks for the review, and then 8, which does not.
  User().activeDays = 6;
  for (const bool asks : {true, false}) {
    engine::WallClock::Advance(24 * 60 * 60);
    // A value other than 0 makes it visible that the new day resets the count.
    Mochi().expLimit = 5;
    EnterRoom("@LoginBonus_Next");
    _player.Tap("@LoginBonus_Next");
    // Gives the request time to appear; without the wait, its absence on the eighth day would mean
    // little.
    _player.Wait(2);
    EXPECT_EQ(_player.Sees("@RequestReview"), asks);
    if (asks) _player.Tap("@Reward_No");
    EXPECT_EQ(Mochi().expLimit, 0);
  }
  EXPECT_EQ(User().activeDays, 8);
  EXPECT_EQ(User().loginDateCount, 2);
}

// The hour added to the clock does not lower `full` by itself. After 50 seconds of the stay it is
// exactly as before, and 11 more make 61, just past the first whole minute, when it falls.
TEST_F(Room, NeedsFallWithEachWholeMinuteOfAStay) {
  EnterRoom();
  const float before = Mochi().full;
  engine::WallClock::Advance(60 * 60);
  _player.Wait(50);
  EXPECT_EQ(Mochi().full, before);
  _player.Wait(11);
  EXPECT_LT(Mochi().full, before);
}

TEST_F(Room, TheBackKeyAsksEveryTimeAndNotOnceTheRoomIsLeft) {
  EnterRoom();
  // The second round shows that declining the question leaves the key working.
  for (int i = 0; i < 2; ++i) {
    _player.Back();
    _player.Until("@ExitApplication", 2);
    _player.Tap("@Reward_No");
    _player.Wait(1);
  }
  // In the kennel the same key must bring up the kennel's own question, which shows that the room
  // no longer answers it.
  SceneManagement::LoadKennelScene({});
  _player.Until("@Kennel_Adopt");
  _player.Back();
  _player.Until("@KennelReturnHomeConfirm", 2);
}

TEST_F(Room, AtNightTheRoomIsDarkAndItsLampsAreWarm) {
  const auto lightAt = [this](const char* time) {
    // The clock is set before the room is entered, so that the visit takes its light from the new
    // hour. The rig is returned by value, so the visit at night cannot change the one kept from
    // noon.
    engine::WallClock::Set(*engine::DateTime::Parse(std::string("2027-01-10T") + time));
    EnterRoom();
    return engine::Lighting::Current(engine::Quat(1, 0, 0, 0));
  };
  const engine::LightRig noon = lightAt("13:00");
  const engine::LightRig night = lightAt("22:00");
  // What a typical surface shows, as a share of what it shows at noon.
  const engine::Vec3 share = night.Tint() / noon.Tint();
  // Taking the largest channel means that even the one that dims least must lose over 30 percent.
  EXPECT_LT(std::max({share.r, share.g, share.b}), 0.7f);
  EXPECT_GT(night.key.r, 2 * night.key.b) << "lamplight is warm";
  EXPECT_GT(night.sky.b, night.sky.r) << "the shadows keep the blue of the night";
}

TEST_F(Room, KeepsItsPetForTheNextVisit) {
  EnterRoom();
  // The node itself is compared after the second visit, so a new pet that merely looks the same
  // would fail.
  const engine::Ref<engine::Node> pet = AnimalUtils::_inRoomAnimals.at(0);
  EnterRoom();
  EXPECT_EQ(AnimalUtils::_inRoomAnimals.at(0), pet);
  EXPECT_NEAR(pet->Position().y, 0, 0.01);
}

TEST_F(Room, AnEmptyActiveRoomGivesWayToOneWithAPetOrElseToTheKennel) {
  User().roomExpandCount = 1;
  // The player is put into a room where nobody lives; the visit must lead back to room 0, where
  // the pet is.
  User().activeRoomId = UserData::AddRoomData(RoomDataAccessor::kNobody)->id;
  EnterRoom();
  EXPECT_EQ(User().activeRoomId, 0);

  // With the pet at the hotel no room has one, so the visit ends in the kennel.
  UserData::ToHotelAnimalData(0);
  EnterRoom("@Kennel_Adopt");
}

TEST_F(Room, FurnitureStandsAtItsPlacesAndAnUnknownPieceIsLeftOut) {
  const auto& [id, piece] = Master::Interior::Map().front();
  // The index in the list is the index of the place. The real piece comes after an empty slot and
  // an unknown id, so it must stand at child 2: skipping the unknown one may not move later pieces
  // up.
  UserData::GetUserData().GetActiveRoom()->interiorIds = {-1, 9999, id, -1};
  EnterRoom();
  const auto furniture = engine::Scenes::Find(piece->GetModelName());
  const auto places = AssetBundleLoader::LoadAsset<engine::Template>(InteriorLocator::kBundle, InteriorLocator::kAsset);
  ASSERT_TRUE(furniture);
  EXPECT_EQ(furniture->Position(), places->Root().Child(2).Position());
  // Inactive nodes are searched too, since a locator that was only hidden should not remain
  // either.
  EXPECT_FALSE(engine::Scenes::FindComponent<InteriorLocator>(engine::Inactive::Include));
}

TEST_F(Room, ACarpetFloorIsNamedSoForFootstepsUntilAHardOneReplacesIt) {
  EnterRoom();
  const auto floor = engine::Scenes::FindComponent<RoomChangeTarget>()->_floorRenderers.front();
  const auto lay = [](int color) {
    for (const auto& [id, pattern] : Master::RoomPattern::Map()) {
      if (pattern->roomId != 1 || pattern->type != RoomPatternType::Floor || pattern->color != color) continue;
      RoomChangeUtil().ChangePattern(RoomChangeUtil::Target::Floor, id);
    }
  };
  lay(4);
  // Laying the same carpet again must not alter the name a second time, and the unknown id after
  // it must leave the floor as it is.
  lay(4);
  RoomChangeUtil().ChangePattern(RoomChangeUtil::Target::Floor, 9999);
  EXPECT_EQ(floor->GetNode().Name(), "floor_carpet");
  lay(2);
  EXPECT_EQ(floor->GetNode().Name(), "floor");
  EXPECT_EQ(floor->Materials().front()->Name(), "Floor2");
}

// The camera that follows the pet keeps it ahead and near; here it stands still, as in the room's fixed views.
TEST_F(Room, ThePetBarksFromWhereItStandsAsTheCameraSeesItAndIsClearlyHeardFromAcrossTheRoom) {
  const auto voices = AssetBundleLoader::LoadAsset<VoiceSettingSO>("built_in_sounds", "VoiceSetting");
  EnterRoom();
  // Left enabled, the controller would follow the pet as it is moved, and the sides and distances
  // measured here would shift.
  engine::Scenes::FindComponent<AnimalCameraController>()->SetEnabled(false);
  _player.Wait(0.5);

  const engine::Node& eye = engine::Camera::Main()->GetNode();
  engine::Node& pet = engine::Scenes::FindComponent<AnimalController>()->GetNode();
  // Each ear's loudest moment of a bark.
  const auto barkFrom = [&](engine::Vec3 at) {
    pet.SetPosition(at);
    // Capturing starts anew for each bark, so the peaks belong to this one. The samples alternate
    // between left and right, hence the step of two.
    engine::Mixer::SetCapturing(true);
    pet.Get<AnimalController>()->VoiceFromState("Shout");
    _player.Wait(1);
    engine::Vec2 loudest(0);
    const std::vector<float> mix = engine::Mixer::TakeCaptured();
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
      loudest = glm::max(loudest, glm::abs(engine::Vec2(mix[i], mix[i + 1])));
    }
    engine::Mixer::SetCapturing(false);
    return loudest;
  };
  const engine::Vec3 ahead = engine::Flat(eye.Position() + engine::Normalized(engine::Flat(eye.Forward())) * 1.2f);
  const engine::Vec3 aside = engine::Normalized(engine::Flat(eye.Right())) * 0.8f;

  const engine::Vec2 left = barkFrom(ahead - aside), right = barkFrom(ahead + aside);
  ASSERT_GT(left.x, 0.05f) << "the bark is heard at all";
  EXPECT_GT(left.x, left.y * 1.2f);
  EXPECT_GT(right.y, right.x * 1.2f);

  // The corner of the floor furthest from the camera.
  const engine::Bounds floor =
      engine::Scenes::FindComponent<RoomChangeTarget>()->_floorRenderers.front()->WorldBounds();
  engine::Vec3 across = floor.Center();
  for (const int axis : {0, 2}) {
    // On each ground axis this takes the edge on the other side of the centre from the camera,
    // half a unit inside. With a floor from -3 to 3 and the camera at 2, the result is -2.5.
    across[axis] = eye.Position()[axis] < across[axis] ? floor.max[axis] - 0.5f : floor.min[axis] + 0.5f;
  }
  ASSERT_GT(glm::distance(eye.Position(), across), 7) << "a room is wide";
  const engine::Vec2 far = barkFrom(across);
  // Both ears are summed, so that the side on which the corner lies does not count, only the
  // loudness.
  EXPECT_LT(far.x + far.y, (left.x + left.y) * 0.8f);
  EXPECT_GT(far.x + far.y, (left.x + left.y) * 0.35f) << "across the room it is fainter, but clear";
}

// With PATTERN_SHOTS naming a folder, a picture of each room model in each of its patterns.
TEST_F(Room, EachModelShowsEveryOneOfItsPatternsInAPictureOfItsOwn) {
  const char* shots = std::getenv("PATTERN_SHOTS");
  RoomDataAccessor& room = *UserData::GetUserData().GetActiveRoom();
  for (int model = 1; model <= 4; ++model) {
    SCOPED_TRACE(engine::Format("model {0}", model));
    for (const auto& [id, theme] : Master::RoomTheme::Map()) {
      if (theme->roomId == model && theme->grade == 0) room.roomDataId = id;
    }
    // Comes after the change of `roomDataId`, so that the defaults are those of the new model, and
    // before the visit that shows them.
    room.SetDefaultRoomPatternIds();
    EnterRoom();
    const RoomChangeTarget& surfaces = *engine::Scenes::FindComponent<RoomChangeTarget>();
    // The order must match the values of `RoomPatternType`, because a pattern's type is used below
    // both as an index here and as the `Target` to change.
    const RoomChangeTarget::Renderers* renderers[] = {&surfaces._carpetRenderers, &surfaces._floorRenderers,
                                                      &surfaces._wallRenderers};
    if (shots) {
      // From the door, over the rug and the floor to the far wall.
      engine::Scenes::FindComponent<AnimalCameraController>()->SetEnabled(false);
      engine::Node& camera = engine::Camera::Main()->GetNode();
      // Freed from its parent, the camera keeps the place given here whatever the parent does.
      camera.SetParent(nullptr);
      camera.SetPosition({1.2f, 1.7f, 2.8f});
      camera.LookAt({-0.3f, 0.5f, -3.5f});
    }
    std::set<const engine::Texture*> pictures;
    int count = 0;
    for (const auto& [id, pattern] : Master::RoomPattern::Map()) {
      if (pattern->roomId != model) continue;
      ++count;
      const int slot = static_cast<int>(pattern->type);
      RoomChangeUtil().ChangePattern(static_cast<RoomChangeUtil::Target>(slot), id);
      const engine::Material& shown = *renderers[slot]->front()->Materials().front();
      EXPECT_TRUE(shown.Name().ends_with(std::to_string(pattern->color)) || shown.Name().ends_with("_carpet"))
          << shown.Name() << " for " << id;
      ASSERT_TRUE(shown.GetTexture()) << id;
      pictures.insert(shown.GetTexture().get());
      if (!shots) continue;
      _player.Wait(0.1);
      playtest::SavePicture(playtest::TakePicture(640), engine::Format("{0}/pattern_{1:d2}.png", shots, id));
    }
    EXPECT_EQ(count, 12);
    // Textures are gathered by address, so two patterns that shared one would leave fewer than 12.
    EXPECT_EQ(pictures.size(), 12u);
  }
}

}  // namespace
}  // namespace game
