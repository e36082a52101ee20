/*
 * Each frame is timed against a full-screen quad drawn just before it, so both medians come from
 * the same stretch of time and the same number of samples. Both go through SecondsToDraw, which
 * stops the clock after FinishDrawing, so the driver's work is counted too.
 */
#include "drawing.h"

#include <algorithm>
#include <chrono>

#include "engine/render/full_screen_pass.h"
#include "engine/render/graphics_context.h"

namespace bench {
namespace {

using namespace engine;

void FullScreenQuad(benchmark::State& state) { MeasureDrawing(state, DrawQuad); }
BENCHMARK(FullScreenQuad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

void DrawQuad(RenderTexture& screen) {
  static const Texture picture(Image(1024, 1024, {200, 150, 100, 255}));
  Blit(picture, screen);
}

double SecondsToDraw(const std::function<void(RenderTexture&)>& draw, RenderTexture& screen) {
  const auto start = std::chrono::steady_clock::now();
  draw(screen);
  FinishDrawing();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  // The upper of the two middle values for an even count: 4, 1, 3, 2 gives 3.
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

void MeasureDrawing(benchmark::State& state, const std::function<void(RenderTexture&)>& draw) {
  RenderTexture screen(540, 960);
  SecondsToDraw(draw, screen);  // The first frame compiles shaders and uploads textures.
  std::vector<double> frames, quads;
  for ([[maybe_unused]] const auto iteration : state) {
    quads.push_back(SecondsToDraw(DrawQuad, screen));
    frames.push_back(SecondsToDraw(draw, screen));
    // Reports the scene's time alone; the quad's goes only into the counter.
    state.SetIterationTime(frames.back());
  }
  state.counters["quads"] = Median(frames) / Median(quads);
}

}  // namespace bench
