#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/result.h"

namespace bake {

/// Content that must not reach the game. It ends its job or check; the others go on, so one bake reports them all.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Name the file and the field.
template <class... Args>
[[noreturn]] void Refuse(std::string_view pattern, const Args&... arguments) {
  throw Refusal(engine::Format(pattern, arguments...));
}

/// The result's value, or a refusal that puts `where` before its error.
template <class T>
T OrRefuse(engine::Result<T> result, std::string_view where) {
  if (!result) Refuse("{0}: {1}", where, result.Message());
  return *std::move(result);
}

}  // namespace bake
