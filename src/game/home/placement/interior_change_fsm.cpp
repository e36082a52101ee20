/*
 * Runs the furniture editing of a room, from loading its tools to handing the pieces back. The
 * menu's callbacks drive it: moving the cursor previews an item, selecting it turns the preview
 * into the standing piece, and deselecting turns it back. Ids and standing pieces live in the
 * parent's two lists, indexed by place, while the preview is held here. Models arrive later than
 * they are asked for, so their callbacks check that they are still wanted.
 */
#include "game/home/placement/interior_change_fsm.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/sound/audio.h"
#include "game/home/placement/interior_camera.h"
#include "game/home/placement/interior_changer.h"
#include "game/home/placement/interior_locator.h"
#include "game/home/placement/interior_menu_controller.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr int kEmpty = -1;

}  // namespace

InteriorChangeFSM::InteriorChangeFSM(InteriorChanger& parent) : _parent(parent) {
  FSM_BIND_STATES(Loading, Select, Finish);
  // Gives each id a slot for its piece, so that one place number indexes both lists.
  _parent._interiorList.resize(_parent._interiorIdList.size());
  EventNotifier::AddListener(Event::UI_OnOutInteriorUI,
                             Bind([this](const EventArg&) { SetNextState(States::Finish); }));
}

// Hands out a reference into the parent's list, so assigning to it changes the room. The place is
// not range-checked, here or in `ObjectAt`.
int& InteriorChangeFSM::IdAt(int place) const { return _parent._interiorIdList[place]; }

InteriorChangeFSM::NodeRef& InteriorChangeFSM::ObjectAt(int place) const { return _parent._interiorList[place]; }

// Opening and closing.

void InteriorChangeFSM::InitLoading() {
  MultiLoader batch;
  const auto load = [&](const char* bundle, const char* asset, TemplatePtr& slot) {
    batch.Load<engine::Template>(bundle, asset, Bind([&slot](TemplatePtr loaded) { slot = std::move(loaded); }));
  };
  load(InteriorCamera::kBundle, InteriorCamera::kAsset, _cameraTemplate);
  load(InteriorMenuController::kBundle, InteriorMenuController::kAsset, _menuTemplate);
  load(InteriorLocator::kBundle, InteriorLocator::kAsset, _locatorTemplate);
  batch.OnLoaded(Bind(&InteriorChangeFSM::OnLoaded));
  batch.Start();
}

void InteriorChangeFSM::OnLoaded() {
  // Without one of the three templates there is nothing to edit with; going to Finish still lets
  // the parent hear of the end.
  if (!_cameraTemplate || !_menuTemplate || !_locatorTemplate) return SetNextState(States::Finish);
  _locator = Instantiate(*_locatorTemplate, &_parent.GetNode()).Get<InteriorLocator>();
  _locator->Init();
  // The pets are moved and the camera is made in `OnCovered`, once the wipe hides the room.
  ShortLoading::StartWipe(Bind(&InteriorChangeFSM::OnCovered));
}

void InteriorChangeFSM::OnCovered() {
  CallPetsAway();
  _camera = Instantiate(*_cameraTemplate, &_parent.GetNode()).Get<InteriorCamera>();

  _menuController = Instantiate(*_menuTemplate, &_parent.GetNode()).Get<InteriorMenuController>();
  // Kept off until `InitSelect`, when the camera and the locator are given their first place.
  _menuController->GetNode().SetActive(false);
  _menuController->SetItem({_parent._interiorIdList.begin(), _parent._interiorIdList.end()});
  _menuController->OnChangedParent = Bind(&InteriorChangeFSM::OnChangedParent);
  _menuController->OnChangedTargetId = Bind([this](int, int id, bool) { OnChangedTargetId(id); });
  _menuController->OnChangeSelectTarget = Bind(&InteriorChangeFSM::OnChangeSelectTarget);
  _menuController->OnSelectRemove = Bind([this] { ShowStanding(false); });
  _menuController->OnReturnParents = Bind([this] { ShowStanding(true); });
  _menuController->OnGoShop = Bind([this] { _parent.IsGoShop = true; });

  _parent.OnLoadedResources();
  SetNextState(States::Select);
}

void InteriorChangeFSM::CallPetsAway() const {
  for (std::size_t i = 0; i < _parent._animals.size(); ++i) {
    const NodeRef pet = _parent._animals[i];
    if (!pet) continue;
    pet->Get<AnimalController>()->IsArrangingInterior = true;
    // Pets beyond the last spawn point stay where they are, but are still flagged and reset.
    if (i < _parent._spawnPoints.size()) _parent._spawnPoints[i].Place(*pet);
    // A mere restart would let a pet that was getting off its bed go back to finish doing so.
    AnimalThinkBase::ResetMove(*pet);
  }
}

void InteriorChangeFSM::InitSelect() {
  _locateIndex = 0;
  _menuController->GetNode().SetActive(true);
  _camera->Initialize(_locateIndex);
  _locator->ChangeTarget(_locateIndex);
}

void InteriorChangeFSM::ExecFinish() {
  // Decided pieces may still be loading; leaving now would hand over a room without them.
  if (_loadSelectedCount > 0) return;
  for (const NodeRef& furniture : _parent._interiorList) {
    if (!furniture) continue;
    // `Stand` put the pieces under the locator's nodes. Detached, they do not go when those do,
    // and one hidden behind a preview is shown again.
    furniture->SetParent(nullptr);
    furniture->SetActive(true);
  }
  // Emptied before the call, so the same callback cannot run twice.
  std::exchange(_parent.OnFinished, {})();
}

