/*
 * Moves the walking pet's head through a single routine slot: starting one gaze stops the one
 * before it, so the random look and the camera look never steer the neck together. Each gaze waits
 * for the animation driver to exist, then fetches it anew every frame and ends when it is gone.
 */
#include "game/walk/pet/walkway_animal_animation.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/pet/animation/animal_animation_common.h"

namespace game {

using engine::Random;
using engine::Routine;

ENGINE_COMPONENT(WalkwayAnimalAnimation);

void WalkwayAnimalAnimation::StartNeck(Routine routine) {
  _neckControl.Stop();
  _neckControl = std::move(routine);
  StartRoutine(_neckControl);
}

void WalkwayAnimalAnimation::StartAroundNeck() { StartNeck(OnAroundNeck()); }

void WalkwayAnimalAnimation::StartCameraNeck() { StartNeck(OnCameraNeck()); }

void WalkwayAnimalAnimation::StopAroundNeck() { _neckControl.Stop(); }

Routine WalkwayAnimalAnimation::OnAroundNeck() {
  constexpr int kOffAbove = 75;
  constexpr float kReach = 0.4f;
  constexpr float kFarthest = 1.4f;
  co_await engine::Until([this] { return AnimalAnimation() != nullptr; });
  AnimalAnimation()->NeckStepSetting = {{0.05f, 0.05f}, 0.04f, 0.5f, 0.1f};
  engine::Vec2 look{0};
  float timer = 0;
  bool on = false;
  while (AnimalAnimationCommon* driver = AnimalAnimation()) {
    timer -= engine::Time::Delta();
    if (timer < 0) {
      if (Random::Range(0, 100) >= kOffAbove) {
        on = false;
        look = engine::Vec2(0);
      } else {
        on = true;
        float& part = Random::Range(0, 100) < 50 ? look.x : look.y;
        // The look swings to the other side: from 0.8 the next value lies between -1 and -0.4,
        // while from 0 or below it lies between 0.4 and 1. Drawing as far as 1.4 and then clamping
        // makes a full turn come up in about 40 percent of the draws.
        part = part >= kReach ? std::max(Random::Range(-kFarthest, -kReach), -1.0f)
                              : std::min(Random::Range(kReach, kFarthest), 1.0f);
        timer = Random::Range(1.4f, 2.5f);
      }
    }
    if (on) driver->DoNeck(look.x, look.y);
    co_await engine::NextFrame();
  }
}

Routine WalkwayAnimalAnimation::OnCameraNeck() {
  co_await engine::Until([this] { return AnimalAnimation() != nullptr; });
  AnimalAnimation()->NeckStepSetting = {{0.05f, 0.05f}, 0.04f, 0, 0.1f};
  while (AnimalAnimationCommon* driver = AnimalAnimation()) {
    // Without a main camera the head gets no new aim in this frame, and the routine goes on.
    if (const auto camera = engine::Camera::Main()) {
      const engine::Vec2 neck = driver->GetNeckParameter(camera->GetNode().Position());
      driver->DoNeck(neck.x, neck.y);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
