#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/lifetime.h"

namespace engine {

template <class Signature>
class Callback;

/// A function to call later, which does nothing when it is empty or its owner is gone. `Object::Bind` makes one with
/// an owner. A lambda that captures nothing converts by itself; any other must say `Unowned(lambda)`, and so promises
/// that all it captures outlives it.
template <class Return, class... Args>
class Callback<Return(Args...)> {
 public:
  /// Tells the methods of one owner apart. All zero for a lambda.
  using Identity = std::array<std::byte, 2 * sizeof(void*)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Lifetime owner, std::function<Return(Args...)> function, Identity identity = {})
      : _owner(owner), _function(std::move(function)), _identity(identity) {}

  template <std::convertible_to<Return (*)(Args...)> Function>
  Callback(Function function) : Callback(Lifetime::Endless(), function, Identify<Return (*)(Args...)>(function)) {}

  template <class Pointer>
  static Identity Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Identity));
    Identity identity{};
    std::memcpy(identity.data(), &pointer, sizeof pointer);
    return identity;
  }

  explicit operator bool() const { return _owner.IsAlive() && _function; }
  Lifetime Owner() const { return _owner; }

  /// The function may replace or clear this very callback while it runs.
  Return operator()(Args... arguments) const { return Callback(*this).CallInPlace(std::forward<Args>(arguments)...); }

  /// Spares that copy, for a holder that keeps the callback unchanged until the call returns.
  Return CallInPlace(Args... arguments) const { return *this ? _function(std::forward<Args>(arguments)...) : Return(); }

  /// The same method of the same owner. Lambdas equal nothing.
  bool operator==(const Callback& other) const {
    return _owner == other._owner && _identity == other._identity && _identity != Identity{};
  }

 private:
  Lifetime _owner;
  std::function<Return(Args...)> _function;
  Identity _identity{};
};

using Action = Callback<void()>;

/// A lambda and its owner, on the way to whichever `Callback` it is handed to.
template <class Function>
struct BoundLambda {
  template <class Return, class... Args>
  requires std::is_invocable_r_v<Return, Function&, Args...>
  operator Callback<Return(Args...)>() const { return {owner, function}; }

  Lifetime owner;
  Function function;
};

/// A method and its object, likewise. A method without parameters suits any callback: it ignores the arguments.
template <class Class, class Method>
struct BoundMethod {
  template <class Return, class... Args>
  requires std::is_invocable_r_v<Return, Method, Class*, Args...> || std::is_invocable_r_v<Return, Method, Class*>
  operator Callback<Return(Args...)>() const {
    const auto call = [object = object, method = method]([[maybe_unused]] Args... arguments) {
      if constexpr (std::is_invocable_v<Method, Class*, Args...>) {
        return (object->*method)(std::forward<Args>(arguments)...);
      } else {
        return (object->*method)();
      }
    };
    return {owner, call, Callback<Return(Args...)>::Identify(method)};
  }

  Lifetime owner;
  Class* object;
  Method method;
};

/// For a completion that must outlive its maker.
template <class Function>
BoundLambda<Function> Unowned(Function function) {
  return {Lifetime::Endless(), std::move(function)};
}

}  // namespace engine
