#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/play/competition_field.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/disc_game/disc_game_opening.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "game/progress/connect_progress.h"
#include "game/save/user/user_data.h"
#include "playtest/pictures.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"

namespace game {
namespace {

using RESULTTYPE = CatchObjectToy::RESULTTYPE;

constexpr int kThrowsPerClass = 1000;
constexpr double kLongestThrow = 45;  ///< Seconds from the release until the disc is back in the hand, at most.

enum class End { Caught, Dropped, Fouled, Collected, Count };
constexpr const char* kEndNames[] = {"caught", "dropped and fetched", "fouled", "collected by force"};

/// One of the competition's throwers with its dog, watched as a spectator watches it: the disc leaves the hand, is
/// caught in the air, lands, goes out of the field, and comes back into the hand for the next throw.
struct Lane {
  engine::Ref<FlyingDiskManager> manager;
  engine::Ref<CatchToyPlayer_FlyingDisk> thrower;
  engine::Ref<engine::Node> dog;
  std::string name;
  int pictures = 0;
  bool stuck = false;

  // Of the throw in the air.
  bool flying = false;
  double releasedAt = 0;
  float power = 0, side = 0;
  RESULTTYPE result = RESULTTYPE::FAILED;
  bool landed = false, fouled = false, caughtInTheAir = false, fetched = false;
  bool atTopSpeed = false;  ///< The dog ran its fastest when the disc passed the catch point.
  engine::Vec3 body{0};     ///< Where the dog stood in the last frame.
};

struct Tally {
  std::array<int, static_cast<int>(End::Count)> ends{};
  std::map<int, std::pair<int, int>> byPower;  ///< Half metres of range: throws, catches in the air.
  std::map<int, std::pair<int, int>> bySide;   ///< Two degrees of side turn.
  int failed = 0;         ///< Throws that the success draw let fail: the dog strikes the disc away.
  int missed = 0;         ///< Throws that might have been caught and came down.
  int tooFar = 0;         ///< Of those, where the dog ran its fastest and still came late.
  int fastCatches = 0;    ///< Catches for which the dog ran its fastest.
  float widestCatch = 0;  ///< Metres between mouth and disc in height, in the frame of a catch.
  int total = 0;
  int Catches() const { return ends[static_cast<int>(End::Caught)]; }
};

/// The competition's field with the thrower of a rival owner three times over, each with one of the class's own dogs:
/// the real discs, dogs, throwers and managers of the competition, throwing until they are stopped. With DISC_SHOTS
/// set to a folder, the Beginner class's dogs are introduced by the opening first and pictured there, and pictured at
/// their first catches, with the gap between mouth and disc written beside.
class DiscRounds : public testing::TestWithParam<int>, protected CompetitionField {
 protected:
  DiscRounds() : CompetitionField(11 + GetParam()) {
    const char* shots = std::getenv("DISC_SHOTS");
    if (shots && GetParam() == 0) _shots = shots;
  }

