// The body's materials: visibility, dirt, fading and the painted pattern.

#include "game/pet/body/animal_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/content/params/stencils_parameter_manager.h"
#include "game/pet/body/animal_utils.h"

namespace game {
namespace {

using engine::Material;

constexpr const char* kDitherShader = "Animal/DogBodyDither";
constexpr const char* kPatternColor = "_Color0";
constexpr const char* kPatternScale = "_scale";
constexpr const char* kPatternRotator = "_rotator";
constexpr const char* kPatternX = "_transform_x";
constexpr const char* kPatternY = "_transform_y";
// A model need not have all of these; `Start` keeps the ones it finds.
constexpr std::array EAR_NODES = {"LeftEar", "RightEar", "LeftLopEar", "RightLopEar"};

// Sets placement only. Opacity is left to the caller, because it goes to the base material alone.
void PlacePattern(Material& material, const CStencilsShaderParameters& place) {
  material.SetFloat(kPatternScale, place.m_Scale);
  material.SetFloat(kPatternRotator, place.m_Rotator);
  material.SetFloat(kPatternX, place.m_TransformX);
  material.SetFloat(kPatternY, place.m_TransformY);
}

}  // namespace

ENGINE_COMPONENT(AnimalController);

void AnimalController::Declare(engine::Fields& fields) {
  fields.Required("headAccesoryNode", _accesoryNodes[static_cast<int>(AccesoryPosition::Head)]);
  fields.Required("neckAccesoryNode", _accesoryNodes[static_cast<int>(AccesoryPosition::Neck)]);
  fields.Required("glassAccesoryNode", _accesoryNodes[static_cast<int>(AccesoryPosition::Glass)]);
  fields.Required("backAccesoryNode", _accesoryNodes[static_cast<int>(AccesoryPosition::Back)]);
}

const AnimalController::Coat& AnimalController::GetCoat() {
  if (_coat) return *_coat;
  Coat& coat = _coat.emplace();
  // A material that the model lacks is stood in for by one that nothing draws.
  coat.baseMaterial = coat.furMaterial = coat.eyeMaterial = Material::Standard("Unlit");
  coat.skinMesh = GetNode().GetInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
  if (!coat.skinMesh) return coat;
  const engine::Renderer::MaterialList& materials = coat.skinMesh->OwnMaterials();
  for (std::size_t index = 0; index < materials.size(); ++index) {
    const std::string& name = materials[index]->Name();
    if (AnimalUtils::IsBaseMaterialName(name)) {
      coat.baseMaterial = materials[index];
      // Remembered so that `ShowAlpha` swaps this one entry and leaves the renderer's other
      // materials alone.
      coat.baseMatIndex = index;
    } else if (AnimalUtils::IsFurMaterialName(name)) {
      coat.furMaterial = materials[index];
    } else if (AnimalUtils::IsEyeMaterialName(name)) {
      coat.eyeMaterial = materials[index];
      // Read before any fade has touched the eyes. Each fade scales this value, so repeated fades
      // do not compound.
      coat.eyeSpeAlpha = coat.eyeMaterial->GetColor().a;
    }
  }
  return coat;
}

void AnimalController::Start() {
  for (const char* name : EAR_NODES) {
    if (const auto ear = GetNode().Search(name)) _ears.push_back(ear);
  }
  for (std::size_t foot = 0; foot < _footStep.size(); ++foot) {
    // The nodes bear the names of the enum's values. A foot that is not found stays null, and
    // `PlayStep` then makes no sound for it.
    _footStep[foot] = GetNode().Search(engine::EnumName(static_cast<FootStepPosition>(foot)));
  }
  _footRayMask = engine::LayerMask::Of({"Default"});
  // Writes the stored value to the materials, so a value set before `Start` is kept.
  SetCleanValue(_cleanValue);
}

void AnimalController::LateUpdate() { ApplyEars(); }

template <class Visit>
void AnimalController::ForEachRenderer(Visit visit) {
  if (GetCoat().skinMesh) visit(*GetCoat().skinMesh);
  for (const auto* items : {&_accesories, &_tmpAccesories}) {
    for (const engine::Ref<engine::Node>& item : *items) {
      if (!item) continue;
      for (const auto& renderer : item->GetAllInChildren<engine::Renderer>()) visit(*renderer);
    }
  }
}

// Switches the renderers, not the nodes' active state that `ShowItems` uses, so showing the pet
// again does not reveal an item that was hidden on its own.
void AnimalController::SetEnabled(bool enabled) {
  ForEachRenderer([enabled](engine::Renderer& renderer) { renderer.SetEnabled(enabled); });
  if (const auto animator = GetNode().Get<engine::Animator>()) animator->SetEnabled(enabled);
}

void AnimalController::SetObjectLayer(engine::Layer layer) {
  ForEachRenderer([layer](engine::Renderer& renderer) { renderer.GetNode().SetLayer(layer); });
}

void AnimalController::SetCleanValue(float clean) {
  constexpr float kUnseenDirt = 0.15f;
  constexpr float kDirtiest = 0.5f;
  _cleanValue = clean;
  // The visible range is stretched to run from 0 to `kDirtiest`: clean 0.85 gives 0, clean 0.5
  // gives 0.35 * 0.5 / 0.85, about 0.21, and clean 0 gives 0.5. Without the floor at 0, a clean
  // value of 1 would give negative dirt.
  const float dirt = std::max(0.0f, 1 - clean - kUnseenDirt) * kDirtiest / (1 - kUnseenDirt);
  GetCoat().baseMaterial->SetFloat(AnimalUtils::DIRTY_ID, dirt);
  GetCoat().furMaterial->SetFloat(AnimalUtils::DIRTY_ID, dirt);
}

void AnimalController::SetIgnoreAlphaSetting(bool ignore) {
  _ignoreAlphaSetting = ignore;
  if (ignore) ShowAlpha(1);
}

void AnimalController::SetAlpha(float alpha) {
  // A target that arrives while fading is off is dropped, not kept for later.
  if (_ignoreAlphaSetting) return;
  _targetAlpha = alpha;
  _srcAlpha = _crntAlpha < alpha ? 0 : 1;
  // Starts the blend partway, so that turning a fade round does not jump. At opacity 0.4 with a
  // target of 1, the source is 0 and the ratio 1 - 0.6 = 0.4, and the next blend gives 0.4 again.
  _lerpRatio = 1 - std::abs(alpha - _crntAlpha);
}

void AnimalController::Update() {
  if (_ignoreAlphaSetting || _crntAlpha == _targetAlpha) return;
  // At a ratio of 1 `std::lerp` returns the target exactly, which is what lets the equality test
  // above end the fade.
  _crntAlpha = std::lerp(_srcAlpha, _targetAlpha, engine::Clamp01(_lerpRatio));
  // The ratio moves after it is used, so the first frame shows the starting opacity. With
  // `_changeSec` at 0.1, a frame of 0.02 seconds adds 0.2.
  _lerpRatio = std::min(_lerpRatio + engine::Time::Delta() / _changeSec, 1.0f);
  ShowAlpha(_crntAlpha);
}

void AnimalController::ShowAlpha(float alpha) {
  const Coat& coat = GetCoat();
  const bool isSolid = alpha >= 1;
  if (isSolid) {
    _baseDitherMaterial = nullptr;
  } else {
    // Copied at each fade, so that it has the coat, dirt and mask of the moment.
    if (!_baseDitherMaterial) _baseDitherMaterial = coat.baseMaterial->Copy();
    _baseDitherMaterial->SetShader(engine::Shader::Find(kDitherShader));
    // Doubled, so the value already reaches 1 at an opacity of 0.5.
    _baseDitherMaterial->SetFloat("_Dither", 2 * alpha);
  }
  if (coat.skinMesh) coat.skinMesh->SetMaterial(isSolid ? coat.baseMaterial : _baseDitherMaterial, coat.baseMatIndex);
  // Squared, so the fur thins out ahead of the rest: at an opacity of 0.5 it gets 0.25.
  coat.furMaterial->SetFloat("_Alpha", alpha * alpha);
  coat.eyeMaterial->SetAlpha(coat.eyeSpeAlpha * alpha);
  // Worn items do not fade. They vanish as soon as the pet is less than solid and return at full
  // opacity, unless `SetAllAcceosriesDisp` has hidden them.
  ShowItems(false, isSolid && _allAccessoriesDisp);
}

void AnimalController::SetStencilsParameter(const CStencilsShaderParameters& base,
                                            const CStencilsShaderParameters& fur) {
  GetCoat().baseMaterial->SetAlpha(base.m_Alpha, kPatternColor);
  PlacePattern(*GetCoat().baseMaterial, base);
  PlacePattern(*GetCoat().furMaterial, fur);
  engine::LogInfo("Base {0}\nFur {1}", base.ToString(), fur.ToString());
}

void AnimalController::SetStencilsPart(float x, float y) {
  // Both materials move together, or the pattern on the fur would part from the one on the skin.
  // Scale and rotation stay as they are.
  for (const auto& material : {GetCoat().baseMaterial, GetCoat().furMaterial}) {
    material->SetFloat(kPatternX, x);
    material->SetFloat(kPatternY, y);
  }
}

void AnimalController::SetStencilsShape(Texture base, Texture fur) {
  GetCoat().baseMaterial->SetTexture("_Custompatten", std::move(base));
  GetCoat().furMaterial->SetTexture("_custompatten", std::move(fur));
}

void AnimalController::SetStencilsColor(float r, float g, float b, float a) {
  // Replaces the pattern's opacity as well, so between this and `SetStencilsParameter` the later
  // call decides it.
  GetCoat().baseMaterial->SetColor(kPatternColor, {r, g, b, a});
}

void AnimalController::HideTexture() {
  // A scale of 0 stands for no pattern. Textures and colour stay set, and `SetStencilsParameter`
  // brings a scale back.
  GetCoat().baseMaterial->SetFloat(kPatternScale, 0);
  GetCoat().furMaterial->SetFloat(kPatternScale, 0);
}

}  // namespace game
