/*
 * Works frame by frame from NearestReaction: it finds the reaction under each hand, lets the one
 * on the side of the current humor type answer, and asks that hand's judge whether the nearest
 * spot has earned an amount. Amounts go into a total, which the listeners hear of, and into an
 * interval sum, which sets how pleased the pet looks and is dropped after a pause. The spots are
 * bones or humor points, looked up anew whenever the pet or the tables change. The judges point
 * into the spot lists, so they are reset before a list is touched.
 */
#include "game/care/touch/humor/touch_humor.h"

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "game/care/touch/humor/humor_settings.h"
#include "game/care/touch/humor/reactions.h"
#include "game/content/params/game_param.h"
#include "game/content/params/touch_favorite_params.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Time;
using engine::Vec3;

ENGINE_COMPONENT(TouchCommunicationHumor);

void TouchCommunicationHumor::Declare(engine::Fields& fields) { fields("HumorJudgeRange", HumorJudgeRange); }

void TouchCommunicationHumor::Start() {
  for (HumorUnit* unit : {&_leftUnit, &_rightUnit}) unit->_judge.SetJudgeParameter(HumorJudgeRange);
  // The lists are taken before a pet is passed on, because the reactions and points then move
  // under its bones and would no longer be found among the children here.
  _communicationReactions = GetNode().GetAllInChildren<TouchCommunicationReaction>();
  _communicationHumorPoints = GetNode().GetAllInChildren<TouchCommunicationHumorPoint>();
  _communicationHumorSettings = GetNode().GetInChildren<TouchCommunicationHumorSettings>();
  _initialized = true;
  if (_targetAnimal) SetCommunicationTarget(_targetAnimal);
}

void TouchCommunicationHumor::SetCommunicationTarget(Ref<Node> pet) {
  _targetAnimal = pet;
  if (!_initialized) return;

  for (HumorUnit* unit : {&_leftUnit, &_rightUnit}) unit->_judge.SetTargetScale(pet ? pet->WorldScale().x : 1);
  // With no pet the root stays null, and ResetHumorSettings then leaves both spot lists empty.
  _rootBone = pet ? pet->Search("RootBone") : nullptr;
  if (!_rootBone) _rootBone = pet;

  // They are gone if the pet was destroyed while they rode on it.
  std::erase(_communicationReactions, Ref<TouchCommunicationReaction>());
  std::erase(_communicationHumorPoints, Ref<TouchCommunicationHumorPoint>());
  for (const auto& reaction : _communicationReactions) reaction->SetCommunicationTarget(pet);
  for (const auto& point : _communicationHumorPoints) point->SetCommunicationTarget(pet);
  ResetHumorSettings(/*lottery=*/true);
}

void TouchCommunicationHumor::RegisterChangeHumorNotify(const std::string& key, ChangeHumorNotify notify) {
  _changeHumorNotifys[key] = std::move(notify);
}

void TouchCommunicationHumor::HumorTypeIdle() {
  _currentHumorType = TouchHumorType::IDLE;
  ResetHumorData(/*clear=*/true);
}

void TouchCommunicationHumor::BeginHumorType(TouchHumorType type) {
  if (_currentHumorType != TouchHumorType::IDLE) return;
  _currentHumorType = type;
  ResetHumorData(/*clear=*/true);
}

void TouchCommunicationHumor::ResetHumorSettings(bool lottery) {
  // This has to come before the lists are cleared, as each judge may still hold a pointer to one
  // of their elements.
  ResetHumorData(/*clear=*/true);
  if (lottery) _totalHumor = 0;
  _strokeHumorSettings.clear();
  _ticklingHumorSettings.clear();
  if (!_rootBone || !_communicationHumorSettings) return;

  AddHumorSettings(_strokeHumorSettings, _communicationHumorSettings->GetStrokeParameter(lottery));
  AddHumorSettings(_ticklingHumorSettings, _communicationHumorSettings->GetTicklingParameter(lottery));
}

