#pragma once

#include "engine/core/math.h"

namespace engine {

class RectTransform;

// What a slider and a scrollbar share: a handle that runs along its parent, the track.

/// Where a point of the screen lies along the track of `handle` (axis 0 across, 1 up): 0 at one end and 1 at the
/// other, unclamped.
float ShareOfTrack(const RectTransform& handle, int axis, Vec2 point);

/// Sets the anchors of `rect` along one axis to these shares of its parent.
void AnchorAlong(RectTransform& rect, int axis, float from, float to);

}  // namespace engine
