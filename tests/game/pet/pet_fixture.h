/*
 * Loads one pet per MakePet call through a shared loader and runs frames until the load has
 * reported, so a test gets a pet that is already instantiated.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/moves/animal_move_manager.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {

/// Real pets from the baked bundles, on an empty floor.
class PetTest : public testing::Test {
 protected:
  PetTest() { engine::Random::Seed(1); }

  /// `breed` counts the dogs, then the cats.
  engine::Node& MakePet(int breed = 0) {
    const Report loaded;
    // The remainder picks the breed within its kind: kDogBreedCount + 1 asks for breed 1.
    _loader.LoadAnimalsAsync({{AnimalUtils::GetAnimalType(breed), breed % AnimalUtils::kDogBreedCount, 0}},
                             loaded.Sender());
    EXPECT_TRUE(Await(loaded));
    return *_loader.Instantiate(0);
  }

  [[nodiscard]] static bool Await(const Report& report, float seconds = 30) {
    return support::RunUntil([&] { return report.HasCome(); }, seconds);
  }

  static std::string_view StateOf(const engine::Node& pet) {
    return pet.Get<engine::Animator>()->GetCurrentStateInfo().name;
  }

 private:
  // Declared before the loader, so it is built first and destroyed last.
  const support::BakedContent _content;
  AnimalUtils::Loader _loader;
};

}  // namespace game
