#include "engine/render/hand_over.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

/// About one shell of a small pet's fur. The threads' share of a piece is a few tenths of a millisecond: smaller
/// pieces would leave some of them idle, larger ones would keep them waiting longer for the first.
constexpr std::size_t kTrianglesAPiece = 10'000;

std::size_t drawnSinceHandOver = 0;

}  // namespace

void CountDrawnTriangles(std::size_t triangles) {
  drawnSinceHandOver += triangles;
  if (drawnSinceHandOver >= kTrianglesAPiece) HandOverDrawing();
}

void HandOverDrawing() {
  glFlush();
  drawnSinceHandOver = 0;
}

}  // namespace engine
