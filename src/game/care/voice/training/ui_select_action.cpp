/*
 * Builds the list of tricks from the training table and leads from the chosen one to recording or
 * to a preview. The parent's current action is the shared state: the list sets it when it is built
 * and when a tile is clicked, and the buttons and the other windows work on it. A trick that
 * already has a word goes through a yes/no dialog first, whose answer comes back as an event. The
 * listeners for it are held only while the window is shown.
 */
#include "game/care/voice/training/ui_select_action.h"

#include <algorithm>
#include <map>

#include "engine/core/enum_names.h"
#include "game/care/voice/training/voice_recognition.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/save/voice/voice_data.h"

namespace game {

using State = CVoiceRecognition::EState;

ENGINE_COMPONENT(CUISelectAction);

void CUISelectAction::Declare(engine::Fields& fields) {
  fields.Required("m_DecideButton", m_DecideButton);
  fields.Required("m_ReturnButton", m_ReturnButton);
  fields.Required("m_VoicePreviewButton", m_VoicePreviewButton);
  fields.Required("m_ActionPreviewButton", m_ActionPreviewButton);
  fields.Required("m_WindowMainText", m_WindowMainText);
  fields.Required("m_VoicePreviewText", m_VoicePreviewText);
  fields.Required("m_ActionPreviewText", m_ActionPreviewText);
  fields.Required("m_DecideText", m_DecideText);
  fields.Required("m_ItemWindow", m_ItemWindow);
  fields("m_Sprites", m_Sprites);
}

void CUISelectAction::SetUp(CVoiceRecognition& parent) {
  CVoiceUI::SetUp(parent);
  m_OnActivated = Bind(&CUISelectAction::OnActivated);
  SetBackKey(Bind(&CUISelectAction::Back));
  m_ItemWindow->Initialize(0);
  ReplaceClick(m_DecideButton, Bind(&CUISelectAction::Decide));
  ReplaceClick(m_ReturnButton, Bind(&CUISelectAction::Back));
  SetUpActionButtons();
  ReplaceClick(m_VoicePreviewButton, Bind([this] {
                 // An empty list leaves the current action at None, so there is nothing to
                 // preview.
                 if (!HasCurrentTrick()) return;
                 Audio::PlaySE(Audio::SystemSE().next);
                 // Set before the switch, because the recording window sends the same preview back
                 // to itself and its choice would otherwise still stand.
                 m_Parent->SetVoicePreviewReturnState(State::SelectAction);
                 m_Parent->SwitchUITo(State::VoicePreview);
               }));
  ReplaceClick(m_ActionPreviewButton, Bind([this] {
                 if (!HasCurrentTrick()) return;
                 Audio::PlaySE(Audio::SystemSE().next);
                 m_Parent->SwitchUITo(State::ActionPreview);
               }));
  m_WindowMainText->SetText(TextData::GetText("Voice_WindowMain"));
  m_VoicePreviewText->SetText(TextData::GetText("Voice_VoicePreview"));
  m_ActionPreviewText->SetText(TextData::GetText("Voice_ActionPreview"));
  m_DecideText->SetText(TextData::GetText("Voice_Decide"));
  SetActive(false);
}

void CUISelectAction::Terminate() {
  CVoiceUI::Terminate();
  EventNotifier::RemoveListener(Event::UI_OnOutYesNoDialog, this);
  EventNotifier::RemoveListener(Event::UI_OnActionPressed, this);
}

void CUISelectAction::OnActivated(bool active) {
  if (!active) {
    EventNotifier::RemoveListener(Event::UI_OnOutYesNoDialog, this);
    EventNotifier::RemoveListener(Event::UI_OnActionPressed, this);
    HoldBackKey(false);
    return;
  }
  // The recording window waits for the same dialog event, so this listener must go when the list
  // is hidden, or an answer given there would also be handled here.
  EventNotifier::AddListener(Event::UI_OnOutYesNoDialog, Bind(&CUISelectAction::OnOutDialog));
  EventNotifier::AddListener(Event::UI_OnActionPressed, Bind(&CUISelectAction::OnActionPressed));
  m_ItemWindow->FadeWindow(true);
  SetUpActionButtons();  // Check marks follow the words recorded meanwhile.
  HoldBackKey(true);
}

void CUISelectAction::TutorialLock(bool isLock) {
  // While the list is hidden, an unlock must not take the back key from the window that is shown.
  if (!m_IsActivated) return;
  HoldBackKey(!isLock);
}

void CUISelectAction::SetUpActionButtons() {
  const auto& table = GameParam::TrainingActionParam().Params();
  const std::vector<EActions>& trainable = m_Parent->RegisteredActions();
  // Ordered by item id, so the list follows the ids and not the rows of the table. Rows with the
  // ids 2, -1 and 0 give the tricks 0 and 2, in that order.
  std::map<int, TrainingActionData> byItem;
  int sprite = 0;
  for (const TrainingActionParam& row : table) {
    if (row.ItemId == -1) continue;
    // The first row of an item wins.
    if (std::ranges::find(trainable, row.Training) != trainable.end() && !byItem.contains(row.ItemId)) {
      TrainingActionData& data = byItem[row.ItemId];
      data.Action = row.Training;
      // Past the end of m_Sprites the reference is null, and the tile then hides its picture.
      data.SpriteReference = sprite < std::ssize(m_Sprites) ? m_Sprites[static_cast<std::size_t>(sprite)] : nullptr;
      data.TextMessage = TextData::GetText("Voice_UnlockCondition");
      data.IsCheckMark = VoiceData::ContainsKeyInVoiceData(row.Training);
    }
    // Counts each row that has an item, even one that is not trainable or repeats an id, because
    // m_Sprites has an entry for those too. Rows with the ids 2, -1 and 0 use sprite 0, none and
    // sprite 1.
    ++sprite;
  }
  m_ActionData.clear();
  for (auto& [itemId, data] : byItem) {
    // Ids outside the table's size are dropped: with ten rows, 9 stays and 10 goes.
    if (itemId >= 0 && itemId < std::ssize(table)) m_ActionData.push_back(std::move(data));
  }
  std::vector<const IItemData*> items;
  // These are addresses inside m_ActionData, so they are gathered only once it has stopped
  // growing; a later push_back could move the elements.
  for (const TrainingActionData& data : m_ActionData) items.push_back(&data);
  m_ItemWindow->ChangeItemList(items, Bind(&CUISelectAction::SetUpIcon));

  // With no trick there is none to choose.
  if (m_ActionData.empty()) {
    m_Parent->ChangeCurrentAction(EActions::None);
    m_ItemWindow->SetCursor(-1);
    return;
  }
  int& current = m_ItemWindow->CurrentIndex;
  // Keeps the cursor where it was if it still fits: index 5 with three tricks becomes 2. The list
  // must not be empty here, since the upper bound would then be -1, below the lower one.
  current = std::clamp(current, 0, static_cast<int>(m_ActionData.size()) - 1);
  m_ItemWindow->SetCursor(current);
  m_Parent->ChangeCurrentAction(m_ActionData[static_cast<std::size_t>(current)].Action);
}

void CUISelectAction::SetUpIcon(CommonItem& item, int index) {
  auto* icon = dynamic_cast<UITrainingActionIcon*>(&item);
  if (!icon) return;
  // Named after its trick, so that a tile can be told apart in the tree.
  icon->GetNode().SetName("Trick_" +
                          std::string(engine::EnumName(m_ActionData[static_cast<std::size_t>(index)].Action)));
  const engine::Ref<UITrainingActionIcon> tile = *icon;
  // The first click on a tile selects it and a second one decides: with the cursor on 0, a click
  // on 2 moves it there, and another click on 2 calls Decide. The tile is held as a Ref, so that a
  // click can tell when it is gone.
  ReplaceClick(icon->ItemButton(), Bind([this, tile, index] {
                 if (!tile || tile->IsLock()) return;
                 // Set before Decide can run, which reads the trick from the parent.
                 m_Parent->ChangeCurrentAction(tile->Action());
                 if (index == m_ItemWindow->CurrentIndex) return Decide();
                 m_ItemWindow->CurrentIndex = index;
                 m_ItemWindow->SetCursor(index);
                 Audio::PlaySE(Audio::SystemSE().select);
               }));
}

bool CUISelectAction::IsRecorded() const { return VoiceData::ContainsKeyInVoiceData(m_Parent->CurrentAction()); }

void CUISelectAction::Decide() {
  if (!HasCurrentTrick()) return;
  // Let go for the dialog or the next window; OnOutDialog takes it again when the answer is no.
  HoldBackKey(false);
  Audio::PlaySE(Audio::SystemSE().decide);
  if (IsRecorded()) return EventNotifier::Notify(Event::UI_DispYesNoDialog, TextData::GetText("Voice_RegistedDialog"));
  m_Parent->SwitchUITo(State::VoiceRecord);
}

void CUISelectAction::OnOutDialog(bool yes) {
  if (yes) return m_Parent->SwitchUITo(State::VoiceRecord);
  HoldBackKey(true);
}

void CUISelectAction::OnActionPressed(EActions action) {
  // A press for a trick other than the current one is ignored.
  if (!HasCurrentTrick() || action != m_Parent->CurrentAction()) return;
  if (IsRecorded()) return EventNotifier::Notify(Event::UI_DispYesNoDialog, TextData::GetText("Voice_RegistedDialog"));
  m_Parent->SwitchUITo(State::VoiceRecord);
}

void CUISelectAction::Back() {
  Audio::PlaySE(Audio::SystemSE().back);
  m_Parent->BackToMainMenu();
  HoldBackKey(false);
}

}  // namespace game
