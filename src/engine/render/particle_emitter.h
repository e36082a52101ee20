#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particle_settings.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float size = 0.0f;
  float rotation = 0.0f;
  float spin = 0.0f;
  float swayPhase = 0.0f;
  float age = 0.0f;
  float lifetime = 0.0f;
};

/// A particle as it looks at one moment.
struct ParticleLook {
  /// Around the quad, from its top left, in the plane of the unit vectors `right` and `up`.
  std::array<Vec3, 4> Corners(const Vec3& right, const Vec3& up) const;

  Vec3 center;
  float size;
  float rotation;
  Color color;
};

/// The births, flights and deaths of one effect's particles. It draws from a stream of its own, so that effects
/// never change the course of the game.
class ParticleEmitter {
 public:
  /// `settings` must outlive the emitter.
  ParticleEmitter(const ParticleSettings& settings, std::uint64_t seed) : _settings(settings), _random(seed) {}

  void Start();
  void StopEmitting() { _emitting = false; }
  void Clear() { _particles.clear(); }

  bool IsEmitting() const { return _emitting; }
  bool IsAlive() const { return _emitting || !_particles.empty(); }

  /// `placement` is the node's world matrix.
  void Advance(float seconds, const Mat4& placement);
  void Emit(int count, const Mat4& placement);

  std::span<const Particle> Particles() const { return _particles; }

  /// In the world.
  ParticleLook LookOf(const Particle& particle, const Mat4& placement) const;

 private:
  float Draw(const Vec2& range) { return _random.Range(range.x, range.y); }
  Ray DrawDeparture();
  void EmitDue(float seconds, const Mat4& placement);

  const ParticleSettings& _settings;
  RandomStream _random;
  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _time = 0.0f;  ///< In the round; negative during the delay.
  float _owed = 0.0f;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace engine
