/*
 * Checks the content of voice training: the table of tricks, the default items that refer to it,
 * the pictures of the selection list, the count-down's animator and the resident voice objects.
 * The number of pictured tricks found in the table is carried on to the screen, whose list must
 * have as many sprites. The count-down is tried by running a copy of it frame by frame; the rest
 * is compared as data.
 */
#include <set>

#include "bake/pipeline/checks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/scene/template.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/care/voice/move/voice_recognition_animal.h"
#include "game/care/voice/training/ui_select_action.h"
#include "game/care/voice/training/voice_recognition.h"
#include "game/content/params/default_item_params.h"

namespace bake {
namespace {

using game::CVoiceRecognition;
using game::EActions;

constexpr char kTable[] = "TrainingActionParam.csv";

/// Every row a trick that the pet performs, and every item one row: a list that offers what the pet cannot do, or
/// two tiles for one item, leaves the player waiting for a trick that never comes.
int RequireTricks(const game::TrainingActionParamSO& table) {
  // Returns how many rows carry an ItemId, which is the number of pictures that the list must
  // hold.
  const auto& rows = table.Params();
  std::set<int> items;
  int pictured = 0;
  for (const game::TrainingActionParam& row : rows) {
    const std::string_view trick = engine::EnumName(row.Training);
    // Stand_Idle is named on its own, so it is refused whatever `IsTrick` says of it. A value
    // without an enum name is shown as its number in the message.
    if (row.Training == EActions::Stand_Idle || !game::VoiceRecognitionAnimal::IsTrick(row.Training)) {
      Refuse(
          "{0}: {1} is no trick that the pet performs; use one of the EActions between Stand_Idle and "
          "Stand_ExciteIdle",
          kTable, trick.empty() ? engine::Format("{0}", static_cast<int>(row.Training)) : std::string(trick));
    }
    // A row with -1 is still checked to be a trick, but it has no picture and is exempt from the
    // rules on ItemId below.
    if (row.ItemId == -1) continue;
    ++pictured;
    // With 12 rows, the ItemIds 0 to 11 are accepted and 12 is refused. The bound counts all rows,
    // those with -1 included.
    if (row.ItemId < 0 || row.ItemId >= std::ssize(rows)) {
      Refuse("{0}: the ItemId {1} of {2} must count the rows from 0", kTable, row.ItemId, trick);
    }
    // `insert` reports false in `second` when the set already holds the number.
    if (!items.insert(row.ItemId).second) Refuse("{0}: the ItemId {1} is given twice", kTable, row.ItemId);
    if (row.Id != row.ItemId) Refuse("{0}: {1} must have the same Id and ItemId", kTable, trick);
  }
  return pictured;
}

void RequireDefaultsAreTricks(const game::DefaultItemsParamSO& defaults, const game::TrainingActionParamSO& table) {
  for (const game::DefaultItemsParam& item : defaults.Params()) {
    // Default items of other categories have nothing to do with this table.
    if (item.Category != game::DefaultItemsParam::kTrainingCategory) continue;
    const auto& rows = table.Params();
    if (std::ranges::none_of(rows, [&](auto& row) { return row.ItemId == item.ItemId; })) {
      Refuse("DefaultItemsParam.csv: the training {0} of UniqueId {1} has no row in {2}", item.ItemId, item.UniqueId,
             kTable);
    }
  }
}

/// The recording window waits for the count-down's state to come and go, so it must do both by itself.
void RequireCountDownEnds(engine::Node& screen) {
  const engine::Ref<engine::Node> shown = screen.Search("CountDown");
  if (!shown) Refuse("{0}: there is no node CountDown", CVoiceRecognition::kAsset);
  // Works on a copy, so that the trial leaves the loaded template as it was. It is switched on
  // first, as the node may be inactive in the template.
  engine::Node& countDown = Instantiate(*shown);
  countDown.SetActive(true);
  const engine::Ref<engine::Animator> animator = countDown.Get<engine::Animator>();
  if (!animator) Refuse("{0}: CountDown needs an animator", CVoiceRecognition::kAsset);
  constexpr float kFrame = 1.0f / 60;
  // One frame before the bool is set lets the animator settle in its starting state; the next one
  // must then bring Countdown_In.
  animator->Evaluate(kFrame);
  animator->SetBool("In", true);
  animator->Evaluate(kFrame);
  if (!animator->IsInState("Countdown_In")) {
    Refuse("{0}: the count-down's state Countdown_In must be current in the frame after its bool In is set",
           CVoiceRecognition::kAsset);
  }
  // Ten seconds at 60 frames each. Leaving the state stops the loop with `frame` below 600; only a
  // state that is still current after 599 further frames lets it reach 600, which is what the test
  // below the loop looks for.
  constexpr int kLongestFrames = 60 * 10;
  int frame = 0;
  while (animator->IsInState("Countdown_In") && ++frame < kLongestFrames) animator->Evaluate(kFrame);
  if (frame == kLongestFrames) Refuse("{0}: the count-down's state Countdown_In never ends", CVoiceRecognition::kAsset);
  engine::DestroyImmediate(countDown);
}

void RequireResidents(engine::Node& resident) {
  // Inactive nodes are searched too, so a second analyser or input manager that is switched off
  // still counts as one too many.
  const auto analysers = resident.GetAllInChildren<game::CVoiceAnalizer>(engine::Inactive::Include);
  const auto inputs = resident.GetAllInChildren<game::CVoiceInputManager>(engine::Inactive::Include);
  if (analysers.size() != 1 || inputs.size() != 1) {
    Refuse("VoiceRecognitionStatic: it must carry exactly one CVoiceAnalizer and one CVoiceInputManager");
  }
  if (!inputs.front()->GetNode().Get<engine::AudioSource>()) {
    Refuse("VoiceRecognitionStatic: the CVoiceInputManager needs an AudioSource on its node, to play back");
  }
}

}  // namespace

BAKE_CHECK(VoiceTraining) {
  const auto table = content.Load<game::TrainingActionParamSO>("training_param", "TrainingActionParam");
  const int pictured = RequireTricks(*table);
  RequireDefaultsAreTricks(*content.Load<game::DefaultItemsParamSO>("default_items_param", "DefaultItemsParam"),
                           *table);
  engine::Node& screen = content.Load<engine::Template>(CVoiceRecognition::kBundle, CVoiceRecognition::kAsset)->Root();
  const auto list = screen.GetInChildren<game::CUISelectAction>(engine::Inactive::Include);
  // The null test comes first, since a screen without the list has no sprites to count. Adding a
  // trick with an ItemId therefore means adding a picture as well.
  if (!list || list->SpriteCount() != pictured) {
    Refuse("{0}: m_Sprites needs one picture for each of the {1} rows of {2} with an ItemId, in their order",
           CVoiceRecognition::kAsset, pictured, kTable);
  }
  RequireCountDownEnds(screen);
  RequireResidents(content.Load<engine::Template>(CVoiceRecognition::kBundle, "VoiceRecognitionStatic")->Root());
}

}  // namespace bake
