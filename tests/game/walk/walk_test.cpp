#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/paw_watch.h"
#include "game/pet/pet_fixture.h"
#include "game/save/system/system_data.h"
#include "game/save/user/user_data.h"
#include "game/walk/hud/walk_button.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/pet/walkway_animal.h"
#include "game/walk/points/walkway_point_impl.h"
#include "game/walk/points/walkway_point_manager.h"
#include "game/walk/points/walkway_route_impl.h"
#include "game/walk/points/walkway_route_manager.h"
#include "game/walk/setup/walkway_manager.h"
#include "support/interface.h"

namespace game {
namespace {

/// A walk of a real pet with the real walk screen and the common popups, on a straight route of 40 m along +z. Its
/// first two route points lie on one spot, as the closing point of a loop lies on its first, and the pet starts on
/// them. The player has seen the walk's tutorial.
class WalkOut : public PetTest, public engine::Object {
 protected:
  WalkOut() {
    AndroidBackKey::Init();
    engine::Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("ui_common", "UICommon"));
    UserData::GetUserData().data.tutorialFlags |= TutorialType::Walk;
    SystemData::GetSystemSaveData().data._tutorialSetting = static_cast<int>(TutorialSetting::OnlyOnce);
    engine::Node& eye = engine::Node::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    bool minds = false;
    AnimalThinkBase::LoadParams(Bind([&] { minds = true; }), false);
    EXPECT_TRUE(support::RunUntil([&] { return minds; }, 10));
    _pet = MakePet();
    _paws.emplace(*_pet);
    EventNotifier::AddListener(Event::UI_DispYesNoDialog, Bind([this](const EventArg&) { ++_asked; }));
  }

  void LayRoute(float pointOffset = 0) {
    engine::Node& route = engine::Node::Create("Route");
    WalkwayRouteManager& manager = route.Add<WalkwayRouteManager>();
    manager.RouteIndex = 0;
    manager.StartPoint = {0};
    manager.PointOffset = pointOffset;
    engine::Node& piece = engine::Node::Create("Piece", &route);
    piece.Add<WalkwayRouteImpl_Terrain>();
    for (const float z : {0.0f, 0.0f, 1.0f, 2.0f}) engine::Node::Create("Point", &piece).SetPosition({0, 0, z});
    for (int z = 3; z <= 40; ++z) engine::Node::Create("Point", &piece).SetPosition({0, 0, static_cast<float>(z)});
  }

  /// Goes out, and waits until the pet walks.
  void GoOut() {
    const auto manager =
        AssetBundleLoader::LoadAsset<engine::Template>(WalkwayManager::kBundle, WalkwayManager::kAsset);
    ASSERT_TRUE(manager);
    _walk = engine::Instantiate(*manager).Get<WalkwayManager>();
    _walk->StartWalkway(_pet, nullptr, "walkwaypoint_park", -1, -1, Bind([this] { ++_homes; }));
    _player.Until("@Walk_StartDialog", 10);
    _player.Tap("/UICommon/Start/Dialog/Body/Close");
    _player.Until("@Walk_Dash", 5);
    ASSERT_TRUE(Pet());
  }

  WalkwayAnimal* Pet() const { return _pet ? _pet->Get<WalkwayAnimal>().Get() : nullptr; }
  float Along() const { return _pet->Position().z; }

  support::InterfaceStage _stage;
  std::optional<PawWatch> _paws;
  bool _watching = false;
  /// The nearest that the camera's eye comes to the pet's skin now.
  float EyeToSkin() const {
    const engine::Vec3 eye = engine::Camera::Main()->GetNode().Position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& skin : _pet->GetAllInChildren<engine::SkinnedMeshRenderer>()) {
      for (const engine::Vec3& point : skin->PosedPositions()) nearest = std::min(nearest, glm::distance(eye, point));
    }
    return nearest;
  }

  playtest::Player _player{[this] {
    if (_watching) _paws->Look();
    if (_eachFrame) _eachFrame();
  }};
  std::function<void()> _eachFrame;
  engine::Ref<engine::Node> _pet;
  engine::Ref<WalkwayManager> _walk;
  int _homes = 0;
  int _asked = 0;
};

