/*
 * Groups the game's clips into plain structs, one for each area of sound, whose only behaviour is
 * a Declare that takes the field list. The settings assets in sound_settings.h hold these structs
 * as members, declare them by name and copy them whole when they load. A clip is a shared pointer,
 * so such a copy shares the audio and keeps it alive. A slot is either a single clip or a list of
 * clips.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

/// The slots that the game plays its sounds from. The baker refuses a slot that is left empty.
namespace game::sounds {

using Clip = std::shared_ptr<engine::AudioClip>;
using Clips = std::vector<Clip>;

struct SystemSe {
  void Declare(engine::Fields& fields);

  // A slot is a null pointer until it is filled, and SystemAudioPlayer::PlaySE returns at once for
  // a null clip.
  Clip decide, cancel, next, back, select, nonSelectable, changeCategory, openDialog, closeDialog, switchAnimal,
      openWarning, closeWarning, selectInChild, moodUp, moodDown, getPoint, usePoint, getTickt, useTickt, getExp, lvup,
      openLoginBonus, closeLoginBonus, callPet, inclementShopCount, declementShopCount, toViewMode, dispHelp, toilet,
      changeTheme, calibration, snd_se_0026, snd_se_0036, snd_se_0037, snd_se_0038, snd_se_0039, snd_se_0040,
      snd_se_0041;
};

struct GameSe {
  void Declare(engine::Fields& fields);

  Clip brushing, feather, catchFeather, soundFeatherLv1, soundFeatherLv2, soundFeatherLv3, soundFeatherLv4,
      soundFeatherLv5, disc, dress, accessory, interia, toySoft, toyHard, toyThrow, musicBox, actionPerfect,
      actionVerygood, actionGood, actionBad, gameCountDown, gameStart, gameTimeup, gameSpurt, touchStroke, touchPick,
      touchPicking, foodWet, foodDry, brushingSuccess, discCatch, discGround, inDirtyBush, treadmill, openBox,
      snd_se_1045, snd_se_1046, snd_se_1047, snd_se_1048, snd_se_1049, snd_se_1050, snd_se_1051;
  Clips toyLv1, toyLv2, toyLv3, toyLv4, toyLv5, duck, toyMeet;
};

struct Environment {
  void Declare(engine::Fields& fields);

  Clip snd_se_3007;
};

struct Jingle {
  void Declare(engine::Fields& fields);

  Clip gameWin, game2nd, moodVeryBad, moodVeryGood, snd_jg_1010, snd_jg_1011;
};

struct AnimalSe {
  void Declare(engine::Fields& fields);

  Clip standingScratch, jump, landing, lieFacedUp, scratch, shake, eatDry, eatWet, pee, dig, smell;
  // Walking and running have a list each for the same eight grounds, so a new ground needs a slot
  // in both groups to keep them paired.
  Clips walkFloor, walkCarpet, walkGrass, walkLeaf, walkSoil, walkConcrete, walkWood, walkWarter, runFloor, runCarpet,
      runGrass, runLeaf, runSoil, runConcrete, runWood, runWater;
};

struct Bgm {
  void Declare(engine::Fields& fields);

  Clip title, walk, disc, kennel, shop, game0, game1, game2, hotel, credit, fosterParent;
  Clips room;
};

}  // namespace game::sounds
