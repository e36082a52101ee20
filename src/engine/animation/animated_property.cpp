#include "engine/animation/animated_property.h"

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Component* FindComponent(const Node& node, const std::string& typeName) {
  for (const std::unique_ptr<Component>& owned : node.Components()) {
    Component& component = *owned;
    if (TypeName(typeid(component)) == typeName) return &component;
  }
  return nullptr;
}

int NumbersIn(const Fields::Field& field) {
  return field.As<float>() ? 1 : field.As<Vec2>() ? 2 : field.As<Vec3>() ? 3 : field.As<Vec4>() ? 4 : 0;
}

}  // namespace

Result<std::optional<AnimatedProperty>> AnimatedProperty::Find(Node& root, const PropertyTrack& track) {
  const Ref<Node> node = track.node.empty() ? root : root.FindChild(track.node);
  if (!node) return std::optional<AnimatedProperty>();
  if (track.component.empty()) {
    const Kind kind = track.field == "position"   ? Kind::Position
                      : track.field == "rotation" ? Kind::Rotation
                      : track.field == "scale"    ? Kind::Scale
                                                  : Kind::Active;
    AnimatedProperty property(*node, kind);
    property._eulerAngles = node->LocalEulerAngles();
    return property;
  }

  Component* component = FindComponent(*node, track.component);
  if (component == nullptr) return std::optional<AnimatedProperty>();
  const Fields fields = FieldsOf(*component);
  const Fields::Field* field = fields.Find(track.field);
  if (field && field->As<bool>()) return AnimatedProperty(*component, Kind::Flag, field->value);
  if (field && NumbersIn(*field) > 0)
    return AnimatedProperty(*component, Kind::Numbers, field->value, NumbersIn(*field));
  return Error{Format("{0} has no float, bool, vector or colour called \"{1}\"", track.component, track.field)};
}

Node& AnimatedProperty::OwnerNode() const { return static_cast<Node&>(*_owner); }

Vec4 AnimatedProperty::Get() const {
  Vec4 value(0);
  switch (_kind) {
    case Kind::Position:
      return {OwnerNode().LocalPosition(), 0};
    case Kind::Rotation:
      return {_eulerAngles, 0};
    case Kind::Scale:
      return {OwnerNode().LocalScale(), 0};
    case Kind::Active:
      return Vec4(OwnerNode().IsActive());
    case Kind::Flag:
      return Vec4(*static_cast<bool*>(_field));
    case Kind::Numbers:
      std::copy_n(static_cast<float*>(_field), _size, &value.x);
      break;
  }
  return value;
}

void AnimatedProperty::Set(Vec4 value) {
  const bool isOn = value.x > 0.5f;
  switch (_kind) {
    case Kind::Position:
      OwnerNode().SetLocalPosition(value);
      break;
    case Kind::Rotation:
      OwnerNode().SetLocalRotation(Euler(_eulerAngles = value));
      break;
    case Kind::Scale:
      OwnerNode().SetLocalScale(value);
      break;
    case Kind::Active:
      OwnerNode().SetActive(isOn);
      break;
    case Kind::Flag:
      *static_cast<bool*>(_field) = isOn;
      break;
    case Kind::Numbers:
      std::copy_n(&value.x, _size, static_cast<float*>(_field));
      break;
  }
}

}  // namespace engine
