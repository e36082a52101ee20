#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

enum class Inactive { Skip, Include };
/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

/// An object of the scene: a place in the tree, a transform and components. The scene owns it; keep a `Ref`.
class Node final : public Object {
 public:
  /// At the origin of its parent, or of the open scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// "/Root/Child/Name".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }
  void SetLayerOfTree(Layer layer);

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The tree. The order of children is the order of drawing and of searches; inactive ones count.

  Node* Parent() const { return _parent; }
  Node& Root();
  void SetParent(Node* parent, Keep keep = Keep::World);
  /// Changing the tree invalidates the span.
  std::span<Node* const> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True for the node itself.
  bool IsWithin(const Node& ancestor) const;
  /// A child, or "Child/Grandchild", active or not.
  Ref<Node> FindChild(std::string_view path) const;
  /// The first of that name, depth first from this node itself, active or not.
  Ref<Node> Search(std::string_view name);
  /// Makes it a root that no change of scene destroys.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return _realm == Realm::Persistent; }

  // The transform. What does not say local is in world space.

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(_rotation); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, _rotation, _scale); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(_position, rotation, _scale); }
  void SetLocalScale(Vec3 scale) { SetLocalPose(_position, _rotation, scale); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    _position = position;
    _rotation = rotation;
    _scale = scale;
    if (!_moved) MarkMoved();
  }

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// The product of the scales on the way up; exact unless a turned child lies under an uneven scale.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 target, Vec3 up = kUp);
  void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components. Searches match base classes and interfaces, and go depth first from this node itself.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(MakeComponent<T>));
  }
  /// By registered name, for a class on a higher floor. Logs an error and gives nothing for an unknown one.
  Ref<Component> Add(std::string_view className);
  Component& Add(ComponentFactory factory);

  /// Adding or destroying one invalidates the span.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

  /// This node is searched even when it is inactive.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) {
      if (_children[i]->_active || inactive == Inactive::Include) found = _children[i]->GetInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Collect(found, inactive);
    return found;
  }

 private:
  friend class World;

  /// The nodes of a template are never active.
  enum class Realm : std::uint8_t { Scene, Persistent, Template };

  explicit Node(std::string name) : _name(std::move(name)) {}

  /// The interface looks its components up many times a frame. For a class that none derives from, the exact type
  /// decides, which costs one comparison where a cast walks the whole family of the component. The game is one program
  /// with no libraries of its own loaded beside it, so each class has one `type_info`, and its address is the class:
  /// `==` on two of them would compare their names letter by letter whenever they differ.
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T>) {
      return component && &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
    for (const auto& component : _components) {
      if (T* match = As<T>(component.get())) found.emplace_back(match);
    }
    for (const Node* child : _children) {
      if (child->_active || inactive == Inactive::Include) child->Collect(found, inactive);
    }
  }

  std::vector<Node*>& Siblings() const;
  void RefreshActivity();
  void UpdateActivityFlags(std::vector<Ref<Component>>& affected);
  void MarkMoved();
  void CopyFieldsTo(const ObjectMap& copies) const;
  Node& CopyTree(Node* parent, ObjectMap& copies) const;
  Node& CopyUnder(Node* parent) const;

  friend Node& Instantiate(const Node&, Node*);
  friend Node& Instantiate(const Node&, Vec3, Quat, Node*);

  std::string _name;
  std::string _tag;
  Layer _layer;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _dying = false;
  Realm _realm = Realm::Scene;  ///< Counts only for a root.

  Node* _parent = nullptr;
  std::vector<Node*> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position;
  Quat _rotation;
  Vec3 _scale{1};
  mutable bool _moved = true;  ///< The two below are stale; so then are those of every descendant.
  mutable Mat4 _localToWorld;
  mutable Quat _worldRotation;
};

/// Copies a node with its children, keeping its name and local pose. References within the tree point at the copies.
Node& Instantiate(const Node& original, Node* parent = nullptr);
Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

/// Copies the component's node.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr) {
  return *Instantiate(original.GetNode(), parent).template Get<T>();
}

/// Destroys a node with its children, or a component, at the end of the frame in which the delay runs out.
/// An empty reference is harmless.
void Destroy(Ref<Object> object, float delaySeconds = 0);
/// References test false at once. The memory lasts to the end of the frame, so a running method can finish.
void DestroyImmediate(Ref<Object> object);

}  // namespace engine
