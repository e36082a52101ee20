#pragma once

#include <string>
#include <vector>

#include "bake/pet/sculpt.h"

namespace bake {

/// The pattern of a garment that follows the body, as read from assets/pets/clothes/garments.json. It is given
/// against the skeleton, so one cut fits every breed. Lengths are centimetres.
struct Cut {
  /// Where the second of a fabric's three tones shows; the third is the hem's.
  enum class Accent { None, Front, Sleeves, Waistband };

  void Declare(engine::Fields& f);

  /// Centimetres beyond the nearest hem; negative where the garment covers the body.
  float Outside(const Sculpt& sculpt, Vec3 p) const;
  /// 0 at the front edge and 1 at the rear hem.
  float Along(const Sculpt& sculpt, Vec3 p) const;
  /// The cloth as a solid: the trunk, inflated and trimmed.
  float Distance(const Sculpt& sculpt, Vec3 p) const;
  /// Centimetres inside the accent's area.
  float InsideAccent(const Sculpt& sculpt, Vec3 p) const;

  std::string name;  ///< The model is "cos_", the breed's word, "_" and this.
  /// Names the fur and body masks that this cut gives its shape to. A cut that neither has nor shares masks sets
  /// `overFur`.
  std::string masks;
  bool overFur = false;
  // Along the spine, from the chest (0) to the hips (1). Without `from`, it starts at the collar.
  std::optional<float> from;
  float to = 0.7f;
  float slant = 0.3f;  ///< How much sooner it ends for each centimetre further down.
  float cuff = 0.8f;   ///< Its lowest edge, against the height of the elbow.
  bool armholes = false;
  float flare = 0;  ///< How far the rear hem stands off.
  int pleats = 0;
  float hem = 1.3f;  ///< The width of the ribbing along every edge.
  Accent accent = Accent::None;
  /// A model of the bundle "_garment_parts", placed on the back's mount and sewn on: a hood, wings, spikes.
  std::string backPart;
};

}  // namespace bake
