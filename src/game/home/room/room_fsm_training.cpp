/*
 * Opens voice training for the selected pet with the pet camera stopped. The screen receives two
 * callbacks: one puts the pets back at their spawn points, the other returns to the menu and
 * removes the screen.
 */
#include "game/care/voice/training/voice_recognition.h"
#include "game/home/room/room_fsm.h"
#include "game/progress/analytics/analytics_utility.h"

namespace game {

void RoomFSM::InitTraning() {
  StopAnimalCamera();
  OpenScreen<CVoiceRecognition>(CVoiceRecognition::kBundle, CVoiceRecognition::kAsset,
                                Bind([this](CVoiceRecognition& screen) {
                                  // Kept as a reference that can be tested, because the closing
                                  // callback runs later and must not reach for a screen that is
                                  // already gone.
                                  const engine::Ref<CVoiceRecognition> training = screen;
                                  screen.StartRecognization(SelectedPet(), SelectedPetData(), Bind([this] {
                                                              for (int i = 0; i < _animalCnt; ++i) PlaceAtSpawnPoint(i);
                                                            }),
                                                            Bind([this, training] {
                                                              ReturnToMenu();
                                                              if (training) engine::Destroy(training->GetNode());
                                                            }));
                                  AnalyticsUtility::EventScreenVisitTraining();
                                }));
}

}  // namespace game
