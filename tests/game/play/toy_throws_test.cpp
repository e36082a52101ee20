#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/home/placement/interior_util.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kHalfWidth = 2.5f, kHalfDepth = 3.5f;  // The play area that the template's walls enclose.
constexpr int kPlaces = 4;                             // The furniture places of a room.
constexpr float kSettleSeconds = 16;                   // A ball rolls out with a drag of 0.25 and more.
// Metres that a toy's centre may pass a wall's face or the floor's for a frame in a hard bounce: a bone that lands on
// its end presses in by up to 3 cm before the floor pushes it back. It must come to rest inside.
constexpr float kGive = 0.05f;
constexpr float kOnTheFloor = 0.1f;  // Metres above the floor under which a toy's centre lies on it.
// Throws side by side, each in a furnished room of its own, far from the others.
constexpr int kRooms = 25;
constexpr float kRoomSpacing = 20;

/// Where the toys of the room are thrown from: near each wall and in the middle, at the heights of the hand.
const Vec3 kStarts[] = {{0, 0.85f, -3.2f},   {0, 0.85f, 3.2f},     {-2.2f, 0.85f, 0},  {2.2f, 0.85f, 0},
                        {0, 0.8f, 0},        {-2.2f, 0.9f, -3.2f}, {2.2f, 0.9f, 3.2f}, {1.2f, 0.85f, -1.5f},
                        {-1.2f, 0.8f, 1.5f}, {2.2f, 0.8f, -3.2f}};
constexpr float kPowers[] = {2, 3, 4, 5, 6};  // The thrower's whole range of launch speeds.
constexpr int kDirections = 20;               // Every 18 degrees.

// The throw toys of the tables, each thrown by a test of its own so that they run side by side.
constexpr int kToys = 12;

class ToyThrows : public testing::TestWithParam<int> {
 protected:
  ToyThrows() {
    engine::Random::Seed(3);
    const auto manager =
        AssetBundleLoader::LoadAsset<engine::Template>(EnjoyToyManager::kBundle, EnjoyToyManager::kAsset);
    const engine::Ref<engine::Node> walls = manager->Root().FindChild("Walls");
    for (int room = 0; room < kRooms; ++room) {
      engine::Node& copy = engine::Instantiate(*walls);
      copy.SetPosition(Offset(room));
      Furnish(room);
    }
    engine::Node& eye = engine::Node::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    _camera = eye;
  }

  static Vec3 Offset(int room) { return {room * kRoomSpacing, 0, 0}; }

  /// Stands furniture at the room's places as a player's room is furnished: the pieces of the tables in turn, so that
  /// over the rooms each stands at every place.
  static void Furnish(int room) {
    const std::vector<int> pieces = Master::Interior::GetIds();
    std::vector<int> ids;
    for (int place = 0; place < kPlaces; ++place) ids.push_back(pieces[(room * kPlaces + place) % pieces.size()]);
    bool arranged = false;
    InteriorUtil::ArrangementInteriors(ids, engine::Unowned([&](InteriorUtil::Furniture furniture) {
                                         for (const auto& piece : furniture) {
                                           ASSERT_TRUE(piece);
                                           piece->SetPosition(piece->Position() + Offset(room));
                                         }
                                         arranged = true;
                                       }));
    ASSERT_TRUE(support::RunUntil([&] { return arranged; }));
  }

  const support::BakedContent _content;
  engine::Ref<engine::Node> _camera;
};

struct Throw {
  Vec3 start;
  float power;
  float yaw;
};

class ToyThrowsOfTheTables : public testing::Test {
 protected:
  const support::BakedContent _content;
};

TEST_F(ToyThrowsOfTheTables, AreTheToysThatTheThrowsCover) {
  EXPECT_EQ(Master::ThrowToy::GetIds().size(), static_cast<size_t>(kToys));
}

