#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/catch_toy_camera_flying_disk.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

int FirstDisc(bool far) {
  for (const int id : Master::Disc::GetIds()) {
    const DiscType type = Master::Disc::GetParam(id)->discType;
    if ((type == DiscType::Middle || type == DiscType::Long) == far && type != DiscType::Games) return id;
  }
  return -1;
}

// Once the camera has come round to the catcher, it offers the turn buttons for a disc that flies middle or long.
// Not for a short one, nor for a disc whose id the tables lack (a save can hold one), nor for a catcher without a disc.
TEST(DiscFocus, TheViewOfTheCatcherOffersToTurnOnlyForADiscOfTheTablesThatFliesFar) {
  const support::BakedContent content;
  engine::Node& eye = engine::Node::Create("Main Camera");
  eye.SetTag("MainCamera");
  eye.Add<engine::Camera>();
  const int far = FirstDisc(true), near = FirstDisc(false);
  ASSERT_GE(far, 0);
  ASSERT_GE(near, 0);
  constexpr int kUnknown = 9999, kNoDisc = -1;
  ASSERT_FALSE(Master::Disc::GetParam(kUnknown));
  const struct {
    int disc;
    bool offered;
  } cases[] = {{far, true}, {near, false}, {kUnknown, false}, {kNoDisc, false}};
  const auto model = Master::Disc::GetParam(far)->GetModelName();
  const auto disc = AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(model), model);
  for (const auto& c : cases) {
    eye.SetPosition({0, 1.2f, -3});
    engine::Node& rig = engine::Node::Create("Rig");
    const engine::Ref<CatchToyCamera> camera = rig.Add<CatchToyCamera_FlyingDisk>();
    engine::Node& pet = engine::Node::Create("Pet");
    pet.SetPosition({0, 0, 2});
    const engine::Ref<CatchToyAnimal_FlyingDisk> catcher = pet.Add<CatchToyAnimal_FlyingDisk>();
    engine::Node& thrown = engine::Instantiate(*disc);
    thrown.Get<CatchObjectToy>()->SetToyID(c.disc);
    support::RunFrames(1);
    if (c.disc != kNoDisc) catcher->StartFollowToy(thrown.Get<CatchObjectToy>(), {});
    int offers = 0;
    camera->OnStartFocusAnimalCamera = engine::Unowned([&] { ++offers; });
    camera->StartFocusAnimalCamera(pet);
    support::RunSeconds(1.5f);  // The glide round to the pet takes a second.
    EXPECT_EQ(offers, c.offered ? 1 : 0) << "disc " << c.disc;
    engine::DestroyImmediate(thrown);
    engine::DestroyImmediate(pet);
    engine::DestroyImmediate(rig);
  }
}

}  // namespace
}  // namespace game
