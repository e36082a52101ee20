/*
 * Turns step indices into world positions and keeps a piece of furniture to one pet at a time. A
 * start request marks it as taken until the move begins or the request is dropped; after that the
 * move itself holds it. Accessor and automatic settings are passed to that move, and have no
 * effect while there is none.
 */
#include "game/home/furniture/interior_base.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/home/furniture/furniture_move.h"

namespace game {

using engine::Vec3;

void Interior_Base::LocationSetting::Declare(engine::Fields& fields) {
  fields("Location", Location);
  fields("UpOffset", UpOffset);
  fields("DownOffset", DownOffset);
}

void Interior_Base::Declare(engine::Fields& fields) { fields("StepSettings", StepSettings); }

engine::Result<> Interior_Base::RequireSteps(int count) const {
  if (GetMaxStep() >= count) return {};
  return engine::Error{
      engine::Format("StepSettings has {0} entries, but pets use {1} on this kind of furniture", GetMaxStep(), count)};
}

int Interior_Base::DrawIndex(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

bool Interior_Base::IsUsable(Animal) const { return !_myAnimalMove && _request.expired(); }

void Interior_Base::Monopolized(FurnitureMove* move) { _myAnimalMove = move; }

void Interior_Base::StartAnimalMove(AnimalMoveManager& moveManager, StartNotify startNotify) {
  // Only the pointer's lifetime counts, not the value. The callback below holds the sole lasting
  // copy, so a request that is dropped unstarted lets `_request` expire and frees the furniture.
  const auto request = std::make_shared<bool>();
  _request = request;
  const auto onStart = [this, request, startNotify](FurnitureMove& move) {
    // The callback may outlive its call, so the mark is removed here and not left to expire.
    _request.reset();
    move.SetInterior(this);
    startNotify(this);
  };
  RequestMove(moveManager, Bind(onStart));
}

void Interior_Base::SetAnimalAccessor(std::shared_ptr<AnimalDataAccessor> accessor) {
  if (_myAnimalMove) _myAnimalMove->SetAnimalAccessor(std::move(accessor));
}

void Interior_Base::SetAutomatic(engine::Action autoNotify) {
  if (_myAnimalMove) _myAnimalMove->SetAutomatic(std::move(autoNotify));
}

void Interior_Base::OnDestroy() {
  if (_myAnimalMove) _myAnimalMove->LoseInterior(*this);
}

Vec3 Interior_Base::GetStepPosition(int step, float scale) const {
  // This cannot recurse without end, since the up point asks for step 0, which is not negative.
  if (step < 0) return GetStepUpPosition(0, scale);
  const engine::Ref<engine::Node> location = StepSettings[ClampStep(step)].Location;
  return location ? location->Position() : GetNode().Position();
}

Vec3 Interior_Base::GetStepUpPosition(int step, float scale) const {
  const int index = ClampStep(step);
  // Before rotation, an offset of (0.2, 0.3, 1) at scale 0.5 becomes (0.1, 0.3, 0.5).
  return GetStepPosition(index, scale) + ToWorldOffset(StepSettings[index].UpOffset, scale);
}

Vec3 Interior_Base::GetStepDownPosition(int step, float scale) const {
  // The count of climbed steps is one more than the index stood on: after three steps, entry 2
  // applies. Zero clamps to entry 0.
  const int index = ClampStep(step - 1);
  return GetStepPosition(index, scale) + ToWorldOffset(StepSettings[index].DownOffset, scale);
}

}  // namespace game
