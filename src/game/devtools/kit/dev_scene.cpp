/*
 * Gives developer scenes their panel, their way back and their content loading. The back key and
 * the panel's button in Panel both end in Leave, which runs `_back`; Panel or RoomPanel sets that,
 * so one of them must be called before the user can leave.
 */
#include "game/devtools/kit/dev_scene.h"

#include "game/content/scenes/scene_management.h"
#include "game/devtools/kit/stepped_coats.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/body/animal_utils.h"

namespace game::devtools {

void DevScene::BackToCommands() { SceneManagement::LoadDevelopmentScene("DebugCommand"); }

void DevScene::Start() {
  EventNotifier::Notify(Event::Scene_OnFinishedLoading);
  AndroidBackKey::Add(Bind(&DevScene::Leave));
}

void DevScene::HideRoomPets() {
  for (const auto& pet : AnimalUtils::_inRoomAnimals) {
    // Only pets that were showing are noted, so OnDestroy doesn't reveal one that was already
    // hidden.
    if (pet && pet->IsActive()) {
      pet->SetActive(false);
      _hiddenPets.push_back(pet);
    }
  }
}

void DevScene::OnDestroy() {
  for (const auto& pet : _hiddenPets) {
    if (pet) pet->SetActive(true);
  }
}

void DevScene::LendBackKey(bool lent) {
  lent ? AndroidBackKey::Remove(Bind(&DevScene::Leave)) : AndroidBackKey::Add(Bind(&DevScene::Leave));
}

void DevScene::Leave() {
  // The flag is set before the call, so a second press does nothing.
  if (!std::exchange(_leaving, true)) _back();
}

DevPanel& DevScene::Panel(std::string_view title, std::string_view backCaption, engine::Action back, float top) {
  // A later call returns the existing panel and ignores its arguments, `back` included.
  if (_panel) return *_panel;
  _back = std::move(back);
  _panel = &DevPanel::Create(GetNode(), title, {16, top});
  _panel->Button(backCaption, Bind(&DevScene::Leave), 300);
  return *_panel;
}

void DevScene::FetchDevelopmentContent(engine::Action onReady) {
  _onContent = std::move(onReady);
  if (_panel) _panel->GetNode().SetActive(false);
  WithDevelopmentContent(Bind(&DevScene::OnDevelopmentContent));
}

void DevScene::OnDevelopmentContent() {
  if (_panel) _panel->GetNode().SetActive(true);
  // Emptied before it runs, so the callback may itself fetch again.
  if (engine::Action ready = std::exchange(_onContent, {})) ready();
}

DevPanel& DevScene::RoomPanel(std::string_view title, std::string_view backCaption) {
  if (_panel) return *_panel;
  _panel = &DevPanel::Create(GetNode(), title, {16, kPanelTop});
  _roomReturn = _panel->Button(backCaption, {}, 300).GetNode().Add<RoomReturn>();
  _back = Bind([this] {
    // The back key thus takes the same path as the button's RoomReturn.
    if (_roomReturn) _roomReturn->OnClick();
  });
  return *_panel;
}

}  // namespace game::devtools
