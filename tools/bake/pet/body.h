#pragma once

#include "bake/geometry/atlas.h"
#include "bake/pet/skin.h"

namespace bake {

/// How much a point belongs to each part of the body. The shares sum to one.
struct Regions {
  Regions operator*(float k) const { return {torso * k, head * k, ear * k, leg * k, tail * k}; }
  Regions operator+(const Regions& o) const {
    return {torso + o.torso, head + o.head, ear + o.ear, leg + o.leg, tail + o.tail};
  }

  float torso = 0, head = 0, ear = 0, leg = 0, tail = 0;
};

/// A point of the skin in the bind pose, in centimetres.
struct CoatPoint {
  Vec3 position;
  Vec3 normal;
  Regions on;
};

/// A breed's meshed, bound and unwrapped skin, which its model, coats and masks all derive from.
struct Body {
  static constexpr int kCoatSize = 1024;

  explicit Body(const Sculpt& sculpt);

  CoatPoint At(size_t point) const { return {surface.points[point], normals[point], regions[point]}; }
  CoatPoint At(const AtlasTexel& texel) const;

  const Sculpt& sculpt;
  Surface surface;
  Atlas atlas;
  // For each point of the surface:
  std::vector<Vec3> normals;
  std::vector<Regions> regions;
  std::vector<Influence> influences;
};

}  // namespace bake
