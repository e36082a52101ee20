/*
 * Stands between the play mode and the feather menu. `Update` makes the menu from its template,
 * and the mode's longer requests become routines that share one slot, so a new one stops the one
 * before, whose remaining callbacks then don't run. The two that report a selection wait frame by
 * frame for the menu; closing and the break dialog go on without it. Claw marks are drawn apart
 * from this, from a pool that grows when no free mark is left.
 */
#include "game/play/feather/cat_toy_feather_hud.h"

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/text/text_data.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/toy_feather_controller.h"

namespace game {

ENGINE_COMPONENT(CatToyFeatherHUD);

namespace {

// A mark is free when it is switched off or its image has faded to alpha 0. An active one without
// an image counts as in use.
bool IsReusable(const engine::Ref<engine::Node>& mark) {
  if (!mark) return false;
  if (!mark->IsActive()) return true;
  const auto image = mark->GetInChildren<engine::Graphic>();
  return image && image->color.a <= 0;
}

}  // namespace

void CatToyFeatherHUD::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("catToyFeatherObject", CatToyFeatherObject);
  fields.Required("screenScratch", ScreenScratch);
  fields.Required("leftScratchPosition", LeftScratchPosition);
  fields.Required("leftScratchRotation", LeftScratchRotation);
  fields.Required("rightScratchPosition", RightScratchPosition);
  fields.Required("rightScratchRotation", RightScratchRotation);
}

engine::Result<> CatToyFeatherHUD::Validate() const {
  // A mark is used again once its image has faded out, so one that never fades would pile up over the cat.
  const auto animator = ScreenScratch ? ScreenScratch->Root().Get<engine::Animator>() : nullptr;
  if (!animator || !animator->GetGraph() || animator->GetGraph()->Data().FindParameter("start") < 0) {
    return engine::Error{
        "screenScratch needs an animator with the trigger \"start\", which shows the mark and fades it"};
  }
  return {};
}

void CatToyFeatherHUD::Start() { _scratchCanvas = GetNode().GetInChildren<engine::Canvas>(); }

void CatToyFeatherHUD::Update() {
  if (!CatToyFeatherObject) return;
  // The exchange empties the field, so this runs once and later frames return at the top. A pet
  // set before the menu existed is filled in here; one set afterwards is filled in by
  // `SetFeatherAnimal`.
  engine::Node& menu = engine::Instantiate(*std::exchange(CatToyFeatherObject, {}), &GetNode());
  _featherController = menu.Get<ToyFeatherController>();
  if (_featherController) {
    _featherController->SetPetMax(1);
    if (_animalAccessor) _featherController->PetStatusFillIn(0, _animalAccessor);
  }
}

void CatToyFeatherHUD::StartStateRoutine(engine::Routine routine) {
  if (_stateRoutine) _stateRoutine.Stop();
  _stateRoutine = std::move(routine);
  StartRoutine(_stateRoutine);
}

void CatToyFeatherHUD::SetFeatherAnimal(std::shared_ptr<AnimalDataAccessor> accessor) {
  _animalAccessor = std::move(accessor);
  if (_featherController) _featherController->PetStatusFillIn(0, _animalAccessor);
}

void CatToyFeatherHUD::UpdateDurable() {
  if (_featherController) _featherController->UpdateDurable();
}

void CatToyFeatherHUD::InitializeToySelect(SelectCallback change, engine::Action finish) {
  StartStateRoutine(OnInitializeToySelect(std::move(change), std::move(finish)));
}

engine::Routine CatToyFeatherHUD::OnInitializeToySelect(SelectCallback change, engine::Action finish) {
  co_await engine::NextFrame();
  while (!_featherController) co_await engine::NextFrame();
  if (change) change(_featherController->SelectId());
  // `finish` runs a frame after the selection was reported, not in the same one.
  co_await engine::NextFrame();
  if (finish) finish();
}

void CatToyFeatherHUD::SelectFeatherToy(SelectCallback change, engine::Action finish) {
  StartStateRoutine(OnSelectFeatherToy(std::move(change), std::move(finish)));
}

