/*
 * Runs a surprise box and the pet that watches it as separate routines, joined by one report. The
 * pet starts the tune, waits out a drawn time, and opens the box with the report's sender. The box
 * then counts down on its own and sends the report as it closes, while the pet reacts, scolds and
 * looks again. The pet leaves only when both its own acts and the box are done. Watching is a neck
 * routine, stopped before clips such as sniffing and barking.
 */
#include "game/home/furniture/jack_in_the_box.h"

#include "engine/scene/routine_slot.h"
#include "game/foundation/sound/audio.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using engine::Time;

/// The sniff of a pet this large has its nose lowest, at the height of the lid.
constexpr float kSniffSize = 1.5f;

}  // namespace

ENGINE_COMPONENT(Interior_JackintheBox);

// The box.

void Interior_JackintheBox::Declare(engine::Fields& fields) {
  Interior_Base::Declare(fields);
  fields("OpenTime", OpenTime);
}

void Interior_JackintheBox::Start() {
  _myAnimator = GetNode().Get<engine::Animator>();
  _audioSource = GetNode().Get<engine::AudioSource>();
  if (_audioSource) _audioSource->group = &Audio::Mixer().se;
}

void Interior_JackintheBox::OnEnable() {
  Interior_Base::OnEnable();
  // A countdown broken off by disabling would otherwise never reach `closeNotify`, for which the
  // pet may be waiting.
  ResumeRoutine(*this, _autoCloseRoutine);
}

void Interior_JackintheBox::StartOpen() {
  if (_audioSource) _audioSource->PlayOneShot(Audio::GameSE().musicBox);
}

void Interior_JackintheBox::Open(engine::Action closeNotify) {
  if (_audioSource) {
    // Cuts off the tune, which would otherwise play on over the opening sound.
    _audioSource->Stop();
    _audioSource->PlayOneShot(Audio::GameSE().openBox);
  }
  if (_myAnimator) {
    _myAnimator->ResetTrigger("Close");  // Left over when the box was hidden, and so shut, while it was open.
    _myAnimator->SetTrigger("Open");
  }
  // Opening the box again during the countdown starts the five seconds afresh.
  ReplaceRoutine(*this, _autoCloseRoutine, OnAutoClose(std::move(closeNotify)));
}

Routine Interior_JackintheBox::OnAutoClose(engine::Action closeNotify) {
  constexpr float kOpenSeconds = 5;
  // Counting frame times, and not comparing with a deadline, leaves out the time during which the
  // routine does not run.
  for (float left = kOpenSeconds; left > 0; left -= Time::Delta()) co_await NextFrame();
  if (_myAnimator) _myAnimator->SetTrigger("Close");
  closeNotify();
}

// The pet.

Routine AnimalJackintheBox::OnApproachJackintheBox() {
  // The points are scaled by the pet's reach to the front, not by its size as at the hurdle.
  for (const int step : {0, 1}) co_await WalkTo(Interior().GetStepUpPosition(step, GetFrontRangeScale()), kTrotMps);
  co_await OnWaitStopped(false);
  StartMoveRoutine(OnStayFrontJackintheBox());
}

Routine AnimalJackintheBox::OnStayFrontJackintheBox() {
  // The tune starts before the turn, but the opening time is counted only after it, so the tune
  // has a head start of the turn's length.
  Interior().StartOpen();
  co_await OnTurnTarget(Interior().GetStepPosition(0), kClosely);
  WatchBox();
  StartMoveRoutine(OnOpenjackintheBox(Interior().GetOpenTime()));
}

void AnimalJackintheBox::WatchBox() { StartNeck(LookAt(Interior().GetStepPosition(0))); }

Routine AnimalJackintheBox::OnOpenjackintheBox(float time) {
  constexpr float kReactionSeconds = 0.25f;
  constexpr Spread kWarySeconds{5, 7};
  co_await Wonder(time);

  // The report exists before the box opens, so the closing cannot be missed however long the
  // reactions take.
  const Report closed;
  Interior().Open(closed.Sender());
  co_await Seconds(kReactionSeconds);
  // Drawn once and kept, because the same outcome also decides what the pet does after scolding.
  const bool jumpBack = Toss(SurprisedFix, Surprised);
  if (jumpBack) {
    co_await _animalAnimation->OnIdle();
    co_await _animalAnimation->OnSurprised();
  }
  co_await Scold();

  if (jumpBack) {
    WatchBox();
    co_await Seconds(kWarySeconds.Draw());
  } else {
    StopNeck();
    co_await _animalAnimation->OnIdle();
    co_await _animalAnimation->OnSmellObject(kSniffSize);
    WatchBox();
  }
  // The wary branch lasts at least 0.25 + 5 seconds, longer than the box's five, so the report has
  // normally come by now. The sniffing branch may get here sooner and then waits.
  co_await closed;
  LeaveByItself();
}

// The end is checked only between acts. With 10 seconds to wait, an act begun at 9.9 is still
// played out, and the box opens that much later.
Routine AnimalJackintheBox::Wonder(float seconds) {
  constexpr Spread kWatchSeconds{2, 3};
  const double end = Time::Now() + seconds;
  for (float watchLeft = kWatchSeconds.Draw(); Time::Now() < end; watchLeft -= Time::Delta()) {
    if (watchLeft <= 0) {
      StopNeck();
      co_await Investigate();
      WatchBox();
      watchLeft = kWatchSeconds.Draw();
    }
    co_await NextFrame();
  }
}

Report AnimalJackintheBox::Investigate() {
  // Of the 100 possible draws, 34 give case 0 and 33 each of the others.
  switch (DrawPattern(3)) {
    case 0:
      return _animalAnimation->OnTiltHead();
    case 1:
      return _animalAnimation->OnSmellObject(kSniffSize);
    default:
      return _animalAnimation->OnTouch();
  }
}

/// From the play bow, a cat threatens and a dog barks two or three times.
Routine AnimalJackintheBox::Scold() {
  constexpr Spread kBarkGapSeconds{0.2f, 0.3f};
  const int shouts = engine::Random::Range(2, 4);
  co_await _animalAnimation->OnIdle();
  co_await _animalAnimation->OnIdleExcite();
  // A pet without an accessor counts as a cat. The cat goes on watching the box as it threatens,
  // while the dog's neck is released for the barks.
  if (!_animalAccessor || _animalAccessor->data.animal == Animal::Cat) {
    co_await _animalAnimation->OnThreat();
    co_return;
  }
  StopNeck();
  for (int shout = 0; shout < shouts; ++shout) {
    co_await _animalAnimation->OnShout(/*jawOnly=*/false, 0);
    co_await Seconds(kBarkGapSeconds.Draw());
  }
}

Routine AnimalJackintheBox::OnLeaveJackintheBox() {
  // No flags are needed: the same stop, idle clip and walk end the play at whatever point it was
  // broken off. An open box is left to its own countdown.
  co_await OnWaitStopped(true);
  co_await _animalAnimation->OnIdle();
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachJackintheBox());
}

}  // namespace game