TEST_F(WalkOut, GoalsMetDuringARestAskOnceAndANoLeavesEveryControlToWalkOnWith) {
  LayRoute();
  GoOut();
  _player.Tap("@Walk_Rest");
  ASSERT_TRUE(support::RunUntil([&] { return Pet()->GetRestState() == WalkwayAnimal::RestState::REST; }, 10));
  Pet()->SetWalkwayTargetValues({});  // Nothing left to do.
  _player.Until("@Walkway_End", 3);
  _player.Tap("@Reward_No");
  _player.Until("@Walk_Dash", 5);
  EXPECT_EQ(Pet()->GetRestState(), WalkwayAnimal::RestState::NONE);
  _player.Wait(3);  // Standing up.
  EXPECT_FALSE(_player.Sees("@Walkway_End")) << "goals met are asked about once";
  const float before = Pet()->DashRange();
  _player.Hold("@Walk_Dash", 1.5);
  EXPECT_GT(Pet()->DashRange(), before + 0.5f) << "the dash that the rest had hidden";
  EXPECT_EQ(_homes, 0);

  _player.Tap("@Walk_Home");
  _player.Until("@Walkway_End", 3);
  _player.Tap("@Reward_Yes");
  _player.Wait(0.5);
  EXPECT_EQ(_homes, 1);
}

TEST_F(WalkOut, TheStatueThatThePuppyGreetsIsInThePictureWithItAndTheRestSaysWhyItWaits) {
  LayRoute();
  engine::Node& statues = engine::Node::Create("Statues");
  statues.Add<WalkwayPointManager_Statue>();
  engine::Node& statue = engine::Node::Create("Statue", &statues);
  statue.SetPosition({1.6f, 0, 9});
  auto& greeted = statue.Add<WalkwayPointImpl_Gratification>();
  greeted.MyPointType = WalkwayPointType::STATUE;
  greeted.IrruptionRange = 4;
  GoOut();
  const auto camera = engine::Camera::Main();
  const auto inPicture = [&](engine::Vec3 point) {
    const engine::Vec3 seen = camera->WorldToScreenPoint(point);
    return seen.z > 0 && engine::Rect{engine::Vec2(0), engine::Screen::Size()}.Contains(seen);
  };
  // Up to the spot before the statue, where the puppy turns to it, sits and barks.
  ASSERT_TRUE(support::RunUntil(
      [&] {
        const engine::Vec3 at = _pet->Position();
        return glm::length(engine::Flat(greeted.GetEnconterPosition(at) - at)) < 0.3f;
      },
      30));
  EXPECT_TRUE(_player.Sees("@Walk_RestAfterPoint")) << "the rest waits, and the walk says why";
  for (int look = 0; look < 4; ++look) {
    _player.Wait(0.5);
    EXPECT_TRUE(inPicture(statue.Position() + engine::Vec3(0, 0.5f, 0))) << "the statue, at " << look;
    EXPECT_TRUE(inPicture(_pet->Position() + engine::Vec3(0, 0.2f, 0))) << "the puppy, at " << look;
  }
  _player.Until("@WalkwayGuide", 10);
}

TEST_F(WalkOut, AtARestTheLeashHangsFromTheCollarToThePlayersHandBesideTheCloseView) {
  LayRoute();
  GoOut();
  _player.Wait(2);
  _player.Tap("@Walk_Rest");
  ASSERT_TRUE(support::RunUntil([&] { return Pet()->GetRestState() == WalkwayAnimal::RestState::REST; }, 10));
  const auto lead = engine::Scenes::FindComponent<WalkwayRopeLead>();
  ASSERT_TRUE(lead && lead->Rope());
  const auto camera = engine::Camera::Main();
  for (int look = 0; look < 3; ++look) {
    _player.Wait(1.5);
    if (look == 1) _player.Drag(engine::Vec2(300, 1100), engine::Vec2(800, 1000), 1);  // Round the pet.
    engine::Vec3 neck{0};
    engine::Vec3 hand{0};
    lead->Rope()->GetEdgePositions(neck, hand);
    const engine::Vec3 eye = camera->GetNode().Position();
    const engine::Vec3 held = camera->WorldToScreenPoint(lead->GetCarryPosition());
    EXPECT_LT(lead->GetCarryPosition().y, eye.y) << "the hand is let down, below the eyes";
    EXPECT_LT(glm::length(lead->GetCarryPosition() - neck), lead->Rope()->GetRopeRange()) << "and the leash slack";
    EXPECT_LT(held.y, engine::Screen::Size().y) << "it leads out of the view below or beside, never over the top";
  }
  _player.Tap("@Walk_Rest");
  _player.Until("@Walk_Dash", 5);
  _player.Wait(2);
  EXPECT_GT(lead->GetCarryPosition().y, 0.9f) << "walking on, the hand is held up again";
}

