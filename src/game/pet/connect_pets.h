#pragma once

namespace game {

/// Lets the floors below reach the pets: the hearts and the level-up banner, and the coat's tint under the noon sun.
void ConnectPets();

}  // namespace game
