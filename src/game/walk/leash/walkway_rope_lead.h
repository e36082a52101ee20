#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/walk/rope/rope_lead.h"

namespace game {

class AnimalMoveCommon;

/// The walk's leash: made when the walk gives it a pet, tied to the pet's neck, with the hand behind the pet as the
/// camera sees it, to the side the player steers to and lower while the pet pulls. While the pet rests the player
/// stands by it with the hand let down, and the leash hangs slack.
class WalkwayRopeLead final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Null releases the leash.
  void SetWalkwayAnimal(engine::Ref<AnimalMoveCommon> animal);
  /// `side` is the steering, -1..1; `slide` the pet's offset from the route line; `height` the route's there.
  void ControlRopeLead(float side, float slide, float height);
  void ChangeLeadTension(bool longTension);
  void SetDashLead(bool dash);
  /// Metres from the neck to the hand, as the leash is held now; 0 without a leash.
  float GetRopeTensionRange() const;
  engine::Vec3 GetCarryPosition() const { return _carryPosition; }
  float GetSlideSide() const { return _slideSide; }
  void PauseConduct();
  void ResumeConduct() { _pauseConduct = false; }
  /// The walk camera's group, whose heading puts the hand behind the pet.
  void SetCameraTransform(engine::Ref<engine::Node> camera) { _cameraTransform = camera; }
  engine::Ref<RopeLead> Rope() const { return _ropeLeadInstance; }

  std::shared_ptr<engine::Template> RopeLeadObject;
  float RopeLeadRange = 1.2f;       ///< Metres, while dashing.
  float RopeLeadRange_Dash = 0.8f;  ///< Metres, while walking.
  float RopeLeadMaxSide = 0.3f;
  float RopeLeadHeight = 0.7f;
  float RopeLeadTension = 0.65f;
  float RopeLeadSideShift = 0.2f;

 private:
  void Start() override;
  void OnDestroy() override;
  engine::Routine OnAttachRopeLead();
  void CreateRopeLead();
  void SetRopeLeadRange();
  void DestroyLead();

  bool _initialized = false;
  engine::Ref<RopeLead> _ropeLeadInstance;
  engine::Ref<AnimalMoveCommon> _warkwayAnimal;
  engine::Ref<engine::Node> _cameraTransform;
  engine::Vec3 _carryPosition{0};
  float _slideSide = 0;
  bool _longTension = false;
  float _tensionLerp = 1;
  float _currentTenstion = 0.65f;
  float _currentDivide = 0;
  bool _pauseConduct = false;
  float _lowered = 0;  ///< How far the hand has come down beside the pet for a rest, 0..1.
  bool _isDash = false;
  engine::Quat _pauseCameraRotation{1, 0, 0, 0};
};

}  // namespace game
