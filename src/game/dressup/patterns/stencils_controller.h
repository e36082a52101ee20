#pragma once

#include <memory>
#include <string>

#include "game/dressup/patterns/ui_stencil.h"
#include "game/foundation/flow/event_arg.h"
#include "game/save/records/stencils_param_save_data.h"

namespace engine {
class Texture;
}

namespace game {

class AnimalController;

/// The pattern editor. It holds the pet still before an orbiting camera, paints on it whatever the screen on the same
/// node announces, and copies every change into the pet's record at once. Destroying the node closes it.
class CStencilsController final : public engine::Component {
 public:
  static constexpr char kBundle[] = "ui_stencil";
  static constexpr char kAsset[] = "Stencils";

  void StartStencils(engine::Action onFinish, engine::Node& pet, std::shared_ptr<AnimalDataAccessor> animal);

  /// Turns the camera to the side on which that part is.
  void SetPreviewAngle(EStencilsParts part, bool isPreview);
  void OnPartSelected(EStencilsParts part);
  void OnShapeSelected(EStencilsShape shape);
  void OnColorSelected(const StencilColorData& color);

  /// The model's name, by which the table of places knows the pet.
  static std::string AnimalNameConverter(const engine::Node& pet);

 private:
  void OnDestroy() override;

  void Listen();
  void OnPreviewSelected(const EventArg& part);
  EStencilsParts CurrentPart() const { return static_cast<EStencilsParts>(m_CurrentSetting.PartsIndex); }
  void KeepColor(int index, engine::Color color);

  void SetParameter();
  void LoadShape(AnimalController& body, engine::Color color, std::shared_ptr<engine::Texture> furMask);
  void HideTexture();
  void SaveAnimalStencilData();

  SStencilsParamSaveData m_CurrentSetting;
  std::shared_ptr<engine::Texture> m_CutTexture, m_DefaultTexture;  ///< The fur masks.
  engine::Color m_DefaultColor{1, 0, 0, 1};
  bool m_IsShapeChanged = false;  ///< The pet does not have the shape's texture yet.
  engine::Ref<OffsetRotationCamera> _stencilsCamera;
  engine::Ref<engine::Node> m_TargetAnimal;
  std::shared_ptr<AnimalDataAccessor> m_Animal;
};

}  // namespace game
