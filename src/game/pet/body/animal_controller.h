#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/layer.h"
#include "game/content/pet_kinds.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/pet/body/accesory_position.h"

namespace engine {
class AudioSource;
class Material;
class Shader;
class SkinnedMeshRenderer;
class Template;
class Texture;
}  // namespace engine

namespace game {

struct CStencilsShaderParameters;
enum class FoodDryWet : int32_t;

/// All that is seen and heard of a pet and is not animation: its materials, dirt, clothes, pattern, fading and sounds.
/// It sits on the root of every pet, and every operation works from the frame in which the pet is made.
class AnimalController final : public WaitingBehaviour {
 public:
  using Texture = std::shared_ptr<engine::Texture>;
  /// Joins the fur masks of several items; see `DressChanger::LoadBlendShader`. May be null.
  using BlendShader = std::shared_ptr<engine::Shader>;

  /// Set while the player places furniture. The mind then starts no play with any.
  bool IsArrangingInterior = false;

  void Declare(engine::Fields& fields) override;

  /// Shows or hides the pet with all that it wears. This component itself stays enabled.
  void SetEnabled(bool enabled);
  void SetObjectLayer(engine::Layer layer);
  /// 0 to 1. Dirt begins to show below 0.85.
  void SetCleanValue(float clean);

  /// True switches fading off, as it is at first, and shows the pet solid at once.
  void SetIgnoreAlphaSetting(bool ignore);
  /// Fades toward that opacity within a tenth of a second.
  void SetAlpha(float alpha);

  // The painted pattern.

  void SetStencilsParameter(const CStencilsShaderParameters& base, const CStencilsShaderParameters& fur);
  void SetStencilsPart(float x, float y);
  void SetStencilsShape(Texture base, Texture fur);
  void SetStencilsColor(float r, float g, float b, float a);
  void HideTexture();

  // Clothes. Each slot holds a worn item and a try-on item (`isTmp`), which is shown in its place.

  /// Takes over `item`, and destroys what was there. No item empties the slot and clears its masks.
  void AttachAccesory(AccesoryPosition pos, engine::Ref<engine::Node> item, bool skinned, bool isTmp,
                      const BlendShader& shader = nullptr);
  void SetBodyMask(Texture mask, bool isTmp);
  /// Shows once `CreateFurMaskTexture` is called.
  void SetFurMask(AccesoryPosition pos, Texture mask, bool isTmp);
  void CreateFurMaskTexture(const BlendShader& shader, std::optional<AccesoryPosition> leftOut = std::nullopt);
  void HideEar(bool hide, bool isTmp);
  void SetAllAcceosriesDisp(bool show);

  /// Turns a slot's worn item into its try-on item.
  void Buf2Tmp(AccesoryPosition pos, const BlendShader& shader);
  void ShowTmpObject(const BlendShader& shader);
  /// Previews the slot as empty.
  void HideTmpObject(AccesoryPosition pos, const BlendShader& shader);
  /// Ends all trying on.
  void ClearTmpObject(const BlendShader& shader);

  /// Wears a plain collar from the next scene on, for the leash to hold on to.
  void PutBasicCollar();
  void RemoveBasicCollar();

  engine::Ref<engine::Node> GetAccesory(AccesoryPosition pos, bool isTmp = false) { return Item(pos, isTmp); }

  // Sounds. The clips' events arrive at the five `FromState` methods.

  void SetVoiceParam(int id, Animal animal, int voiceIndex);
  /// Chooses the sound of eating.
  void SetFoodDryWet(FoodDryWet dryWet) { _foodDryWet = dryWet; }
  void VoiceFromState(std::string_view type);
  void MotionSEFromState(std::string_view type);
  void InteriorSEFromState(std::string_view type);
  /// `position` is the name of a hand or a foot.
  void FootStepFromState(std::string_view position) { PlayStep(position, /*running=*/false); }
  void RunStepFromState(std::string_view position) { PlayStep(position, /*running=*/true); }

 private:
  /// The feet that the clips' step events name.
  enum class FootStepPosition : int32_t { RightHand, LeftHand, RightFoot, LeftFoot, Count };

  template <class T>
  using BySlot = std::array<T, kAccesorySlots>;

  /// What the worn items, or the try-on items, do to the body: the fields of one of the two below.
  struct Outfit {
    BySlot<engine::Ref<engine::Node>>& accesories;
    BySlot<Texture>& furMasks;
    Texture& bodyMask;
    bool& hideEar;
  };

  /// The body's renderer and its own materials.
  struct Coat {
    engine::Ref<engine::SkinnedMeshRenderer> skinMesh;
    std::shared_ptr<engine::Material> baseMaterial;
    std::shared_ptr<engine::Material> furMaterial;
    std::shared_ptr<engine::Material> eyeMaterial;
    std::size_t baseMatIndex = 0;  ///< The one entry of the renderer's list that a fade swaps.
    float eyeSpeAlpha = 1;         ///< The eyes' own opacity, which a fade scales.
  };

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  const Coat& GetCoat();
  void ShowAlpha(float alpha);
  template <class Visit>
  void ForEachRenderer(Visit visit);

  Outfit OutfitOf(bool isTmp);
  engine::Ref<engine::Node>& Item(AccesoryPosition pos, bool isTmp) {
    return OutfitOf(isTmp).accesories[static_cast<int>(pos)];
  }
  Texture& FurMask(AccesoryPosition pos, bool isTmp) { return OutfitOf(isTmp).furMasks[static_cast<int>(pos)]; }
  void ShowItems(bool isTmp, bool show);
  void Fit(engine::Node& item, AccesoryPosition pos, bool skinned);
  void ShowFurMask(Texture mask);
  void ShowBodyMask(Texture mask);
  void ApplyEars();
  void LoadBasicCollar();
  void WearBasicCollar(std::shared_ptr<engine::Template> collar);

  engine::AudioSource& Voice();
  void PlayStep(std::string_view position, bool running);

  std::optional<Coat> _coat;
  std::shared_ptr<engine::Material> _baseDitherMaterial;  ///< Stands in for the base while the pet is not solid.
  float _cleanValue = 1;

  bool _ignoreAlphaSetting = true;
  float _crntAlpha = 1;
  float _targetAlpha = 1;
  float _srcAlpha = 0;
  float _lerpRatio = 0;
  float _changeSec = 0.1f;  ///< How long a fade from solid to clear takes.

  /// By slot. Skirts and dresses follow the bones and have none.
  BySlot<engine::Ref<engine::Node>> _accesoryNodes;
  std::vector<engine::Ref<engine::Node>> _ears;
  BySlot<engine::Ref<engine::Node>> _accesories;
  BySlot<engine::Ref<engine::Node>> _tmpAccesories;
  BySlot<Texture> _furMasks;
  BySlot<Texture> _tmpFurMasks;
  Texture _bodyMask;
  Texture _tmpBodyMask;
  bool _hideEar = false;
  bool _hideEarTmp = false;
  Texture _furMask;  ///< Composed from the slots' masks.
  bool _isDirtyMask = false;
  bool _allAccessoriesDisp = true;
  bool _setBasicCollar = false;

  std::array<engine::Ref<engine::Node>, static_cast<int>(FootStepPosition::Count)> _footStep;
  engine::LayerMask _footRayMask;  ///< What a step can land on.
  engine::Ref<engine::AudioSource> _audioSource;
  int _id = -1;
  Animal _animal = Animal::Dog;
  int _voiceIndex = 0;
  int sleepVoiceCount = 0;
  FoodDryWet _foodDryWet{};
};

}  // namespace game
