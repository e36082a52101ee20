// Attaching a mind, and switching between its routines.

#include "game/pet/mind/animal_think_base.h"

#include "engine/scene/routine_slot.h"
#include "game/content/bundles/required_assets.h"
#include "game/pet/mind/animal_think_ar.h"
#include "game/pet/mind/free_action_tables.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Routine;

// One set for all pets. LoadParams fills it and Tables() hands it out, so every mind draws from
// the same rows.
FreeActionTables tables;

// Null for a null pet as well as for a pet without a mind, so the static functions below need only
// one check.
Ref<AnimalThinkBase> MindOf(Ref<Node> pet) { return pet ? pet->Get<AnimalThinkBase>() : nullptr; }

// Without data the pet gets the plain mind, which has no kind and can never be in a very bad mood.
// Any character other than Fine or Mild falls to AnimalThinkHonest.
AnimalThinkBase& AddMind(Node& pet, const AnimalThinkBase::PetData& data) {
  if (!data) return pet.Add<AnimalThinkBase>();
  switch (data->data.character) {
    case AnimalCharacter::Fine:
      return pet.Add<AnimalThinkFine>();
    case AnimalCharacter::Mild:
      return pet.Add<AnimalThinkMild>();
    default:
      return pet.Add<AnimalThinkHonest>();
  }
}

}  // namespace

void AnimalThinkBase::LoadParams(engine::Action onLoaded, bool async) {
  RequiredAssets batch(async);
  tables.ForEach([&](const char* name, auto& table) { batch.Load(FreeActionTables::kBundle, name, table); });
  batch.Start(std::move(onLoaded));
}

const FreeActionTables& AnimalThinkBase::Tables() {
  // Only the anger table is tested, the last one that ForEach visits; it stands for the whole set.
  if (!tables.TableAngerParam()) engine::Fatal("A pet began to think before AnimalThinkBase::LoadParams had finished");
  return tables;
}

Ref<AnimalThinkBase> AnimalThinkBase::AttachThink(Ref<Node> pet, PetData data, bool arMode) {
  if (!pet) return nullptr;
  if (const Ref<AnimalThinkBase> existing = MindOf(pet)) {
    engine::LogInfo("name : {0}", pet->Name());
    // Null data counts as no change and keeps the mind. The same pet with a character changed from
    // Fine to Mild fails the test and gets a new mind below, and so does every request for AR.
    if (!arMode && (!data || existing->IsSameCharacter(data))) {
      existing->StartThink(true);
      return existing;
    }
    DetachThink(pet);
  }
  AnimalThinkBase& mind = arMode ? pet->Add<AnimalThinkAR>() : AddMind(*pet, data);
  // The data must be in place before the start, because StartThink tosses its coin only when there
  // is data, and the mood watch ends at once without it.
  mind.SetAnimalDataAccessor(std::move(data));
  mind.StartThink(false);
  return mind;
}

bool AnimalThinkBase::DetachThink(Ref<Node> pet) {
  if (!StopThink(pet)) return false;
  // At once, or a mind attached later in this frame would find the dying one and restart that.
  engine::DestroyImmediate(MindOf(pet));
  return true;
}

// Only the routines end. _currentThink keeps its value, so OnEnable can start the same routine
// again, while a plain change to that same value would start nothing.
bool AnimalThinkBase::StopThink(Ref<Node> pet) {
  const Ref<AnimalThinkBase> mind = MindOf(pet);
  if (mind) mind->StopAllRoutines();
  return static_cast<bool>(mind);
}

// The move is forced to the idle first, so the routine started afterwards makes its requests from
// there. A pet without a mind still gets the idle.
void AnimalThinkBase::RestartThink(Node& pet) {
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMoveForce<AnimalMoveForceIdle>();
  if (const Ref<AnimalThinkBase> mind = MindOf(pet)) mind->StartThink(true);
}

void AnimalThinkBase::ResetMove(Node& pet) {
  AnimalMoveManager::GetMoveManager(pet).DestroyMove();
  if (const Ref<AnimalThinkBase> mind = MindOf(pet)) mind->StartThink(true);
}

void AnimalThinkBase::AnimalCall(Ref<Node> pet) {
  if (const Ref<AnimalThinkBase> mind = MindOf(pet)) mind->DoCall(true);
}

void AnimalThinkBase::AnimalAway(Ref<Node> pet) {
  if (const Ref<AnimalThinkBase> mind = MindOf(pet)) mind->DoNeglect();
}

bool AnimalThinkBase::IsInteriorAction(Ref<Node> pet) {
  const Ref<AnimalThinkBase> mind = MindOf(pet);
  return mind && mind->_currentStance == StanceType::Interior;
}

