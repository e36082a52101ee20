#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/care/voice/training/voice_ui.h"
#include "game/content/pet_kinds.h"
#include "game/pet/cameras/offset_rotation_camera.h"

namespace game {

class AnimalDataAccessor;
class CUISelectAction;
class CUIVoiceRecord;
class CUIVoicePreview;
class CUIActionPreview;
class AnimalMoveCommon;
class VoiceRecognitionAnimal;

/// The training screen: the player picks a trick, records the word for it, listens to it and watches the pet do the
/// trick. The pet is in the trick move for the whole screen, under an orbit camera.
class CVoiceRecognition final : public engine::Component {
 public:
  static constexpr char kBundle[] = "voice_recognition";
  static constexpr char kAsset[] = "Traning";

  enum class EState { SelectAction, VoiceRecord, VoicePreview, ActionPreview };

  void Declare(engine::Fields& fields) override;

  /// Called right after the screen is created. `loadNotify` runs while the wipe covers the screen; `finishNotify` once
  /// the player has left and the pet stands idle, before its mind comes back.
  void StartRecognization(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> accessor,
                          engine::Action loadNotify, engine::Action finishNotify);

  void SwitchUITo(EState state);
  void BackToMainMenu() { m_ReturnFlag = true; }
  void ChangeCurrentAction(EActions action) { _currentAction = action; }
  void SetVoicePreviewReturnState(EState state);

  EActions CurrentAction() const { return _currentAction; }
  /// The trainable tricks, ascending; a trick both owned and given by default is in it twice.
  const std::vector<EActions>& RegisteredActions() const { return m_RegisteredActions; }
  OffsetRotationCamera* RotationCamera() const { return _rotationCamera.Get(); }

  bool IsTempPreview = false;  ///< The voice preview plays the last, unsaved recording.

 private:
  friend class CUISelectAction;

  void Start() override;
  void OnDestroy() override;

  void SetActions();
  void SetupRotationCamera();
  engine::Routine OnStartRecognization();

  engine::Ref<CUISelectAction> m_SelectAction;
  engine::Ref<CUIVoiceRecord> m_VoiceRecord;
  engine::Ref<CUIVoicePreview> m_VoicePreview;
  engine::Ref<CUIActionPreview> m_ActionPreview;
  std::shared_ptr<engine::Template> m_PetinfoTemplate;
  engine::Ref<engine::Node> m_PetinfoHang;
  engine::Ref<engine::Node> m_InputRange;  ///< Carries the drag and pinch inputs of the orbit camera.
  RotationCameraParameter _cameraParameter;

  engine::Ref<engine::Node> m_Petinfo;
  engine::Ref<CVoiceUI> m_CurrentUI;
  bool m_ReturnFlag = false;
  engine::Ref<engine::Node> _targetAnimal;
  std::shared_ptr<AnimalDataAccessor> m_Accessor;
  engine::Action _loadNotify;
  engine::Action m_FinishNotify;
  EActions _currentAction = EActions::None;
  std::vector<EActions> m_RegisteredActions;
  engine::Ref<OffsetRotationCamera> _rotationCamera;
};

}  // namespace game
