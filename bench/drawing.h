#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/render/render_texture.h"

namespace bench {

/// One full-screen textured quad: the unit in which drawing is measured.
void DrawQuad(engine::RenderTexture& screen);

/// Until the driver has finished.
double SecondsToDraw(const std::function<void(engine::RenderTexture&)>& draw, engine::RenderTexture& screen);

double Median(std::vector<double> values);

/// Times `draw` onto a screen of 540 x 960, until the driver has finished. The counter "quads" gives the median frame
/// as a multiple of one full-screen textured quad, which says much the same on any machine.
void MeasureDrawing(benchmark::State& state, const std::function<void(engine::RenderTexture& screen)>& draw);

}  // namespace bench
