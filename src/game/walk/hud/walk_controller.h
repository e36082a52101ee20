#pragma once

#include <array>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "game/walk/hud/walk_button.h"
#include "game/walk/hud/walk_gauge.h"

namespace game {

/// The three gauges of the walk: distance against the goal, treasures found, posts marked.
class WalkParamWalk final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void Open();
  void Close();
  void SetParamRange(int current, int target) { Set(_walkRangeSlider.get(), current, target); }
  void SetParamFound(int current, int target) { Set(_walkFoundSlider.get(), current, target); }
  void SetParamMarking(int current, int target) { Set(_walkMarkingSlider.get(), current, target); }

  engine::Ref<engine::Animator> MyAnimator;
  WalkTextSlider WalkingRange, FoundParam, MarkingParam;

 private:
  void OnCreate() override;
  void Update() override;
  static void Set(WalkGaugeImpl* gauge, int current, int target);

  std::unique_ptr<WalkGaugeRange> _walkRangeSlider;
  std::unique_ptr<WalkGaugePoint> _walkFoundSlider, _walkMarkingSlider;
};

/// What the walk screen talks to: the gauges and the buttons.
class WalkController final : public engine::Component {
 public:
  WalkButton* GetWalkButton() const { return _walkButton.Get(); }
  bool OpenState() const { return openState; }

  void Open();
  void Close();
  void SetWalkParameTargetRange(int target) { _paramRange[1] = target; }
  void SetWalkParameTargetFound(int target) { _paramFound[1] = target; }
  void SetWalkParameTargetMarking(int target) { _paramMarking[1] = target; }
  void SetWalkParameCurrentRange(int current) { _paramRange[0] = current; }
  void SetWalkParameCurrentFound(int current) { _paramFound[0] = current; }
  void SetWalkParameCurrentMarking(int current) { _paramMarking[0] = current; }
  void PressedRestButton();
  /// The dash button shows no press of its own.
  void PressedDashButton() {}
  /// Dash is always shown as allowed: its fill tells when it is not.
  void SetButtonState(bool rest, bool dash);
  void ChangeOperationCamera(bool camera) { _isCamera = camera; }

 private:
  void Start() override;
  void Update() override;

  engine::Ref<WalkParamWalk> _walkParamWalk;
  engine::Ref<WalkButton> _walkButton;
  bool openState = false;
  bool _isCamera = false;
  std::array<int, 2> _paramRange{}, _paramFound{}, _paramMarking{};
};

}  // namespace game
