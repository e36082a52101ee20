/*
 * Mixes a tint with hold buttons and writes it to the materials of the first pet in the room. Step
 * changes the stored colour and refreshes the swatch and caption, but the pet keeps its tint until
 * Enter, which Clear also calls. ToggleMaterialColorPanel opens and destroys the panel, using
 * file-level state to track the one shown and a request still under way.
 */
#include "game/devtools/widgets/material_color_panel.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/content/bundles/open_screen.h"
#include "game/devtools/kit/dev_panel.h"
#include "game/pet/body/animal_utils.h"

namespace game::devtools {
namespace {

constexpr std::string_view kTint = "_Albedocolor";
constexpr const char* kChannels[] = {"R", "G", "B", "RGB"};

/// The panel while it is shown.
engine::Ref<engine::Node> _debugMaterialColor;
// True from the request until its callback, so that a second toggle meanwhile doesn't open another
// panel.
bool requested = false;

}  // namespace

ENGINE_COMPONENT(AnimalMaterialColorUI);

void AnimalMaterialColorUI::OnCreate() {
  DevPanel& panel = DevPanel::Create(GetNode(), "Coat tint", {16, 1180}, 1048);
  MaterialColorImage = panel.Label("", 120).GetNode().Parent()->Get<engine::SpriteImage>();
  MaterialColorText = &panel.Label("");
  panel.NextRow();
  for (int channel = 0; channel < 4; ++channel) {
    panel.Label(kChannels[channel], 160);
    panel.Hold("-", Bind([this, channel] { Step(channel, -1); }), 120);
    panel.Hold("+", Bind([this, channel] { Step(channel, +1); }), 120);
    // Breaks the row after G and after RGB, two channels to a row.
    if (channel % 2 == 1) panel.NextRow();
  }
  panel.Button("Put on the pet", Bind(&AnimalMaterialColorUI::Enter), 420);
  panel.Button("Clear", Bind(&AnimalMaterialColorUI::Clear), 200);
  Refresh();
}

void AnimalMaterialColorUI::Step(int channel, float sign) {
  // Slows a held button: with a limit of n, one call in n + 1 gets through. The count is shared by
  // all the channels and both signs.
  if (++frameCounter <= frameCounte) return;
  frameCounter = 0;
  for (int i = 0; i < 3; ++i) {
    // Channel 3 moves all three components, each clamped on its own, so their differences shrink
    // once one reaches 0 or 1.
    if (channel == i || channel >= 3) materialColorList[i] = std::clamp(materialColorList[i] + sign * kStep, 0.f, 1.f);
  }
  Refresh();
}

void AnimalMaterialColorUI::Enter() {
  if (AnimalUtils::_inRoomAnimals.empty() || !AnimalUtils::_inRoomAnimals.front()) return;
  const auto [r, g, b] = materialColorList;
  for (const auto& renderer : AnimalUtils::_inRoomAnimals.front()->GetAllInChildren<engine::Renderer>()) {
    for (std::size_t place = 0; place < renderer->Materials().size(); ++place) {
      const auto& material = renderer->Materials()[place];
      // The property is tested first, so OwnMaterial is requested just for places that have the
      // tint.
      if (material && material->HasProperty(kTint)) renderer->OwnMaterial(place)->SetColor(kTint, {r, g, b, 0});
    }
  }
}

void AnimalMaterialColorUI::Clear() {
  materialColorList = {1, 1, 1};
  Enter();
  Refresh();
}

std::string AnimalMaterialColorUI::Caption() const {
  const auto [r, g, b] = materialColorList;
  return engine::Format("r:{0:f0} g:{1:f0} b:{2:f0}", r * 255, g * 255, b * 255);
}

void AnimalMaterialColorUI::Refresh() {
  const auto [r, g, b] = materialColorList;
  MaterialColorImage->color = {r, g, b, 1};
  MaterialColorText->SetText(Caption());
}

void ToggleMaterialColorPanel() {
  if (_debugMaterialColor) {
    // The reference is emptied before the node is destroyed, so the next toggle opens a panel
    // again.
    engine::Destroy(*std::exchange(_debugMaterialColor, {}));
    return;
  }
  if (std::exchange(requested, true)) return;
  OpenScreen<engine::Node>("debug_materialcolor_ui", "DebugMaterialColorUI", [](engine::Node* panel) {
    // Reset even when the panel is null, so a failed opening can be tried again.
    requested = false;
    _debugMaterialColor = panel;
  });
}

}  // namespace game::devtools
