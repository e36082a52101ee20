#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace game {

/// The switches that the content server hands out at every start: one "key,value" to a line.
class RemoteParametersUtility {
 public:
  /// Replaces the table, unless the file has no line. Bad lines and repeated keys are logged and skipped.
  static void Setup(engine::ByteView file);

  // Nothing when the key is absent or its value is of another kind.
  static std::optional<bool> TryGetBool(std::string_view key);
  static std::optional<float> TryGetFloat(std::string_view key);
  static std::optional<std::int32_t> TryGetInt(std::string_view key);
  static std::optional<std::int64_t> TryGetLong(std::string_view key);
  static std::optional<std::string> TryGetString(std::string_view key);

 private:
  static inline std::map<std::string, std::string, std::less<>> _remote_parameters;
};

/// Packs "1.10.0" so that later versions are greater. Nothing unless it is three numbers from 0 to 65535.
std::optional<std::int64_t> TryConvertVersionLongValue(std::string_view version);

/// Whether the server asks for a later version than `installed`. A version that cannot be read asks for nothing.
bool IsRequireApplicationUpdate(std::string_view installed);

}  // namespace game
