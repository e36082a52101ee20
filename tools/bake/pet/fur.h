#pragma once

#include "bake/pet/body.h"

namespace bake {

/// The way the hairs lie: away from the nose, back and down the body, and out along the ears and the tail.
Vec3 FurFlow(const Sculpt& sculpt, const CoatPoint& point);

/// Centimetres. Nothing grows at the eyes, the lips or under the paws.
float FurLength(const Sculpt& sculpt, const CoatPoint& point);

/// From the skin to the outermost shell, which is combed sideways further than it rises.
Vec3 HairOffset(const Sculpt& sculpt, const CoatPoint& point);

/// The pattern of strands, locks and curls: about 1 on a hair's crest and -1 in a parting.
float HairRelief(const Sculpt& sculpt, const CoatPoint& point, float furLength);

/// 0 outside an upright ear, rising to 1 in the middle of its hollow.
float InnerEar(const Sculpt& sculpt, const CoatPoint& point);

}  // namespace bake
