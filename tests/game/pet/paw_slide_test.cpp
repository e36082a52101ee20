// Plays real pets through their real moves and measures how far a paw moves over the floor while it is down.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/pet/paw_watch.h"
#include "game/pet/pet_fixture.h"

namespace game {
namespace {

using engine::Unowned;
using engine::Vec3;

/// Walks and dashes straight ahead, a while at each speed, and stops.
class Paces final : public AnimalMoveCommon {
 public:
  Report done;

 private:
  void OnStart() override { StartMoveRoutine(Run()); }
  engine::Routine Run() {
    for (const float mps : {0.75f, 1.7f, 0.75f, 1.7f, 0.4f, 1.2f}) {
      SetSpeedAtMps(mps);
      co_await engine::Seconds(2);
    }
    SetSpeedAtMps(0);
    co_await OnWaitStopped(true);
    done.Send();
  }
};

/// Runs to a toy, brakes and picks it up, and trots back to glide onto its waiting place, as a fetch does.
class Fetch final : public AnimalMoveCommon {
 public:
  Report done;

 private:
  void OnStart() override { StartMoveRoutine(Run()); }
  engine::Routine Run() {
    const Vec3 toy{0.4f, 0, 2.5f};
    const Vec3 home{-0.3f, 0, 0.2f};
    co_await OnMoveTarget(toy, 1.4f);
    SetSpeedAtMps(0);
    co_await OnWaitStopped(true);
    co_await _animalAnimation->OnPickup();
    co_await _animalAnimation->OnIdle();
    SetCompensationStopPosition(home);
    co_await OnMoveTarget(home, 0.9f);
    SetSpeedAtMps(0);
    co_await OnWaitStopped(true);
    done.Send();
  }
};

using PawSlide = PetTest;

template <class Move>
float WorstSlide(engine::Node& pet, PawWatch& watch) {
  watch.Forget();
  const Report done;
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<Move>(Unowned([&](Move& move) { move.done = done; }));
  EXPECT_TRUE(support::RunUntil(
      [&] {
        watch.Look();
        return done.HasCome();
      },
      30));
  return watch.worst;
}

// A change of gait mixes two strides whose planted paws lie apart, and a stop glides the body onto its point.
TEST_F(PawSlide, NoPawSlidesOverTheFloorWhenAPetChangesItsPaceOrGlidesOntoAPoint) {
  float worst = 0;
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    engine::Node& pet = MakePet(breed);
    PawWatch watch(pet);
    const float paces = WorstSlide<Paces>(pet, watch);
    pet.SetLocalPose({}, {}, pet.LocalScale());
    engine::StepFrame();
    const float fetch = WorstSlide<Fetch>(pet, watch);
    EXPECT_LT(paces, 0.01f) << pet.Name() << " walking and dashing";
    EXPECT_LT(fetch, 0.01f) << pet.Name() << " fetching";
    worst = std::max({worst, paces, fetch});
    engine::DestroyImmediate(pet);
  }
  RecordProperty("worst_slide_mm", testing::PrintToString(1000 * worst));
}

}  // namespace
}  // namespace game
