/*
 * Copies the position and rotation of the joint given to JointRopePoint onto OrnamentRoot each
 * late update, once both are set.
 */
#include "game/walk/rope/rope_ornament.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(RopeOrnament);

void RopeOrnament::Declare(engine::Fields& fields) { fields("OrnamentRoot", OrnamentRoot); }

void RopeOrnament::LateUpdate() {
  if (!m_JointPoint || !OrnamentRoot) return;
  OrnamentRoot->SetPosition(m_JointPoint->Position());
  OrnamentRoot->SetRotation(m_JointPoint->Rotation());
}

}  // namespace game
