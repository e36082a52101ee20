/*
 * Converts between a screen point and a share of a handle's track, and places a rect by such
 * shares.
 */
#include "engine/ui/controls/track.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float ShareOfTrack(const RectTransform& handle, int axis, Vec2 point) {
  const Node& track = *handle.GetNode().Parent();
  const Rect rect = RectOf(track);
  // On a track from -100 to 100, a point at 50 gives 0.75. One without length gives 0 instead of
  // dividing by zero.
  return rect.Size()[axis] > 0
             ? (track.InverseTransformPoint(Vec3(point, 0))[axis] - rect.min[axis]) / rect.Size()[axis]
             : 0;
}

void AnchorAlong(RectTransform& rect, int axis, float from, float to) {
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace engine
