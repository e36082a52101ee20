#include "engine/render/renderer.h"

#include "engine/core/fingerprint.h"
#include "engine/render/draw_list.h"
#include "engine/render/facing_triangles.h"
#include "engine/render/gl.h"
#include "engine/render/shadow_surface.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A camera that follows a running pet moves in every frame. What may face the eye anywhere within this of where it was
/// is kept, so that the triangles are worked out and handed over again only once it has moved that far.
constexpr float kEyeReach = 0.5f;
/// Runs of scenery in view with no more pieces out of view between them than this are drawn as one item: each item
/// costs the driver more than each call within it.
constexpr std::size_t kPiecesApartInOneItem = 3;

}  // namespace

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
    item.part = pair;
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
  DrawItem item{.bounds = bounds, .model = GetNode().LocalToWorld()};
  Fingerprint shape;
  shape << GetMesh().get() << GetMesh()->Revision();
  if (!CullsBacks()) {
    _facing.reset();
    item.vertexArray = GetMesh()->PrepareVertexArray();
    item.shape = shape.Key();
    return SubmitSubMeshes(list, item);
  }
  item.vertexArray = PrepareFacing(list.GetView().Position());
  item.shape = (shape << *_facing->eye).Key();  // Which triangles face it.
  // The items point into this, so it takes all the runs that they may hold before the first.
  std::size_t allPieces = 0;
  for (const std::vector<IndexRange>& runs : _facing->pieceRuns) allPieces += runs.size();
  _facing->seenRuns.clear();
  _facing->seenRuns.reserve(allPieces);
  for (std::size_t pair = 0; pair < PairCount(); ++pair) {
    item.material = PairMaterial(pair);
    if (!item.material) continue;
    item.distantIndices = _facing->ranges[pair].second;
    item.bounds = bounds;
    const std::span<const Bounds> pieces = GetMesh()->PieceBounds(PairSubMesh(pair));
    const std::vector<IndexRange>& runs = _facing->pieceRuns[pair];
    if (pieces.size() != runs.size() || pieces.size() < 2 || item.distantIndices.count > 0) {
      item.indices = _facing->ranges[pair].first;
      list.Add(item);
      continue;
    }
    SubmitSeenRuns(list, item, pieces, runs);
  }
}

void MeshRenderer::SubmitSeenRuns(DrawList& list, DrawItem item, std::span<const Bounds> pieces,
                                  const std::vector<IndexRange>& runs) {
  // The pieces wholly out of view are left out. What is in view goes in runs as long as it lies together, and the
  // opaque runs with few pieces out of view between them in one item, within the bounds of its own pieces, so that
  // furniture near the camera is drawn before the walls and floors that it hides.
  std::vector<IndexRange>& seen = _facing->seenRuns;
  std::vector<std::pair<std::size_t, Bounds>>& starts = _facing->seenItems;
  starts.clear();
  // What blends keeps the order of each run among the rest.
  const std::size_t apart = item.material->State().blend == Blend::Off ? kPiecesApartInOneItem : 0;
  std::size_t unseen = apart + 1;
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    const Bounds place = pieces[piece].Transformed(item.model);
    if (!list.Sees(place)) {
      ++unseen;
      continue;
    }
    if (runs[piece].count == 0) continue;  // Faces away whole.
    if (unseen > apart) starts.emplace_back(seen.size(), Bounds{});
    starts.back().second.Encapsulate(place);
    if (unseen == 0 && seen.size() > starts.back().first) {
      seen.back().count += runs[piece].count;
    } else {
      seen.push_back(runs[piece]);
    }
    unseen = 0;
  }
  for (std::size_t at = 0; at < starts.size(); ++at) {
    const std::size_t end = at + 1 < starts.size() ? starts[at + 1].first : seen.size();
    item.runs = std::span(seen).subspan(starts[at].first, end - starts[at].first);
    item.indices = {item.runs.front().first, item.runs.back().first + item.runs.back().count - item.runs.front().first};
    item.bounds = starts[at].second;
    list.Add(item);
  }
}