engine::Routine CatToyFeatherHUD::OnSelectFeatherToy(SelectCallback change, engine::Action finish) {
  while (!_featherController) co_await engine::NextFrame();
  _featherController->SwitchFade(false);
  int selected = _featherController->SelectId();
  if (change) change(selected);
  co_await engine::NextFrame();
  // Cleared before listening, or the fade of an earlier choice would end the loop at once.
  _menuFaded = false;
  EventNotifier::AddListener(Event::UI_OnFadeToyFeatherMenu, Bind(&CatToyFeatherHUD::OnMenuFaded));
  const engine::Ref<CatToyFeather> mode = _featherController->Mode();
  while (!_menuFaded) {
    // The command is used up here, so it can't also end the next choice.
    if (mode && mode->Command().Select) {
      mode->Command().Select = false;
      break;
    }
    // The wand in hand changes with every choice, so the player sees each one while browsing.
    if (_featherController->SelectId() != selected) {
      selected = _featherController->SelectId();
      if (change) change(selected);
    }
    co_await engine::NextFrame();
  }
  EventNotifier::RemoveListener(Event::UI_OnFadeToyFeatherMenu, Bind(&CatToyFeatherHUD::OnMenuFaded));
  // The loop can end before its own check has seen the latest selection, so a change in that last
  // frame is reported here, before `finish`.
  if (_featherController->SelectId() != selected) {
    selected = _featherController->SelectId();
    if (change) change(selected);
  }
  _featherController->SwitchFade(true);
  if (finish) finish();
}

void CatToyFeatherHUD::FinishFeatherHUD(FinishCallback done) { StartStateRoutine(OnFinishFeatherHUD(std::move(done))); }

engine::Routine CatToyFeatherHUD::OnFinishFeatherHUD(FinishCallback done) {
  // Without a menu there is nothing to wait for, and `done` gets true at once.
  if (_featherController) {
    co_await CloseAndHear(Bind([this] { _featherController->FinishMode(); }), Event::UI_OnOutToyFeatherUI);
  }
  if (done) done(true);
}

void CatToyFeatherHUD::StartBreakToyDialog(bool usedUp, engine::Action finish) {
  StartStateRoutine(OnStartBreakToyDialog(usedUp, std::move(finish)));
}

engine::Routine CatToyFeatherHUD::OnStartBreakToyDialog(bool usedUp, engine::Action finish) {
  co_await engine::NextFrame();
  co_await ShowMessageUntilClosed(TextData::GetText("ThrowToys_DialogBreak"));
  if (usedUp && _featherController) _featherController->SetDefaultToy();
  if (finish) finish();
}

void CatToyFeatherHUD::ShowAttack(ScratchType type) {
  if (!ScreenScratch || !_scratchCanvas) return;
  std::vector<bool> sides;
  if (type == ScratchType::BOTH) {
    sides = {true, false};
  } else {
    sides = {type == ScratchType::LEFT};
  }
  // Shared by both sides, so the right mark is looked for after the left one's. A mark just placed
  // can still have alpha 0 until its animator runs and would otherwise be picked twice. With marks
  // 1 and 2 of 0 to 2 free, left gets 1 and right gets 2.
  size_t searchFrom = 0;
  for (const bool left : sides) {
    engine::Ref<engine::Node> mark;
    for (; searchFrom < _scratchInstance.size() && !mark; ++searchFrom) {
      if (IsReusable(_scratchInstance[searchFrom])) mark = _scratchInstance[searchFrom];
    }
    if (!mark) {
      mark = engine::Instantiate(*ScreenScratch, &_scratchCanvas->GetNode());
      _scratchInstance.push_back(mark);
      // The whole pool has been searched by now, so the other side goes straight to a new mark of
      // its own.
      searchFrom = _scratchInstance.size();
    }
    PlaceScratch(*mark, left);
  }
}

void CatToyFeatherHUD::PlaceScratch(engine::Node& mark, bool left) {
  const auto& corners = left ? LeftScratchPosition : RightScratchPosition;
  const engine::Vec2 angles = left ? LeftScratchRotation : RightScratchRotation;
  // The corners may be given in either order: (300, -50) and (100, 80) span from (100, -50) to
  // (300, 80).
  const engine::Vec2 low = glm::min(corners[0], corners[1]), high = glm::max(corners[0], corners[1]);
  // A free mark may be inactive, so it is switched on before its animator is triggered.
  mark.SetActive(true);
  const engine::Vec3 at{engine::Random::Range(low.x, high.x), engine::Random::Range(low.y, high.y), 0};
  if (const auto rect = mark.Get<engine::RectTransform>()) {
    rect->SetAnchoredPosition({at.x, at.y});
  } else {
    mark.SetLocalPosition(at);
  }
  mark.SetLocalRotation(
      engine::Euler(0, 0, engine::Random::Range(std::min(angles.x, angles.y), std::max(angles.x, angles.y))));
  if (const auto animator = mark.Get<engine::Animator>()) animator->SetTrigger("start");
}

}  // namespace game
