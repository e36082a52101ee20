#pragma once

namespace game {

/// Lets the floors below reach the pets: the hearts and the level-up banner, the coat's tint under the noon sun, and
/// whether the pictures of a puppy show a cat.
void ConnectPets();

}  // namespace game
