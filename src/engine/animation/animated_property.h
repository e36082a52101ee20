#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"

namespace engine {

class Node;

/// Reads and writes, as up to four numbers, whatever a `PropertyTrack` names.
class AnimatedProperty {
 public:
  /// Nothing when the node or the component is absent; an error when the component has no such field.
  static Result<std::optional<AnimatedProperty>> Find(Node& root, const PropertyTrack& track);

  bool Exists() const { return static_cast<bool>(_owner); }
  Vec4 Get() const;
  void Set(Vec4 value);

  bool IsSameAs(const AnimatedProperty& other) const {
    return _owner == other._owner && _kind == other._kind && _field == other._field;
  }

 private:
  enum class Kind : std::uint8_t { Position, Rotation, Scale, Active, Numbers, Flag };

  AnimatedProperty(Object& owner, Kind kind, void* field = nullptr, int size = 0)
      : _owner(owner), _kind(kind), _field(field), _size(size) {}

  Node& OwnerNode() const;

  Ref<Object> _owner;
  Kind _kind;
  void* _field;  ///< Inside the owner.
  int _size;
  Vec3 _eulerAngles;  ///< As last written, since reading them back from the node would wrap them.
};

}  // namespace engine
