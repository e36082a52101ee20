#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Animator;
class Material;
class Shader;
}  // namespace engine

namespace game {

/// The player's two hands, and the brushes that stand in for them. A model's forward points into the fur.
class TouchCommunicationHands final : public engine::Component {
 public:
  enum class HandType { HAND_IDLE, HAND_NORMAL, HAND_TICKLING, HAND_PICKING, HAND_SHOUTED, HAND_NONE };

  struct Pair {
    engine::Ref<engine::Node> left;
    engine::Ref<engine::Node> right;
  };

  void Declare(engine::Fields& fields) override;

  /// Gives the models the pet's size.
  void SetCommunicationTarget(engine::Ref<engine::Node> pet);
  /// Hides everything until a type is asked for again.
  void SetBrush(bool brush);
  bool IsBrush() const { return _isBrush; }

  // Asking for the present type changes nothing.

  void OnNone();
  void OnIdle();
  void OnStrokeNormal(bool right);
  /// Each further call plays the fingers' motion once more.
  void OnTickling(bool right);
  void OnPicking();
  void OnShouted(bool both);

  /// The hands, even while the brushes show: they are what the pet feels.
  Pair GetHandTransform() const { return {_left.hand.node, _right.hand.node}; }
  /// The first hand or brush that shows.
  engine::Ref<engine::Node> GetValidHandTransform() const;

  /// Places the hand and the brush of a side, and tells where the hand is. `offset` is along the camera's axes, and
  /// `pick` turns the hand sideways to pinch.
  engine::Vec3 SetLeftHandForm(bool pick, engine::Vec3 position, engine::Quat rotation, engine::Vec3 offset = {});
  engine::Vec3 SetRightHandForm(bool pick, engine::Vec3 position, engine::Quat rotation, engine::Vec3 offset = {});

 private:
  struct Model {
    engine::Ref<engine::Node> node;
    std::vector<std::shared_ptr<engine::Material>> depthMaterials;  ///< Its own copies.
  };

  struct Side {
    Model hand;
    Model brush;
    engine::Ref<engine::Animator> animator;
  };

  void Start() override;

  void ChangeHandType(HandType type, engine::Routine routine);
  engine::Routine OnIdleRoutine();
  engine::Routine OnStrokeNormalRoutine(bool right);
  engine::Routine OnTicklingRoutine(bool right);
  engine::Routine OnPickingRoutine();
  engine::Routine OnShoutedRoutine(bool both);

  std::array<Model*, 4> Models() { return {&_left.hand, &_right.hand, &_left.brush, &_right.brush}; }
  void CopyDepthMaterials(Model& model);
  void Show(bool left, bool right);
  void ChangeAnimaState(std::string_view trigger);
  void ChangeOpaqueTranslucent(bool opaque);
  static engine::Vec3 Place(Side& side, engine::Vec3 position, engine::Quat rotation, engine::Quat handTurn,
                            engine::Vec3 offset);

  std::shared_ptr<engine::Shader> StandardDepthShader;  ///< The materials on this shader can turn translucent.
  Side _left;
  Side _right;
  HandType _currentHandType = HandType::HAND_NONE;
  engine::Routine _handUpdateRoutine;
  int _currentTicking = 0;  ///< Alternates with each tickle.
  bool _isBrush = false;
};

}  // namespace game
