#pragma once

#include <memory>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Component;
class Node;
struct Collision;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// A behaviour of a node, which owns it. `ENGINE_COMPONENT(Class);` in its source file lets templates name it.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  /// A disabled component gets no updates, but its routines go on.
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active all the way up.
  bool IsActiveAndEnabled() const { return _awake; }

  /// Runs the routine up to its first wait. It stops when this component is destroyed or its node deactivated;
  /// on an inactive node it does not start.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  /// The authored fields. A derived class calls its base's first.
  virtual void Declare(Fields&) {}
  /// What is wrong with the fields taken together, once the whole template is read. It fails the load, and the bake.
  virtual Result<> Validate() const { return {}; }

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  /// Inside the call that adds or instantiates it, or that first activates its node.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Later than `OnCreate` and before the first update, so whoever made the component can set it up in between.
  virtual void Start() {}
  virtual void Update() {}
  /// After the routines and the animators.
  virtual void LateUpdate() {}
  /// After every `LateUpdate`: the last word on a pose, once everything that carries a body has carried it.
  virtual void FinalUpdate() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran. References to the dying still hold.
  virtual void OnDestroy() {}

  /// For state that is no declared field but belongs in a copy. It runs before any hook; `source` is of this class.
  virtual void OnCopied([[maybe_unused]] const Component& source, [[maybe_unused]] const ObjectMap& copies) {}

 private:
  friend class Node;
  friend class World;

  /// Runs whichever hooks are due after a change of its own or its node's state.
  void Refresh();
  void Retire();

  Node* _node = nullptr;
  ComponentFactory _factory = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _awake = false;  ///< Between `OnEnable` and `OnDisable`.
  bool _started = false;
  bool _dying = false;
  bool _hasRoutines = false;
};

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for a name that nothing registered.
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace engine

#define ENGINE_COMPONENT(Type) \
  static const bool k##Type##IsRegistered = ::engine::RegisterComponent(#Type, ::engine::MakeComponent<Type>)
