/*
 * Waits for the first child's animator to finish one full pass, then destroys the whole node,
 * child included.
 */
#include "game/foundation/util/particle_self_destruct.h"

namespace game {

ENGINE_COMPONENT(ParticleSelfDestruct);

void ParticleSelfDestruct::Start() { _anim = GetNode().Child(0).Get<engine::Animator>(); }

void ParticleSelfDestruct::Update() {
  if (_anim->GetCurrentStateInfo().normalizedTime >= 1) Destroy(GetNode());
}

}  // namespace game
