#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class AnimalDataAccessor;
class PetInfoPoint;
class RewardWindow;

/// The competition's side of the disc menu: a point card for each dog (the player's first, then the two rivals),
/// the popup of the points that a catch added, the hiding of the rivals' scores in the last seconds, and the three
/// reward windows, of which the player's place opens one.
class DiscConventionBoard final : public engine::Component {
 public:
  static constexpr int kCompetitors = 3;
  static constexpr int kPrizeDiscOfFirstClass = 21;  ///< The prize disc of class k is this plus k.
  static constexpr float DISP_ADDPOINT_TIME = 1;     ///< Seconds that the added points stay.

  void Declare(engine::Fields& fields) override;

  /// Before the menu starts.
  void SetDiscClass(int discClass) { _discClass = discClass; }
  void SetPetName(int index, std::string name);

  void SetPoint(int index, int point);
  /// The rivals' scores read "？？？" and no card shows its place; the player's own score goes on counting.
  void HiddenPoint();
  /// Every card shows its score and place again.
  void DispResult();
  /// Opens the reward window of `rank`; `finish` comes when it has opened, at once for a rank without a window.
  void DispReward(std::shared_ptr<AnimalDataAccessor> pet, int rank, engine::Action finish);
  /// The cards come in once the count-down has ended.
  void ShowCards();

 private:
  void Start() override;
  void CheckRank();
  engine::Routine DispAddPointRoutine();

  std::vector<engine::Ref<PetInfoPoint>> _petInfoPoint;
  engine::Ref<engine::Text> _addScoreText;
  engine::Ref<engine::Animator> _addScore;
  std::vector<engine::Ref<RewardWindow>> _rewardWindows;  ///< By place.

  int _discClass = 0;
  std::array<int, kCompetitors> _point{};
  std::array<std::string, kCompetitors> _petName;
  int _prevScore = 0;
  std::string _rewardName;
  std::shared_ptr<engine::Sprite> _rewardSprite;
};

}  // namespace game
