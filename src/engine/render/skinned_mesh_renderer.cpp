/*
 * Poses a skinned mesh on the CPU, lights it and draws only the triangles that can face the
 * camera. `PoseAhead` queues poses for bodies that were lately in view, and `PosedPositions` waits
 * for such a pose and makes it again if the bones have moved since. `Submit` notes in `_toPrepare`
 * what the view asks for and hands this object to the draw list as the preparation. `Prepare` then
 * fills the light and index arrays without touching GL, and `Finish`, which needs them complete,
 * uploads everything.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/facing_triangles.h"
#include "engine/render/gl.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/vertex_lighting.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(SkinnedMeshRenderer);

// Queued work writes to this object's `_pose`, so it has to end before the members go.
SkinnedMeshRenderer::~SkinnedMeshRenderer() { AwaitPose(); }

void SkinnedMeshRenderer::PoseAhead() {
  Renderer::All().ForEach([](Renderer& renderer) {
    auto* body = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    // The mark is taken back as it is read, so a body that is not submitted again before the next
    // call is not posed ahead.
    if (!body || !std::exchange(body->_submitted, false) || !body->IsPosable()) return;
    // An earlier pose may still be reading `_placements`, which `TakePlacements` is about to
    // overwrite.
    body->AwaitPose();
    if (!body->TakePlacements()) return;
    body->_posingAhead.body = body;
    body->_posingAhead.mesh = body->GetMesh();
    body->_poseTurn = QueueAhead(body->_posingAhead);
  });
}

void SkinnedMeshRenderer::PosingAhead::Prepare() {
  body->_pose.Pose(mesh->Data(), body->_placements, body->_bindPoses);
}

// Turn 0 means that nothing is queued. The turn is reset as it is read, so a second call returns
// at once.
void SkinnedMeshRenderer::AwaitPose() const {
  if (_poseTurn == 0) return;
  AwaitAhead(std::exchange(_poseTurn, 0));
}

void SkinnedMeshRenderer::SetSkin(std::vector<Ref<Node>> bones, std::vector<Mat4> bindPoses) {
  if (bones.size() != bindPoses.size()) Fatal("{0} needs one bind pose for each bone", GetNode().Path());
  // A queued pose reads `_bindPoses`, so it must end before they are replaced.
  AwaitPose();
  _bones = std::move(bones);
  _bindPoses = std::move(bindPoses);
  // Emptied so that the next `TakePlacements` finds a different count and reports a move, even if
  // the new bones stand where the old ones did.
  _placements.clear();
}

// Swaps each bone for the one of the same name in `body`. A bone without a namesake becomes null,
// and `PlacementOf` then lets the first bone that is set carry it.
void SkinnedMeshRenderer::RebindTo(const SkinnedMeshRenderer& body) {
  for (Ref<Node>& bone : _bones) {
    const auto isNamesake = [&](const Ref<Node>& other) { return bone && other && other->Name() == bone->Name(); };
    const auto match = std::ranges::find_if(body._bones, isNamesake);
    bone = match == body._bones.end() ? nullptr : *match;
  }
}

void SkinnedMeshRenderer::Declare(Fields& fields) {
  Renderer::Declare(fields);
  fields("focusBone", _focusBone);
}

void SkinnedMeshRenderer::OnCopied(const Component& source, const ObjectMap& copies) {
  Renderer::OnCopied(source, copies);
  const auto& original = static_cast<const SkinnedMeshRenderer&>(source);
  // The copy first shares the original's bones; `Remap` then exchanges them for their copies.
  SetSkin(original._bones, original._bindPoses);
  FieldCodec<decltype(_bones)>::Remap(_bones, copies);
}

// One bone that is set is enough, since it can carry the missing ones. `PlacementOf` relies on
// this: with none set, its search would run past the end.
bool SkinnedMeshRenderer::IsPosable() const {
  return GetMesh() && std::ranges::any_of(_bones, &Ref<Node>::operator bool);
}

BonePlacement SkinnedMeshRenderer::PlacementOf(std::size_t bone) const {
  if (_bones[bone]) return {_bones[bone]->LocalToWorld(), _bones[bone]->Rotation()};
  const std::size_t first = std::ranges::find_if(_bones, &Ref<Node>::operator bool) - _bones.begin();
  // Where the missing bone stood relative to the first one in the bind pose. Applied to the first
  // bone's present placement, it makes the missing bone follow rigidly.
  const Mat4 fromFirst = _bindPoses[first] * glm::inverse(_bindPoses[bone]);
  return {_bones[first]->LocalToWorld() * fromFirst, _bones[first]->Rotation() * glm::quat_cast(fromFirst)};
}

// Stores where the bones stand now and tells whether the pose must be made again: after a change
// of the bone count, the mesh data, the number of vertices or any placement. Asking uses up the
// answer, so whoever gets true has to pose.
bool SkinnedMeshRenderer::TakePlacements() const {
  const MeshData& mesh = GetMesh()->Data();
  bool moved = _placements.size() != _bones.size() || std::exchange(_posedMesh, &mesh) != &mesh ||
               _pose.positions.size() != mesh.positions.size();
  _placements.resize(_bones.size());
  for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
    const BonePlacement placement = PlacementOf(bone);
    // `|=` evaluates its right side even when `moved` is already true, so every placement is
    // stored and not only those up to the first change.
    moved |= std::exchange(_placements[bone], placement) != placement;
  }
  return moved;
}

std::span<const Vec3> SkinnedMeshRenderer::PosedPositions() const {
  if (!IsPosable()) return {};
  AwaitPose();
  // The one rule for a pose, begun ahead or not: it is made from the bones as they stand when it is asked for.
  if (TakePlacements()) _pose.Pose(GetMesh()->Data(), _placements, _bindPoses);
  return _pose.positions;
}

// An estimate from the bones alone, without a pose. The rest box is widened to the length of its
// extents, so that it holds the mesh however it is turned: extents (1, 2, 2) become 3 each way.
// Boxes around the bones then take in limbs that reach further.
Bounds SkinnedMeshRenderer::RoughBounds() const {
  const Bounds rest = GetMesh()->LocalBounds().Transformed(PlacementOf(0).matrix * _bindPoses[0]);
  Bounds bounds = Bounds::Around(rest.Center(), Vec3(glm::length(rest.Extents())));
  for (const Ref<Node>& bone : _bones) {
    if (bone) bounds.Encapsulate(Bounds::Around(bone->Position(), rest.Extents()));
  }
  return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  if (!IsPosable() || !list.Sees(RoughBounds())) return;
  // Set only past the test above, so a body out of view is not posed ahead.
  _submitted = true;
  const Bounds bounds = WorldBounds();
  const Ref<ShadowCaster> caster = GetNode().GetInParents<ShadowCaster>();
  const MeshData& mesh = GetMesh()->Data();
  const bool drawsDistant = list.DrawsDistant(bounds);
  _toPrepare.mesh = &mesh;
  _toPrepare.surroundings = caster ? caster->Shade() : Surroundings();
  _toPrepare.view = list.GetView();
  _toPrepare.shells = list.ShellsOf(bounds);
  _toPrepare.pairs.clear();
  for (std::size_t pair = 0; pair < PairCount(); ++pair) {
    const Material* material = PairMaterial(pair);
    // A shell's corner lies anywhere along its hair, or just where the shell puts it on hair that keeps its whole
    // length; a shader that leaves each vertex where it is posed moves none.
    const bool shells = material && material->State().shells;
    // Triangles may be dropped here only if the material culls back faces anyway and it is known
    // where its vertices end up.
    const bool culled = material && material->State().cull == Cull::Back && (shells || IsPlaced(*material));
    _toPrepare.pairs.push_back(
        {.drawn = material != nullptr,
         .culled = culled,
         .shells = shells,
         .eachShell = culled && shells && KeepsHair(*material),
         // Only the triangles that this view draws: the distant ones where it draws those, else all of them.
         .distant = drawsDistant && !mesh.subMeshes[PairSubMesh(pair)].distant.empty()});
  }
  // One empty range for each pair for now. `Prepare` later refills the vector with as many
  // entries, so its storage stays where it is.
  _facingRanges.assign(PairCount(), {});
  SubmitSubMeshes(list,
                  {.vertexArray = _vertexArray.Name(),
                   .bounds = bounds,
                   .focusBone = (_focusBone ? *_focusBone : GetNode()).LocalToWorld(),
                   .skinned = true,
                   .preparation = this},
                  _facingRanges);
}

// Walks the pairs in the order in which `Submit` noted them, so that entry `pair` of
// `_facingRanges` and `_shellRunsOfPair` belongs to that pair.
void SkinnedMeshRenderer::Prepare() {
  const MeshData& mesh = *_toPrepare.mesh;
  LightVertices(_pose, mesh.colors, _toPrepare.surroundings, _toPrepare.view, _lights);
  const Vec3 eye = _toPrepare.view.Position();
  _facing.clear();
  _facingRanges.clear();
  _shellRuns.clear();
  _shellRunsOfPair.clear();
  for (std::size_t pair = 0; pair < _toPrepare.pairs.size(); ++pair) {
    const PairToPrepare& how = _toPrepare.pairs[pair];
    const SubMesh& subMesh = mesh.subMeshes[PairSubMesh(pair)];
    // First run and number of runs: if pair 0 adds 12 runs, it gets (0, 12) and pair 1 begins at
    // 12. The number stays 0 for a pair that is not kept shell by shell.
    _shellRunsOfPair.emplace_back(_shellRuns.size(), 0);
    const auto keep = [&](std::span<const std::uint32_t> indices) {
      const IndexRange range{_facing.size(), 0};
      if (!how.drawn) return range;
      if (how.eachShell) {
        KeepFacingInShells(indices, _pose.positions, _pose.hair, _toPrepare.shells, eye, _facing, _shellRuns);
        _shellRunsOfPair.back().second = _shellRuns.size() - _shellRunsOfPair.back().first;
        // The range stays empty, as these triangles are found through `ShellIndices` instead.
        return range;
      }
      if (how.culled) {
        KeepFacing(indices, _pose.positions, how.shells ? std::span<const Vec3>(_pose.hair) : std::span<const Vec3>(),
                   eye, _facing);
      } else {
        // Copied even though nothing is dropped, because `Finish` binds `_facing` in place of the
        // mesh's own indices.
        _facing.insert(_facing.end(), indices.begin(), indices.end());
      }
      // With 300 indices already in `_facing` and 60 added, the range is (300, 60).
      return IndexRange{range.first, _facing.size() - range.first};
    };
    // Just one of the two lists is kept, and the other gets an empty range.
    const IndexRange all = how.distant ? IndexRange{_facing.size(), 0} : keep(subMesh.indices);
    _facingRanges.emplace_back(all, how.distant ? keep(subMesh.distant) : IndexRange{_facing.size(), 0});
  }
}

void SkinnedMeshRenderer::Finish() {
  // Comes first because it binds the vertex array, which is what records the index buffer bound
  // below.
  UploadPose();
  // Bound to the vertex array in place of the mesh's own triangles, until the next pose attaches those again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _facingIndices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, _facing.size() * sizeof(std::uint32_t), _facing.data(), GL_STREAM_DRAW);
}

std::span<const IndexRange> SkinnedMeshRenderer::ShellIndices(std::size_t pair) const {
  const auto [first, count] = _shellRunsOfPair[pair];
  return std::span(_shellRuns).subspan(first, count);
}

// One thinning texture that is set is enough to make this false, since hair may then be shorter
// than `_pose.hair` says.
bool SkinnedMeshRenderer::KeepsHair(const Material& material) {
  const ShaderSource& source = material.GetShader()->Source();
  return source.keepsHair && std::ranges::none_of(source.thinnedBy, [&](const std::string& name) {
           return material.GetTexture(name) != nullptr;
         });
}

bool SkinnedMeshRenderer::IsPlaced(const Material& material) {
  const ShaderSource& source = material.GetShader()->Source();
  return source.placed && (source.movedBy.empty() || !material.GetTexture(source.movedBy));
}

void SkinnedMeshRenderer::UploadPose() {
  glBindVertexArray(_vertexArray.Name());
  // Attached before the posed arrays, so that an attribute set by both ends up reading the posed
  // values.
  GetMesh()->AttachBuffers();
  glBindBuffer(GL_ARRAY_BUFFER, _posedVertices.Name());
  // Makes room for the four arrays one after another, which `feed` then fills. With packed floats
  // a vertex takes 52 bytes, so for 100 vertices the normals begin at byte 1200, the hair at 2400
  // and the light at 3600. Each array must have as many entries as `_lights`.
  glBufferData(GL_ARRAY_BUFFER, _lights.size() * (3 * sizeof(Vec3) + sizeof(Vec4)), nullptr, GL_STREAM_DRAW);
  std::size_t offset = 0;
  const auto feed = [&]<class T>(Attribute attribute, const std::vector<T>& values) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, values.size() * sizeof(T), values.data());
    PointAttribute(attribute, T::length(), sizeof(T), offset);
    offset += values.size() * sizeof(T);
  };
  feed(kPositionAttribute, _pose.positions);
  feed(kNormalAttribute, _pose.normals);
  feed(kHairAttribute, _pose.hair);
  feed(kLightAttribute, _lights);
}

}  // namespace engine
