#pragma once

#include <cstdint>

namespace engine {

/// Tells whether something still exists, without keeping it alive. It is a slot in a table and the count of that
/// slot's uses, so copies are free and never dangle. Main thread only.
class Lifetime {
 public:
  /// One that has already ended.
  constexpr Lifetime() = default;
  static constexpr Lifetime Endless() { return {0, kEndless}; }
  static Lifetime Begin();

  /// Ends it for every copy. Ending twice is harmless.
  void End() const;
  bool IsAlive() const { return _generations[_slot] == _generation; }

  bool operator==(const Lifetime&) const = default;

 private:
  static constexpr std::uint32_t kEndless = 1;

  constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

  static const std::uint32_t* _generations;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace engine