  /// The class's dogs, dressed, one to a thrower: the two rivals' places and the player's.
  void Enter(int gameClass) {
    Rivals records;
    for (const int id : Master::DiscGameDogs::GetIds()) {
      if (id / 1000 == gameClass + 1) records.push_back(Master::DiscGameDogs::GetParam(id));
    }
    ASSERT_GE(records.size(), 2u);
    const auto dogs = Dress(records);
    ASSERT_FALSE(dogs.empty());
    if (!_shots.empty()) Introduce(records, dogs);

    const auto competition =
        AssetBundleLoader::LoadAsset<engine::Template>(FlyingDiskGameManager::kBundle, FlyingDiskGameManager::kAsset);
    const engine::Ref<engine::Node> rival = competition->Root().FindChild("RivalEast");
    const engine::Ref<engine::Node> player = competition->Root().FindChild("Player");
    ASSERT_TRUE(rival && player);
    const engine::Vec3 playersEye = player->LocalPosition() + player->FindChild("Eye")->LocalPosition();
    const DiscGameParam* row = FlyingDiskGameManager::ClassParam(gameClass);
    ASSERT_TRUE(row);
    std::vector<int> discs;
    std::ranges::copy_if(row->discIds, std::back_inserter(discs), [](int id) { return id >= 0; });

    for (size_t i = 0; i < dogs.size(); ++i) {
      engine::Node& made = engine::Instantiate(*competition->Root().FindChild(i % 2 ? "RivalWest" : "RivalEast"));
      if (i == 2) {
        made.SetPosition({playersEye.x, rival->LocalPosition().y, playersEye.z});
        made.SetRotation(engine::Quat{1, 0, 0, 0});
      }
      Lane& lane = _lanes.emplace_back();
      lane.manager = made.Get<FlyingDiskManager>();
      lane.thrower = made.Get<CatchToyPlayer_FlyingDisk>();
      lane.dog = dogs[i];
      lane.name = records[i]->name;
      // As the competition draws them: the first dog is the weak rival, the others strong.
      lane.manager->SetEnemyParameter(records[i], FlyingDiskGameManager::LotteryRivalLevel(gameClass, i));
      lane.manager->SetResetLocationMode(false);
      lane.manager->SetGameDiskIds(discs);
      lane.manager->StartFlyingDisk(true, engine::Unowned([](FlyingDiskManager&, int) {}),
                                    engine::Unowned([this](FlyingDiskManager&) { ++_finished; }));
      lane.manager->AddFlyingDiskAnimal(lane.dog, nullptr);
    }
    ASSERT_TRUE(support::RunUntil(
        [&] { return std::ranges::all_of(_lanes, [](const Lane& l) { return l.manager->IsReadyStart(); }); }, 30));
    for (const Lane& lane : _lanes) lane.manager->StartGameToyPlayer();
  }

  /// The competition's opening beside the field, as the competition plays it, with a picture of each dog's turn.
  void Introduce(const Rivals& records, const std::vector<engine::Ref<engine::Node>>& dogs) {
    const auto layout = AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_eventdiscdock", "EventDiscdock");
    engine::Node& fieldCamera = engine::Camera::Main()->GetNode();
    engine::Scenes::Load(DiscGameOpening::kScene, layout, engine::SceneMode::Additive);
    support::RunFrames(1);
    fieldCamera.SetActive(false);
    const engine::Ref<engine::Node> tagged = engine::Scenes::FindWithTag(DiscGameOpening::kTag);
    ASSERT_TRUE(tagged);
    const engine::Ref<DiscGameOpening> opening = tagged->Get<DiscGameOpening>();
    std::vector<DiscGameOpening::Param> lineUp;
    for (size_t i = 0; i < DiscGameOpening::DOG_CNT; ++i) {
      lineUp.push_back(
          {dogs[i], records[i]->name, records[i]->owner, static_cast<int>(records[i]->sex), records[i]->personal});
    }
    bool ended = false;
    opening->Prepare();
    opening->Play(0, lineUp, engine::Unowned([&] { ended = true; }));
    for (size_t i = 0; i < lineUp.size(); ++i) {
      support::RunSeconds(i == 0 ? 4.5f : 3);
      playtest::SavePicture(playtest::TakePicture(640),
                            engine::Format("{0}/{1}_opening.png", _shots, records[i]->name));
    }
    opening->OnFinished();
    ASSERT_TRUE(ended);
    engine::Scenes::Unload(DiscGameOpening::kScene);
    fieldCamera.SetActive(true);
    support::RunFrames(1);
  }

