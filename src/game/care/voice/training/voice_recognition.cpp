/*
 * Runs a training session as one coroutine, from the wipe that covers the screen until the pet
 * gets its mind back. StartRecognization stores the pet, its record and the two callbacks, then
 * starts the coroutine, which sets up the camera, opens the trick selection and puts the pet in
 * the trick move. After that the screen changes windows through SwitchUITo, while the coroutine
 * waits for m_ReturnFlag. Start hands the screen to the windows, and OnDestroy ends them and the
 * camera.
 */
#include "game/care/voice/training/voice_recognition.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/care/voice/move/voice_recognition_animal.h"
#include "game/care/voice/training/ui_action_preview.h"
#include "game/care/voice/training/ui_select_action.h"
#include "game/care/voice/training/ui_voice_preview.h"
#include "game/care/voice/training/ui_voice_record.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(CVoiceRecognition);

void CVoiceRecognition::Declare(engine::Fields& fields) {
  fields.Required("m_SelectAction", m_SelectAction);
  fields.Required("m_VoiceRecord", m_VoiceRecord);
  fields.Required("m_VoicePreview", m_VoicePreview);
  fields.Required("m_ActionPreview", m_ActionPreview);
  fields.Required("m_PetinfoTemplate", m_PetinfoTemplate);
  fields.Required("m_PetinfoHang", m_PetinfoHang);
  fields.Required("m_InputRange", m_InputRange);
  fields.Required("_cameraParameter", _cameraParameter);
}

void CVoiceRecognition::StartRecognization(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> accessor,
                                           engine::Action loadNotify, engine::Action finishNotify) {
  SetActions();
  _targetAnimal = pet;
  m_Accessor = std::move(accessor);
  _loadNotify = std::move(loadNotify);
  m_FinishNotify = std::move(finishNotify);
  StartRoutine(OnStartRecognization());
}

void CVoiceRecognition::SetActions() {
  // Starting from an empty list keeps a second call from adding the same tricks again.
  m_RegisteredActions.clear();
  const auto& table = GameParam::TrainingActionParam().Params();
  const auto add = [&](int itemId) {
    // The save and the default list hold item ids, and this table turns them into tricks. An id
    // without a row adds nothing.
    const auto found = std::ranges::find(table, itemId, &TrainingActionParam::ItemId);
    if (found != table.end()) m_RegisteredActions.push_back(found->Training);
  };
  for (const TrainingSaveData& owned : UserData::GetTrainingDataList()) add(owned.id);
  for (const DefaultItemsParam& item : GameParam::DefaultItemsParam().Params()) {
    if (item.Category == DefaultItemsParam::kTrainingCategory) add(item.ItemId);
  }
  std::ranges::sort(m_RegisteredActions);
}

