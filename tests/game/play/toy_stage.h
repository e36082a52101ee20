#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/dialogs/popups.h"
#include "game/pet/connect_pets.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_player.h"
#include "game/play/toys/enjoy_toy_manager.h"
#include "support/frames.h"
#include "support/room_scenery.h"

namespace game {

/// Toy play in the scenery of the first room, with the how-to-play pages already read.
class ToyStage : public support::RoomScenery {
 protected:
  ToyStage() { UserData::PlayTutorial(TutorialType::Toy); }

  /// A dog of the breed, or a cat of that type.
  void Adopt(Animal animal, int type) {
    _record = support::AdoptPet("Mochi");
    _record->data.animal = animal;
    _record->data.typeInAnimal = type;
    BringIn();
  }

  /// Opens toy play with the pet, if there is one, as the room opens it.
  void Open() {
    const auto activity =
        AssetBundleLoader::LoadAsset<engine::Template>(EnjoyToyManager::kBundle, EnjoyToyManager::kAsset);
    _manager = Instantiate(*activity).Get<EnjoyToyManager>();
    _manager->StartEnjoyToy(engine::Unowned([this] { ++_finished; }));
    if (_pet) _manager->AddEnjoyToyAnimal(_pet, _record);
  }

  /// Opens toy play, and returns once the top buttons show.
  void Begin() {
    Open();
    _player.Until("/StartThrowing");
    _player.Wait(1);
  }

  CatchToyPlayer& Thrower() const { return *_manager->GetNode().Get<CatchToyPlayer>(); }

  /// From the top buttons: chooses the toy of that icon, and returns once the top buttons show again.
  void ChooseToy(const std::string& item) {
    const std::string icon = "/Items/" + item;
    _player.Tap("/ChosenToy");
    _player.Until(icon.c_str());
    _player.Tap(icon.c_str());
    _player.Tap("@Window_Decide");
    _player.Until("/StartThrowing");
  }

  /// From the throw area, once it shows: a throw of that hold.
  void Throw(double hold) {
    _player.Until("/ThrowArea");
    _player.Wait(1.5);
    _player.Hold("/ThrowArea", hold);
  }

  /// A throw of that hold, and the wait until the pet that brought the toy back can be stroked.
  void ThrowAndWaitForTheReturn(double hold) {
    Throw(hold);
    _player.Until("/Receiving/StrokePet", 60);
  }

  /// Takes the offer, which shows, to fetch `toy` by hand: the toy comes back into the hand, and the offer goes.
  void FetchByHand(const engine::Ref<CatchObjectToy>& toy) {
    EXPECT_FALSE(toy->IsCatched());
    _player.Tap("/FetchYourself");
    _player.Until("/ThrowArea", 10);
    EXPECT_TRUE(toy->IsCatchedMine(Thrower().HandLocation().Get()));
    EXPECT_FALSE(_player.Sees("@Throw_PickGuide"));
  }

  /// The picture in the medal of the message that shows, once the pets' floor is connected as the game's start does.
  static std::string MessageEmblem() {
    const engine::Ref<Popup> popup = engine::Scenes::FindComponent<Popup>();
    const engine::Ref<engine::Node> picture = popup ? popup->GetNode().Search("Picture") : nullptr;
    const auto image = picture ? picture->Get<engine::SpriteImage>() : nullptr;
    return image && image->sprite ? image->sprite->Name() : std::string();
  }

  engine::Ref<EnjoyToyManager> _manager;
  int _finished = 0;
};

}  // namespace game
