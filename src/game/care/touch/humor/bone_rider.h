#pragma once

#include <string>

#include "engine/scene/node.h"

namespace game {

/// A node of the touch object that rides on a bone of the pet while that is touched, keeping its local pose. On a pet
/// without that bone it stays where it is.
class BoneRider : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields("JointBoneName", JointBoneName); }

  /// No pet brings the node back.
  void SetCommunicationTarget(engine::Ref<engine::Node> pet) {
    _targetAnimal = pet;
    if (_initialized) Mount();
  }

  std::string JointBoneName;

 protected:
  void Start() override {
    _revertTransform = GetNode().Parent();
    _initialized = true;
    if (_targetAnimal) Mount();
  }

 private:
  void Mount() {
    const engine::Ref<engine::Node> bone = _targetAnimal ? _targetAnimal->Search(JointBoneName) : nullptr;
    GetNode().SetParent((bone ? bone : _revertTransform).Get(), engine::Keep::Local);
  }

  bool _initialized = false;
  engine::Ref<engine::Node> _targetAnimal;
  engine::Ref<engine::Node> _revertTransform;
};

}  // namespace game
