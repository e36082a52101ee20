#include "engine/scene/world.h"

namespace engine {

// Never destroyed, since statics hold templates.
World& World::Get() {
  static World& world = *new World;
  return world;
}

Node& World::NewNode(std::string name, Node* parent) {
  Node& node = *new Node(std::move(name));  // The tree owns it until `DestroyTree` hands it to `_dead`.
  node._parent = parent;
  node.Siblings().push_back(&node);
  return node;
}

Node& World::NewDormantNode(std::string name) {
  Node& node = *_dormantRoots.emplace_back(new Node(std::move(name)));
  node._realm = Node::Realm::Template;
  return node;
}

// A virtual call to a hook that a class leaves as the component's own does nothing, and most components leave all
// three: each phase calls only the components whose class gives its hook something to do. GCC names the function that a
// virtual call on the object would reach.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
void World::RunStarts() {
  using Hook = void (*)(Component*);
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component || !component->_awake || std::exchange(component->_started, true)) continue;
    const auto enlist = [&](std::vector<Ref<Component>>& phase, Hook reached, Hook own) {
      if (reached != own) phase.emplace_back(component);
    };
    enlist(_updated, Hook(component->*(&Component::Update)), Hook(&Component::Update));
    enlist(_lateUpdated, Hook(component->*(&Component::LateUpdate)), Hook(&Component::LateUpdate));
    enlist(_finalUpdated, Hook(component->*(&Component::FinalUpdate)), Hook(&Component::FinalUpdate));
    component->Start();
  }
  _unstarted.clear();
}
#pragma GCC diagnostic pop

void World::RunUpdates() {
  for (const Ref<Component>& component : _updated) {
    if (component && component->_awake) component->Update();
  }
}

void World::RunLateUpdates() {
  for (const Ref<Component>& component : _lateUpdated) {
    if (component && component->_awake) component->LateUpdate();
  }
}

void World::RunFinalUpdates() {
  for (const Ref<Component>& component : _finalUpdated) {
    if (component && component->_awake) component->FinalUpdate();
  }
}

void World::QueueDestruction(Ref<Object> object, float delaySeconds) {
  if (object) _doomed.push_back({object, Time::Now() + delaySeconds});
}

void World::RunDestruction() {
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (_doomed[i].time <= Time::Now()) DestroyNow(std::exchange(_doomed[i].object, nullptr));
  }
  std::erase_if(_doomed, [](const Doom& doom) { return !doom.object; });
  FreeTheDead();
}

void World::FreeTheDead() {
  if (_dead.empty()) return;
  // A destructor may let go of a template, whose nodes then join the dead.
  while (!_dead.empty()) std::exchange(_dead, {});
  for (auto* started : {&_updated, &_lateUpdated, &_finalUpdated}) {
    std::erase_if(*started, [](const Ref<Component>& component) { return !component; });
  }
}

void World::CloseScenes() { DestroyRoots(/*persistentToo=*/false); }

void World::DestroyEverything() {
  DestroyRoots(/*persistentToo=*/true);
  RunRoutines();
  FreeTheDead();
}

void World::DestroyRoots(bool persistentToo) {
  // Destroy hooks may create roots and rescue nodes, so look afresh each time.
  const auto isDoomed = [&](const Node* root) {
    return !root->_dying && (persistentToo || root->_realm != Node::Realm::Persistent);
  };
  for (auto root = _roots.begin(); (root = std::ranges::find_if(_roots, isDoomed)) != _roots.end();)
    DestroyTree(**root);
}

void World::DestroyNow(Ref<Object> object) {
  if (const Ref<Node> node = object.As<Node>()) DestroyTree(*node);
  if (const Ref<Component> component = object.As<Component>()) DestroyComponent(*component);
}

void World::DestroyComponent(Component& component) {
  if (component._dying) return;
  component.Retire();
  component.Life().End();
  auto& components = component._node->_components;
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  _dead.push_back(std::move(*place));
  components.erase(place);
}

// Every hook runs before any reference goes dead, so the dying may still touch each other.
void World::DestroyTree(Node& root) {
  std::vector<Node*> dying;
  Retire(root, dying);
  for (size_t i = 0; i < dying.size(); ++i) Retire(*dying[i], dying);  // Takes in what the hooks have added.

  for (Node* node : dying) {
    node->Life().End();
    for (const auto& component : node->_components) component->Life().End();
    std::erase(node->Siblings(), node);
    node->_activeInHierarchy = false;
    _dead.emplace_back(node);
  }
}

void World::Retire(Node& node, std::vector<Node*>& dying) {
  if (!std::exchange(node._dying, true)) dying.push_back(&node);
  while (true) {
    const auto component = std::ranges::find(node._components, false, &Component::_dying);
    const auto child = std::ranges::find(node._children, false, &Node::_dying);
    if (component != node._components.end()) {
      (*component)->Retire();
    } else if (child != node._children.end()) {
      Retire(**child, dying);
    } else {
      return;
    }
  }
}

}  // namespace engine
