/*
 * Simulates particles on the CPU: `Advance` moves and ages those in flight, drops the expired,
 * then lets `EmitDue` turn burst and rate into calls of `Emit`. Positions and velocities are kept
 * in the node's space, or in the world's when `worldSpace` is set, and `LookOf` brings either to
 * the world. Nothing is emitted by the clock until `Start` has run, though `Emit` also works on
 * its own.
 */
#include "engine/render/particle_emitter.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 500;
constexpr float kSwayRadiansPerSecond = 5.0f;

// Reads a curve of evenly spaced steps; an empty one counts as 1. With {1, 1, 0} and progress
// 0.75, `place` is 1.5, halfway between the last two steps, which gives 0.5. At progress 1 there
// is no step after `before`, hence the `min`.
float Sample(const std::vector<float>& steps, float progress) {
  if (steps.empty()) return 1.0f;
  const float place = Clamp01(progress) * (steps.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - before);
}

// Measures the x axis alone, so it stands for the whole scale only where all three are equal: a
// scale of (2, 1, 1) counts as 2.
float ScaleOf(const Mat4& placement) { return glm::length(Vec3(placement[0])); }

}  // namespace

std::array<Vec3, 4> ParticleLook::Corners(const Vec3& right, const Vec3& up) const {
  const float cosine = std::cos(rotation * kDegToRad) * size / 2, sine = std::sin(rotation * kDegToRad) * size / 2;
  const Vec3 across = right * cosine + up * sine, along = up * cosine - right * sine;
  return {center - across + along, center + across + along, center + across - along, center - across - along};
}

void ParticleEmitter::Start() {
  _emitting = _burstDue = true;
  _time = -_settings.delay;
  _owed = 0.0f;
}

void ParticleEmitter::Advance(float seconds, const Mat4& placement) {
  // World particles have their velocity in world units, so the acceleration is scaled to match,
  // but not turned with the node. For local ones `LookOf` applies the whole placement later.
  const Vec3 acceleration = _settings.acceleration * (_settings.worldSpace ? ScaleOf(placement) : 1.0f);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // The clamp makes a heavy drag or a long frame stop the particle; without it a factor below
    // zero would send it backwards.
    particle.velocity = (particle.velocity + acceleration * seconds) * Clamp01(1.0f - _settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Goes before the births, so that the dead free their places under the cap and the newborn start
  // at age 0.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_emitting) EmitDue(seconds, placement);
}

void ParticleEmitter::EmitDue(float seconds, const Mat4& placement) {
  _time += seconds;
  if (_time < 0.0f) return;
  if (std::exchange(_burstDue, false)) Emit(_settings.burst, placement);
  // Carries the fraction over between frames. At a rate of 10 and steps of 0.25 s, the first step
  // owes 2.5 and emits 2, and the next owes 3.0 and emits 3.
  _owed += _settings.rate * seconds;
  const int due = FloorToInt(_owed);
  _owed -= due;
  Emit(due, placement);
  if (_time < _settings.duration) return;
  // Subtracting keeps the overshoot, so looping rounds do not slip later by part of a frame each
  // time.
  _time -= _settings.duration;
  _emitting = _burstDue = _settings.loop;
}

void ParticleEmitter::Emit(int count, const Mat4& placement) {
  // Births beyond the cap are dropped, not put off, as `EmitDue` has already taken them off
  // `_owed`.
  for (int i = 0; i < count && _particles.size() < kMostParticles; ++i) {
    const Ray departure = DrawDeparture();
    Particle& particle = _particles.emplace_back();
    particle.position = departure.origin;
    particle.velocity = departure.direction * Draw(_settings.speed);
    const std::vector<Color>& colors = _settings.colors;
    particle.color = colors.empty() ? kWhite : colors[_random.Range(0, static_cast<int>(colors.size()))];
    particle.size = Draw(_settings.size);
    particle.rotation = Draw(_settings.rotation);
    particle.spin = Draw(_settings.spin);
    particle.swayPhase = _random.Range(0.0f, 2 * kPi);
    particle.lifetime = Draw(_settings.lifetime);
    if (!_settings.worldSpace) continue;
    // The w of 1 lets the node's translation move the position; the w of 0 keeps it out of the
    // velocity, which is only turned and scaled.
    particle.position = Vec3(placement * Vec4(particle.position, 1.0f));
    particle.velocity = Vec3(placement * Vec4(particle.velocity, 0.0f));
  }
}

Ray ParticleEmitter::DrawDeparture() {
  // Drawn before the shape is looked at, so it uses up random numbers even for `Sphere` and `Box`,
  // which ignore it. Moving it would change what a given seed produces.
  const Vec2 inDisc = _random.InsideUnitCircle();
  const Vec2 outwards = Normalized(inDisc);
  switch (_settings.shape) {
    case EmitterShape::Sphere: {
      const Vec3 inBall = _random.InsideUnitSphere();
      return {inBall * _settings.radius, Normalized(inBall)};
    }
    case EmitterShape::Ring:
      return {Vec3(outwards.x, 0, outwards.y) * _settings.radius, {outwards.x, 0, outwards.y}};
    case EmitterShape::Circle:
      return {Vec3(outwards, 0) * _settings.radius, Vec3(outwards, 0)};
    case EmitterShape::Box:
      return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * _settings.box, kUp};
    case EmitterShape::Cone:
      break;
  }
  // The tilt grows with the distance from the middle: at half the disc's radius and an `angle` of
  // 25 it is 12.5 degrees. The spread therefore remains even with a `radius` of 0.
  const float tilt = glm::length(inDisc) * _settings.angle * kDegToRad;
  return {Vec3(inDisc.x, 0, inDisc.y) * _settings.radius,
          {outwards.x * std::sin(tilt), std::cos(tilt), outwards.y * std::sin(tilt)}};
}

ParticleLook ParticleEmitter::LookOf(const Particle& particle, const Mat4& placement) const {
  const float progress = particle.age / particle.lifetime;
  const float scale = ScaleOf(placement);
  const float phase = particle.swayPhase + particle.age * kSwayRadiansPerSecond;
  // Circles in the world's xz plane and widens from nothing at birth. It is added only to the
  // look, so the stored position stays free of it.
  const Vec3 drift = Vec3(std::sin(phase), 0.0f, std::cos(phase)) * _settings.sway * scale * progress;
  const Vec3 center = _settings.worldSpace ? particle.position : Vec3(placement * Vec4(particle.position, 1.0f));
  return {center + drift, particle.size * scale * Sample(_settings.sizeOverLife, progress), particle.rotation,
          particle.color * Color(1.0f, 1.0f, 1.0f, Sample(_settings.alphaOverLife, progress))};
}

}  // namespace engine
