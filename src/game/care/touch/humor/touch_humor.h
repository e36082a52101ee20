#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/care/touch/humor/humor_judge.h"
#include "game/content/pet_kinds.h"

namespace game {

class TouchCommunicationHumorPoint;
class TouchCommunicationHumorSettings;
class TouchCommunicationReaction;

/// Humor is the pet's pleasure in being touched. This turns what the hands do into amounts of it, adds them up, and
/// lets the part of the body under the hand react.
class TouchCommunicationHumor final : public engine::Component {
 public:
  enum class TouchHumorType { IDLE, LEFT_STROKE, RIGHT_STROKE, LEFT_TICKLING, RIGHT_TICKLING };

  /// The total is reported as this exactly once, and then begins again at 0.
  static constexpr float kFull = 100;

  /// An amount is never 0. A negative one leaves the total as it is.
  using ChangeHumorNotify = engine::Callback<void(float amount, float total)>;

  void Declare(engine::Fields& fields) override;

  /// Draws new tables and empties the total.
  void SetCommunicationTarget(engine::Ref<engine::Node> pet);
  void SetBrush(bool brush) { _isBrush = brush; }
  void RegisterChangeHumorNotify(const std::string& key, ChangeHumorNotify notify);
  void RegisterFavoriteNode(AnimalTouchNode touch, AnimalTouchNode brushing) { _favoriteNode = {touch, brushing}; }
  void RegisterHateNode(AnimalTouchNode touch, AnimalTouchNode brushing) { _hateNode = {touch, brushing}; }
  /// Amounts are divided by it before they are added up.
  void SetHumorAmountScale(float scale) { _humorAmountScale = scale > 0 ? scale : 1; }

  TouchHumorType CurrentHumorType() const { return _currentHumorType; }
  void HumorTypeIdle();
  // These four act only while the type is idle.
  void HumorTypeLeftStroke() { BeginHumorType(TouchHumorType::LEFT_STROKE); }
  void HumorTypeRightStroke() { BeginHumorType(TouchHumorType::RIGHT_STROKE); }
  void HumorTypeLeftTickling() { BeginHumorType(TouchHumorType::LEFT_TICKLING); }
  void HumorTypeRightTickling() { BeginHumorType(TouchHumorType::RIGHT_TICKLING); }

  /// The step of a frame, with each hand that lies on the pet. The listeners run inside it.
  void NearestReaction(engine::Ref<engine::Node> leftTouch, engine::Ref<engine::Node> rightTouch);

  /// Finds the tables' spots on the pet again. With `lottery` it draws new tables and empties the total.
  void ResetHumorSettings(bool lottery);
  /// Forgets the strokes under way. With `clear` the pet's pleased look goes too.
  void ResetHumorData(bool clear);

 private:
  using Spots = std::vector<HumorSettingsWithBone>;  ///< One for each name, in the table's order.

  struct HumorUnit {
    HumorJudge _judge;
    engine::Ref<TouchCommunicationReaction> _currnentReaction;
    engine::Ref<engine::Node> _touchTransform;
    double _time = 0;  ///< Since when the hand has been off every reaction; 0 while it is on one.
  };

  struct Taste {
    AnimalTouchNode touch = AnimalTouchNode::None;
    AnimalTouchNode brushing = AnimalTouchNode::None;
  };

  void Start() override;

  void BeginHumorType(TouchHumorType type);
  void AddHumorSettings(Spots& spots, const TouchCommunicationHumorTable* table);
  engine::Ref<engine::Node> FindSpot(const std::string& name) const;
  /// True when the hand has been away for so long that it starts afresh.
  bool FollowHand(HumorUnit& unit, engine::Ref<engine::Node> touch);
  engine::Ref<TouchCommunicationReaction> FindNearestReaction(const engine::Node& touch) const;
  void CallReaction();
  void AddHumor(HumorUnit& unit, float amount);
  void CoolDown();
  float GetHumorAmount(HumorUnit& unit, bool tickling);
  float GetFavoriteHateCollection(std::string_view bone) const;

  float HumorJudgeRange = 0.1f;  ///< Metres that make a stroke on a pet of size 1.

  std::vector<engine::Ref<TouchCommunicationReaction>> _communicationReactions;
  std::vector<engine::Ref<TouchCommunicationHumorPoint>> _communicationHumorPoints;
  engine::Ref<TouchCommunicationHumorSettings> _communicationHumorSettings;
  std::map<std::string, ChangeHumorNotify> _changeHumorNotifys;
  bool _initialized = false;

  engine::Ref<engine::Node> _targetAnimal;
  engine::Ref<engine::Node> _rootBone;
  Spots _strokeHumorSettings;
  Spots _ticklingHumorSettings;
  Taste _favoriteNode;
  Taste _hateNode;
  bool _isBrush = false;

  HumorUnit _leftUnit;
  HumorUnit _rightUnit;
  TouchHumorType _currentHumorType = TouchHumorType::IDLE;
  float _totalHumor = 0;
  float _intervalHumor = 0;  ///< Gained without a pause. The face and the tail show it.
  float _humorAmountScale = 1;
  double _lastHumorTime = 0;
};

}  // namespace game
