#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/log.h"

namespace engine {

/// Why something failed, in words for the person who can mend it.
struct Error {
  std::string message;
  std::error_code cause = {};  ///< The system's reason, where a call to the system failed.
};

/// A value, or the reason that there is none. `Result<>` is success alone: `return {};`.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() requires std::is_same_v<T, std::monostate> : _value(std::in_place) {}
  template <class U = T>
  requires std::is_convertible_v<U, T> Result(U&& value) : _value(std::forward<U>(value)) {}
  Result(Error error) : _error(std::move(error)) {}

  explicit operator bool() const { return _value.has_value(); }
  const Error& Failure() const { return _error; }
  const std::string& Message() const { return _error.message; }

  T& operator*() & { return const_cast<T&>(*std::as_const(*this)); }
  T operator*() && { return std::move(**this); }
  const T& operator*() const& {
    if (!_value) Fatal("{0}", _error.message);
    return *_value;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  std::optional<T> _value;
  Error _error;
};

}  // namespace engine
