/*
 * Keeps a static table of text values, filled by `Setup`, and converts a value only when it is
 * asked for. The typed getters all go through `TryGetString`, so a value of the wrong kind shows
 * up at the getter and not while loading. The version check at the end reads the same table, and
 * therefore needs `Setup` to have run; before that it finds no required version.
 */
#include "game/content/download/remote_parameters.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace game {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = engine::Trim(text);
  // `from_chars` accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
  // refused; without the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12a" stops early and gives nothing, as does a number too
  // large for the type.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

template <class Number>
std::optional<Number> TryGet(std::string_view key) {
  return Parse<Number>(RemoteParametersUtility::TryGetString(key).value_or(""));
}

}  // namespace

void RemoteParametersUtility::Setup(engine::ByteView file) {
  // Carriage returns become line ends, so that none stays attached to a value.
  const std::string text = engine::ReplaceAll(engine::AsText(file), "\r", "\n");
  // The lines are views into `text`, which must live until the loop ends; the table makes its own
  // strings from them.
  std::vector<std::string_view> lines = engine::Split(text, '\n');
  std::erase(lines, "");
  if (lines.empty()) return;

  _remote_parameters.clear();
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> fields = engine::Split(line, ',');
    // Fields after the second are ignored: "a,b,c" stores "b" under "a".
    if (fields.size() < 2) {
      engine::LogError("ERROR RemoteParametersUtility.Setup 不正なレコードです [{0}]", line);
    } else if (!_remote_parameters.emplace(fields[0], fields[1]).second) {
      // `emplace` has left the first value in place.
      engine::LogError("ERROR RemoteParametersUtility.Setup キーが重複しています [{0}]", fields[0]);
    }
  }
}

// Case and surrounding spaces do not matter, but "1" or "yes" is no bool.
std::optional<bool> RemoteParametersUtility::TryGetBool(std::string_view key) {
  const std::string value = engine::ToLower(engine::Trim(TryGetString(key).value_or("")));
  if (value != "true" && value != "false") return std::nullopt;
  return value == "true";
}

std::optional<float> RemoteParametersUtility::TryGetFloat(std::string_view key) { return TryGet<float>(key); }

std::optional<std::int32_t> RemoteParametersUtility::TryGetInt(std::string_view key) {
  return TryGet<std::int32_t>(key);
}

std::optional<std::int64_t> RemoteParametersUtility::TryGetLong(std::string_view key) {
  return TryGet<std::int64_t>(key);
}

std::optional<std::string> RemoteParametersUtility::TryGetString(std::string_view key) {
  const auto found = _remote_parameters.find(key);
  if (found == _remote_parameters.end()) return std::nullopt;
  return found->second;
}

// "1.10.0" becomes 1 * 2^32 + 10 * 65536 + 0 = 4295622656, which is above the 4295557120 of
// "1.9.0", although it sorts lower as text.
std::optional<std::int64_t> TryConvertVersionLongValue(std::string_view version) {
  constexpr size_t kParts = 3;
  constexpr int kBitsPerPart = 16;
  const std::vector<std::string_view> parts = engine::Split(version, '.');
  if (parts.size() != kParts) return std::nullopt;
  std::int64_t packed = 0;
  for (const std::string_view part : parts) {
    const std::optional<std::int32_t> value = Parse<std::int32_t>(part);
    // A part of 65536 or more would carry into the part before it and spoil the order. Three parts
    // of 16 bits fill 48, so the sum cannot overflow.
    if (!value || *value < 0 || *value >= 1 << kBitsPerPart) return std::nullopt;
    packed = (packed << kBitsPerPart) + *value;
  }
  return packed;
}

bool IsRequireApplicationUpdate(std::string_view installed) {
  const std::optional<std::string> required = RemoteParametersUtility::TryGetString("REQUIRED_VERSION");
  if (!required) return false;
  const std::optional<std::int64_t> installedValue = TryConvertVersionLongValue(installed);
  if (!installedValue) {
    engine::LogError("ERROR ローカルバージョン番号が想定外です {0}", installed);
    return false;
  }
  const std::optional<std::int64_t> requiredValue = TryConvertVersionLongValue(*required);
  if (!requiredValue) {
    engine::LogError("ERROR 必須バージョン番号が想定外です {0}", *required);
    return false;
  }
  // Equal versions ask for no update.
  return *installedValue < *requiredValue;
}

}  // namespace game
