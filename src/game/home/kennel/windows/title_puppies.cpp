#include "game/home/kennel/windows/title_puppies.h"

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/pet/body/animal_controller.h"

namespace game {
namespace {

/// Beyond the far end of the kennel's camera, so that only their own camera sees them.
const engine::Vec3 kStagePlace{0, 0, -1000};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr char kStageLayer[] = "ShopObject";
constexpr char kIdle[] = "Idle";
constexpr char kEyeLayer[] = "Eye Layer Add";
constexpr char kBlinking[] = "EyeIdle";

}  // namespace

ENGINE_COMPONENT(TitlePuppies);

void TitlePuppies::Puppy::Declare(engine::Fields& fields) {
  fields("breed", breed);
  fields("coat", coat);
  fields("position", position);
  fields("yaw", yaw);
}

void TitlePuppies::Declare(engine::Fields& fields) {
  fields.Required("picture", _picture);
  fields.Required("puppies", _puppies);
  fields("cameraPosition", _cameraPosition);
  fields("cameraPitch", _cameraPitch);
  fields("fieldOfView", _fieldOfView);
  fields("wag", _wag);
  fields("smile", _smile);
}

void TitlePuppies::Show() {
  if (_loader) return;
  if (_leaving) PutAway();
  _loader = std::make_shared<AnimalUtils::Loader>();
  std::vector<AnimalUtils::Loader::Param> requests;
  for (const Puppy& puppy : _puppies) requests.push_back({Animal::Dog, static_cast<int>(puppy.breed), puppy.coat});
  _loader->LoadAnimalsAsync(requests, Bind(&TitlePuppies::Place));
}

void TitlePuppies::Place() {
  _pictureHeld = false;
  _stage = engine::Node::Create("TitlePuppies");
  _stage->SetPosition(kStagePlace);
  const engine::Layer layer = engine::Layer::Named(kStageLayer);
  for (int i = 0; i < std::ssize(_puppies); ++i) {
    const engine::Ref<engine::Node> pet = _loader->Instantiate(i);
    if (!pet) continue;  // The load has said why.
    pet->SetParent(_stage.Get());
    pet->SetLocalPose(_puppies[i].position, engine::Euler(0, 180 + _puppies[i].yaw, 0), pet->LocalScale());
    pet->Get<AnimalController>()->SetObjectLayer(layer);
    const engine::Ref<engine::Animator> animator = pet->Get<engine::Animator>();
    animator->SetFloat("TailGoodFeeling", _wag);
    animator->SetFloat("FaceGoodFeeling", _smile);
    // Out of step with each other, as three puppies would be.
    const float phase = static_cast<float>(i) / std::ssize(_puppies);
    animator->Play(kIdle, 0, phase);
    animator->Play(kBlinking, animator->GetLayerIndex(kEyeLayer), phase);
  }

  engine::Node& eye = engine::Node::Create("TitlePuppiesCamera", _stage.Get());
  eye.SetLocalPose(_cameraPosition, engine::Euler(_cameraPitch, 0, 0), engine::Vec3(1));
  _camera = eye.Add<engine::Camera>();
  _camera->layers = engine::LayerMask().With(layer);
  _camera->fieldOfView = _fieldOfView;
  _camera->background = kClear;
  _camera->studioLight = true;
  _camera->onDrawn.Add(Bind([this](engine::RenderTexture&) { _pictureHeld = true; }));
  Update();
}

void TitlePuppies::Hide() {
  _loader.reset();
  // The picture keeps the puppies while the lawn fades out, but drawn on the screen it holds nothing yet: they are
  // drawn into it once more first.
  _leaving = _camera && !_pictureHeld;
  if (!_leaving) return PutAway();
  _camera->drawsWhereShown = false;
  _camera->SetEnabled(true);
}

void TitlePuppies::PutAway() {
  _leaving = false;
  engine::Destroy(std::exchange(_stage, {}));
  _camera = {};
}

engine::Int2 TitlePuppies::PicturePixels() const {
  const engine::Vec2 units = _picture->GetNode().Get<engine::RectTransform>()->Size();
  const float pixelsPerUnit = engine::QualitySettings::ResolutionScale() * engine::Screen::PixelWidth() /
                              static_cast<float>(engine::Screen::kWidth);
  return glm::max(engine::Int2(glm::round(units * pixelsPerUnit)), engine::Int2(1));
}

/// The picture follows the window's size and the resolution setting.
void TitlePuppies::Update() {
  if (!_camera) return;
  if (_leaving) {
    if (_pictureHeld) PutAway();
    return;
  }
  // The first questions of the title stand on a backdrop of their own, which hides the lawn. The puppies are drawn
  // straight onto the lawn while it shows; once it is hidden, their picture is drawn once more to keep them for when
  // it shows again.
  const bool shown = !engine::Interface::IsHidden(*_picture);
  if (shown) _pictureHeld = false;
  _camera->drawsWhereShown = shown;
  _camera->SetEnabled(shown || !_pictureHeld);
  const engine::Int2 pixels = PicturePixels();
  if (_camera->target && engine::Int2(_camera->target->Size()) == pixels) return;
  _camera->target = std::make_shared<engine::RenderTexture>(pixels.x, pixels.y);
  _picture->texture = _camera->target;
}

}  // namespace game
