#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace game {

/// What an event carries: nothing, a flag, a number, an enumerator, a text (`std::string`) or a record. It borrows the
/// value for the length of the notification. It converts to that type by itself, so a listener simply takes a `bool`
/// or a `const std::string&`; the wrong type stops the program.
class EventArg {
 public:
  template <class T>
  static constexpr bool kIsNumber = std::is_integral_v<T> || std::is_enum_v<T>;

  EventArg() = default;

  template <class T>
  requires kIsNumber<T>
  explicit EventArg(T number) : _type(&typeid(int)), _number(static_cast<int>(number)) {}

  template <class T>
  requires std::is_class_v<T>
  explicit EventArg(const T& record) : _type(&typeid(T)), _record(&record) {}

  bool IsEmpty() const { return _type == nullptr; }

  /// Null when it carries something else.
  template <class T>
  const T* TryGet() const {
    return _type && *_type == typeid(T) ? static_cast<const T*>(_record) : nullptr;
  }

  /// Flags, numbers and enumerators convert to each other, so a floor can hear an enumeration from above it.
  template <class T>
  requires kIsNumber<T> T As()
  const {
    Expect(typeid(int));
    return static_cast<T>(_number);
  }

  template <class T>
  requires std::is_class_v<T>
  const T& As() const {
    Expect(typeid(T));
    return *static_cast<const T*>(_record);
  }

  template <class T>
  requires kIsNumber<T>
  operator T() const { return As<T>(); }

  template <class T>
  requires std::is_class_v<T>
  operator const T&() const { return As<T>(); }

 private:
  void Expect(const std::type_info& type) const;

  const std::type_info* _type = nullptr;
  const void* _record = nullptr;
  int _number = 0;
};

}  // namespace game