  void Watch(Lane& lane, Tally& tally) {
    if (lane.stuck) return;
    const engine::Ref<CatchObjectToy> toy = lane.thrower->CurrentToy();
    const auto* disc = dynamic_cast<const CatchObjectToy_FlyingDisk*>(toy.Get());
    const bool inHand = toy && toy->IsCatchedMine(lane.thrower->HandLocation().Get());
    const engine::Vec3 mouth = lane.dog->Search("Nose")->Position();
    const double now = engine::Time::Now();
    if (!lane.flying) {
      if (disc && !disc->IsCatched()) {
        lane = Lane{lane.manager, lane.thrower, lane.dog, lane.name, lane.pictures, false, true, now};
        lane.power = lane.thrower->ThrowRangeNow();
        lane.side = engine::EulerAngles(lane.thrower->GetThrowRotation()).y;
        if (lane.side > 180) lane.side -= 360;
        lane.result = disc->ResultType();
      }
    } else if (disc) {
      lane.fouled = lane.fouled || disc->IsFoul();
      lane.landed = lane.landed || disc->IsTouchGround();
      // Its run, before the jump that may begin as the disc comes within 0.4 s of the catch point.
      if (!lane.landed && !disc->IsCatched() && now - lane.releasedAt < disc->TotalTime() - 0.4) {
        const float speed = glm::length(engine::Flat(lane.dog->Position() - lane.body)) / engine::Time::Delta();
        lane.atTopSpeed = lane.atTopSpeed || speed > 0.95f * CatchToyAnimal_FlyingDisk::kFastestRun;
      }
      if (disc->IsCatched() && !inHand && !lane.caughtInTheAir && !lane.fetched) {
        (lane.landed ? lane.fetched : lane.caughtInTheAir) = true;
        if (lane.caughtInTheAir) Caught(lane, tally, mouth, disc->GetNode().Position());
      }
    }
    if (lane.flying && inHand) {
      const End end = lane.fouled           ? End::Fouled
                      : lane.caughtInTheAir ? End::Caught
                      : lane.fetched        ? End::Dropped
                                            : End::Collected;
      ++tally.ends[static_cast<int>(end)];
      auto& power = tally.byPower[static_cast<int>(lane.power * 2)];
      auto& side = tally.bySide[static_cast<int>(std::floor(lane.side / 2))];
      ++power.first;
      ++side.first;
      if (end == End::Caught) ++power.second, ++side.second;
      tally.failed += lane.result == RESULTTYPE::FAILED;
      if (lane.result != RESULTTYPE::FAILED && end != End::Caught && end != End::Fouled) {
        ++tally.missed;
        tally.tooFar += lane.atTopSpeed;
      }
      tally.fastCatches += end == End::Caught && lane.atTopSpeed;
      ++tally.total;
      lane.flying = false;
    } else if (lane.flying && now - lane.releasedAt > kLongestThrow) {
      ADD_FAILURE() << engine::Format("{0}'s throw of {1:f1} m at {2:f1} degrees did not end in {3} s", lane.name,
                                      lane.power, lane.side, kLongestThrow)
                    << (lane.fouled ? ", fouled" : "") << (lane.landed ? ", on the ground" : "")
                    << (lane.caughtInTheAir || lane.fetched ? ", in the dog's mouth" : "");
      lane.stuck = true;
    }
    lane.body = lane.dog->Position();
  }

  /// The mouth and the disc in the frame of the catch, before the disc has blended into the mouth.
  void Caught(Lane& lane, Tally& tally, engine::Vec3 mouth, engine::Vec3 disc) {
    const float gap = disc.y - mouth.y;
    tally.widestCatch = std::max(tally.widestCatch, std::abs(gap));
    if (_shots.empty() || lane.pictures >= 2) return;
    engine::Node& camera = engine::Camera::Main()->GetNode();
    const engine::Vec3 was = camera.Position();
    const engine::Quat turned = camera.Rotation();
    const engine::Vec3 middle = 0.7f * mouth + 0.3f * disc;
    engine::Vec3 across = engine::Flat(glm::cross(engine::kUp, disc - mouth));
    if (engine::SquaredLength(across) < 1e-6f) across = engine::Flat(lane.dog->Right());
    const engine::Vec3 offset = engine::Normalized(across) * 1.5f + engine::Vec3{0, 0.05f, 0};
    const std::string name = engine::Format("{0}_catch{1}", lane.name, ++lane.pictures);
    _captions << engine::Format("{0}.png {1:f3} {2:f3}\n", name, gap, glm::distance(mouth, disc));
    // The frame of the catch, and a moment later, as the disc settles into the mouth. What is drawn is what the
    // last frame left.
    for (const int frames : {1, 8}) {
      camera.SetPosition(middle + offset);
      camera.LookAt(middle + engine::Vec3{0, -0.1f, 0});
      support::RunFrames(frames);
      playtest::SavePicture(playtest::TakePicture(640),
                            engine::Format("{0}/{1}{2}.png", _shots, name, frames == 1 ? "" : "_held"));
    }
    camera.SetPosition(was);
    camera.SetRotation(turned);
  }

