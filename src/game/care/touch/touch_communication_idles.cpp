/*
 * Plays the small movements that a pet makes by itself between touches. OnNoiseAnimation is the
 * way in: it lets the pet settle, then hands over to the routine for the current stance, if that
 * stance has one. That routine draws by weight among its movements and waits for the chosen one to
 * finish. The flag _isNoiseAnimation is held for the whole run, and the clean and shout actions
 * look at it to stay out of the way.
 */
#include "game/care/touch/pose/touch_attachment.h"
#include "game/care/touch/touch_communication.h"
#include "game/pet/animation/animal_animation_common.h"
#include "game/pet/moves/lottery.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

using engine::Routine;

constexpr Spread kHoldSeconds{2, 3};

Routine WagTail(engine::Ref<AnimalAnimationCommon> animation) {
  constexpr float kWagHard = 2;
  // The reference is tested again each frame, since the animation can go away while the routine is
  // suspended.
  for (float left = kHoldSeconds.Draw(); left > 0 && animation; left -= engine::Time::Delta()) {
    animation->DoTail(kWagHard);
    co_await engine::NextFrame();
  }
}

}  // namespace

Routine TouchCommunication::OnNoiseAnimation() {
  constexpr float kSettleSeconds = 0.5f;  // For the head and the body to come back to the middle.
  if (_isNoiseAnimation || !_communicationAnime) co_return;
  // Set before the first wait, so a second call during the settling time returns at once.
  _isNoiseAnimation = true;
  _communicationAnime->SetPlayNoiseAnimation(true);
  co_await engine::Seconds(kSettleSeconds);

  // The stance is read after the wait, so a change during the half second is respected. Lying,
  // sleeping and face-up pets have no movement here and just pass through.
  switch (_currentStance) {
    case StancePattern::STANCE_HIND:
      co_await OnNoiseAnimation_Hind();
      break;
    case StancePattern::STANCE_STAND:
      co_await OnNoiseAnimation_Stand();
      break;
    case StancePattern::STANCE_SIT:
      co_await OnNoiseAnimation_Sit();
      break;
    default:
      break;
  }
  _communicationAnime->SetPlayNoiseAnimation(false);
  _isNoiseAnimation = false;
}

Routine TouchCommunication::OnNoiseAnimation_Hind() {
  constexpr float kDogWeights[] = {50, 50};
  constexpr float kCatWeights[] = {100};
  const bool isDog = _dataAccessor && _dataAccessor->data.animal == Animal::Dog;
  // A dog gets 0 or 1 with equal chances. A cat, or a pet without data, has a single weight and so
  // never licks the wall.
  const int drawn = isDog ? LotteryNoiseAnimation(kDogWeights, kPercent) : LotteryNoiseAnimation(kCatWeights, kPercent);

  if (drawn == 0) {
    co_await Animation().OnAppeal();
  } else if (drawn == 1) {
    co_await Animation().OnLickWall();
    co_await engine::Seconds(kHoldSeconds.Draw());
    co_await Animation().OnHind();
  }
}

Routine TouchCommunication::OnNoiseAnimation_Stand() {
  switch (LotteryNoiseByNeeds()) {
    case 0:
      co_await Animation().OnStretch();
      break;
    case 1:
      co_await Animation().OnShake();
      break;
    case 2:
      co_await Animation().OnTiltHead();
      break;
  }
}

Routine TouchCommunication::OnNoiseAnimation_Sit() {
  const int drawn = LotteryNoiseByNeeds();
  if (drawn == 0) co_await Animation().OnYawn();
  // Here 0 has already yawned and -1 means that nothing was drawn. Without data the species is
  // unknown, so 1 and 2 do nothing either.
  if (drawn <= 0 || !_dataAccessor) co_return;

  if (_dataAccessor->data.animal == Animal::Cat) {
    const Report licking = drawn == 1 ? Animation().OnLickbody() : Animation().OnLickHand();
    co_await licking;
    co_await engine::Seconds(kHoldSeconds.Draw());
    co_await Animation().OnSit();
  } else if (drawn == 1) {
    co_await Animation().OnScratch();
  } else {
    co_await WagTail(Animation());
  }
}

int TouchCommunication::LotteryNoiseAnimation(std::span<const float> weights, float total) {
  return DrawByWeight(static_cast<int>(weights.size()), total, [&](int index) { return weights[index]; }).value_or(-1);
}

/// One of three: the first is likelier for a full pet, and the second for a dirty one.
int TouchCommunication::LotteryNoiseByNeeds() const {
  constexpr float kUsual = 33;
  constexpr float kLikelier = 43;
  constexpr float kNeedBorder = 0.65f;
  const bool isFull = _dataAccessor && _dataAccessor->data.full >= kNeedBorder;
  const bool isDirty = _dataAccessor && _dataAccessor->data.clean < kNeedBorder;
  const float weights[] = {isFull ? kLikelier : kUsual, isDirty ? kLikelier : kUsual, kUsual};
  // The total has to follow the weights: 99 for a pet neither full nor dirty, 119 for one that is
  // both. In the second case stretching or yawning has 43 chances in 119, about 36%.
  return LotteryNoiseAnimation(weights, weights[0] + weights[1] + weights[2]);
}

}  // namespace game