bool MeshRenderer::CullsBacks(std::size_t pair) const {
  // These place each vertex where the mesh has it, so the driver culls what faces away from it there.
  static const std::shared_ptr<Shader> placed[] = {Shader::BuiltIn("Lit"), Shader::BuiltIn("Transparent"),
                                                   Shader::BuiltIn("Unlit"), Shader::BuiltIn("UnlitTransparent")};
  const Material* material = PairMaterial(pair);
  return material && material->State().cull == Cull::Back && std::ranges::count(placed, material->GetShader()) > 0;
}

bool MeshRenderer::CullsBacks() const {
  for (std::size_t pair = 0; pair < PairCount(); ++pair) {
    if (CullsBacks(pair)) return true;
  }
  return false;
}

unsigned MeshRenderer::PrepareFacing(Vec3 eye) {
  const Mesh& mesh = *GetMesh();
  if (!_facing) _facing = std::make_unique<Facing>();
  Facing& facing = *_facing;
  bool sameCulling = facing.culled.size() == PairCount();
  for (std::size_t pair = 0; pair < PairCount() && sameCulling; ++pair) {
    sameCulling = facing.culled[pair] == CullsBacks(pair);
  }
  if (facing.mesh.lock() != GetMesh() || facing.revision != mesh.Revision() || !sameCulling) {
    facing.mesh = GetMesh();
    facing.revision = mesh.Revision();
    facing.culled.resize(PairCount());
    for (std::size_t pair = 0; pair < PairCount(); ++pair) facing.culled[pair] = CullsBacks(pair);
    facing.eye.reset();
    facing.vertexArray.Release();
  }
  // Whichever way the node turns, mirrored or not, a triangle faces an eye on the same side of it in the mesh's space.
  const Vec3 eyeInMesh = glm::inverse(GetNode().LocalToWorld()) * Vec4(eye, 1.0f);
  if (!facing.vertexArray.Exists()) {
    glBindVertexArray(facing.vertexArray.Name());
    mesh.AttachBuffers();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, facing.indices.Name());
  }
  if (facing.eye && glm::distance(*facing.eye, eyeInMesh) <= kEyeReach) return facing.vertexArray.Name();
  facing.eye = eyeInMesh;
  KeepFacingTriangles(mesh.Shape(), eyeInMesh);
  glBindVertexArray(facing.vertexArray.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, facing.kept.size() * sizeof(std::uint32_t), facing.kept.data(), GL_STREAM_DRAW);
  return facing.vertexArray.Name();
}

void MeshRenderer::KeepFacingTriangles(const MeshData& data, Vec3 eyeInMesh) {
  Facing& facing = *_facing;
  facing.kept.clear();
  facing.ranges.clear();
  facing.pieceRuns.clear();
  for (std::size_t pair = 0; pair < PairCount(); ++pair) {
    const SubMesh& subMesh = data.subMeshes[PairSubMesh(pair)];
    const auto keep = [&](std::span<const std::uint32_t> indices) {
      const std::size_t first = facing.kept.size();
      if (facing.culled[pair]) {
        KeepFacing(indices, data.positions, {}, eyeInMesh, facing.kept, kEyeReach);
      } else {
        facing.kept.insert(facing.kept.end(), indices.begin(), indices.end());
      }
      return IndexRange{first, facing.kept.size() - first};
    };
    // In the mesh's own pieces, so that those out of view can be left out as they are where nothing is culled.
    std::vector<IndexRange>& runs = facing.pieceRuns.emplace_back();
    const std::span<const std::uint32_t> indices = subMesh.indices;
    constexpr std::size_t kPieceIndices = 3 * Mesh::kTrianglesAPiece;
    for (std::size_t first = 0; first < indices.size(); first += kPieceIndices) {
      runs.push_back(keep(indices.subspan(first, std::min(kPieceIndices, indices.size() - first))));
    }
    const IndexRange all{runs.empty() ? facing.kept.size() : runs.front().first,
                         facing.kept.size() - (runs.empty() ? facing.kept.size() : runs.front().first)};
    facing.ranges.emplace_back(all, keep(subMesh.distant));
  }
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