// While the puppy turns round to answer a call the rest waits, as it does at a point, and the advice says why.
TEST_F(WalkOut, WhileThePuppyAnswersACallTheAdviceSaysWhyTheRestWaits) {
  LayRoute();
  GoOut();
  // It answers once it has walked a while; a call that comes too soon only makes it wait longer.
  bool answering = false;
  for (int call = 0; call < 12 && !answering; ++call) {
    _player.Wait(2.5);
    _player.Tap("@Walk_Call");
    for (int look = 0; look < 10 && !answering; ++look) {
      _player.Wait(0.1);
      answering = _player.Sees("@Walk_RestAfterCall");
    }
  }
  ASSERT_TRUE(answering) << "the advice says why, while it answers";
  EXPECT_FALSE(Pet()->IsRestAction()) << "the rest waits for the answer";
  EXPECT_FALSE(_player.Sees("@WalkwayGuide"));
  _player.Until("@WalkwayGuide", 5);
  EXPECT_TRUE(Pet()->IsRestAction()) << "answered, the steering's advice is back with the rest";
}

// The close view of a rest faces the puppy from in front: the camera glides round to it, and back behind the puppy as
// it stands up, passing over it and never brushing it.
TEST_F(WalkOut, TheCameraGlidingToARestAndBackPassesOverThePuppyAndNeverBrushesIt) {
  constexpr float kFloor = 0.7f;  ///< Metres from the skin; the close view itself stands 0.9 m off.
  LayRoute();
  GoOut();
  _player.Wait(2);
  float nearest = std::numeric_limits<float>::infinity();
  _eachFrame = [&] { nearest = std::min(nearest, EyeToSkin()); };
  _player.Tap("@Walk_Rest");
  for (int wait = 0; wait < 100 && Pet()->GetRestState() != WalkwayAnimal::RestState::REST; ++wait) _player.Wait(0.1);
  _player.Wait(1.5);
  EXPECT_GT(nearest, kFloor) << "gliding in to the close view";
  EXPECT_GT(_pet->InverseTransformPoint(engine::Camera::Main()->GetNode().Position()).z, 0.5f) << "in front of it";
  nearest = std::numeric_limits<float>::infinity();
  _player.Tap("@Walk_Rest");
  _player.Wait(1.5);
  _eachFrame = {};
  EXPECT_GT(nearest, kFloor) << "gliding back behind it";
  EXPECT_LT(_pet->InverseTransformPoint(engine::Camera::Main()->GetNode().Position()).z, -1) << "behind it again";
  RecordProperty("nearest_m", testing::PrintToString(nearest));
}

TEST_F(WalkOut, NoPawSlidesOverTheGroundWhileThePetWalksDashesAndTurnsOnTheLeash) {
  LayRoute();
  GoOut();
  _player.Wait(2);  // Up from the seat, and off.
  _paws->Forget();
  _watching = true;
  _player.Wait(2);
  _player.Hold("@Walk_Dash", 2);
  _player.HoldKey(engine::Key::Right, 1);
  _player.HoldKey(engine::Key::Left, 1.5);
  _player.Wait(1.5);
  _watching = false;
  EXPECT_GT(Pet()->DashRange(), 1);
  EXPECT_LT(_paws->worst, 0.01f);
  RecordProperty("worst_slide_mm", testing::PrintToString(1000 * _paws->worst));
}

