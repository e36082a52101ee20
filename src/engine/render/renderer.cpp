#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/shadow_surface.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

ComponentList<Renderer>& Renderer::All() {
  static ComponentList<Renderer> renderers;
  return renderers;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, std::size_t place) {
  _materials.resize(std::max(_materials.size(), place + 1));
  _materials[place] = std::move(material);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(std::size_t place) {
  if (place >= _materials.size() || !_materials[place]) SetMaterial(Material::Standard("Lit"), place);
  std::shared_ptr<Material>& material = _materials[place];
  if (!Owns(material)) {
    material = material->Copy();
    std::erase_if(_ownMaterials, [](const std::weak_ptr<Material>& own) { return own.expired(); });
    _ownMaterials.push_back(material);
  }
  return material;
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
  for (std::size_t place = 0; place < _materials.size(); ++place) OwnMaterial(place);
  return _materials;
}

bool Renderer::Owns(const std::shared_ptr<Material>& material) const {
  return material && std::ranges::count(_ownMaterials, material, &std::weak_ptr<Material>::lock) > 0;
}

void Renderer::Declare(Fields& fields) {
  fields("materials", _materials);
  fields("receiveShadows", _receiveShadows);
}

void Renderer::OnCopied(const Component& source, const ObjectMap&) {
  const auto& original = static_cast<const Renderer&>(source);
  _mesh = original._mesh;
  for (std::size_t place = 0; place < _materials.size(); ++place) {
    if (original.Owns(_materials[place])) OwnMaterial(place);
  }
}

std::size_t Renderer::PairCount() const {
  const std::size_t subMeshes = _mesh->SubMeshCount();
  return subMeshes == 0 || _materials.empty() ? 0 : std::max(subMeshes, _materials.size());
}

const Material* Renderer::PairMaterial(std::size_t pair) const {
  return _materials[std::min(pair, _materials.size() - 1)].get();
}

std::size_t Renderer::PairSubMesh(std::size_t pair) const { return std::min(pair, _mesh->SubMeshCount() - 1); }

void Renderer::SubmitSubMeshes(DrawList& list, DrawItem item,
                               std::span<const std::pair<IndexRange, IndexRange>> ranges) const {
  for (std::size_t pair = 0; pair < PairCount(); ++pair) {
    item.material = PairMaterial(pair);
    item.indices = ranges.empty() ? _mesh->SubMeshRange(PairSubMesh(pair)) : ranges[pair].first;
    item.distantIndices = ranges.empty() ? _mesh->DistantRange(PairSubMesh(pair)) : ranges[pair].second;
    if (ranges.empty()) item.pieces = _mesh->PieceBounds(PairSubMesh(pair));
    if (item.material) list.Add(item);
  }
}

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() = default;

Bounds MeshRenderer::WorldBounds() const {
  return GetMesh() ? GetMesh()->LocalBounds().Transformed(GetNode().LocalToWorld()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
  const Bounds bounds = WorldBounds();
  if (!list.Sees(bounds)) return;
  SubmitSubMeshes(
      list, {.vertexArray = GetMesh()->PrepareVertexArray(), .bounds = bounds, .model = GetNode().LocalToWorld()});
}

const ShadowSurface* MeshRenderer::ShadowSurfaceWithin(const Bounds& reach) {
  const auto isSolid = [](const auto& material) { return material && material->State().blend == Blend::Off; };
  if (!ReceivesShadows() || !WorldBounds().Intersects(reach) || std::ranges::none_of(Materials(), isSolid)) {
    return nullptr;
  }
  if (!_shadowSurface) _shadowSurface = std::make_unique<ShadowSurface>();
  _shadowSurface->Update(*GetMesh(), GetNode().LocalToWorld(), [&](std::size_t subMesh) {
    return subMesh < Materials().size() && isSolid(Materials()[subMesh]);
  });
  return _shadowSurface.get();
}

Bounds BoundsOfRenderers(const Node& node) {
  Bounds bounds;
  for (const Ref<Renderer>& renderer : node.GetAllInChildren<Renderer>()) bounds.Encapsulate(renderer->WorldBounds());
  return bounds;
}

}  // namespace engine
