#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/play/disc/catch_toy_hud_flying_disk.h"

namespace game {

class DiscConventionBoard;

/// The competition's HUD: the disc HUD whose menu is made only once the class is known, with the dogs' names, the
/// timer, the scores, the count-down, the time-up, the results and rewards, and the notice of a quit, all of which
/// the competition drives.
class CatchToyHUD_FlyingDiskGame final : public CatchToyHUD_FlyingDisk {
 public:
  void CreateUITemplateInstance() override;
  void GetUIControllerComponent(engine::Node& menu) override;
  void SetUIControllerPetStatusFillIn(int, std::shared_ptr<AnimalDataAccessor>) override {}
  void SetCurrentPetInfoState(int index) override { _currentIndex = index; }
  Event GetOutMenuType() const override { return Event::UI_OnOutDiscConventionUI; }

  /// The menu is made in the next frame; the names must be given before then.
  void SetDiskGameClass(int gameClass);
  /// In slot order: the player's dog, then the rivals. A name given after the menu is made is not shown.
  void AddAnimalName(std::string name) { _animalNames.push_back(std::move(name)); }

  void SetTimer(float seconds);
  void AddPoint(int slot, int total);
  void HiddenPoints();
  void ShowTimeup(bool show);
  void ShowPoints();
  /// Plays the reward jingle and opens the window of the player's place; `finish` comes when it has opened.
  void ShowRewards(std::shared_ptr<AnimalDataAccessor> pet, int rank, engine::Action finish);
  void ShowCountdown(engine::Action finish);
  void ShowManualQuit(engine::Action finish);

 private:
  engine::Routine OnShowCountdown(engine::Action finish);
  engine::Routine OnShowManualQuit(engine::Action finish);

  int _currentGameClass = 0;
  std::vector<std::string> _animalNames;
  bool _createUI = false;
  engine::Ref<DiscConventionBoard> _board;
};

}  // namespace game
