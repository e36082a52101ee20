/*
 * Keeps the tree of nodes and the activity that follows from it. A node is listed either among its
 * parent's children or among the world's roots for its realm, and Siblings finds that list.
 * Changes of activity or parent end in RefreshActivity, which first updates the flags down the
 * tree and then lets the affected components run their hooks.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& node = World::Get().NewNode(std::move(name), parent);
  node.RefreshActivity();
  return node;
}

std::string Node::Path() const { return (_parent ? _parent->Path() : "") + "/" + _name; }

void Node::SetLayerOfTree(Layer layer) {
  _layer = layer;
  for (Node* child : _children) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
  if (active != std::exchange(_active, active)) RefreshActivity();
}

// The whole tree changes state before the first hook runs, so a hook finds its neighbours as they will be.
void Node::RefreshActivity() {
  // Held as references because a hook may destroy components further down the list; those test
  // false and are skipped.
  std::vector<Ref<Component>> affected;
  UpdateActivityFlags(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
}

void Node::UpdateActivityFlags(std::vector<Ref<Component>>& affected) {
  // The parent's flag is already up to date here, since the walk goes from the top down. A root
  // has no such flag to follow and is held inactive only by the Template realm.
  const bool active = _active && (_parent ? _parent->_activeInHierarchy : _realm != Realm::Template);
  // Where a node's result stays the same, nothing below it can change either, so the walk ends
  // there.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  for (const auto& component : _components) affected.emplace_back(*component);
  for (Node* child : _children) child->UpdateActivityFlags(affected);
}

Node& Node::Root() { return _parent ? _parent->Root() : *this; }

std::vector<Node*>& Node::Siblings() const { return _parent ? _parent->_children : World::Get().RootsOf(_realm); }

void Node::SetParent(Node* parent, Keep keep) {
  if (parent == _parent) return;
  // IsWithin is also true for the node itself. A loop in the tree would send Root and Path up it
  // without end.
  if (parent && parent->IsWithin(*this)) Fatal("{0} cannot become a child of {1}", Path(), parent->Path());

  // The world pose has to be read while the old parent is still in place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  std::erase(Siblings(), this);
  // Must come between leaving the old list and changing _parent: Siblings needs the old place to
  // remove the node, and a node that becomes a root takes over the realm of the tree it leaves.
  _realm = Root()._realm;
  _parent = parent;
  Siblings().push_back(this);
  // Needed for Keep::Local as well, since the same local pose gives another world pose under
  // another parent.
  MarkMoved();

  if (keep == Keep::World) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent scale of 4 becomes 0.5. On an axis where the parent's
    // scale is 0 the division has no use, and the local scale is kept.
    SetLocalScale(glm::mix(scale / parentScale, _scale, glm::equal(parentScale, Vec3(0))));
    SetPosition(position);
    SetRotation(rotation);
  }
  RefreshActivity();
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fatal("{0} has no child {1}", Path(), index);
  return *_children[index];
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places after the node has been taken out: moving A to 1 in A, B, C gives B,
  // A, C. SetAsLastSibling passes 3 there, which is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
  if (child == _children.end()) return {};
  // For "A/B" the first child called A is entered and asked for "B"; a later sibling of the same
  // name is not tried.
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Ref<Node> Node::Search(std::string_view name) {
  if (_name == name) return this;
  for (Node* child : _children) {
    if (const Ref<Node> found = child->Search(name)) return found;
  }
  return {};
}

void Node::KeepAcrossScenes() {
  SetParent(nullptr);
  _realm = Realm::Persistent;
}

Ref<Component> Node::Add(std::string_view className) {
  if (const ComponentFactory factory = FindComponentFactory(className)) return Add(factory);
  LogError("No component is called {0}", className);
  return {};
}

Component& Node::Add(ComponentFactory factory) {
  Component& component = *_components.emplace_back(factory());
  // Refresh reads the node and may run OnCreate and OnEnable at once, so this comes first. The
  // factory is kept for CopyTree, which makes the same class again with it.
  component._node = this;
  component._factory = factory;
  component.Refresh();
  return component;
}

void Destroy(Ref<Object> object, float delaySeconds) { World::Get().QueueDestruction(object, delaySeconds); }

void DestroyImmediate(Ref<Object> object) { World::Get().DestroyNow(object); }

}  // namespace engine
