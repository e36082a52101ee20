/*
 * Keeps a card for each dog in step with the points it is handed. Each accepted SetPoint stores
 * the total, updates the card and ranks all the dogs again, and for index 0 it also shows what was
 * gained since the last call. Names and points are kept in arrays beside the cards, and Start
 * writes them out once more. The rewards run apart from the points: Start looks up the prize of
 * the class, and DispReward gives it to the window of the winner.
 */
#include "game/play/disc_game/disc_convention_board.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/play/disc/disc_menu_controller.h"
#include "game/play/disc_game/pet_info_point.h"
#include "game/play/disc_game/reward_window.h"

namespace game {
namespace {

using FadeAnimStates = AnimationUtil::FadeAnimStates;
constexpr char kIconBundle[] = "icon_tex";

}  // namespace

ENGINE_COMPONENT(DiscConventionBoard);

void DiscConventionBoard::Declare(engine::Fields& fields) {
  fields.Required("petInfoPoint", _petInfoPoint);
  fields.Required("addScoreText", _addScoreText);
  fields.Required("addScore", _addScore);
  fields("rewardWindows", _rewardWindows);
}

void DiscConventionBoard::Start() {
  // The card list comes from the scene and may be shorter or longer than the three competitors, so
  // both bounds are needed.
  for (int i = 0; i < static_cast<int>(_petInfoPoint.size()) && i < kCompetitors; ++i) {
    _petInfoPoint[i]->SetPetName(_petName[i]);
    // Going through SetPoint also sets the places. No popup starts here, because the stored total
    // of card 0 equals _prevScore, both being 0 at first.
    SetPoint(i, _point[i]);
  }
  AnimationUtil::ChangeFadeAnim(_addScore, FadeAnimStates::Init);
  // The cards and the reward windows come in at their own time, and go with the menu.
  if (const engine::Ref<DiscMenuController> menu = GetNode().GetInParents<DiscMenuController>()) {
    for (const auto& card : _petInfoPoint) menu->FadeOutWithMenu(card->GetNode());
    // Unlike the cards, the reward windows are an optional field, so an empty entry is passed
    // over.
    for (const auto& window : _rewardWindows) {
      if (window) menu->FadeOutWithMenu(window->GetNode());
    }
  }
  // A table without the prize disc gives a reward without its name and picture.
  if (const auto prize = Master::Disc::GetParam(kPrizeDiscOfFirstClass + _discClass)) {
    // Class 2 looks up disc 21 + 2 = 23. The lookup happens only here, so a class set after Start
    // no longer changes the prize.
    _rewardName = prize->name;
    _rewardSprite = AssetBundleLoader::LoadAsset<engine::Sprite>(kIconBundle, prize->GetIconSpriteName());
  }
}

void DiscConventionBoard::SetPetName(int index, std::string name) {
  if (index < 0 || index >= kCompetitors) return;
  _petName[index] = std::move(name);
  if (index < static_cast<int>(_petInfoPoint.size())) _petInfoPoint[index]->SetPetName(_petName[index]);
}

void DiscConventionBoard::SetPoint(int index, int point) {
  if (index < 0 || index >= kCompetitors || index >= static_cast<int>(_petInfoPoint.size())) return;
  _petInfoPoint[index]->SetPoint(point);
  _point[index] = point;
  // The ranking reads _point, so the new total must be stored first.
  CheckRank();
  if (index != 0) return;
  _petInfoPoint[0]->HideScore(false);
  _addScoreText->SetText(engine::Format("+{0}", point - _prevScore));
  // Must come before _prevScore is overwritten: a total going from 3 to 5 shows "+2", while a
  // repeated total starts no popup.
  if (point != _prevScore) StartRoutine(DispAddPointRoutine());
  _prevScore = point;
}

void DiscConventionBoard::CheckRank() {
  // A copy, because the places already given are crossed out in it below.
  std::array<int, kCompetitors> sorted = _point;
  std::ranges::sort(sorted, std::greater());
  for (int i = 0; i < kCompetitors && i < static_cast<int>(_petInfoPoint.size()); ++i) {
    // Equal points take the places in card order, so a tie goes to the player.
    const auto place = std::ranges::find(sorted, _point[i]);
    *place = -1;
    // Points 4, 7, 4 sort to 7, 4, 4. Card 0 takes index 1 and crosses it out, card 1 takes index
    // 0, and card 2 finds the remaining 4 at index 2, so no two cards share a place.
    _petInfoPoint[i]->SetRank(static_cast<int>(place - sorted.begin()));
  }
}

engine::Routine DiscConventionBoard::DispAddPointRoutine() {
  // A catch made while the popup is still up only changes its text, without a second fade-in.
  if (_addScore->IsInState(AnimationUtil::kFadedOut)) AnimationUtil::ChangeFadeAnim(_addScore, FadeAnimStates::FadeIn);
  co_await WaitWhileInAnim(_addScore, 0, AnimationUtil::kFadedOut);
  co_await engine::Seconds(DISP_ADDPOINT_TIME);
  // Routines of quick catches can overlap, so the popup is faded out only if it is still fully
  // shown and not already leaving.
  if (_addScore->IsInState(AnimationUtil::kFadedIn)) AnimationUtil::ChangeFadeAnim(_addScore, FadeAnimStates::FadeOut);
}

void DiscConventionBoard::HiddenPoint() {
  for (int i = 0; i < static_cast<int>(_petInfoPoint.size()); ++i) {
    if (i != 0) _petInfoPoint[i]->HideScore(true);
    _petInfoPoint[i]->HideRank(true);
  }
}

void DiscConventionBoard::DispResult() {
  for (const auto& card : _petInfoPoint) {
    card->HideScore(false);
    card->HideRank(false);
  }
}

void DiscConventionBoard::ShowCards() {
  for (const auto& card : _petInfoPoint) AnimationUtil::ChangeFadeAnim(card->GetNode(), FadeAnimStates::FadeIn);
}

void DiscConventionBoard::DispReward(std::shared_ptr<AnimalDataAccessor> pet, int rank, engine::Action finish) {
  // All three windows must be there, even though only one opens; otherwise the caller is called
  // back at once and nothing is shown.
  const bool haveAll = _rewardWindows.size() >= static_cast<size_t>(kCompetitors) &&
                       std::ranges::all_of(_rewardWindows, [](const auto& window) { return bool(window); });
  if (!haveAll || rank < 0 || rank >= kCompetitors) return finish();
  const bool winner = rank == 0;
  // Only place 0 gets the name and picture of the prize disc; the other places get an empty name
  // and no picture.
  _rewardWindows[rank]->SetReward(_discClass, std::move(pet), rank, winner ? _rewardName : std::string(),
                                  winner ? _rewardSprite : nullptr, std::move(finish));
}

}  // namespace game
