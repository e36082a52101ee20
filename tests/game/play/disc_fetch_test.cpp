#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/play/competition_field.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "game/progress/connect_progress.h"
#include "game/save/user/user_data.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"

namespace game {
namespace {

constexpr float kPickedUpWithin = 5;  ///< Seconds from the disc's hand-over to the dog's mouth.

/// Where a disc lies that came down beside the dog, from the dog's nose: degrees to the right, and metres.
struct Lying {
  float angle;
  float metres;
};

/// A rival's dog in stand-by on the competition's field, and discs that lie still on the lawn where it stands.
class DiscFetch : public testing::Test, protected CompetitionField {
 protected:
  DiscFetch() : CompetitionField(3) {}

  void Enter() {
    const auto record = Master::DiscGameDogs::GetParam(Master::DiscGameDogs::GetIds().front());
    ASSERT_TRUE(record);
    const auto dogs = Dress({record});
    ASSERT_FALSE(dogs.empty());
    _dog = dogs.front();
    const auto competition =
        AssetBundleLoader::LoadAsset<engine::Template>(FlyingDiskGameManager::kBundle, FlyingDiskGameManager::kAsset);
    engine::Node& made = engine::Instantiate(*competition->Root().FindChild("RivalEast"));
    const engine::Ref<FlyingDiskManager> manager = made.Get<FlyingDiskManager>();
    manager->SetEnemyParameter(record, 0);
    manager->StartFlyingDisk(true, engine::Unowned([](FlyingDiskManager&, int) {}),
                             engine::Unowned([](FlyingDiskManager&) {}));
    manager->AddFlyingDiskAnimal(_dog, nullptr);
    ASSERT_TRUE(support::RunUntil([&] { return manager->IsReadyStart(); }, 30));
    _move = _dog->Get<CatchToyAnimal_FlyingDisk>();
    ASSERT_TRUE(_move);
    const auto param = Master::Disc::GetParam(16);
    const auto model =
        AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(param->GetModelName()), param->GetModelName());
    _disc = engine::Instantiate(*model).Get<CatchObjectToy_FlyingDisk>();
    ASSERT_TRUE(_disc);
    _disc->SetToyID(16);
    support::RunSeconds(2);  // The dog settles at its place.
  }

  /// Throws the disc far from a hand above the place, from the dog as it stands now, and knocks it down there at
  /// once, as another disc does that crosses it before the top of its curve.
  void KnockDown(Lying lying) {
    const engine::Vec3 nose = _dog->Search("Nose")->Position();
    const engine::Vec3 way = engine::Euler(0, lying.angle, 0) * engine::Flat(_dog->Forward());
    const engine::Vec3 at = engine::Flat(nose) + engine::Normalized(way) * lying.metres;
    engine::Node& hand = engine::Node::Create("Hand");
    hand.SetPosition(at + engine::Vec3{0, 0.7f, 0});
    hand.SetRotation(_dog->Rotation());
    _disc->DoCatch(CatchObjectToy::kHandCatcher, hand, /*isRelative=*/false, /*warp=*/true);
    support::RunFrames(2);
    _disc->SetFoulRange(15, 10);
    _disc->SetThrowPitch(1);
    _disc->ThrowObject(6, CatchObjectToy::RESULTTYPE::SUCCESS, 1);
    support::RunFrames(1);
    ASSERT_FALSE(_disc->IsCanCatch()) << "a long throw, which cannot be caught before the top of its curve";
    _disc->DoStrike(_disc->GetNode().Position(), 0);
    support::RunSeconds(1);
    engine::DestroyImmediate(hand);
    ASSERT_TRUE(_disc->IsTouchGround());
    ASSERT_LT(glm::length(engine::Flat(_disc->GetNode().Position() - at)), 0.1f);
  }

  engine::Ref<engine::Node> _dog;
  engine::Ref<CatchToyAnimal_FlyingDisk> _move;
  engine::Ref<CatchObjectToy_FlyingDisk> _disc;
};

// A disc that another knocked down near the thrower, before it could be caught, lies ahead of its dog, beside it or
// behind it: the dog picks it up from the lawn and brings it to its place, rather than running round it until the
// thrower gathers it himself.
TEST_F(DiscFetch, ADogPicksUpADiscThatWasKnockedDownEarlyWhereverItLies) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  for (const Lying lying :
       {Lying{0, 0.6f}, Lying{90, 0.3f}, Lying{-90, 0.35f}, Lying{135, 0.4f}, Lying{180, 0.5f}, Lying{-60, 0.25f}}) {
    SCOPED_TRACE(engine::Format("{0} degrees, {1:f2} m", lying.angle, lying.metres));
    KnockDown(lying);
    ASSERT_FALSE(HasFatalFailure());
    bool home = false;
    _move->DecideCatchToy(_disc, {}, engine::Unowned([&](CatchToyAnimal*, bool) { home = true; }));
    EXPECT_TRUE(support::RunUntil([&] { return _disc->IsCatched(); }, kPickedUpWithin)) << "the dog left it lying";
    EXPECT_TRUE(support::RunUntil([&] { return home; }, 15)) << "the dog did not bring it to its place";
    _move->DoReleaseObject();
    support::RunSeconds(1);
  }
}

}  // namespace
}  // namespace game
