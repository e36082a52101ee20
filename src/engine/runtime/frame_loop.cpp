#include "engine/runtime/frame_loop.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/wall_clock.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/microphone.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/runtime/unused_memory.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

float realFrameSeconds = Time::kFrameSeconds;

/// The camera that draws the scene is the ears too, so a sound follows it through a change of scene or of viewpoint.
void ListenFromTheMainCamera() {
  const Ref<Camera> eye = Camera::Main();
  AudioSource::SetListener(eye ? Ref<Node>(eye->GetNode()) : nullptr);
}

}  // namespace

float RealFrameSeconds() { return realFrameSeconds; }

void StepFrame(float elapsed) {
  World& world = World::Get();
  realFrameSeconds = elapsed;
  Time::BeginFrame(elapsed);
  WallClock::Advance(elapsed);

  Scenes::RunLoads();
  ListenFromTheMainCamera();
  Physics::Step(Time::Delta());
  Input::Advance();
  Interface::RouteInput();

  world.RunStarts();
  world.RunUpdates();
  world.RunStarts();
  world.RunRoutines();
  Animator::EvaluateAll();

  ListenFromTheMainCamera();
  world.RunLateUpdates();
  world.RunFinalUpdates();
  world.RunDestruction();
  RunMemoryRelease();
  Mixer::Step(Time::UnscaledDelta());
  Microphone::Step(Time::UnscaledDelta());
  Interface::LayOut();
}

void DrawFrame(RenderTexture& screen) {
  DrawSeenCameras(screen);
  Interface::Draw(screen);
}

void DrawSeenCameras(RenderTexture& screen) {
  Interface::HidesScreen() ? DrawCamerasIntoTargets(screen) : DrawCameras(screen);
}

void ShutDown() {
  Application::onQuit.Emit();
  World::Get().DestroyEverything();
  Text::SetFont(nullptr);
}

}  // namespace engine
