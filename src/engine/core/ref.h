#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/lifetime.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
[[noreturn]] void UsedDeadReference(const char* where);
}

/// A weak reference to an `Object`: it tests false once the object is gone, and using it then stops the program.
/// Plain pointers and references are for the length of a call; whatever is kept, or lives across a `co_await`, is a
/// `Ref`. `T` may be incomplete where a `Ref` is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return _life.IsAlive(); }
  /// Null once the object is gone.
  T* Get() const { return *this ? _object : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::UsedDeadReference(__PRETTY_FUNCTION__);
    return _object;
  }

  /// Empty unless the object is a `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* _object = nullptr;
  Lifetime _life;
};

}  // namespace engine
