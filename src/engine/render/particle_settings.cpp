/*
 * Pairs every particle setting with the name under which `Fields` knows it.
 */
#include "engine/render/particle_settings.h"

#include "engine/render/texture.h"

namespace engine {

// `ParticleSystem::Declare` forwards here, so these names are the component's own. A new member of
// the struct needs a line here as well, or `Fields` never hears of it; renaming a string changes
// the name it is known by.
void ParticleSettings::Declare(Fields& fields) {
  fields("playOnEnable", playOnEnable);
  fields("loop", loop);
  fields("destroyWhenDone", destroyWhenDone);
  fields("worldSpace", worldSpace);
  fields("delay", delay);
  fields("duration", duration);
  fields("burst", burst);
  fields("rate", rate);
  fields("shape", shape);
  fields("radius", radius);
  fields("angle", angle);
  fields("box", box);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("acceleration", acceleration);
  fields("drag", drag);
  fields("sway", sway);
  fields("colors", colors);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields("texture", texture);
  fields("additive", additive);
  fields("level", level);
}

}  // namespace engine
