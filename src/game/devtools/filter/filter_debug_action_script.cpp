/*
 * Adds a row of pet orders to the workbench panel and keeps the workbench's pet on the "ARAnimal"
 * layer. Build must come first: it stores the controller that the other methods ask for the pet,
 * and hands it ChangeLayer to run after a new pet or new clothes. Start then waits in
 * AttachRoutine until a pet exists before it changes the layers and attaches a mind with arMode
 * set. OnDestroy undoes both, restoring the recorded layers and attaching a mind without arMode.
 */
#include "game/devtools/filter/filter_debug_action_script.h"
#include "game/save/user/user_data.h"

#include "engine/render/renderer.h"
#include "game/devtools/filter/cursors.h"
#include "game/devtools/kit/room_pets.h"
#include "game/pet/mind/animal_think_ar.h"
#include "game/pet/mind/animal_think_base.h"

namespace game::devtools {

ENGINE_COMPONENT(FilterDebugActionScript);

void FilterDebugActionScript::Build(DevPanel& panel, FilterDebugScript& controller) {
  _controller = &controller;
  _nameText = &panel.Label("", 300);
  panel.Button("Action-", Bind([this] { Move(-1); }), 140);
  panel.Button("Action+", Bind([this] { Move(1); }), 140);
  panel.Button("Do it", Bind(&FilterDebugActionScript::OrderAction), 140);
  panel.Button("Call", Bind([this] { StartRoutine(CallRoutine()); }), 104);
  panel.Button("Reset", Bind([this] { StartRoutine(ResetRoutine()); }), 128);
  panel.NextRow();
  controller.changeAnimalLayer = Bind(&FilterDebugActionScript::ChangeLayer);
  _nameText->SetText(nowActionName());
}

std::string_view FilterDebugActionScript::nowActionName() const { return kActionNames[actionCursor]; }

void FilterDebugActionScript::Start() {
  if (isHideInspector) return;
  engine::LogInfo("{0}", std::string(48, '-'));
  StartRoutine(AttachRoutine());
}

engine::Routine FilterDebugActionScript::AttachRoutine() {
  // The workbench may still be loading the pet.
  co_await engine::Until([this] { return _controller && _controller->Pet(); });
  ChangeLayer();
  const auto pet = _controller->Pet();
  if (!pet->Get<AnimalThinkAR>()) AnimalThinkBase::AttachThink(pet, UserData::GetInRoomAnimalData(), /*arMode=*/true);
}

// Can run again on the same pet: a node's layer is recorded the first time it is met, so a later
// pass doesn't record "ARAnimal" as the old layer. Another pet discards the records of the
// previous one.
void FilterDebugActionScript::ChangeLayer() {
  const auto pet = _controller ? _controller->Pet() : nullptr;
  if (!pet) return;
  if (pet != _layeredPet) {
    _oldLayers.clear();
    _layeredPet = pet;
  }
  for (const auto& renderer : pet->GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
    engine::Node& node = renderer->GetNode();
    if (std::ranges::none_of(_oldLayers, [&](const auto& kept) { return kept.first == &node; })) {
      _oldLayers.emplace_back(&node, node.GetLayer());
    }
    node.SetLayer(engine::Layer::Named("ARAnimal"));
  }
}

void FilterDebugActionScript::Move(int step) {
  actionCursor = WrapCursor(actionCursor, step, std::ssize(kActionNames));
  _nameText->SetText(nowActionName());
}

void FilterDebugActionScript::OrderAction() {
  const auto pet = _controller ? _controller->Pet() : nullptr;
  if (!pet) return;
  // The cursor is cast as it is, so the order of kActionNames must follow EActions.
  if (const auto mind = pet->Get<AnimalThinkBase>()) mind->MakeAnimalTo(static_cast<EActions>(actionCursor));
}

engine::Routine FilterDebugActionScript::CallRoutine() {
  const auto pet = _controller ? _controller->Pet() : nullptr;
  if (!pet) co_return;
  AnimalThinkBase::AnimalAway(pet);
  co_await engine::NextFrame();
  AnimalThinkBase::AnimalCall(pet);
}

engine::Routine FilterDebugActionScript::ResetRoutine() {
  const auto pet = _controller ? _controller->Pet() : nullptr;
  if (!pet) co_return;
  AnimalThinkBase::DetachThink(pet);
  AnimalThinkBase::AttachThink(pet, UserData::GetInRoomAnimalData());
  co_await engine::NextFrame();
  // The pet is tested again because it may have been destroyed during the frame's wait.
  if (pet) AnimalThinkBase::AttachThink(pet, UserData::GetInRoomAnimalData(), /*arMode=*/true);
}

// Without a layered pet nothing was changed, so there is nothing to restore. Nodes that have gone
// since, such as removed clothes, are skipped.
void FilterDebugActionScript::OnDestroy() {
  if (!_layeredPet) return;
  for (const auto& [node, layer] : _oldLayers) {
    if (node) node->SetLayer(layer);
  }
  AnimalThinkBase::DetachThink(_layeredPet);
  AnimalThinkBase::AttachThink(_layeredPet, UserData::GetInRoomAnimalData());
}

}  // namespace game::devtools
