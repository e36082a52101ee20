#pragma once

#include "bake/pet/sculpt.h"

namespace bake {

/// Where a rigid accessory sits, in the bind pose. One mesh serves every breed: it is modelled for the measures given
/// below, and the mount's scale stretches it to fit.
struct Mount {
  /// From the accessory's space to the pet's, both in the same unit; `unit` is that unit's share of a centimetre.
  engine::Mat4 Matrix(float unit = 1) const { return engine::Compose(position * unit, rotation, scale); }

  Bone bone;
  Vec3 position;  ///< Centimetres.
  Quat rotation;
  Vec3 scale;
};

/// The top of a skull that is an ellipsoid of radii (9, 8.3, 8.4) cm.
Mount HeadMount(const Sculpt& sculpt);

/// Midway between eyes that are 8.2 cm apart, on the line that joins them.
Mount GlassMount(const Sculpt& sculpt);

/// The centre of a round neck of radius 7.5 cm, with +y along it.
Mount NeckMount(const Sculpt& sculpt);

/// The top of a back of radius 7.4 cm.
Mount BackMount(const Sculpt& sculpt);

/// Centimetres up the neck from where a collar lies.
float AboveCollar(const Sculpt& sculpt, Vec3 p);

}  // namespace bake
