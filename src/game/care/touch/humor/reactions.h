#pragma once

#include "game/care/touch/humor/bone_rider.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class TouchCommunicationAttachment;

/// A part of the body, marked by the collider on its node, that answers the hand with body language.
class TouchCommunicationReaction : public BoneRider {
 public:
  void Declare(engine::Fields& fields) override;
  void SetTouchCommunicationAnime(engine::Ref<TouchCommunicationAttachment> anime) { _communicationAnime = anime; }

  /// In every frame in which a hand lies on it. Either hand may be null.
  virtual void Reaction([[maybe_unused]] const engine::Node* left, [[maybe_unused]] const engine::Node* right) {}
  /// True at each stroke, false when the stroking is over.
  virtual void ReactionStrokeAction([[maybe_unused]] bool stroke) {}
  /// How pleased the pet is, from 0 to 1.
  virtual void ReactionFeeling(float feeling) { DoReactionFeeling(feeling, feeling); }

 protected:
  engine::Vec3 GetReactionBasePosition() const;
  /// From the centre to the hand, or to the middle of both, in metres along the node's own axes.
  engine::Vec3 TouchDirectionRelative(const engine::Node* left, const engine::Node* right) const;
  engine::Vec3 TouchDirectionRelative(const engine::Node* touch) const;
  void DoReactionFeeling(float face, float tail);

  engine::Ref<TouchCommunicationAttachment> _communicationAnime;

 private:
  engine::Vec3 ReactionCenterOffset;
};

/// Twists the body by where the hand lies within a box around it. Its collider must be a capsule.
class TouchCommunicationReactionBody final : public TouchCommunicationReaction {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  void Reaction(const engine::Node* left, const engine::Node* right) override;
  void ReactionStrokeAction(bool stroke) override;
  void ReactionFeeling(float feeling) override;

 private:
  void Start() override;
  void CalculationVirtualCube(const engine::CapsuleCollider& capsule);

  engine::Vec3 VirtualCubeAdjust{0.85f, 0.5f, 0.85f};  ///< The box's share of the capsule.
  engine::Vec3 _virtualCube{1};                        ///< Half sizes.
};

/// Turns the head toward a resting hand, and lets it lean and sink under a stroking one.
class TouchCommunicationReactionHead final : public TouchCommunicationReaction {
 public:
  void Reaction(const engine::Node* left, const engine::Node* right) override;
  void ReactionStrokeAction(bool stroke) override;
  void ReactionFeeling(float feeling) override;

 private:
  /// Along one axis, the hand is over the middle of the head or has gone round to its edge.
  enum class EStrokeDirection { FRONT, EDGE };

  /// `direction` leads from the hand to the centre.
  void DoNeck(engine::Vec3 direction);
  float LeanHorizontally(float x);
  float LeanVertically(float y);

  EStrokeDirection _horDir = EStrokeDirection::FRONT;
  EStrokeDirection _verDir = EStrokeDirection::FRONT;
  engine::Vec2 _lastNeckDir;
  bool _stroke = false;
  bool _strokeFirst = false;  ///< The stroking began in this frame.
};

}  // namespace game
