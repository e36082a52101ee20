#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "game/content/pet_kinds.h"
#include "game/pet/body/animal_loader.h"

namespace game {

/// The puppies that play on the lawn of the first title while the kennel waits unseen behind it. They are real pets
/// in their idle loop, standing far from the kennel before a camera of their own, shown in `picture`.
class TitlePuppies final : public engine::Component {
 public:
  struct Puppy {
    void Declare(engine::Fields& fields);

    DogType breed = DogType::Shiba;
    int coat = 0;  ///< The shade, as a kennel colour value.
    engine::Vec3 position{0};
    float yaw = 0;  ///< Degrees; 0 faces the camera.
  };

  void Declare(engine::Fields& fields) override;

  /// Loads the puppies and starts showing them. Again does nothing.
  void Show();
  /// Puts them away; the picture keeps their last frame while the lawn fades out.
  void Hide();

 private:
  void Update() override;
  void OnDestroy() override {
    _loader.reset();
    PutAway();
  }

  void Place();
  void PutAway();
  engine::Int2 PicturePixels() const;

  engine::Ref<engine::RawImage> _picture;
  std::vector<Puppy> _puppies;
  engine::Vec3 _cameraPosition{0, 0.3f, -1.6f};
  float _cameraPitch = 6;
  float _fieldOfView = 30;
  float _wag = 0.8f;    ///< 0 holds the tail still; above 1 it wags hard.
  float _smile = 0.4f;  ///< 0 keeps the mouth shut; 1 pants.

  std::shared_ptr<AnimalUtils::Loader> _loader;
  engine::Ref<engine::Node> _stage;
  engine::Ref<engine::Camera> _camera;
  bool _pictureHeld = false;  ///< The picture holds the puppies as they were last drawn on the screen.
  bool _leaving = false;      ///< Put away once the picture holds them.
};

}  // namespace game
