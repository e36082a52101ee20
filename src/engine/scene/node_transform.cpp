/*
 * Caches each node's world matrix and rotation and computes them on demand. A change of pose marks
 * the node and its descendants stale, and the next read brings the ancestors up to date before the
 * node itself. Setters in world space convert to a local pose and store that.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::MarkMoved() {
  _moved = true;
  for (Node* child : _children) {
    // A stale child has only stale descendants, so its subtree can be skipped. Whatever changes a
    // pose or a parent must keep to this rule, or old matrices would survive below.
    if (!child->_moved) child->MarkMoved();
  }
}

const Mat4& Node::LocalToWorld() const {
  if (std::exchange(_moved, false)) {
    const Mat4 local = Compose(_position, _rotation, _scale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    // The parent's rotation can be read directly because the line above has just refreshed it.
    _worldRotation = _parent ? _parent->_worldRotation * _rotation : _rotation;
  }
  return _localToWorld;
}

Mat4 Node::WorldToLocal() const {
  // A node that is scaled to nothing has no inverse; everything then lies at its origin.
  const bool collapsed = glm::determinant(glm::mat3(LocalToWorld())) == 0;
  return collapsed ? Compose({}, {}, {}) : glm::inverse(LocalToWorld());
}

Quat Node::Rotation() const {
  // Called for its effect: it refreshes _worldRotation along with the matrix.
  LocalToWorld();
  return _worldRotation;
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's turn: under a parent turned by 90 degrees, a wanted 120
  // about the same axis is stored as 30. Normalising keeps rounding errors from building up over
  // repeated turns.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 target, Vec3 up) {
  if (const Vec3 way = Normalized(target - Position()); way != Vec3(0)) SetRotation(LookRotation(way, up));
}

void Node::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(pivot + turn * (Position() - pivot));
  SetRotation(turn * Rotation());
}

Vec3 Node::InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }

}  // namespace engine
