/*
 * Opens the screens that change a pet's looks: the dress-up screen or the coat pattern editor, as
 * _selectAnimalConfType says. Either one lives under _confObj and ends in OnFinishAnimal, which
 * destroys that node, attaches the pet's thinking again and returns to the menu.
 */
#include "game/dressup/patterns/stencils_controller.h"
#include "game/dressup/wardrobe/dress_change_screen.h"
#include "game/home/room/room_fsm.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

void RoomFSM::InitAnimal() {
  if (_selectAnimalConfType == AnimalConfType::Accesory) return OpenDressUp();
  _confObj = engine::Node::Create("AnimalConf");
  game::OpenScreen<CStencilsController>(CStencilsController::kBundle, CStencilsController::kAsset,
                                        Bind(&RoomFSM::OpenCoatPatterns), _confObj.Get());
}

void RoomFSM::OpenDressUp() {
  _confObj = engine::Node::Create("AnimalConf");
  auto& screen = _confObj->Add<DressChangeScreen>();
  screen._accesoryIdsList = WornIds();
  // The three lists run in parallel: index i means the same pet in the ids, the data and the
  // animals, and _startIndex counts in that order too.
  for (int i = 0; i < _animalCnt; ++i) screen._animalDataList.push_back(PetDataAt(i));
  screen._animals = _animals;
  screen._startIndex = _animalSelectIndex;
  screen.OnFinished = Bind(&RoomFSM::OnFinishAnimal);
  screen.OnLoadedResources = Bind(&RoomFSM::StopAnimalCamera);
  AnalyticsUtility::EventScreenVisitCustomDressup();
}

void RoomFSM::OpenCoatPatterns(CStencilsController* editor) {
  if (!editor) {
    // The accessories are not hidden yet at this point, so dropping the holder is all the cleanup
    // needed.
    engine::Destroy(_confObj);
    return ReturnToMenu();
  }
  StopAnimalCamera();
  BodyAt(0)->SetAllAcceosriesDisp(false);
  editor->StartStencils(Bind(&RoomFSM::OnFinishAnimal), *SelectedPet(), SelectedPetData());
  AnalyticsUtility::EventScreenVisitCharmPoint();
}

std::vector<AccesoryIds*> RoomFSM::WornIds() const {
  std::vector<AccesoryIds*> ids;
  // These point into the pets' own records, not to copies, so they are valid only as long as the
  // records stay in place.
  for (int i = 0; i < _animalCnt; ++i) ids.push_back(&PetDataAt(i)->data.accesories);
  return ids;
}

void RoomFSM::OnFinishAnimal() {
  engine::Destroy(_confObj);
  AnimalThinkBase::AttachThink(SelectedPet(), SelectedPetData());
  BodyAt(0)->SetAllAcceosriesDisp(true);
  ReturnToMenu();
}

}  // namespace game
