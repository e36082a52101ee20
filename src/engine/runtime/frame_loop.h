#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace engine {

class RenderTexture;

/// Plays one drawn frame that took `elapsed` seconds of real time. The world moves only in steps of
/// `Time::kFrameSeconds`: as many as the time that has come due, so a frame drawn slowly takes several and a game drawn
/// at 20 frames a second plays as one drawn at 60. A long frame counts as `Time::kLongestFrame` at most.
void PlayFrame(float elapsed = Time::kFrameSeconds);
/// The steps that `PlayFrame(elapsed)` would take now.
int StepsDue(float elapsed);

/// Advances the whole world by one step of `elapsed` seconds, without drawing it. A step of any length counts as a
/// played frame of its own: for tests that need a step of their own.
void StepFrame(float elapsed = Time::kFrameSeconds);

/// Frames played so far, and the real seconds that the world never stepped because a frame took longer than
/// `Time::kLongestFrame`: with the steps taken, what a meter of the world's pace needs.
std::int64_t PlayedFrames();
double SecondsLost();

/// Draws the world as it stands: the cameras, and the interface over them.
void DrawFrame(RenderTexture& screen);
/// Ends a frame once it is drawn and handed to the window, before the swap and any wait for the display's next refresh.
/// What a frame's pictures feed starts here, to run in the time between frames rather than under the next one's
/// drawing, and what times a frame's own work takes its end here.
void EndFrame();
Signal<>& OnFrameEnded();
/// The cameras' part of it. Beneath an interface that hides the whole screen, only those that draw into a texture draw.
void DrawSeenCameras(RenderTexture& screen);

/// Destroys every node, with their hooks, before the program ends.
void ShutDown();

}  // namespace engine
