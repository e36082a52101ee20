#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/platform/ar_tracking.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace game {

/// Runs the tracker while the camera mode is open: moves the view as the tracker says, keeps a plane object for each
/// floor that it found, and fills the picture behind the pet from the camera, or else from the backdrop's own camera.
class ARSession final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Hits on the floors under a screen point, nearest first.
  std::vector<engine::TrackedHit> Raycast(engine::Vec2 screenPoint) const;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void FollowPlanes();
  void ShowCameraPicture();
  void MatchLenses();

  engine::Ref<engine::Node> view;                   ///< Posed as the tracker says.
  engine::Ref<engine::Camera> viewCamera;           ///< The display's.
  engine::Ref<engine::Camera> backdropCamera;       ///< Draws the picture behind the pet.
  std::vector<engine::Ref<engine::Camera>> lenses;  ///< Whose pictures lie over the backdrop: their view must match.
  engine::Ref<engine::Node> backdrop;               ///< The place drawn where there is no camera.
  std::shared_ptr<engine::Template> planeTemplate;

  std::map<int, engine::Ref<engine::Node>> _planes;
  std::shared_ptr<engine::Texture> _feedPicture;
  std::uint64_t _feedEdition = 0;
};

}  // namespace game
