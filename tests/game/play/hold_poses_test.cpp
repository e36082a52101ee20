#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/content/master/master.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_animal.h"
#include "game/play/toys/catch_toy_camera.h"
#include "playtest/pictures.h"
#include "toy_stage.h"

namespace game {
namespace {

using engine::Vec3;

/// Metres from the toy's surface to the nearest point of the pet's skin, and how much skin lies well inside the toy.
struct Fit {
  float gap = engine::kEndless;
  int buried = 0;
};

float RadiusOf(const engine::Collider& shape) {
  if (const auto* ball = dynamic_cast<const engine::SphereCollider*>(&shape)) return ball->radius;
  return dynamic_cast<const engine::CapsuleCollider&>(shape).radius;
}

float DistanceToSurface(const engine::Collider& shape, Vec3 point) {
  if (const auto* ball = dynamic_cast<const engine::SphereCollider*>(&shape)) {
    return glm::distance(point, shape.GetNode().TransformPoint(ball->center)) - ball->radius;
  }
  const auto& bone = dynamic_cast<const engine::CapsuleCollider&>(shape);
  const float half = bone.height / 2 - bone.radius;
  const Vec3 a = shape.GetNode().TransformPoint(bone.center + Vec3{-half, 0, 0});
  const Vec3 b = shape.GetNode().TransformPoint(bone.center + Vec3{half, 0, 0});
  const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(point, a + t * (b - a)) - bone.radius;
}

/// The lips and the tongue close round a toy in the mouth; skin in the inner half of it is the toy inside the head.
Fit FitOf(const engine::Collider& shape, const engine::SkinnedMeshRenderer& skin) {
  const float core = RadiusOf(shape) / 2;
  Fit fit;
  for (const Vec3& point : skin.PosedPositions()) {
    const float d = DistanceToSurface(shape, point);
    fit.gap = std::min(fit.gap, d);
    fit.buried += d < -core;
  }
  return fit;
}

class HoldPoses : public ToyStage, public testing::WithParamInterface<int> {};

// Every toy, in the mouth of each breed as it carries it home. With TOY_SHOTS set to a folder, it leaves a close-up of
// each there.
TEST_P(HoldPoses, EveryToySitsInTheMouthWithoutFloatingOrSinkingIn) {
  constexpr float kMostGap = 0.004f;  // Metres between the toy and the nearest lip or tooth.
  // Vertices of the skin in the toy's inner half: the lips close on a ball, and a bone passes through the corners of
  // the mouth, but a head that swallows the toy shows many more.
  const auto mostBuried = [](const engine::Collider& shape) {
    return dynamic_cast<const engine::SphereCollider*>(&shape) ? 45 : 110;
  };
  const int breed = GetParam();
  Adopt(Animal::Dog, breed);
  Begin();
  const auto move = _pet->Get<CatchToyAnimal>();
  ASSERT_TRUE(move);
  const auto skin = _pet->FindChild("DogGeo")->GetInChildren<engine::SkinnedMeshRenderer>();
  const engine::Ref<engine::Node> nose = _pet->Search("Nose");
  for (const int id : Master::ThrowToy::GetIds()) {
    const auto param = Master::ThrowToy::GetParam(id);
    SCOPED_TRACE(param->GetModelName());
    const auto model =
        AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(param->GetModelName()), param->GetModelName());
    engine::Node& toyNode = engine::Instantiate(*model);
    toyNode.SetPosition(nose->Position());
    const engine::Ref<CatchObjectToy> toy = toyNode.Get<CatchObjectToy>();
    _player.Wait(0.1);
    move->DecideCatchToy(toy, {}, {});
    move->DoCatchedObject();
    _player.Wait(1.5);  // The pose has blended in, and the pet walks its way home with it.
    ASSERT_TRUE(toy->IsCatchedMine(nose.Get()));
    const engine::Collider& shape = *toyNode.GetInChildren<engine::Collider>(engine::Inactive::Include);
    const Fit fit = FitOf(shape, *skin);
    EXPECT_LT(fit.gap, kMostGap) << "floats beside the mouth";
    EXPECT_LE(fit.buried, mostBuried(shape)) << "sinks into the head";

    const auto picture = [&](std::string_view way) {
      const char* folder = std::getenv("TOY_SHOTS");
      if (!folder) return;
      _manager->GetNode().Get<CatchToyCamera>()->StopCurrentCameraRoutine();
      engine::Node& camera = engine::Camera::Main()->GetNode();
      const Vec3 face = nose->Position() + Vec3{0, -0.02f, 0};
      const Vec3 side = engine::AngleAxis(35, engine::kUp) * _pet->Forward();
      camera.SetPosition(face + side * 0.42f * _pet->WorldScale().x + Vec3{0, 0.06f, 0});
      camera.LookAt(face);
      _player.Wait(0.02);
      playtest::SavePicture(
          playtest::TakePicture(480),
          engine::Format("{0}/{1}_{2}{3}.png", folder, AnimalUtils::CLOTH_NAMES[breed], param->GetModelName(), way));
    };
    picture("");
    move->DoReleaseObject();

    // A bone that lies the other way round when it is picked up is held by its other end, as level as the first.
    if (dynamic_cast<const engine::CapsuleCollider*>(&shape)) {
      const auto tilt = [&](const engine::Node& bone) {  // Of the shaft, as the shape that it bounces with lies.
        const engine::Node& shaft = bone.GetInChildren<engine::Collider>(engine::Inactive::Include)->GetNode();
        return glm::degrees(std::asin(std::abs(glm::dot(shaft.Rotation() * engine::kRight, _pet->Up()))));
      };
      const float held = tilt(toyNode);
      engine::Node& other = engine::Instantiate(*model);
      other.SetPosition(nose->Position());
      other.SetRotation(engine::Euler(180, 0, 0));
      _player.Wait(0.1);
      move->DecideCatchToy(other.Get<CatchObjectToy>(), {}, {});
      move->DoCatchedObject();
      _player.Wait(1.5);
      EXPECT_NEAR(tilt(other), held, 4) << "the other way round";
      picture("_other_way");
      move->DoReleaseObject();
      engine::DestroyImmediate(other);
    }
    if (breed == 0) {  // And once in the player's hand, low on the right of the view, where the thrower holds it.
      const engine::Ref<engine::Node> own = Thrower().CurrentToy()->GetNode();
      own->SetActive(false);
      _manager->GetNode().Get<CatchToyCamera>()->ReverseCamera();
      ASSERT_TRUE(toy->DoCatch(CatchObjectToy::kHandCatcher, Thrower().HandLocation(), false, /*warp=*/true));
      _player.Wait(0.05);
      const Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(toyNode.Position());
      EXPECT_GT(seen.x, 540) << "right of the middle";
      EXPECT_LT(seen.x, 1000);
      EXPECT_GT(seen.y, 300) << "above the buttons";
      EXPECT_LT(seen.y, 960);
      if (const char* folder = std::getenv("TOY_SHOTS")) {
        playtest::SavePicture(playtest::TakePicture(480),
                              engine::Format("{0}/hand_{1}.png", folder, param->GetModelName()));
      }
      toy->DoRelease();
      own->SetActive(true);
    }
    engine::DestroyImmediate(toyNode);
  }
}

INSTANTIATE_TEST_SUITE_P(Toys, HoldPoses, testing::Range(0, AnimalUtils::kDogBreedCount));

}  // namespace
}  // namespace game
