#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec3;

/// The camera driver of toy play, at the template's eye, among the template's walls (faces at x ±2.5, z ±3.5).
class ToyCamera : public testing::Test {
 protected:
  ToyCamera() {
    const auto manager =
        AssetBundleLoader::LoadAsset<engine::Template>(EnjoyToyManager::kBundle, EnjoyToyManager::kAsset);
    engine::Node& walls = engine::Instantiate(*manager->Root().FindChild("Walls"));
    engine::Node& eye = engine::Node::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    _eye = eye;
    engine::Node& rig = engine::Node::Create("Rig");
    rig.SetLayer(walls.FindChild("FrontWall")->GetLayer());
    rig.SetPosition({0, 1.05f, 0});
    rig.SetRotation(engine::Euler(24, 0, 0));
    _camera = rig.Add<CatchToyCamera>();
    _camera->CameraColliders = walls;
    support::RunFrames(1);
  }

  float Across(Vec3 a, Vec3 b) const { return glm::length(engine::Flat(a - b)); }

  const support::BakedContent _content;
  engine::Ref<engine::Node> _eye;
  engine::Ref<CatchToyCamera> _camera;
};

// The turn buttons turn the throw direction at 30 degrees a second, up to 45 either side; both together hold it. In
// disc play's reset-location mode there is no limit.
TEST_F(ToyCamera, TheTurnButtonsTurnTheThrowDirectionWithinItsLimit) {
  const struct {
    bool left, right, resetMode;
    float degrees;
  } cases[] = {{false, true, false, 45}, {true, false, false, -45}, {true, true, false, 0}, {false, true, true, 60}};
  for (const auto& c : cases) {
    _camera->SetResetLocationMode(c.resetMode);
    _camera->StartReverseToyCamera(engine::Euler(24, 0, 0));  // Straight ahead again.
    support::RunSeconds(1);
    _camera->ReverseCamera();
    _camera->StartToyThrowCamera({});
    _camera->SetTurnLeft(c.left);
    _camera->SetTurnRight(c.right);
    support::RunSeconds(2);
    _camera->SetTurnLeft(false);
    _camera->SetTurnRight(false);
    EXPECT_NEAR(_camera->ThrowDirection(), c.degrees, 1) << c.left << c.right << c.resetMode;
    EXPECT_NEAR(engine::EulerAngles(_eye->Rotation()).x, 24, 0.1f) << "the pitch stays the template's";
  }
}

// The view that follows a toy keeps 1 m behind it and looks down on it; where a wall stands nearer, the arm rises so
// that the camera stays on the room's side of the wall.
TEST_F(ToyCamera, TheFollowViewRisesOverAWallInsteadOfPassingIt) {
  engine::Node& toy = engine::Node::Create("Toy");
  const struct {
    Vec3 toy;
    float across;
  } cases[] = {{{0, 0, 0}, 1.0f}, {{0.5f, 0, 2.7f}, 0.8f}, {{-1, 0, 3.2f}, 0.3f}};
  for (const auto& c : cases) {
    toy.SetPosition(c.toy);
    _camera->ReverseCamera();  // Facing +z, toward the front wall.
    _camera->StartFocusToyCamera(toy);
    support::RunFrames(3);
    const Vec3 seen = _eye->Position();
    EXPECT_NEAR(Across(seen, c.toy), c.across, 0.02f) << c.toy.z;
    EXPECT_LE(seen.z, 3.5f + 0.001f) << "inside the front wall";
    EXPECT_GT(seen.y, c.toy.y) << "above the toy";
    const Vec3 look = _eye->Rotation() * engine::kForward;
    EXPECT_LT(look.y, 0) << "looking down on it";
  }
}

// After a catch in disc play the thrower walks up behind the catcher, which runs on a few steps with the disc before it
// turns for home: the view stays where it arrived and keeps the catcher in sight as it goes.
TEST_F(ToyCamera, TheViewFromBehindTheCatcherFollowsItAsItRunsOn) {
  engine::Node& pet = engine::Node::Create("Pet");
  pet.SetPosition({0, 0, 2});
  _camera->ReverseCamera();
  _camera->ResetThrowLocation(pet, {0, 0, -1.1f}, {}, false);
  support::RunSeconds(1);
  const Vec3 stand = _eye->Position();
  EXPECT_NEAR(Across(stand, pet.Position()), 1.1f * std::cos(glm::radians(24.0f)), 0.01f) << "behind the catcher";
  for (const Vec3& ran : {Vec3{0.6f, 0, 3.2f}, Vec3{1.4f, 0, 3.8f}, Vec3{0.8f, 0, 2.6f}}) {
    pet.SetPosition(ran);
    support::RunFrames(2);
    EXPECT_NEAR(glm::length(_eye->Position() - stand), 0, 0.001f) << "the thrower stays where he stepped up";
    const Vec3 toward = glm::normalize(ran + Vec3{0, _camera->FocusAnimalHeight, 0} - stand);
    EXPECT_GT(glm::dot(_eye->Rotation() * engine::kForward, toward), 0.999f) << "looking at the catcher " << ran.x;
  }
}

}  // namespace
}  // namespace game
