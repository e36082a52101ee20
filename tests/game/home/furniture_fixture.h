#pragma once

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/home/furniture/furniture_move.h"
#include "game/home/furniture/interior_base.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/pet_fixture.h"
#include "support/played_profile.h"

namespace game {

/// Real pets and real furniture, on an empty floor.
class FurnitureTest : public PetTest {
 protected:
  using Kind = Interior_Base::InteriotType;

  /// One of the room's places, so that the furniture is turned and lies off the free floor.
  static constexpr engine::Vec3 kPlace{2.65f, 0, -1.6f};

  FurnitureTest() {
    AnimalThinkBase::LoadParams({}, false);
    support::AdoptPet("Mochi");
    data->data.mood = AnimalMood::Normal;
    engine::Node& camera = engine::Node::Create("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 1.2f, -3});
    camera.Add<engine::Camera>();
  }

  /// Without a model, the room's own furniture of that kind.
  static Interior_Base& Furnish(Kind kind, const std::string& model) {
    if (model.empty()) {
      Interior_Base::CreateNoLayoutInterior();
      const auto all = engine::Scenes::FindComponents<Interior_Base>();
      return **std::ranges::find(all, kind, &Interior_Base::MyType);
    }
    const auto prefab = AssetBundleLoader::LoadAsset<engine::Template>(model, model);
    return *engine::Instantiate(*prefab, kPlace, engine::Euler(0, -90, 0)).Get<Interior_Base>();
  }

  /// A pet whose mind is there, but leaves the choice of furniture to the test.
  engine::Node& MakeQuietPet(int breed) {
    engine::Node& pet = MakePet(breed);
    data->data.animal = AnimalUtils::GetAnimalType(breed);
    AnimalThinkBase::AttachThink(pet, data);
    support::RunFrames(2);
    Quieten(pet);
    return pet;
  }

  /// Leaves it standing in the middle of the room.
  static void Quieten(engine::Node& pet) {
    AnimalThinkBase::StopThink(pet);
    AnimalMoveManager::GetMoveManager(pet).DestroyMove();
    support::RunFrames(2);
    pet.SetPosition({0, 0, 0});
  }

  /// Starts the play as the mind does. The report comes when the pet has left by itself.
  Report Play(engine::Node& pet, Interior_Base& furniture) const {
    const Report started;
    const Report left;
    AnimalMoveManager::GetMoveManager(pet).SetInterior(&furniture,
                                                       engine::Unowned([started](AnimalInterior*) { started.Send(); }));
    EXPECT_TRUE(Await(started));
    furniture.SetAnimalAccessor(data);
    furniture.SetAutomatic(left.Sender());
    return left;
  }

  const AnimalThinkBase::PetData data = std::make_shared<AnimalDataAccessor>(1);
};

}  // namespace game
