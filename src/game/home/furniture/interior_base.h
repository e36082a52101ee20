#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "game/pet/moves/animal_interior.h"

namespace game {

class FurnitureMove;

/// A piece of furniture as a pet sees it: where to stand, and whether it is free. `InteriorKind` pairs it with a move.
class Interior_Base : public AnimalInterior {
 public:
  enum class InteriotType {
    CAGE,
    CARDBOARD,
    CATSCRATCHER,
    CATTOWER,
    HURDLE,
    JACKINTHEBOX,
    BED,
    CUSHION,
    SLIDER,
    PLANT,
    TREADMILL,
    WINDOW,
    NUM
  };

  /// A step point. The offsets are in metres along the furniture's own axes.
  struct LocationSetting {
    engine::Ref<engine::Node> Location;  ///< Without one, the furniture's own position.
    engine::Vec3 UpOffset{0};
    engine::Vec3 DownOffset{0};

    void Declare(engine::Fields& fields);
  };

  /// Makes sure that the scene has the two windows and the cage, which every room offers without a model.
  static void CreateNoLayoutInterior();
  /// One of those, drawn evenly; nothing when none is of that class.
  template <class Kind>
  static engine::Ref<Kind> GetNoLayoutInterior() {
    CreateNoLayoutInterior();
    const std::vector<engine::Ref<Kind>> found = _noLayoutInteriors->GetAllInChildren<Kind>();
    return found.empty() ? engine::Ref<Kind>() : found[DrawIndex(found.size())];
  }

  void Declare(engine::Fields& fields) override;

  virtual InteriotType MyType() const = 0;
  /// The play was cut short: whatever the pet set going must stop.
  virtual void ForceStop() {}

  bool IsUsable(Animal animalType) const override;
  void StartAnimalMove(AnimalMoveManager& moveManager, StartNotify startNotify) final;
  void SetAnimalAccessor(std::shared_ptr<AnimalDataAccessor> accessor) final;
  void SetAutomatic(engine::Action autoNotify) final;
  bool IsPlaying() const final { return static_cast<bool>(_myAnimalMove); }

  /// The move that holds it, or is about to take it; null frees it.
  void Monopolized(FurnitureMove* move);

  // Steps beyond the last count as the last. `scale` multiplies the offsets.

  /// A negative step is the up point of the first.
  virtual engine::Vec3 GetStepPosition(int step, float scale = 1) const;
  /// Where a pet stands to get onto that step. `scale` stretches the offset across the floor, and never its height:
  /// the floor and the step stay where they are, whatever the size of the pet.
  virtual engine::Vec3 GetStepUpPosition(int step, float scale = 1) const;
  /// Where a pet that has climbed `step` steps stands to jump down; `scale` as above.
  engine::Vec3 GetStepDownPosition(int step, float scale = 1) const;
  bool IsTopStep(int step) const { return step >= GetMaxStep(); }
  int GetMaxStep() const { return static_cast<int>(StepSettings.size()); }

  /// What each index means is the kind's business.
  std::vector<LocationSetting> StepSettings;

 protected:
  using MoveStarted = engine::Callback<void(FurnitureMove&)>;

  virtual void RequestMove(AnimalMoveManager& moveManager, MoveStarted onStart) = 0;

  int ClampStep(int step) const { return std::clamp(step, 0, GetMaxStep() - 1); }
  engine::Vec3 ToWorldOffset(engine::Vec3 offset) const { return GetNode().Rotation() * offset; }
  engine::Vec3 ToWorldOffset(engine::Vec3 offset, float scale) const {
    return ToWorldOffset({offset.x * scale, offset.y, offset.z * scale});
  }
  engine::Result<> RequireSteps(int count) const;

  engine::Ref<FurnitureMove> _myAnimalMove;

 private:
  static int DrawIndex(std::size_t count);

  void OnDestroy() final;

  static inline engine::Ref<engine::Node> _noLayoutInteriors;

  /// Lives while a request for this furniture waits in a pet's manager, however that request ends.
  std::weak_ptr<void> _request;
};

}  // namespace game
