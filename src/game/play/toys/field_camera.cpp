/*
 * Sets the main camera's near clip at once, then has the caller's batch load a collider template
 * that is instantiated and parented to the camera's node on arrival. The shorter overload leaves
 * starting the batch to its caller, while the longer one starts it too.
 */
#include "game/play/toys/field_camera.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/multi_loader.h"
#include "game/pet/cameras/camera_collider.h"

namespace game {

void ReadyFieldCamera(MultiLoader& batch, const engine::Object& owner) {
  constexpr float kNearClip = 0.01f;
  if (const auto camera = engine::Camera::Main()) camera->nearClip = kNearClip;
  batch.Load<engine::Template>(CameraCollider::kBundle, CameraCollider::kAsset,
                               owner.Bind([](std::shared_ptr<engine::Template> collider) {
                                 if (!collider) return;
                                 engine::Node& made = engine::Instantiate(*collider);
                                 // The main camera is looked up again because this callback may
                                 // run later, when another camera or none is the main one.
                                 const auto camera = engine::Camera::Main();
                                 if (const auto follow = made.Get<CameraCollider>(); follow && camera) {
                                   follow->SetParent(camera->GetNode());
                                 }
                               }));
}

void ReadyFieldCamera(MultiLoader& batch, const engine::Object& owner, engine::Action ready) {
  ReadyFieldCamera(batch, owner);
  // Registered before the start, so that even a batch that finishes at once finds it.
  batch.OnLoaded(std::move(ready));
  batch.Start();
}

}  // namespace game
