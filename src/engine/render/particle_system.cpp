/*
 * Ties an emitter to a scene node and turns its particles into quads. `LateUpdate` advances the
 * simulation with the node's matrix; drawing then goes one of two ways, through `Submit`, which
 * rebuilds a mesh for the view of each list, or through `AppendQuads`, which writes flat quads
 * into a batch. Both place quads with `LookOf` and `Corners`, so the mesh is already in world
 * coordinates.
 */
#include "engine/render/particle_system.h"

#include "engine/render/renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// In the order of `ParticleLook::Corners`, from the top left and on to the top right, so v grows
// downwards. The two orders must change together.
constexpr Vec2 kCornerUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Seeds the emitters: each system made takes the next number, so two with equal settings still
// scatter differently.
std::uint64_t systemsMade = 0;

std::shared_ptr<Texture> MakeSoftDot() {
  constexpr int kSide = 32;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measures from texel centres, with 1 at the middle of an edge. The outermost texels lie at
      // least 0.96875 away, beyond 0.95, so the border is fully transparent and the quad's edge
      // does not show.
      const float fromCenter = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f);
      image.At(x, y) = Pixel::From({1.0f, 1.0f, 1.0f, 1.0f - glm::smoothstep(0.25f, 0.95f, fromCenter)});
    }
  }
  return std::make_shared<Texture>(std::move(image));
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

ComponentList<ParticleSystem>& ParticleSystem::All() {
  static ComponentList<ParticleSystem> systems;
  return systems;
}

// The emitter keeps a reference to `_settings`, so changes made through `Settings()` reach it
// without a restart.
ParticleSystem::ParticleSystem() : _emitter(_settings, ++systemsMade) { Renderer::NoteTurnover(); }

ParticleSystem::~ParticleSystem() { Renderer::NoteTurnover(); }

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) {
    // `Start` would set the delay and the burst going again, so systems in the middle of emitting
    // are passed over.
    if (!system->_emitter.IsEmitting()) system->_emitter.Start();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>())
    system->_emitter.StopEmitting();
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) system->_emitter.Clear();
}

void ParticleSystem::OnEnable() {
  All().Add(*this);
  if (_settings.playOnEnable) _emitter.Start();
}

void ParticleSystem::LateUpdate() {
  // Besides saving work, this keeps `destroyWhenDone` from destroying a node whose effect has not
  // played yet: the test below counts only when this step brings the end.
  if (IsStopped()) return;
  _emitter.Advance(Time::Delta(), GetNode().LocalToWorld());
  if (IsStopped() && _settings.destroyWhenDone) Destroy(GetNode());
}

void ParticleSystem::OnDisable() {
  All().Remove(*this);
  // Works on this emitter alone, where `Stop` and `Clear` would reach into the descendants too.
  _emitter.StopEmitting();
  _emitter.Clear();
}

const std::shared_ptr<Texture>& ParticleSystem::Picture() const {
  static const std::shared_ptr<Texture> softDot = MakeSoftDot();
  return _settings.texture ? _settings.texture : softDot;
}

const std::shared_ptr<Material>& ParticleSystem::ParticleMaterial() {
  // `additive` is read only when the material is made, while the texture is set at each call, so a
  // new picture shows at the next draw.
  if (!_material) _material = Material::Standard(_settings.additive ? "ParticleAdditive" : "Particle");
  _material->SetTexture(Material::kMainTexture, Picture());
  return _material;
}

void ParticleSystem::Submit(DrawList& list) {
  if (ParticleCount() == 0 && !list.SeesEverything()) return;
  const View& view = list.GetView();
  // The quads face this list's camera unless they lie level, so the mesh is built anew for each
  // list, and its bounds can be tested only afterwards.
  _settings.level ? BuildMesh(kRight, kForward) : BuildMesh(view.ToWorld(kRight), view.ToWorld(kUp));
  if (!list.Sees(_mesh.LocalBounds())) return;
  list.Add({ParticleMaterial().get(), _mesh.PrepareVertexArray(), _mesh.SubMeshRange(0), _mesh.LocalBounds()});
}

void ParticleSystem::BuildMesh(const Vec3& right, const Vec3& up) {
  _mesh.Edit().Clear();
  for (const Particle& particle : _emitter.Particles()) {
    AddQuad(_emitter.LookOf(particle, GetNode().LocalToWorld()), right, up);
  }
  if (ParticleCount() > 0) return;
  // For a list that sees everything.
  AddQuad({.center = GetNode().Position(), .size = 1.0f, .rotation = 0.0f, .color = kWhite}, right, up);
}

void ParticleSystem::AddQuad(const ParticleLook& look, const Vec3& right, const Vec3& up) {
  MeshData& mesh = _mesh.Edit();
  mesh.AddPolygon(look.Corners(right, up));
  mesh.uv0.insert(mesh.uv0.end(), std::begin(kCornerUvs), std::end(kCornerUvs));
  // Only the four vertices just added take this colour, since `resize` leaves the earlier entries
  // as they are.
  mesh.colors.resize(mesh.positions.size(), look.color);
}

void ParticleSystem::AppendQuads(TriangleBatch& batch, const Mat4& worldToPixels, float alpha) const {
  for (const Particle& particle : _emitter.Particles()) {
    const ParticleLook look = _emitter.LookOf(particle, GetNode().LocalToWorld());
    // World axes rather than the camera's, as the quad stays in the xy plane before
    // `worldToPixels` flattens it.
    const std::array<Vec3, 4> corners = look.Corners(kRight, kUp);
    const Pixel color = Pixel::From(look.color * Color(1.0f, 1.0f, 1.0f, alpha));
    std::array<FlatVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
      quad[i] = {Vec2(worldToPixels * Vec4(corners[i], 1.0f)), kCornerUvs[i], color};
    }
    batch.AddQuad(Picture().get(), quad);
  }
}

}  // namespace engine
