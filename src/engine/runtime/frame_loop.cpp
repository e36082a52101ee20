#include "engine/runtime/frame_loop.h"

#include <algorithm>
#include <cmath>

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
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/unused_memory.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

std::int64_t playedFrames = 0;
double secondsLost = 0;
/// Game time that is due but not yet stepped, in steps. It may run half a step ahead, so that frames that come a
/// little early or late at 60 frames a second still take one step each.
double dueSteps = 0;

/// The camera that draws the scene is the ears too, so a sound follows it through a change of scene or of viewpoint.
void ListenFromTheMainCamera() {
  const Ref<Camera> eye = Camera::Main();
  AudioSource::SetListener(eye ? Ref<Node>(eye->GetNode()) : nullptr);
}

void CountPlayedFrame(float elapsed) {
  ++playedFrames;
  secondsLost += std::max(elapsed - Time::kLongestFrame, 0.0f);
}

/// `stepsLeft` counts this step and those after it that the frame takes.
void StepWorld(float elapsed, int stepsLeft = 1) {
  World& world = World::Get();
  Time::BeginFrame(elapsed);
  WallClock::Advance(elapsed);

  Scenes::RunLoads();
  ListenFromTheMainCamera();
  Physics::Step(Time::Delta());
  Input::Advance(stepsLeft);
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
  // The pose is set: the bodies are posed while the rest of the frame goes on, in time for the frame's drawing.
  if (stepsLeft == 1) SkinnedMeshRenderer::PoseAhead();
  Mixer::Step(Time::UnscaledDelta());
  Microphone::Step(Time::UnscaledDelta());
  Interface::LayOut();
}

}  // namespace

int StepsDue(float elapsed) {
  return static_cast<int>(std::floor(dueSteps + std::min(elapsed, Time::kLongestFrame) / Time::kFrameSeconds + 0.5));
}

void PlayFrame(float elapsed) {
  CountPlayedFrame(elapsed);
  const int steps = StepsDue(elapsed);
  dueSteps += std::min(elapsed, Time::kLongestFrame) / Time::kFrameSeconds;
  for (int step = 0; step < steps; ++step) StepWorld(Time::kFrameSeconds, steps - step);
  dueSteps -= steps;
}

void StepFrame(float elapsed) {
  CountPlayedFrame(elapsed);
  StepWorld(elapsed);
}

std::int64_t PlayedFrames() { return playedFrames; }
double SecondsLost() { return secondsLost; }

void DrawFrame(RenderTexture& screen) {
  // Where the interface hides the screen, no camera draws on it, and it holds the black that it was cleared to.
  const bool hidden = Interface::HidesScreen();
  hidden ? DrawCamerasIntoTargets(screen) : DrawCameras(screen);
  Interface::Draw(screen, hidden);
}

void EndFrame() { OnFrameEnded().Emit(); }

Signal<>& OnFrameEnded() {
  static Signal<> ended;
  return ended;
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
