#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/save/stream/data_stream.h"

// A save or a transfer can hold any bytes that its digest matches, and so values that no play could reach. Each record
// that can states the values that play gives its fields, beside its layout:
//
//     static void Limits(Record& self, FieldLimiter& limit) {
//       limit(self.count, 0, kMaxCount);                  // A number is clamped into its range.
//       limit(self.kind, Kind::First, Kind::Last, Kind::First);  // Outside its range, a field takes its default.
//       limit(self.toys);                                 // A record, or a list of them, brings in its own fields.
//     }
//
// and `KeepWithinLimits` applies them to every record that a file gives (`SaveBody`), so that nothing behind the read
// sees a value that play cannot make. A record whose every value is one that play can make says so with a `Limits` that
// limits nothing: one that states none is not brought in silently, it does not build.
namespace game {

class FieldLimiter;

/// A record that states the limits of its fields.
template <class T>
concept LimitedRecord = requires(T& record, FieldLimiter& limit) {
  T::Limits(record, limit);
};

class FieldLimiter {
 public:
  /// A number below `lowest` becomes `lowest`, and one above `highest` becomes `highest`; a NaN becomes `lowest`.
  template <class T>
  requires std::is_arithmetic_v<T>
  void operator()(T& value, T lowest, T highest) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(value)) return Move(value, lowest);
    }
    if (value < lowest) Move(value, lowest);
    if (value > highest) Move(value, highest);
  }

  /// A value outside `lowest` to `highest` (a NaN too) becomes `fallback`: for an enumeration, or a number whose
  /// nearest bound would mean nothing.
  template <Scalar T>
  void operator()(T& value, T lowest, T highest, T fallback) {
    if (!(value >= lowest && value <= highest)) Move(value, fallback);
  }

  /// Each number of a list, as above.
  template <class T>
  requires std::is_arithmetic_v<T>
  void operator()(std::vector<T>& values, T lowest, T highest) {
    for (T& value : values) (*this)(value, lowest, highest);
  }

  /// A record brings its own fields into their limits.
  template <LimitedRecord Record>
  void operator()(Record& record) {
    Record::Limits(record, *this);
  }
  template <class Record>
  void operator()(std::vector<Record>& records) {
    for (Record& record : records) (*this)(record);
  }
  template <class Record>
  void operator()(std::shared_ptr<Record>& record) {
    if (record) (*this)(*record);
  }

  /// How many values were brought in.
  int Moved() const { return _moved; }

 private:
  template <class T>
  void Move(T& value, T replacement) {
    value = replacement;
    ++_moved;
  }

  int _moved = 0;
};

/// Brings every field of `record` that states a limit into it, and answers how many had to be moved.
template <LimitedRecord Record>
int KeepWithinLimits(Record& record) {
  FieldLimiter limit;
  limit(record);
  return limit.Moved();
}

}  // namespace game
