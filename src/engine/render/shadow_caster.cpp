#include "engine/render/shadow_caster.h"

#include "engine/render/draw_list.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(ShadowCaster);

void ShadowCaster::Sphere::Declare(Fields& fields) {
  fields("node", node);
  fields("center", center);
  fields.Required("radius", radius);
}

ComponentList<ShadowCaster>& ShadowCaster::All() {
  static ComponentList<ShadowCaster> casters;
  return casters;
}

ShadowCaster::ShadowCaster() = default;

ShadowCaster::~ShadowCaster() = default;

void ShadowCaster::Declare(Fields& fields) {
  fields("spheres", _spheres);
  fields("strength", _strength);
}

// With the spheres gone, `Shade` has none to give while the caster is disabled.
void ShadowCaster::OnDisable() {
  All().Remove(*this);
  _placed.clear();
}

void ShadowCaster::Submit(DrawList& list, LayerMask layers) {
  // What hangs from the bones of a skinned body is found before it, and must not stand in for it.
  if (!_body) _body = GetNode().GetInChildren<SkinnedMeshRenderer>();
  if (!_body) _body = GetNode().GetInChildren<Renderer>();
  if (!_body || !_body->IsActiveAndEnabled() || !layers.Contains(_body->GetNode().GetLayer())) return;
  // Done before the test of what the view sees, so that `Shade` has this frame's spheres even
  // where the shadow is out of sight.
  PlaceSpheres();
  if (_placed.empty()) return;
  const Vec3 toKey = list.GetView().light.keyDirection;
  const Bounds reach = GroundShadow::Reach(_placed, toKey);
  if (!list.Sees(reach)) return;

  FindSurfaces(reach, layers);
  const Renderer::MaterialList& materials = _body->Materials();
  // The shadow fades with the body's first material: strength .8 at alpha .5 gives .4. Without a
  // material the body counts as opaque.
  const float opacity = !materials.empty() && materials.front() ? materials.front()->GetColor().a : 1.0f;
  if (!_ground) _ground = std::make_unique<GroundShadow>();
  _ground->Update(_placed, toKey, _surfaces, GetNode().Position().y, _strength * opacity);
  if (_strength > 0.0f) _ground->Submit(list);
}

// The ground's height is known only once a `Submit` has got as far as making `_ground`.
Surroundings ShadowCaster::Shade() const {
  return _ground ? Surroundings{_placed, _ground->GroundHeight()} : Surroundings{_placed};
}

void ShadowCaster::PlaceSpheres() {
  constexpr float kSmallestRadius = 1e-4f;  // Below it lies a sphere on a bone that was scaled away.
  _placed.clear();
  for (const Sphere& sphere : _spheres) {
    const Node& carrier = sphere.node ? *sphere.node : GetNode();
    // The x scale stands for all three axes, without its sign: radius .5 under a scale of -2 gives
    // 1.
    const float radius = sphere.radius * std::abs(carrier.WorldScale().x);
    if (radius > kSmallestRadius) _placed.emplace_back(carrier.TransformPoint(sphere.center), radius);
  }
}

void ShadowCaster::FindSurfaces(const Bounds& reach, LayerMask layers) {
  _surfaces.clear();
  Renderer::All().ForEach([&](Renderer& renderer) {
    const Node& node = renderer.GetNode();
    // The caster's own nodes are passed over, so the body takes no ground shadow from itself.
    if (!layers.Contains(node.GetLayer()) || node.IsWithin(GetNode())) return;
    if (const ShadowSurface* surface = renderer.ShadowSurfaceWithin(reach)) _surfaces.push_back(surface);
  });
}

}  // namespace engine