// Following the window.

void InteriorChangeFSM::OnChangedParent(int place) {
  // Must run before `_locateIndex` changes, because it restores the place that is being left.
  ShowStanding(true);
  _locateIndex = place;
  _camera->SetTargetCameraIndex(place);
  _locator->ChangeTarget(place);
}

void InteriorChangeFSM::OnChangedTargetId(int id) {
  _targetId = id;
  // False also when the id is set but its model is still on its way. The next check compares ids,
  // so that such a piece is not turned away for using up its own last copy.
  const bool isStanding = ObjectAt(_locateIndex) && IdAt(_locateIndex) == id;
  // A piece with no copy left already stands elsewhere: the place keeps showing what stands in it, or nothing.
  if (!isStanding && IdAt(_locateIndex) != id && !HasCopyLeft(id)) return ShowStanding(true);
  ShowStanding(isStanding);
  if (!isStanding) LoadBundle(id);
}

bool InteriorChangeFSM::HasCopyLeft(int id) const {
  const auto& owned = UserData::GetInteriorDataList();
  const auto record = std::ranges::find(owned, id, &InteriorSaveData::id);
  // Counts ids rather than models, so pieces still loading are included. With two owned, one
  // placed leaves a copy and two placed leave none.
  return record != owned.end() && record->count > std::ranges::count(_parent._interiorIdList, id);
}

void InteriorChangeFSM::ShowStanding(bool shown) {
  // Voids a preview still loading; destroying the current one would not stop it from appearing
  // later.
  ++_loadCount;
  engine::Destroy(std::exchange(_tmpInterior, {}));
  if (const NodeRef standing = ObjectAt(_locateIndex)) standing->SetActive(shown);
}

/// The item that another replaces is reported too, but is not under the cursor; `Put` deals with it.
void InteriorChangeFSM::OnChangeSelectTarget(int id, bool selected) {
  if (id == _targetId) selected ? Put(id) : TakeAway();
}

void InteriorChangeFSM::Put(int id) {
  IdAt(_locateIndex) = id;
  // The inner exchange moves the preview into the place and the outer one yields the old piece to
  // destroy. If no preview had arrived, the place is now empty and the model is loaded for it.
  engine::Destroy(std::exchange(ObjectAt(_locateIndex), std::exchange(_tmpInterior, {})));
  if (!ObjectAt(_locateIndex)) LoadSelectedBundle(id);
  UserData::AddAchievementCount(AchievementType::SetInteria, 1);
  Audio::PlaySE(Audio::GameSE().interia);
}

void InteriorChangeFSM::TakeAway() {
  IdAt(_locateIndex) = kEmpty;
  // The cursor is still on the item, so the piece becomes its preview instead of vanishing.
  engine::Destroy(std::exchange(_tmpInterior, std::exchange(ObjectAt(_locateIndex), {})));
  UserData::ReserveAutoSave();
}

// Models.

void InteriorChangeFSM::LoadBundle(int id) {
  // `request` keeps the count of this moment. If it was 5 and the cursor has since raised
  // `_loadCount` to 6, the late model is dropped.
  LoadModel(id, Bind([this, id, request = _loadCount](TemplatePtr model) {
              if (request != _loadCount) return;
              // Chosen on arrival, not on request: if the item was taken away meanwhile, its model
              // belongs in the preview.
              NodeRef& slot = IdAt(_locateIndex) == id ? ObjectAt(_locateIndex) : _tmpInterior;
              if (!slot) slot = Stand(model, _locateIndex);
            }));
}

void InteriorChangeFSM::LoadSelectedBundle(int id) {
  // Voids the preview request for the same item, which would otherwise compete for the place.
  ++_loadCount;
  // The increment sits inside the log call, as does the decrement below, and `ExecFinish` waits on
  // this count: removing either line would upset it.
  engine::LogInfo("Load Selected Count : {0}", ++_loadSelectedCount);
  // `place` is captured because the player may be editing another one when the model arrives.
  LoadModel(id, Bind([this, id, place = _locateIndex](TemplatePtr model) {
              engine::LogInfo("Rest Load Selected Count : {0}", --_loadSelectedCount);
              // The place may have been filled, emptied or given another id since the request.
              if (ObjectAt(place) || IdAt(place) != id) return;
              ObjectAt(place) = Stand(model, place);
              // If 7 was decided here and the cursor has moved on to 9, 7 arrives hidden until
              // `ShowStanding(true)`.
              const bool isPreviewedOver = place == _locateIndex && _targetId != id;
              if (ObjectAt(place) && isPreviewedOver) ObjectAt(place)->SetActive(false);
            }));
}

void InteriorChangeFSM::LoadModel(int id, AssetCallback<engine::Template> onLoaded) {
  const auto record = Master::Interior::GetParam(id);
  // An unknown id answers at once, before `LoadModel` returns, so callers must have their counters
  // set by then.
  if (!record) return onLoaded(nullptr);
  _loader.Load(engine::ToLower(record->GetModelName()), record->GetModelName(), std::move(onLoaded));
}

InteriorChangeFSM::NodeRef InteriorChangeFSM::Stand(const TemplatePtr& model, int place) const {
  // A null model yields a null node: the place keeps its id but shows nothing.
  return model ? NodeRef(Instantiate(*model, _locator->GetTransform(place).Get())) : NodeRef();
}

}  // namespace game