TEST_P(ToyThrows, NoToyLeavesTheRoomOrFallsThroughTheFloor) {
  std::vector<Throw> throws;
  for (const Vec3& start : kStarts) {
    for (const float power : kPowers) {
      for (int d = 0; d < kDirections; ++d) throws.push_back({start, power, d * 360.0f / kDirections});
    }
  }
  ASSERT_EQ(throws.size(), 1000u);
  int onFurniture = 0;  // Toys that came to rest on a piece, of all the throws: the furniture is solid.

  const std::vector<int> ids = Master::ThrowToy::GetIds();
  ASSERT_LT(GetParam(), static_cast<int>(ids.size()));
  {
    const auto param = Master::ThrowToy::GetParam(ids[GetParam()]);
    const auto model =
        AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(param->GetModelName()), param->GetModelName());
    ASSERT_TRUE(model) << param->GetModelName();
    int escaped = 0, sunk = 0;
    for (size_t first = 0; first < throws.size(); first += kRooms) {
      std::vector<engine::Ref<CatchObjectToy>> toys;
      std::vector<engine::Ref<engine::Node>> hands;
      for (int room = 0; room < kRooms && first + room < throws.size(); ++room) {
        const Throw& t = throws[first + room];
        engine::Node& hand = engine::Node::Create("Hand");
        hand.SetPosition(Offset(room) + t.start);
        engine::Node& toy = engine::Instantiate(*model);
        toy.SetPosition(hand.Position());
        toys.push_back(toy.Get<CatchObjectToy>());
        hands.push_back(hand);
        ASSERT_TRUE(toys.back()) << param->GetModelName();
        toys.back()->DoCatch(CatchObjectToy::kHandCatcher, hand, /*isRelative=*/false, /*warp=*/true);
      }
      support::RunFrames(2);
      for (size_t room = 0; room < toys.size(); ++room) {
        const Throw& t = throws[first + room];
        _camera->SetRotation(engine::Euler(20, t.yaw, 0));
        toys[room]->SetThrowPitch(-15);
        toys[room]->SetThrowShift(0, 0);
        toys[room]->ThrowObject(t.power, 1);
      }
      std::vector<bool> out(toys.size(), false), under(toys.size(), false);
      for (float time = 0; time < kSettleSeconds; time += engine::Time::kFrameSeconds) {
        support::RunFrames(1);
        for (size_t room = 0; room < toys.size(); ++room) {
          const Vec3 p = toys[room]->GetNode().Position() - Offset(static_cast<int>(room));
          if (std::abs(p.x) > kHalfWidth + kGive || std::abs(p.z) > kHalfDepth + kGive || p.y > 2.5f) out[room] = true;
          if (p.y < -kGive) under[room] = true;
        }
      }
      for (size_t room = 0; room < toys.size(); ++room) {
        const Throw& t = throws[first + room];
        const std::string what =
            param->GetModelName() + " from " + engine::Format("{0:f1},{1:f1},{2:f1}", t.start.x, t.start.y, t.start.z) +
            engine::Format(" at {0:f0} m/s, {1:f0} degrees (room {2})", t.power, t.yaw, static_cast<int>(room));
        const Vec3 end = toys[room]->GetNode().Position() - Offset(static_cast<int>(room));
        out[room] = out[room] || std::abs(end.x) > kHalfWidth || std::abs(end.z) > kHalfDepth;
        under[room] = under[room] || end.y < 0;
        if (end.y > kOnTheFloor) ++onFurniture;
        if (out[room]) ++escaped, ADD_FAILURE() << what << " left the room";
        if (under[room]) ++sunk, ADD_FAILURE() << what << " fell through the floor";
        engine::DestroyImmediate(toys[room]->GetNode());
        engine::DestroyImmediate(hands[room]);
      }
      if (escaped + sunk > 20) FAIL() << "too many to list";
    }
  }
  EXPECT_GT(onFurniture, 0);
  RecordProperty("resting_on_furniture", onFurniture);
}

INSTANTIATE_TEST_SUITE_P(EachToy, ToyThrows, testing::Range(0, kToys));

}  // namespace
}  // namespace game
