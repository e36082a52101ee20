#pragma once

#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/lifetime.h"

namespace engine {

/// Something that weak references point to and callbacks belong to: nodes, components, state machines.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _life.End(); }

  Lifetime Life() const { return _life; }

  /// A callback to one of this object's methods. Two of the same method are equal, so either removes the other.
  template <class Class, class Method>
  requires std::is_function_v<Method>
  auto Bind(Method Class::*method) {
    return BoundMethod<Class, Method Class::*>{_life, static_cast<Class*>(this), method};
  }

  /// A callback that is dropped with this object, so the lambda may capture `this`. It captures all else by value.
  template <class Function>
  requires std::is_class_v<Function> BoundLambda<Function> Bind(Function function)
  const { return {_life, std::move(function)}; }

 private:
  Lifetime _life = Lifetime::Begin();
};

}  // namespace engine
