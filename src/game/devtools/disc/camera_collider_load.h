#pragma once

namespace game::devtools {

/// Puts the collider that fades a pet the camera comes into on the main camera, once its template arrives; without a
/// template or a main camera then, the camera goes without.
void LoadCameraCollider();

}  // namespace game::devtools
