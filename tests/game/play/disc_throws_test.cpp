#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/pet/moves/shiba_dog_datas.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec3;
using RESULTTYPE = CatchObjectToy::RESULTTYPE;

constexpr int kBatch = 10;            // Discs in the air at once, each thrown outward from its own place.
constexpr float kSpread = 1.5f;       // Metres from the middle of the field at which they leave the hand.
constexpr float kLongestFlight = 20;  // Seconds within which every disc must come down or go foul.
constexpr float kSettle = 1.5f;       // Seconds after the last disc came down, at which all lie on the lawn.
constexpr float kSizes[] = {0.78f, 0.88f, 1, 1.1f};  // The dogs' sizes, smallest to largest.
constexpr RESULTTYPE kResults[] = {RESULTTYPE::EXCELLENT, RESULTTYPE::SUCCESS, RESULTTYPE::FAILED};

struct DiscThrow {
  int disc;
  float power;
  float side;   // Degrees of side turn.
  float shift;  // A rival's curve rate, -1 to 1.
  float size;
  RESULTTYPE result;
};

/// How the free-play template's thrower lets go of a disc.
struct Release {
  float height;  // Metres: the hand below the eye.
  float pitch;   // Degrees.
};

Release ReleaseOfTheTemplate() {
  const auto manager =
      AssetBundleLoader::LoadAsset<engine::Template>(FlyingDiskManager::kBundle, FlyingDiskManager::kAsset);
  const engine::Ref<engine::Node> eye = manager->Root().FindChild("Eye");
  const auto thrower = manager->Root().Get<CatchToyPlayer_FlyingDisk>();
  return {(eye->LocalPosition() + eye->LocalRotation() * thrower->ThrowHoldPosition).y, thrower->PositiveThrowPitch};
}

class DiscThrows : public testing::Test {
 protected:
  DiscThrows() {
    engine::Random::Seed(5);
    engine::Node& eye = engine::Node::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
  }

  /// The lawn's collider of a disc field, alone.
  void LayTheLawnOf(const std::string& scene) {
    if (_lawn) engine::DestroyImmediate(_lawn);
    const auto field = AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_" + engine::ToLower(scene), scene);
    ASSERT_TRUE(field && field->Root().FindChild("grass")) << scene;
    _lawn = &engine::Instantiate(*field->Root().FindChild("grass"));
  }

  /// Throws them all and answers how many had a point at which a jump meets the disc.
  int ThrowAll(const std::vector<DiscThrow>& throws, Release release) {
    int catchable = 0;
    for (size_t first = 0; first < throws.size(); first += kBatch) {
      std::vector<engine::Ref<CatchObjectToy_FlyingDisk>> discs;
      std::vector<engine::Ref<engine::Node>> hands;
      for (size_t k = first; k < throws.size() && k < first + kBatch; ++k) {
        const DiscThrow& t = throws[k];
        const auto param = Master::Disc::GetParam(t.disc);
        const auto model = AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(param->GetModelName()),
                                                                          param->GetModelName());
        const float heading = (k - first) * 360.0f / kBatch + t.side;
        engine::Node& hand = engine::Node::Create("Hand");
        hand.SetPosition(engine::Euler(0, heading, 0) * Vec3{0, 0, kSpread} + Vec3{0, release.height, 0});
        hand.SetRotation(engine::Euler(0, heading, 0));
        engine::Node& made = engine::Instantiate(*model);
        discs.push_back(made.Get<CatchObjectToy_FlyingDisk>());
        EXPECT_TRUE(discs.back()) << param->GetModelName();
        if (!discs.back()) return 0;
        discs.back()->SetToyID(t.disc);
        discs.back()->DoCatch(CatchObjectToy::kHandCatcher, hand, /*isRelative=*/false, /*warp=*/true);
        hands.push_back(hand);
      }
      support::RunFrames(2);
      for (size_t i = 0; i < discs.size(); ++i) {
        const DiscThrow& t = throws[first + i];
        discs[i]->SetFoulRange(15, 10);
        discs[i]->SetThrowPitch(release.pitch);
        discs[i]->SetThrowShift(t.shift * 30, t.shift);
        discs[i]->ThrowObject(t.power, t.result, t.size);
        const bool excellent = t.result == RESULTTYPE::EXCELLENT;
        if (ShibaDogDatas::CheckHeightArea(discs[i]->CatchPoint().y, t.size, excellent)) ++catchable;
      }
      std::vector<bool> ended(discs.size(), false);
      for (float time = 0; time < kLongestFlight; time += engine::Time::kFrameSeconds) {
        support::RunFrames(1);
        bool all = true;
        for (size_t i = 0; i < discs.size(); ++i) {
          ended[i] = ended[i] || discs[i]->IsTouchGround() || discs[i]->IsFoul();
          all = all && ended[i];
        }
        if (all) break;
      }
      // A disc that came down lies on the lawn a while later, where a dog can pick it up.
      support::RunSeconds(kSettle);
      for (size_t i = 0; i < discs.size(); ++i) {
        const DiscThrow& t = throws[first + i];
        EXPECT_TRUE(ended[i]) << "disc " << t.disc << engine::Format(" at {0:f1} m never came down", t.power);
        EXPECT_GE(discs[i]->GetNode().Position().y, -0.05f)
            << "disc " << t.disc << engine::Format(" at {0:f1} m sank into the ground", t.power);
        engine::DestroyImmediate(discs[i]->GetNode());
        engine::DestroyImmediate(hands[i]);
      }
    }
    return catchable;
  }

  const support::BakedContent _content;
  engine::Ref<engine::Node> _lawn;
};

