#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

class AnimalDataAccessor;

/// The reward window of one final place of the competition. It plays the place's animation, then grants the
/// competition's reward to the player's pet and shows what it was.
class RewardWindow final : public engine::Component {
 public:
  static constexpr std::array HEADER_NAME_CONVENTION = {
      "HeaderName_FrisbeeConvention_0", "HeaderName_FrisbeeConvention_1", "HeaderName_FrisbeeConvention_2",
      "HeaderName_FrisbeeConvention_3", "HeaderName_FrisbeeConvention_4"};
  static constexpr std::array CONVENTION_REWARD = {"Convention_Reward00", "Convention_Reward01", "Convention_Reward02"};

  void Declare(engine::Fields& fields) override;

  /// Without a pet the window shows a reward of nothing and grants nothing.
  void SetReward(int discClass, std::shared_ptr<AnimalDataAccessor> pet, int place, std::string discName,
                 std::shared_ptr<engine::Sprite> discPicture, engine::Action finish);

 private:
  engine::Routine OnRewardDirection(engine::Ref<engine::Node> rankingAnimation, int discClass,
                                    std::shared_ptr<AnimalDataAccessor> pet, int place, engine::Action finish);

  engine::Ref<engine::Text> _conventionLevelText;
  engine::Ref<engine::Text> _discName;
  engine::Ref<engine::SpriteImage> _discImage;
  engine::Ref<engine::Text> _addMoney;
  engine::Ref<engine::Text> _addTicket;
  engine::Ref<engine::SpriteImage> _defoTicket;
  std::vector<std::shared_ptr<engine::Sprite>> _ticketSprites;  ///< By `TicketType`.
  std::vector<engine::Ref<engine::Node>> _resultRanking;        ///< By place.
};

}  // namespace game