void AnimalThinkBase::HoldWatching(Ref<Node> pet, Ref<Node> whom) {
  if (!pet || !whom) return;
  // The mind stops before the check below, so free time is halted even when the pet already
  // watches whom and its move is left alone.
  StopThink(pet);
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(*pet);
  const AnimalAttentionLocation* watching = moves.GetCurrentMove<AnimalAttentionLocation>();
  if (watching && watching->AttentionLocation() == whom) return;
  moves.ChangeAnimalMove<AnimalAttentionLocation>(
      engine::Unowned([whom](AnimalAttentionLocation& move) { move.SetAttentionLocation(whom); }));
}

// Missing data on either side is never a match, and the id must agree as well as the character.
bool AnimalThinkBase::IsSameCharacter(const PetData& data) const {
  return data && _animalAccessor && data->data.id == _animalAccessor->data.id &&
         data->data.character == _animalAccessor->data.character;
}

AnimalMoveManager& AnimalThinkBase::Moves() const { return AnimalMoveManager::GetMoveManager(GetNode()); }

Animal AnimalThinkBase::Kind() const { return _animalAccessor ? _animalAccessor->data.animal : Animal::Count; }

bool AnimalThinkBase::IsVeryBad() const { return _animalAccessor && _animalAccessor->data.mood == AnimalMood::VeryBad; }

void AnimalThinkBase::OnEnable() {
  // A routine chosen earlier begins again from its start; only a mind that has chosen none yet
  // makes a fresh choice.
  if (_currentThink != Think::None) {
    StartCurrentThink();
  } else {
    StartThink(false);
  }
  // The time left is a member and survives, so a pet with 40 seconds of attention remaining goes
  // on from 40.
  if (_isMindHost) ReplaceRoutine(*this, _neglectCountdown, OnCheckNeglect());
  ReplaceRoutine(*this, _moodWatch, CheckAngerMood());
}

void AnimalThinkBase::StartThink(bool restart) {
  if (!GetNode().IsActive()) return;
  if (restart) {
    ClearRoutine(_thinkRoutine);
    // ChangeCurrentThink acts only on a difference. Without this reset, drawing the same routine
    // again would leave the pet with the cleared one and nothing running.
    _currentThink = Think::None;
  }
  // Without pet data there is no toss, and the pet goes straight to free play.
  if (_animalAccessor && DrawsNegative()) {
    DoCall(true);
  } else {
    DoNeglect();
  }
  if (!restart) ReplaceRoutine(*this, _moodWatch, CheckAngerMood());
}

void AnimalThinkBase::DoCall(bool refresh) {
  constexpr Spread kHostSeconds{30, 60};
  // A call can lengthen the attention but never shorten it: with 50 seconds left, a draw of 35
  // keeps 50; with 10 left, it gives 35.
  if (refresh) _mindHostTime = std::max(_mindHostTime, kHostSeconds.Draw());
  ChangeCurrentThink(Think::OnAttentionAction);
  // A countdown already running reads the raised time by itself, so one is started only when the
  // pet was not attending yet.
  if (!std::exchange(_isMindHost, true)) ReplaceRoutine(*this, _neglectCountdown, OnCheckNeglect());
}

void AnimalThinkBase::DoNeglect() {
  ChangeCurrentThink(Think::OnPeripheralAction);
  _isMindHost = false;
}

void AnimalThinkBase::ChangeCurrentThink(Think think) {
  // A very bad mood overrides whatever was asked for, so callers need not check the mood
  // themselves.
  if (IsVeryBad()) think = Think::OnVeryBadMoodAction;
  // Asking for the routine that already runs does not cut it off; a second call while attending
  // only adds time.
  if (std::exchange(_currentThink, think) != think) StartCurrentThink();
}

void AnimalThinkBase::StartCurrentThink() {
  // The first two are virtual, so a derived mind's own versions run here.
  ReplaceRoutine(*this, _thinkRoutine,
                 _currentThink == Think::OnAttentionAction    ? OnAttentionAction()
                 : _currentThink == Think::OnPeripheralAction ? OnPeripheralAction()
                                                              : OnVeryBadMoodAction());
}

// A call during the countdown raises _mindHostTime and so prolongs this same loop. With no time
// left it goes to free play without waiting a frame.
Routine AnimalThinkBase::OnCheckNeglect() {
  while (_mindHostTime > 0) {
    _mindHostTime -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
  DoNeglect();
}

Routine AnimalThinkBase::CheckAngerMood() {
  constexpr float kWatchSeconds = 5;
  if (!_animalAccessor) co_return;
  bool wasVeryBad = IsVeryBad();
  while (true) {
    co_await engine::Seconds(kWatchSeconds);
    // Both directions go through DoNeglect: entering the very bad mood ends attention and starts
    // sulking, and leaving it returns the pet to free play. A change that reverts between two
    // looks goes unnoticed.
    if (std::exchange(wasVeryBad, IsVeryBad()) != IsVeryBad()) DoNeglect();
  }
}

}  // namespace game