void TouchCommunicationHumor::AddHumorSettings(Spots& spots, const TouchCommunicationHumorTable* table) {
  if (!table) return;
  for (const auto& row : table->GetParameter()) {
    const auto known = std::ranges::find(spots, row.Name, [](const auto& spot) { return spot._setting.Name; });
    if (known != spots.end()) {
      // A name that comes up again is merged into its first row, so a spot is judged once. A row
      // whose name is found nowhere on the pet is left out.
      known->_setting = known->_setting + row;
    } else if (const Ref<Node> bone = FindSpot(row.Name)) {
      spots.push_back({bone, row});
    }
  }
}

Ref<Node> TouchCommunicationHumor::FindSpot(const std::string& name) const {
  // A bone wins over a humor point of the same name, and among points of the same name the last
  // one wins. The caller makes sure that there is a root bone.
  if (const Ref<Node> bone = _rootBone->Search(name)) return bone;
  Ref<Node> last;
  for (const auto& point : _communicationHumorPoints) {
    if (point && point->GetNode().Name() == name) last = point->GetNode();
  }
  return last;
}

void TouchCommunicationHumor::ResetHumorData(bool clear) {
  for (HumorUnit* unit : {&_leftUnit, &_rightUnit}) {
    unit->_judge.Reset();
    if (!clear || !unit->_currnentReaction) continue;
    unit->_currnentReaction->ReactionStrokeAction(false);
    unit->_currnentReaction->ReactionFeeling(0);
    unit->_currnentReaction = nullptr;
  }
  if (!clear) return;
  _intervalHumor = 0;
  _lastHumorTime = 0;
}

void TouchCommunicationHumor::NearestReaction(Ref<Node> leftTouch, Ref<Node> rightTouch) {
  // Both hands are followed before the results are combined, so that neither is skipped. One hand
  // on the pet is enough to keep the interval sum.
  const bool isLeftIdle = FollowHand(_leftUnit, leftTouch);
  const bool isRightIdle = FollowHand(_rightUnit, rightTouch);
  if (isLeftIdle && isRightIdle) _intervalHumor = 0;
  CallReaction();
}

bool TouchCommunicationHumor::FollowHand(HumorUnit& unit, Ref<Node> touch) {
  constexpr float kAwaySeconds = 0.5f;
  unit._touchTransform = touch;
  unit._currnentReaction = touch ? FindNearestReaction(*touch) : nullptr;
  if (unit._currnentReaction) {
    unit._time = 0;
    return false;
  }
  // The clock starts in the first frame off every reaction. A hand that leaves at 10.0 keeps its
  // judge's progress at 10.4 and loses it at 10.6, so a short slip does not break a stroke.
  if (unit._time == 0) unit._time = Time::Now();
  if (Time::Now() - unit._time <= kAwaySeconds) return false;
  unit._judge.Reset();
  return true;
}

Ref<TouchCommunicationReaction> TouchCommunicationHumor::FindNearestReaction(const Node& touch) const {
  constexpr float kBehindHand = 2;
  constexpr float kReach = 5;
  // Starting behind the hand lets the ray meet the surface of a part that the hand touches or has
  // sunk into. Of the reach of 5, a straight ray has 3 left beyond the hand.
  const Vec3 origin = touch.Position() - touch.Forward() * kBehindHand;

  const auto nearestHit = [&](auto directionTo) {
    Ref<TouchCommunicationReaction> nearest;
    float least = engine::kEndless;
    for (const auto& reaction : _communicationReactions) {
      if (!reaction || !reaction->GetNode().IsActiveInHierarchy()) continue;
      const auto collider = reaction->GetNode().Get<engine::Collider>();
      if (!collider) continue;
      const auto hit = collider->Raycast({origin, directionTo(reaction->GetNode())}, kReach);
      if (!hit || hit->distance >= least) continue;
      nearest = reaction;
      least = hit->distance;
    }
    return nearest;
  };

  // What the hand points at comes first. Only when that ray meets nothing is one aimed at each
  // reaction's own node, and the closest hit taken.
  if (const auto underHand = nearestHit([&](const Node&) { return touch.Forward(); })) return underHand;
  return nearestHit([&](const Node& reaction) { return engine::Normalized(reaction.Position() - origin); });
}

