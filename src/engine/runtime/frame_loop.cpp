#include "engine/runtime/frame_loop.h"

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

void StepFrame(float elapsed) {
  World& world = World::Get();
  Time::BeginFrame(elapsed);
  WallClock::Advance(elapsed);

  Scenes::RunLoads();

  world.RunStarts();
  world.RunUpdates();
  world.RunStarts();
  world.RunRoutines();
  Animator::EvaluateAll();

  world.RunLateUpdates();
  world.RunDestruction();
  Mixer::Step(Time::UnscaledDelta());
}

void ShutDown() { World::Get().DestroyEverything(); }

}  // namespace engine
