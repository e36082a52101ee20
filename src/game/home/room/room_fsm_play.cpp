/*
 * Runs the two toy activities, thrown toys and the feather, on top of the room. Each opens its
 * screen, stops the pet camera and starts play once the screen exists, and both end in
 * OnFinishedPlay, which removes the activity and brings the menu back.
 */
#include "game/home/room/room_fsm.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {

void RoomFSM::InitThrowToy() {
  OpenScreen<EnjoyToyManager>(EnjoyToyManager::kBundle, EnjoyToyManager::kAsset, Bind([this](EnjoyToyManager& toys) {
                                StopAnimalCamera();
                                // The node is captured for the closing handler, which has to
                                // destroy the whole activity and not just its component.
                                const NodeRef activity = toys.GetNode();
                                toys.StartEnjoyToy(Bind([this, activity] { OnFinishedPlay(activity); }));
                                for (int i = 0; i < std::ssize(_animals); ++i) {
                                  // Slots can be empty. The index is kept because it also pairs
                                  // the body with its save data.
                                  if (_animals[i]) toys.AddEnjoyToyAnimal(_animals[i], PetDataAt(i));
                                }
                                AnalyticsUtility::EventScreenVisitThrowToy();
                              }));
}

void RoomFSM::InitFeather() {
  OpenScreen<CatToyFeather>(CatToyFeather::kBundle, CatToyFeather::kAsset, Bind([this](CatToyFeather& feather) {
                              StopAnimalCamera();
                              IgnoreAlphaOff(_animalSelectIndex);  // The camera comes closer than the fade allows.
                              const NodeRef activity = feather.GetNode();
                              // Only the selected pet plays with the feather, whereas thrown toys
                              // take every pet in the room.
                              feather.StartFeatherToy(SelectedPet(), SelectedPetData(),
                                                      Bind([this, activity] { OnFinishedPlay(activity); }));
                              AnalyticsUtility::EventScreenVisitToyFeather();
                            }));
}

void RoomFSM::OnFinishedPlay(NodeRef activity) {
  engine::Destroy(activity);
  UserData::DoAutoSave();
  ReturnToMenu();
}

}  // namespace game
