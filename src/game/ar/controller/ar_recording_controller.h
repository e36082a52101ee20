#pragma once

#include <memory>
#include <vector>

#include "engine/platform/ar_tracking.h"
#include "engine/scene/node.h"
#include "game/content/pet_kinds.h"
#include "game/foundation/flow/event_notifier.h"

namespace engine {
class Renderer;
}

namespace game {

class ARAssetUI;
class ARFloorManager;
class ARPlaceMark;
class ARSaveWindow;
class ARSession;
class AnimalDataAccessor;
class AnimalMoveCommon;
class CRecordingCamera;
class LightAdjustment;
class RecordingController;

/// Drives the camera mode once its screen has loaded: looks for a floor in front of the player, puts the pet on it,
/// calls it to look, hears a spoken command, spends one of the day's tricks, and takes photos and videos that the
/// player keeps or discards. Every button acts half a second after its press, and ignores all others meanwhile.
class ARRecordingController final : public engine::Component {
 public:
  enum class state { init, rader, select };
  enum class mode { photo, recording };

  /// Planes nearer to the player than this, in metres, are not offered.
  static constexpr float PLACE_IGNORE_DISTANCE = 0.65f;
  /// Where `forceAnimal` puts the pet.
  static constexpr engine::Vec3 kForcedSpot{0, -0.5f, 2};

  void Declare(engine::Fields& fields) override;

  void setup(ARAssetUI& ui);
  void SetARSaveWindow(engine::Ref<ARSaveWindow> window) { _saveWindow = window; }
  void forceAnimal();
  void onBackSelect();
  void changeState(state next);
  void changeMode(mode next);

  /// The tricks that the pet can perform here, in the table's order.
  static std::vector<EActions> BuildActionList();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void FinalUpdate() override;

  // Set-up and leaving.
  engine::Routine FirstTutorialRoutine();
  void setupAnimal();
  void bindButtons();
  void endAnimal();
  void toBackButton();
  void AddBackKey();
  void RemoveBackKey();

  // The button delay.
  void waitTime(float seconds, engine::Action action);
  void waitFrame(engine::Action action);
  engine::Routine WaitRoutine(float seconds, bool oneFrame, engine::Action action);

  // Floors.
  void checkRader();
  void setRaderButtonAble(bool able);
  void onRaderButton();
  void toAnimalButton();
  void PlaceOn(engine::Vec3 position, engine::Vec3 up);
  void EnterSelect();

  // The pet.
  void toLookButton();
  engine::Routine OnLookRoutine();
  void StopLook();
  template <class Move>
  void SwitchMove(engine::Action onStarted = {});
  bool IsVoiceMoveLive() const;
  /// The pet of the mode and its record; either may be missing.
  static engine::Ref<engine::Node> Pet();
  static std::shared_ptr<AnimalDataAccessor> PetRecord();

  // Voice.
  void toVoiceButton();
  /// Gives the pet the move that hears words and does tricks, facing the player after each; false with no pet.
  bool StartVoiceMove();
  engine::Routine CountdownRoutine();
  void startVoice();
  void endVoice(const EventArg&);
  /// Moves the count-down and the wave, while they show, off the pet wherever it stands on the screen.
  void KeepTheVoiceSignsClearOfThePet();

  // Tricks.
  void setActionList();
  void ShowActionCount();
  void toActionButton();
  void toMissButton();
  void Perform(EActions trick);
  engine::Routine TellNewMoveRoutine(EActions trick);
  void OnTrickSaved(bool);
  engine::Routine ReopenActionRoutine();

  // Photos and videos.
  void onPhotoButton();
  void onRecordingButton();
  void onPhotoFinished(bool success, engine::Callback<void(bool)> saveDecision);
  /// While a video runs, the size and the way back are locked and the record mark is hidden.
  void ShowRecording(bool recording);
  void onVideoFinished(bool success, engine::Callback<void(bool)> saveDecision);
  void openPopup(bool success, engine::Callback<void(bool)> saveDecision);
  void closePopup(bool isEnter);
  void onPopupButton(bool isEnter);
  void setupSizeDropdown();
  void changeValue(int option);

  engine::Ref<RecordingController> recorder;
  engine::Ref<ARSession> raycastManager;
  engine::Ref<ARFloorManager> floorManager;
  engine::Ref<ARPlaceMark> _placeMark;  ///< Where the pet would stand, while the place button is enabled.
  engine::Ref<LightAdjustment> lightAdjustment;
  engine::Ref<engine::Node> ARPlayer;
  engine::Ref<CRecordingCamera> recordingCamera;
  engine::Ref<ARAssetUI> ARAsset;
  engine::Ref<ARSaveWindow> _saveWindow;

  float buttonAnimWaitTime = 0.5f;
  state nowState = state::init;
  mode nowMode = mode::photo;
  bool isLock = true;
  bool isRader = false;
  engine::Vec2 centerPoint{0};
  int raycastTarget = 0;
  std::vector<engine::TrackedHit> raycastHitList;
  bool isCountdown = false, isVoice = false;
  /// The count-down and the wave, and where each stands when the pet leaves it room.
  std::vector<std::pair<engine::Ref<engine::Node>, engine::Vec2>> _voiceSigns;
  int actionCount = 0;
  std::vector<EActions> ActionList;
  engine::Callback<void(bool)> finishPopup;
  std::vector<engine::Ref<engine::Renderer>> Meshes;
  std::vector<engine::Layer> oldLayers;
  engine::Ref<AnimalMoveCommon> _currentMove;
  engine::Routine _lookRoutine;
  bool _isTutorialPlayed = false;
  bool _isLeaving = false;
  engine::Action _backHandler;
};

}  // namespace game
