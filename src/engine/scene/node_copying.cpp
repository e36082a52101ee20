#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

// The copy counts as inactive until `RefreshActivity`, so no hook runs on a half-made tree.
Node& Node::CopyTree(Node* parent, ObjectMap& copies) const {
  Node& copy = World::Get().NewNode(_name, parent);
  copies[this] = &copy;
  copy._tag = _tag;
  copy._layer = _layer;
  copy._active = _active;
  copy.SetLocalPose(_position, _rotation, _scale);
  for (const auto& component : _components) {
    Component& componentCopy = copy.Add(component->_factory);
    componentCopy._enabled = component->_enabled;
    copies[component.get()] = &componentCopy;
  }
  for (const Node* child : _children) child->CopyTree(&copy, copies);
  return copy;
}

void Node::CopyFieldsTo(const ObjectMap& copies) const {
  for (const auto& component : _components) {
    auto& copy = static_cast<Component&>(*copies.at(component.get()));
    const Fields fields = FieldsOf(copy);
    fields.CopyFrom(FieldsOf(*component));
    fields.Remap(copies);
    copy.OnCopied(*component, copies);
  }
  for (const Node* child : _children) child->CopyFieldsTo(copies);
}

// The copy is made apart and joins its parent last, since that parent may lie within the original.
Node& Node::CopyUnder(Node* parent) const {
  ObjectMap copies;
  Node& copy = CopyTree(nullptr, copies);
  CopyFieldsTo(copies);
  if (parent) {
    std::erase(copy.Siblings(), &copy);
    copy._parent = parent;
    parent->_children.push_back(&copy);
    copy.MarkMoved();
  }
  return copy;
}

Node& Instantiate(const Node& original, Node* parent) {
  Node& copy = original.CopyUnder(parent);
  copy.RefreshActivity();
  return copy;
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
  Node& copy = original.CopyUnder(parent);
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.RefreshActivity();
  return copy;
}

}  // namespace engine
