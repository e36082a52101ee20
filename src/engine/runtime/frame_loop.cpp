#include "engine/runtime/frame_loop.h"

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/core/wall_clock.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

float realFrameSeconds = Time::kFrameSeconds;

}  // namespace

float RealFrameSeconds() { return realFrameSeconds; }

void StepFrame(float elapsed) {
  World& world = World::Get();
  realFrameSeconds = elapsed;
  Time::BeginFrame(elapsed);
  WallClock::Advance(elapsed);

  Scenes::RunLoads();
  Physics::Step(Time::Delta());
  Input::Advance();
  Interface::RouteInput();

  world.RunStarts();
  world.RunUpdates();
  world.RunStarts();
  world.RunRoutines();
  Animator::EvaluateAll();

  world.RunLateUpdates();
  world.RunDestruction();
  Mixer::Step(Time::UnscaledDelta());
  Interface::LayOut();
}

void DrawFrame(RenderTexture& screen) {
  DrawCameras(screen);
  Interface::Draw(screen);
}

void ShutDown() {
  Application::onQuit.Emit();
  World::Get().DestroyEverything();
  Text::SetFont(nullptr);
}

}  // namespace engine