void CVoiceRecognition::Start() {
  for (CVoiceUI* window : std::initializer_list<CVoiceUI*>{m_SelectAction.Get(), m_VoiceRecord.Get(),
                                                           m_VoicePreview.Get(), m_ActionPreview.Get()}) {
    window->SetUp(*this);
  }
  m_Petinfo = Instantiate(*m_PetinfoTemplate, m_PetinfoHang.Get());
  AnimationUtil::ChangeFadeAnim(*m_Petinfo, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(*m_Petinfo, FadeAnimStates::FadeIn);
  // This class fills the card only here, so StartRecognization must have stored the record before
  // Start runs.
  if (const auto card = m_Petinfo->Get<PetInfo>(); card && m_Accessor) card->SetAnimalStatus(m_Accessor.get());
}

void CVoiceRecognition::OnDestroy() {
  for (CVoiceUI* window : std::initializer_list<CVoiceUI*>{m_SelectAction.Get(), m_VoiceRecord.Get(),
                                                           m_VoicePreview.Get(), m_ActionPreview.Get()}) {
    // A window that was destroyed earlier leaves an empty reference, and has terminated itself in
    // CVoiceUI::OnDestroy.
    if (window) window->Terminate();
  }
  engine::LogInfo("destroy");
  if (_rotationCamera) _rotationCamera->Terminate();
}

void CVoiceRecognition::SwitchUITo(EState state) {
  // Hiding comes first, so two windows never show together. Switching to the window already shown
  // still calls its m_OnActivated, if set, with false and then true.
  if (m_CurrentUI) m_CurrentUI->SetActive(false);
  CVoiceUI* next = m_SelectAction.Get();
  if (state == EState::VoiceRecord) next = m_VoiceRecord.Get();
  if (state == EState::VoicePreview) next = m_VoicePreview.Get();
  if (state == EState::ActionPreview) next = m_ActionPreview.Get();
  next->SetActive(true);
  m_CurrentUI = *next;
}

void CVoiceRecognition::SetVoicePreviewReturnState(EState state) { m_VoicePreview->SetReturnState(state); }

void CVoiceRecognition::SetupRotationCamera() {
  // On a repeated call the earlier camera is ended before its reference is overwritten.
  if (_rotationCamera) _rotationCamera->Terminate();
  _rotationCamera = engine::Node::Create("OffsetRotationCamera").Add<OffsetRotationCamera>();
  _rotationCamera->Init(m_InputRange);
  // The pet being trained, which need not be the room's first.
  _rotationCamera->SetTarget(_targetAnimal);
  if (m_Accessor) _rotationCamera->SetParameter(_cameraParameter, *m_Accessor);
  _rotationCamera->ResetCamera(false);
}

Routine CVoiceRecognition::OnStartRecognization() {
  // From here until AttachThink at the end, the moves come from this session and not from the
  // pet's mind.
  AnimalThinkBase::DetachThink(_targetAnimal);
  const Report covered;
  ShortLoading::StartWipe(covered.Sender());
  // The callback and the camera's jump wait for the cover, so the player doesn't see the view
  // change.
  co_await covered;

  if (_loadNotify) _loadNotify();
  SetupRotationCamera();
  SwitchUITo(EState::SelectAction);

  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(*_targetAnimal);
  // Each wait ends once the manager has reported the move that it started.
  const Report idle;
  moves.ChangeAnimalMoveForce<AnimalMoveForceIdle>(idle.Sender());
  co_await idle;

  const Report tricksStarted;
  // The callback shares ownership of this slot, so it can fill it even if the coroutine has gone
  // by then. The slot holds a reference, which is tested before use because the move may have
  // ended during the waits below.
  const auto tricks = std::make_shared<engine::Ref<VoiceRecognitionAnimal>>();
  moves.ChangeAnimalMove<VoiceRecognitionAnimal>(engine::Unowned([tricksStarted, tricks](VoiceRecognitionAnimal& move) {
    *tricks = move;
    tricksStarted.Send();
  }));
  if (UserData::PlayTutorial(TutorialType::Training)) {
    // Kept from before the wait, so that the unlock matches the lock even if another window has
    // opened meanwhile.
    const bool isSelecting = m_CurrentUI.Get() == m_SelectAction.Get();
    if (isSelecting) m_SelectAction->TutorialLock(true);
    const Report closed;
    Tutorial::Play(TutorialType::Training, closed.Sender());
    co_await closed;
    if (isSelecting) m_SelectAction->TutorialLock(false);
  }
  // Where the tricks that have lost their words show as untaught, once.
  if (!VoiceData::TakeLost().empty()) EventNotifier::Notify(Event::UI_DispPopUpDialog, TextData::GetText("Voice_Lost"));
  // So that the pet stands idle in the trick move before the first command.
  co_await tricksStarted;
  if (*tricks) (*tricks)->SetVoiceRecognitionAnimal();

  // BackToMainMenu sets the flag. A request made during the steps above is not lost; this wait
  // then ends at once.
  co_await engine::Until([this] { return m_ReturnFlag; });

  const Report idleAgain;
  moves.ChangeAnimalMove<AnimalMoveForceIdle>(idleAgain.Sender());
  co_await idleAgain;
  if (m_FinishNotify) m_FinishNotify();
  AnimalThinkBase::AttachThink(_targetAnimal, m_Accessor, /*arMode=*/false);
}

}  // namespace game