// Every power and side angle of the throwers, every dog's size and every result, with each class's discs: the
// competition lends its own, and free play throws any disc.
TEST_F(DiscThrows, EveryThrowHasACatchPointAndComesDown) {
  LayTheLawnOf("discdockStage_noon");
  const Release release = ReleaseOfTheTemplate();
  EXPECT_GE(release.height, 0.3f);
  EXPECT_LE(release.height, 0.8f) << "above this a short flat throw never sinks to a catching height";
  std::vector<std::vector<int>> discSets;
  for (const DiscGameParam& row : GameParam::DiscGameParam()) discSets.push_back(row.discIds);
  discSets.push_back(Master::Disc::GetIds());
  for (size_t set = 0; set < discSets.size(); ++set) {
    std::vector<DiscThrow> throws;
    int n = 0;
    for (float power = 2; power <= 6.01f; power += 0.5f) {
      for (float side = -10; side <= 10.01f; side += 2.5f) {
        for (const float size : kSizes) {
          for (const RESULTTYPE result : kResults) {
            const std::vector<int>& ids = discSets[set];
            throws.push_back({ids[n % ids.size()], power, side, engine::Random::Range(-1.0f, 1.0f), size, result});
            ++n;
          }
        }
      }
    }
    ASSERT_GE(throws.size(), 970u);
    const int catchable = ThrowAll(throws, release);
    const std::string what =
        set + 1 < discSets.size() ? engine::Format("class {0}", static_cast<int>(set)) : "free play";
    std::printf("%s: %d of %d throws have a catch point (%.1f%%)\n", what.c_str(), catchable,
                static_cast<int>(throws.size()), 100.0 * catchable / throws.size());
    EXPECT_EQ(catchable, static_cast<int>(throws.size())) << what;
  }
}

// The discs come down on the competition's field as on the free-play field: each ends its flight a little inside the
// ground, and the lawn's collider must push it out on top rather than let it fall through.
TEST_F(DiscThrows, EveryDiscComesToRestOnTheLawnOfBothFields) {
  const Release release = ReleaseOfTheTemplate();
  for (const char* scene : {"discdockStage_noon", "discdockGame_noon"}) {
    SCOPED_TRACE(scene);
    LayTheLawnOf(scene);
    std::vector<DiscThrow> throws;
    int n = 0;
    for (float power = 2; power <= 6.01f; power += 1) {
      for (float side = -10; side <= 10.01f; side += 5) {
        for (const RESULTTYPE result : kResults) {
          const std::vector<int> ids = GameParam::DiscGameParam().back().discIds;
          throws.push_back({ids[n++ % ids.size()], power, side, engine::Random::Range(-1.0f, 1.0f), 1, result});
        }
      }
    }
    ThrowAll(throws, release);
  }
}

}  // namespace
}  // namespace game
