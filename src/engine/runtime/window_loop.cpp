/*
 * Each pass polls the window, then either naps while it is minimised or plays a step, draws it
 * into an offscreen texture, presents that at the window's drawable size and swaps. Two time
 * points serve different ends: lastFrame measures the step handed to PlayFrame, nextFrame paces
 * the sleep at the end of the pass.
 */
#include "engine/runtime/window_loop.h"

#include <chrono>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/frame_loop.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<float>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(RealSeconds(Time::kFrameSeconds));
constexpr std::chrono::milliseconds kMinimisedNap{100};

}  // namespace

void RunInWindow(Window& window) {
  std::optional<RenderTexture> screen;
  // Set one frame back, so that the first step is about kFrame long instead of zero.
  Clock::time_point lastFrame = Clock::now() - kFrame;
  Clock::time_point nextFrame = Clock::now();

  for (window.Poll(); !window.QuitRequested() && !Application::QuitRequested(); window.Poll()) {
    Application::SetFocused(window.HasFocus());
    Application::SetPaused(window.IsMinimised());
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(kMinimisedNap);
      lastFrame = Clock::now() - kFrame;  // The world rests while nobody sees it, and takes up again with one step.
      continue;
    }

    const Clock::time_point now = Clock::now();
    PlayFrame(RealSeconds(now - std::exchange(lastFrame, now)).count());

    const Int2 pixels(Screen::PixelWidth(), Screen::PixelHeight());
    if (!screen || Int2(screen->Size()) != pixels) screen.emplace(pixels.x, pixels.y);
    DrawFrame(*screen);
    Present(*screen, window.DrawableSize());
    EndFrame();
    window.Swap();

    const int rate = Time::TargetFrameRate();
    // A target of 30 gives a frame of about 33 ms; zero, a negative rate or anything from 60 up
    // gives kFrame.
    const auto frame =
        rate <= 0 || rate >= 60 ? kFrame : std::chrono::duration_cast<Clock::duration>(RealSeconds(1.0f / rate));
    // A pass that overran its slot moves the schedule up to now, so lost time is not followed by a
    // burst of frames without sleep.
    nextFrame = std::max(nextFrame + frame, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace engine
