#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/play/toys/catch_object_toy.h"

namespace engine {
class Template;
}

namespace game {

class AnimalDataAccessor;
class ThrowController;

/// Stands between the thrower and its menu: makes the menu from its template, keeps the pets of its status cards,
/// runs the toy choice, the closing step and the break dialog, and tells the menu the phase of play and the view.
///
/// Every forwarding is silent while there is no menu. The disc HUDs derive from this for their own menus.
class CatchToyHUD : public engine::Component {
 public:
  using SelectCallback = engine::Callback<void(int)>;
  using FinishCallback = engine::Callback<void(bool)>;

  struct CatchToyHUDAnimalData {
    std::shared_ptr<AnimalDataAccessor> _accessor;
  };

  void Declare(engine::Fields& fields) override;

  /// The menu's template; made once, then let go.
  std::shared_ptr<engine::Template> CatchToyUIObject;

  engine::Ref<ThrowController> GetThrowController() const { return _throwController; }
  void AddAnimal(std::shared_ptr<AnimalDataAccessor> accessor);
  void CancelToySelect() { _cancelToySelect = true; }
  void FinishCatchToyHUD(FinishCallback finish);
  void ShowPickupGuide(bool show);
  /// `finish` runs once the player has closed the dialog.
  void StartBreakToyDialog(bool emptyStock, engine::Action finish);
  void OpenInformationDialog(std::string_view textId);
  void CloseInformationDialog();

  virtual void CreateUITemplateInstance();
  virtual void GetUIControllerComponent(engine::Node& menu);
  virtual void UpdateDurable();
  virtual void SetFitstSelectId(int) {}
  virtual void SetUIControllerPetMax();
  virtual void SetUIControllerPetStatusFillIn(int index, std::shared_ptr<AnimalDataAccessor> accessor);
  virtual void SetUIControllerSwitchFade(bool fade);
  virtual int GetUIControllerSelectID() const;
  virtual bool IsUIController() const;
  virtual void SetUIControllerFinishThrow();
  virtual void SetUIControllerDefaultToy();
  virtual void SetStartPetInfoState(int index);
  virtual void ChangeCurrentPetInfoState(int amount);
  virtual void SetCurrentPetInfoState(int index);
  virtual void InitializeToySelect(SelectCallback select, engine::Action finish);
  virtual Event GetFadeMenuType() const { return Event::UI_OnFadeThrowMenu; }
  virtual Event GetOutMenuType() const { return Event::UI_OnOutThrowUI; }
  virtual void StartToySelect(SelectCallback select, engine::Action finish);
  virtual void SetStandbyMode();
  virtual void SetDrawMode();
  virtual void SetThrowMode();
  virtual void SetReceiveMode();
  virtual void SetCatchedDistance(float, CatchObjectToy::RESULTTYPE, bool) {}
  virtual void ChangeCameraMode(bool fixed);

 protected:
  void Update() override { CreateUITemplateInstance(); }
  void OnEnable() override;

  virtual engine::Routine OnInitializeToySelect(SelectCallback select, engine::Action finish);
  virtual engine::Routine OnToySelect(SelectCallback select, engine::Action finish);
  virtual engine::Routine OnFinishCatchToyHUD(FinishCallback finish);
  virtual engine::Routine OnStartBreakToyDialog(bool emptyStock, engine::Action finish);

  void StartStateRoutine(engine::Routine routine);
  /// From the next frame on, once the menu is there: every pet's card.
  engine::Routine FillCardsOnceReady();
  void OnMenuFaded(const EventArg&) { _menuFaded = true; }

  engine::Ref<ThrowController> _throwController;
  std::vector<CatchToyHUDAnimalData> _animalData;
  bool _cancelToySelect = false;
  engine::Routine _stateRoutine;
  int _currentIndex = 0;
  bool _menuFaded = false;
};

}  // namespace game
