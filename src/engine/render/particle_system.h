#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/component_list.h"

namespace engine {

class DrawList;
class Material;
class TriangleBatch;

/// An effect of small pictures that fly and fade; its fields are those of `ParticleSettings`. Playing, stopping and
/// clearing act on the systems of the node's active descendants as well.
class ParticleSystem final : public Component {
 public:
  static ComponentList<ParticleSystem>& All();

  ParticleSystem();
  ~ParticleSystem() override;

  ParticleSettings& Settings() { return _settings; }

  /// A system that is emitting already goes on undisturbed.
  void Play();
  /// The particles in flight live out their time.
  void Stop();
  void Clear();

  /// Not emitting, and no particle is left. This system alone counts.
  bool IsStopped() const { return !_emitter.IsAlive(); }
  bool IsPlaying() const { return _emitter.IsAlive(); }
  int ParticleCount() const { return static_cast<int>(_emitter.Particles().size()); }

  /// What its particles are drawn with, made when first asked for.
  const std::shared_ptr<Material>& ParticleMaterial();

  /// A list that sees everything is given a particle at the node where none flies, drawn as the first will be.
  void Submit(DrawList& list);

  /// Draws the particles flat, among the elements of the interface.
  void AppendQuads(TriangleBatch& batch, const Mat4& worldToPixels, float alpha) const;

  void Declare(Fields& fields) override { _settings.Declare(fields); }

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  const std::shared_ptr<Texture>& Picture() const;
  void BuildMesh(const Vec3& right, const Vec3& up);
  void AddQuad(const ParticleLook& look, const Vec3& right, const Vec3& up);

  ParticleSettings _settings;
  ParticleEmitter _emitter;
  Mesh _mesh;
  std::shared_ptr<Material> _material;
};

}  // namespace engine