void TouchCommunicationHumor::CallReaction() {
  using enum TouchHumorType;
  if (_currentHumorType == IDLE) return CoolDown();

  const bool isLeft = _currentHumorType == LEFT_STROKE || _currentHumorType == LEFT_TICKLING;
  const bool isTickling = _currentHumorType == LEFT_TICKLING || _currentHumorType == RIGHT_TICKLING;
  HumorUnit& unit = isLeft ? _leftUnit : _rightUnit;
  // The reaction runs before the judging, so a stroke that is recognised below changes the head's
  // movement from the next frame on.
  if (unit._currnentReaction) {
    const Node* hand = unit._touchTransform.Get();
    unit._currnentReaction->Reaction(isLeft ? hand : nullptr, isLeft ? nullptr : hand);
  }

  const float amount = GetHumorAmount(unit, isTickling);
  if (amount == 0) return CoolDown();
  AddHumor(unit, amount);
}

void TouchCommunicationHumor::AddHumor(HumorUnit& unit, float amount) {
  // With a scale of 2, an amount of 5 on a total of 98 would make 100.5 and is capped at 100. The
  // listeners get the undivided 5 along with 100, and only then does the total return to 0. A
  // negative amount changes neither sum, but it is reported and puts off the cooling down.
  if (amount > 0) {
    _totalHumor = std::min(_totalHumor + amount / _humorAmountScale, kFull);
    _intervalHumor = std::min(_intervalHumor + amount / _humorAmountScale, kFull);
    if (unit._currnentReaction) unit._currnentReaction->ReactionFeeling(_intervalHumor / kFull);
  }
  for (const auto& [key, notify] : _changeHumorNotifys) notify(amount, _totalHumor);
  if (_totalHumor >= kFull) _totalHumor = 0;
  _lastHumorTime = Time::Now();
}

void TouchCommunicationHumor::CoolDown() {
  constexpr float kPauseSeconds = 1.5f;
  // Clearing sets the interval sum to 0, so this happens once for each pause and not in every idle
  // frame.
  if (_intervalHumor > 0 && Time::Now() - _lastHumorTime > kPauseSeconds) ResetHumorData(/*clear=*/true);
}

float TouchCommunicationHumor::GetHumorAmount(HumorUnit& unit, bool tickling) {
  const Spots& spots = tickling ? _ticklingHumorSettings : _strokeHumorSettings;
  if (!unit._touchTransform || spots.empty()) return 0;

  const Vec3 hand = unit._touchTransform->Position();
  // The list is known not to be empty here, which min_element needs before its result is
  // dereferenced. There is no limit on the distance, so some spot is always chosen; on a tie, the
  // earlier one in the table.
  const HumorSettingsWithBone& nearest = *std::ranges::min_element(
      spots, {}, [&](const auto& spot) { return engine::SquaredLength(spot._targetBone->Position() - hand); });

  // The judged spot can differ from the nearest one: in the frame in which the hand moves on, the
  // spot it has left may still be paid.
  const HumorJudge::Spot judged =
      tickling ? unit._judge.DoTickling(&nearest, hand) : unit._judge.DoTouch(&nearest, hand);
  if (!judged) return 0;
  if (tickling) return judged->_setting.Amount;

  if (unit._currnentReaction) unit._currnentReaction->ReactionStrokeAction(true);
  // Only strokes are corrected for taste. Should the correction cancel the amount, the sum of 0
  // counts as no humor in CallReaction.
  return judged->_setting.Amount + GetFavoriteHateCollection(judged->_targetBone->Name());
}

float TouchCommunicationHumor::GetFavoriteHateCollection(std::string_view bone) const {
  const auto names = [&](AnimalTouchNode node) { return engine::EqualsIgnoringCase(bone, engine::EnumName(node)); };
  const auto table = []() -> auto& { return GameParam::AnimalTouchFavoriteTableParam(); };
  if (_isBrush) {
    // The favourite is asked first, so it wins if the same part is also the hated one. Brush and
    // bare hand have separate tastes, and a part that is neither adds 0.
    if (names(_favoriteNode.brushing)) return table().GetBrushingFavoriteCollection(_favoriteNode.brushing);
    if (names(_hateNode.brushing)) return table().GetBrushingHateCollection(_hateNode.brushing);
  } else {
    if (names(_favoriteNode.touch)) return table().GetTouchFavoriteCollection(_favoriteNode.touch);
    if (names(_hateNode.touch)) return table().GetTouchHateCollection(_hateNode.touch);
  }
  return 0;
}

}  // namespace game
