#pragma once

#include <cstddef>

namespace engine {

/// A software renderer fills triangles in on threads of its own, but only those that it has been handed; until then
/// its threads wait while this one works through the vertices of the frame. So what is drawn is handed over in
/// pieces, and the threads fill one in while this thread makes the next. The picture is the same.
///
/// Counts triangles given to the driver, and hands them over once they make a piece.
void CountDrawnTriangles(std::size_t triangles);

/// Hands over whatever has been drawn since the last piece.
void HandOverDrawing();

}  // namespace engine
