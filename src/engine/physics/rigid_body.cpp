/*
 * Holds a body's settings and motion, and registers it with the simulation while it is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace engine {

ENGINE_COMPONENT(RigidBody);

void RigidBody::Declare(Fields& fields) {
  fields("mass", mass);
  fields("drag", drag);
  fields("angularDrag", angularDrag);
  fields("useGravity", useGravity);
  fields("isKinematic", isKinematic);
  fields("freezeRotation", freezeRotation);
  fields("continuous", continuous);
}

void RigidBody::Sleep() {
  _sleeping = true;
  // The simulation starts from these fields, so clearing them makes a woken body start from rest.
  velocity = {};
  angularVelocity = {};
}

void RigidBody::OnEnable() { Simulation::Get().Add(*this); }

void RigidBody::OnDisable() { Simulation::Get().Remove(*this); }

}  // namespace engine
