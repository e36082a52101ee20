/*
 * Fills in the window's texts and pictures, plays the animation of the final place, and only then
 * grants the reward and fades the window in. SetReward does the first part at once and hands the
 * rest to the routine OnRewardDirection. The amounts shown are those that UserData reports back
 * from the grant, so granting must come before the texts are set.
 */
#include "game/play/disc_game/reward_window.h"

#include "game/play/disc_game/disc_result_animation.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(RewardWindow);

void RewardWindow::Declare(engine::Fields& fields) {
  fields.Required("conventionLevelText", _conventionLevelText);
  fields("discName", _discName);
  fields("discImage", _discImage);
  fields.Required("addMoney", _addMoney);
  fields.Required("addTicket", _addTicket);
  fields.Required("defoTicket", _defoTicket);
  fields.Required("ticketSprites", _ticketSprites);
  fields("resultRanking", _resultRanking);
}

void RewardWindow::SetReward(int discClass, std::shared_ptr<AnimalDataAccessor> pet, int place, std::string discName,
                             std::shared_ptr<engine::Sprite> discPicture, engine::Action finish) {
  // An index outside the table gives an empty text, so an unknown class or place shortens the
  // heading and does not read past the array.
  const auto textOf = [](const auto& ids, int index) {
    return index >= 0 && index < static_cast<int>(ids.size()) ? TextData::GetText(ids[index]) : std::string();
  };
  _conventionLevelText->SetText(textOf(HEADER_NAME_CONVENTION, discClass) + textOf(CONVENTION_REWARD, place));
  if (_discName) {
    _discName->GetNode().SetActive(!discName.empty());
    _discName->SetText(discName);
  }
  if (_discImage) {
    // The picture is tested before the move on the next line empties the pointer.
    _discImage->GetNode().SetActive(discPicture != nullptr);
    _discImage->sprite = std::move(discPicture);
  }
  // A place without an animation leaves this null, and the routine goes straight to the reward.
  const engine::Ref<engine::Node> animation = place >= 0 && place < static_cast<int>(_resultRanking.size())
                                                  ? _resultRanking[place]
                                                  : engine::Ref<engine::Node>();
  StartRoutine(OnRewardDirection(animation, discClass, std::move(pet), place, std::move(finish)));
}

engine::Routine RewardWindow::OnRewardDirection(engine::Ref<engine::Node> rankingAnimation, int discClass,
                                                std::shared_ptr<AnimalDataAccessor> pet, int place,
                                                engine::Action finish) {
  if (rankingAnimation) {
    rankingAnimation->SetActive(true);
    if (const auto animation = rankingAnimation->Get<DiscResultAnimation>()) {
      const Report ended;
      animation->AnimationStart(place, ended.Sender());
      // Also ends when the animation is destroyed, since its report would then never come and the
      // reward would not be granted.
      co_await engine::Until([&ended, &animation] { return ended.HasCome() || !animation; });
    }
    if (rankingAnimation) rankingAnimation->SetActive(false);
  }

  // Stays at its defaults without a pet, and the window then shows those.
  UserData::AddReward reward;
  if (pet) {
    UserData::AddPoints(pet->data.id, PointActionType::DiscGame, discClass, place, 0, 1.0f, &reward);
    // Place 0 is the win, which also records the class's first victory and its disc.
    if (place == 0) {
      UserData::AddFirstVictoryFlag(discClass);
      UserData::AppendGameVictoryDisc(discClass);
    }
    pet->AddMoodByAction(PointActionType::DiscGame, 0, 0, 1.0f);
  }
  // The ticket type counts only if tickets were granted; otherwise the House picture stands beside
  // the 0. A kind beyond the list leaves the picture as it is.
  const auto ticketKind = static_cast<size_t>(reward.ticketCount > 0 ? reward.ticketType : TicketType::House);
  _addMoney->SetText(engine::Format("{0}", reward.point));
  if (ticketKind < _ticketSprites.size()) _defoTicket->sprite = _ticketSprites[ticketKind];
  _addTicket->SetText(engine::Format("{0}", reward.ticketCount));
  AnimationUtil::ChangeFadeAnim(GetNode(), AnimationUtil::FadeAnimStates::FadeIn);
  if (finish) finish();
}

}  // namespace game
