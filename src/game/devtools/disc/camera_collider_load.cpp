/*
 * Requests the collider's template asynchronously and, in the callback, hangs an instance of it
 * under the main camera's node.
 */
#include "game/devtools/disc/camera_collider_load.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/pet/cameras/camera_collider.h"

namespace game::devtools {

void LoadCameraCollider() {
  AssetBundleLoader::LoadAssetAsync<engine::Template>(
      CameraCollider::kBundle, CameraCollider::kAsset, engine::Unowned([](std::shared_ptr<engine::Template> collider) {
        // Looked up on arrival and not at the request, so the camera that is main by then gets it.
        const auto camera = engine::Camera::Main();
        if (!collider || !camera) return;
        if (const auto follow = engine::Instantiate(*collider).Get<CameraCollider>()) {
          follow->SetParent(camera->GetNode());
        }
      }));
}

}  // namespace game::devtools
