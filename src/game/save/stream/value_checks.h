#pragma once

#include <string>
#include <vector>

#include "game/save/stream/data_stream.h"

// A save's values are checked once, as it is parsed. The code behind the parse indexes with them freely.
namespace game {

/// Throws `FormatError` unless `value` lies from `lowest` to `highest`, both included. No range holds a NaN.
template <class T>
void RequireRange(T value, T lowest, T highest, const char* field) {
  if (!(value >= lowest && value <= highest)) throw FormatError(std::string(field) + " is out of range");
}

/// Throws `FormatError` when a fixed array has fewer than `length` entries.
inline void RequireLength(const std::vector<int>& entries, int length, const char* field) {
  if (std::ssize(entries) < length) throw FormatError(std::string(field) + " has too few entries");
}

}  // namespace game
