#pragma once

#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/vertex_lighting.h"
#include "engine/scene/component.h"
#include "engine/scene/component_list.h"
#include "engine/scene/layer.h"

namespace engine {

class DrawList;
class GroundShadow;
class Renderer;
class ShadowSurface;

/// Spheres that stand in for a body. They shade the skinned meshes below this node, and lay a soft shadow on the
/// ground for as long as the first renderer below it shows.
class ShadowCaster final : public Component {
 public:
  struct Sphere {
    void Declare(Fields& fields);

    Ref<Node> node;  ///< What carries it; the caster's own node if empty.
    Vec3 center;
    float radius = 0.0f;
  };

  static ComponentList<ShadowCaster>& All();

  ShadowCaster();
  ~ShadowCaster() override;

  void AddSphere(const Sphere& sphere) { _spheres.push_back(sphere); }
  void SetStrength(float strength) { _strength = strength; }

  /// Places the spheres and adds the ground shadow. It comes before the skinned meshes are submitted.
  void Submit(DrawList& list, LayerMask layers);

  /// As of the last `Submit`.
  Surroundings Shade() const;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override { All().Add(*this); }
  void OnDisable() override;

  void PlaceSpheres();
  void FindSurfaces(const Bounds& reach, LayerMask layers);

  std::vector<Sphere> _spheres;
  float _strength = 1.0f;  ///< Of the ground shadow.

  Ref<Renderer> _body;
  std::vector<Vec4> _placed;
  std::vector<const ShadowSurface*> _surfaces;  ///< Valid during `Submit`.
  std::unique_ptr<GroundShadow> _ground;
};

}  // namespace engine
