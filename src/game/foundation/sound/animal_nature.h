#pragma once

#include <cstdint>

// What decides how a pet sounds. The numbers are stored in save files and never change.

namespace game {

/// `Count` in a table's `targetAnimal` column means "either".
enum class Animal : int32_t { Dog, Cat, Count };

enum class AnimalCharacter : int32_t { Fine, Mild, Honest };

enum class AnimalMood : int32_t { VeryBad, Bad, Normal, Good, VeryGood, Count, Min = VeryBad, Max = VeryGood };

}  // namespace game