TEST_F(WalkOut, TheDashButtonFillsWithTheStaminaLeftAndTheTurnButtonsSwingTheCameraAboutThePet) {
  LayRoute();
  GoOut();
  _player.Wait(2);  // Up from the seat, and off.
  const auto buttons = _walk->GetNode().GetInChildren<WalkButton>();
  ASSERT_TRUE(buttons);
  const auto stamina = buttons->GetNode().Search("Stamina");
  const auto fill = stamina ? stamina->FindChild("Fill") : nullptr;
  ASSERT_TRUE(fill && fill->Get<engine::SpriteImage>());
  _player.Hold("@Walk_Dash", 2);
  EXPECT_LT(Pet()->StaminaPoint(), 0.9f);
  EXPECT_NEAR(fill->Get<engine::SpriteImage>()->fillAmount, Pet()->StaminaPoint(), 0.01f);

  // The camera stands behind the pet until a turn button swings it round, at half a turn a second.
  const engine::Node& camera = engine::Camera::Main()->GetNode();
  const auto bearing = [&] {
    const engine::Vec3 from = engine::Flat(camera.Position() - _pet->Position());
    const engine::Vec3 behind = engine::Flat(camera.Parent()->Position() - _pet->Position());
    return engine::SignedAngle(behind, from, engine::kUp);
  };
  EXPECT_NEAR(bearing(), 0, 5);
  _player.Hold("/Turning/TurnRight", 0.5);
  EXPECT_NEAR(std::abs(bearing()), 90, 20);
}

TEST_F(WalkOut, TheBackKeyThatSaysNoToGoalsMetDoesNotAskAgainAndIsLetGoOfAtTheEnd) {
  LayRoute();
  GoOut();
  _player.Wait(2);
  Pet()->SetWalkwayTargetValues({});
  _player.Until("@Walkway_End", 3);
  _player.Wait(1);
  _player.Back();
  _player.Wait(0.5);
  EXPECT_EQ(_asked, 1);
  _player.Until("@Walkway_End", 3, /*visible=*/false);
  _player.Wait(4);
  EXPECT_FALSE(_player.Sees("@Walkway_End"));
  const float walking = Along();
  _player.Wait(2);
  EXPECT_GT(Along(), walking + 0.5f) << "it walks on";

  // The back key now asks as the Home button does; after the yes the walk is gone, and the key with it.
  _player.Back();
  _player.Until("@Walkway_End", 3);
  _player.Tap("@Reward_Yes");
  _player.Wait(0.5);
  EXPECT_EQ(_homes, 1);
  engine::DestroyImmediate(_walk->GetNode());
  _player.Back();
  _player.Wait(0.5);
  EXPECT_EQ(_homes, 1);
}

TEST_F(WalkOut, RoutePointsOnOneSpotAddNoDistanceOfTheirOwn) {
  LayRoute();
  GoOut();
  ASSERT_TRUE(support::RunUntil([&] { return Along() > 3; }, 15));
  const float walked = Pet()->TotalWalkRange();
  EXPECT_TRUE(std::isfinite(walked));
  EXPECT_NEAR(walked, Along(), 0.3f) << "the pet set out from the first route point";
}

TEST_F(WalkOut, APointThatTheOffsetCarriesPastTheRouteIsLeftOutWithAWarning) {
  int warnings = 0;
  const engine::LogTap tap([&](engine::LogLevel level, std::string_view line) {
    warnings += level == engine::LogLevel::Warning && line.find("lies past the route") != std::string_view::npos;
  });
  LayRoute(5);  // The table's point at 39 m would stand at 44 m of 40.
  GoOut();
  EXPECT_EQ(warnings, 1);
  const auto points = engine::Scenes::FindComponents<WalkwayPointImpl>();
  EXPECT_FALSE(points.empty());
  for (const auto& point : points) EXPECT_GT(point->GetNode().Position().z, 5) << "none at the scene's origin";
}

TEST_F(WalkOut, AWalkThatCannotBeginGoesBackToTheRoomWithThePetsMind) {
  AnimalThinkBase::AttachThink(_pet, nullptr);
  ASSERT_TRUE(_pet->Get<AnimalThinkBase>());
  int errors = 0;
  const engine::LogTap tap(
      [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  const auto manager = AssetBundleLoader::LoadAsset<engine::Template>(WalkwayManager::kBundle, WalkwayManager::kAsset);
  _walk = engine::Instantiate(*manager).Get<WalkwayManager>();
  _walk->StartWalkway(_pet, nullptr, "walkwaypoint_park", -1, -1,
                      Bind([this] { ++_homes; }));  // The scene has no route.
  ASSERT_TRUE(support::RunUntil([&] { return _homes > 0; }, 10));
  EXPECT_EQ(_homes, 1);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>());
}

}  // namespace
}  // namespace game
