// What the camera mode takes for granted about its screen, its light and its tables. A screen whose animator ignores
// its parameter leaves a button that never comes, a count-down that never ends leaves the microphone shut, and a light
// that is too weak or too strong at either end of the estimate shows a black or a washed-out coat.

#include "bake/pipeline/checks.h"
#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/content/params/default_item_params.h"

namespace bake {
namespace {

constexpr char kScreen[] = "ARAsset";
constexpr float kFrame = 1.0f / 60;

/// A copy of the animator's node, as the screen shows it.
engine::Animator& Copy(const engine::Ref<engine::Animator>& animator, engine::Node*& copy) {
  copy = &engine::Instantiate(animator->GetNode());
  copy->SetActive(true);
  engine::Animator& copied = *copy->Get<engine::Animator>();
  copied.Evaluate(kFrame);
  return copied;
}

/// Setting the parameter moves the animator out of the state that it starts in.
void RequireAnswer(const engine::Ref<engine::Animator>& animator, std::string_view field, std::string_view parameter) {
  engine::Node* copy = nullptr;
  engine::Animator& copied = Copy(animator, copy);
  const int before = copied.GetCurrentStateInfo().index;
  copied.SetBool(parameter, true);
  for (int frame = 0; frame < 3; ++frame) copied.Evaluate(kFrame);
  if (copied.GetCurrentStateInfo().index == before) {
    Refuse("{0}: the animator of {1} does not answer its parameter {2}", kScreen, field, parameter);
  }
  engine::DestroyImmediate(*copy);
}

/// The controller waits for "Countdown_In" to come, in the frame after "In", and to go by itself.
void RequireCountDownEnds(const engine::Ref<engine::Animator>& animator) {
  engine::Node* copy = nullptr;
  engine::Animator& copied = Copy(animator, copy);
  copied.SetBool("In", true);
  copied.Evaluate(kFrame);
  if (!copied.IsInState("Countdown_In")) {
    Refuse("{0}: the count-down's state Countdown_In must be current in the frame after its bool In is set", kScreen);
  }
  constexpr int kLongestFrames = 60 * 10;
  int frame = 0;
  while (copied.IsInState("Countdown_In") && ++frame < kLongestFrames) copied.Evaluate(kFrame);
  if (frame == kLongestFrames) Refuse("{0}: the count-down's state Countdown_In never ends", kScreen);
  engine::DestroyImmediate(*copy);
}

/// The estimate sets the ambient light from 1 to 3 times the scene's; at both ends a surface that faces up must stay
/// between a dim room and the full light of noon.
void RequireLightRange(const engine::SceneLayout& scene) {
  constexpr float kDimmest = 0.3f, kBrightest = 1.45f, kLeast = 1, kMost = 3;
  const auto lighting = scene.Root().GetInChildren<engine::Lighting>();
  if (!lighting) return Refuse("ARScene: there is no enabled Lighting for the pet");
  const engine::LightRig rig = lighting->Rig();
  const auto lit = [&](float ambient) {
    const engine::Vec3 light = rig.key * std::max(rig.keyDirection.y, 0.0f) + rig.sky * ambient;
    return (light.x + light.y + light.z) / 3;
  };
  if (lit(kLeast) < kDimmest || lit(kMost) > kBrightest) {
    Refuse(
        "ARScene: the pet's Lighting lights a floor from {0:f2} to {1:f2} as the estimate runs from 1 to 3; keep "
        "it within {2:f2} and {3:f2} by its sky and key",
        lit(kLeast), lit(kMost), kDimmest, kBrightest);
  }
}

}  // namespace

BAKE_CHECK(CameraMode) {
  engine::Node& screen = content.Load<engine::Template>("ui_arscene", kScreen)->Root();
  const auto ui = screen.Get<game::ARAssetUI>();
  if (!ui) return Refuse("{0}: the root needs an ARAssetUI", kScreen);
  RequireAnswer(ui->rader.raderAnim, "rader.raderAnim", "On");
  RequireAnswer(ui->rader.raderAnim, "rader.raderAnim", "Disabled");
  RequireAnswer(ui->rader.raderButtonAnim, "rader.raderButtonAnim", "Pressed");
  RequireAnswer(ui->select.selectAnim, "select.selectAnim", "In");
  RequireAnswer(ui->popup.popupAnim, "popup.popupAnim", "In");
  RequireAnswer(ui->voice.WaveAnim, "voice.WaveAnim", "Active");
  RequireCountDownEnds(ui->voice.CountDown);

  const auto blur = content.Load<engine::Material>("ui_arscene", "Mt_ARBlur");
  const auto& properties = blur->GetShader()->Source().properties;
  if (std::ranges::none_of(properties, [](const auto& property) { return property.name == "_BlurSize"; })) {
    Refuse("ui_arscene:Mt_ARBlur: its shader must read the float _BlurSize, which the blur slider sets");
  }

  RequireLightRange(*content.Load<engine::SceneLayout>("scene_arscene", "ARScene"));

  // A pet with no trick to perform would spend the day's tricks for nothing.
  const auto defaults = content.Load<game::DefaultItemsParamSO>("default_items_param", "DefaultItemsParam");
  const auto tricks = content.Load<game::TrainingActionParamSO>("training_param", "TrainingActionParam");
  const bool anyTrick = std::ranges::any_of(defaults->Params(), [&](const game::DefaultItemsParam& item) {
    return item.Category == game::DefaultItemsParam::kTrainingCategory &&
           std::ranges::any_of(tricks->Params(), [&](const auto& row) { return row.ItemId == item.ItemId; });
  });
  if (!anyTrick) Refuse("DefaultItemsParam.csv: the camera mode needs a training of category 12 with a row of tricks");
}

}  // namespace bake