  std::vector<Lane> _lanes;
  int _finished = 0;
  std::string _shots;
  std::ostringstream _captions;  ///< Each catch's picture: the disc's height above the mouth and their distance.
};

// Each class's own dogs and lent discs, thrown by the competition's throwers at every power and side angle that they
// draw: every throw ends, caught, dropped and fetched, fouled or collected by force, and each catch meets the disc
// within the height that a catch tolerates.
TEST_P(DiscRounds, EveryThrowOfTheClassEnds) {
  if (!std::getenv("TRELLOWIN_LONG_TESTS")) GTEST_SKIP() << "a long test, which ctest runs with the month of play";
  const int gameClass = GetParam();
  Enter(gameClass);
  ASSERT_FALSE(HasFatalFailure());
  Tally tally;
  while (tally.total < kThrowsPerClass && std::ranges::any_of(_lanes, [](const Lane& l) { return !l.stuck; })) {
    support::RunFrames(1);
    for (Lane& lane : _lanes) Watch(lane, tally);
  }
  for (const Lane& lane : _lanes) lane.manager->CallTimeLimit();
  EXPECT_TRUE(support::RunUntil([&] { return _finished == std::ssize(_lanes); }, kLongestThrow))
      << "every thrower ends its last throw at the time limit";

  std::printf("class %d: %d throws, %.1f%% caught in the air; %d failed by the draw and were struck away\n", gameClass,
              tally.total, 100.0 * tally.Catches() / std::max(tally.total, 1), tally.failed);
  for (int end = 0; end < static_cast<int>(End::Count); ++end)
    std::printf("  %-20s %d\n", kEndNames[end], tally.ends[end]);
  std::printf("  by range:");
  for (const auto& [half, n] : tally.byPower) std::printf(" %.1f m %d/%d", half / 2.0, n.second, n.first);
  std::printf("\n  by side:");
  for (const auto& [two, n] : tally.bySide) std::printf(" %+d deg %d/%d", two * 2, n.second, n.first);
  std::printf("\n  %d that might have been caught came down, %d of them with the dog at its top speed, too late\n",
              tally.missed, tally.tooFar);
  std::printf("  %d of the catches with the dog at its top speed\n", tally.fastCatches);
  std::printf("  the widest gap in height between mouth and disc at a catch: %.3f m\n", tally.widestCatch);
  RecordProperty("caught_percent", testing::PrintToString(100.0 * tally.Catches() / std::max(tally.total, 1)));
  if (!_shots.empty()) {
    std::ofstream(engine::Format("{0}/catches.txt", _shots)) << _captions.str();
  }

  EXPECT_EQ(tally.total, kThrowsPerClass);
  // The throwers' whole range, 0.9 x the shortest to the longest, and side turns to both sides.
  EXPECT_GE(tally.byPower.size(), 10u);
  EXPECT_GE(tally.bySide.size(), 8u);
  EXPECT_LE(tally.widestCatch, CatchToyAnimal_FlyingDisk::kCatchHeightTolerance + 0.01f);
  // A dog that can reach the catch point in time meets the disc there: it misses only when even its top speed is too
  // slow, or when two discs knock each other down.
  EXPECT_LE(tally.missed - tally.tooFar, tally.total / 100);
}

INSTANTIATE_TEST_SUITE_P(Discs, DiscRounds, testing::Range(0, 5));

}  // namespace
}  // namespace game
