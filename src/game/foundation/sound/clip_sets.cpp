/*
 * Ties the clips of six sound sets to the keys they are stored under, with one Declare for each
 * set. A key repeats its member's name but is a separate string, which the compiler does not
 * compare with the member. Renaming a member therefore leaves the stored data valid, while
 * changing a key means changing the data with it. A new clip needs both a member and a line here.
 * Other code reaches the sets through the accessors of Audio.
 */
#include "game/foundation/sound/clip_sets.h"

namespace game::sounds {

// Every clip is declared with Required, not with the plain call that KeepPetInView uses for fields
// with defaults, so none of them is optional.
void SystemSe::Declare(engine::Fields& fields) {
  fields.Required("decide", decide);
  fields.Required("cancel", cancel);
  fields.Required("next", next);
  fields.Required("back", back);
  fields.Required("select", select);
  fields.Required("nonSelectable", nonSelectable);
  fields.Required("changeCategory", changeCategory);
  fields.Required("openDialog", openDialog);
  fields.Required("closeDialog", closeDialog);
  fields.Required("switchAnimal", switchAnimal);
  fields.Required("openWarning", openWarning);
  fields.Required("closeWarning", closeWarning);
  fields.Required("selectInChild", selectInChild);
  fields.Required("moodUp", moodUp);
  fields.Required("moodDown", moodDown);
  fields.Required("getPoint", getPoint);
  fields.Required("usePoint", usePoint);
  // Keys count as spelled, so getTickt and useTickt, like inclementShopCount and
  // declementShopCount below, must stay letter for letter what the data has.
  fields.Required("getTickt", getTickt);
  fields.Required("useTickt", useTickt);
  fields.Required("getExp", getExp);
  fields.Required("lvup", lvup);
  fields.Required("openLoginBonus", openLoginBonus);
  fields.Required("closeLoginBonus", closeLoginBonus);
  fields.Required("callPet", callPet);
  fields.Required("inclementShopCount", inclementShopCount);
  fields.Required("declementShopCount", declementShopCount);
  fields.Required("toViewMode", toViewMode);
  fields.Required("dispHelp", dispHelp);
  fields.Required("toilet", toilet);
  fields.Required("changeTheme", changeTheme);
  fields.Required("calibration", calibration);
  // The numbers jump from 0026 to 0036, so a key cannot be found by counting on from its
  // neighbour.
  fields.Required("snd_se_0026", snd_se_0026);
  fields.Required("snd_se_0036", snd_se_0036);
  fields.Required("snd_se_0037", snd_se_0037);
  fields.Required("snd_se_0038", snd_se_0038);
  fields.Required("snd_se_0039", snd_se_0039);
  fields.Required("snd_se_0040", snd_se_0040);
  fields.Required("snd_se_0041", snd_se_0041);
}

// A key has to be unique only within its set: disc is an effect here and a piece of music in Bgm.
void GameSe::Declare(engine::Fields& fields) {
  fields.Required("brushing", brushing);
  // Each level has a key of its own instead of a place in a list, so a sixth level would take a
  // new member and a new line.
  fields.Required("toyLv1", toyLv1);
  fields.Required("toyLv2", toyLv2);
  fields.Required("toyLv3", toyLv3);
  fields.Required("toyLv4", toyLv4);
  fields.Required("toyLv5", toyLv5);
  fields.Required("feather", feather);
  fields.Required("catchFeather", catchFeather);
  fields.Required("soundFeatherLv1", soundFeatherLv1);
  fields.Required("soundFeatherLv2", soundFeatherLv2);
  fields.Required("soundFeatherLv3", soundFeatherLv3);
  fields.Required("soundFeatherLv4", soundFeatherLv4);
  fields.Required("soundFeatherLv5", soundFeatherLv5);
  fields.Required("disc", disc);
  fields.Required("dress", dress);
  fields.Required("accessory", accessory);
  fields.Required("interia", interia);
  fields.Required("duck", duck);
  fields.Required("toySoft", toySoft);
  fields.Required("toyHard", toyHard);
  fields.Required("toyMeet", toyMeet);
  fields.Required("toyThrow", toyThrow);
  fields.Required("musicBox", musicBox);
  fields.Required("actionPerfect", actionPerfect);
  fields.Required("actionVerygood", actionVerygood);
  fields.Required("actionGood", actionGood);
  fields.Required("actionBad", actionBad);
  fields.Required("gameCountDown", gameCountDown);
  fields.Required("gameStart", gameStart);
  fields.Required("gameTimeup", gameTimeup);
  fields.Required("gameSpurt", gameSpurt);
  fields.Required("touchStroke", touchStroke);
  fields.Required("touchPick", touchPick);
  fields.Required("touchPicking", touchPicking);
  // These two are not what a pet's eating motion plays: PlayAnimalEatMotionSE takes eatWet and
  // eatDry from AnimalSe.
  fields.Required("foodWet", foodWet);
  fields.Required("foodDry", foodDry);
  fields.Required("brushingSuccess", brushingSuccess);
  fields.Required("discCatch", discCatch);
  fields.Required("discGround", discGround);
  fields.Required("inDirtyBush", inDirtyBush);
  fields.Required("treadmill", treadmill);
  fields.Required("openBox", openBox);
  fields.Required("snd_se_1045", snd_se_1045);
  fields.Required("snd_se_1046", snd_se_1046);
  fields.Required("snd_se_1047", snd_se_1047);
  fields.Required("snd_se_1048", snd_se_1048);
  fields.Required("snd_se_1049", snd_se_1049);
  fields.Required("snd_se_1050", snd_se_1050);
  // PlayAnimalInteriorMotionSE plays this one for the event Slide.
  fields.Required("snd_se_1051", snd_se_1051);
}

// A single clip still makes a set of its own, with its own accessor in Audio.
void Environment::Declare(engine::Fields& fields) { fields.Required("snd_se_3007", snd_se_3007); }

// Jingles are kept with the effects in AudioSettingSO, not with the music.
void Jingle::Declare(engine::Fields& fields) {
  fields.Required("gameWin", gameWin);
  fields.Required("game2nd", game2nd);
  fields.Required("moodVeryBad", moodVeryBad);
  fields.Required("moodVeryGood", moodVeryGood);
  fields.Required("snd_jg_1010", snd_jg_1010);
  fields.Required("snd_jg_1011", snd_jg_1011);
}

// The steps come first: eight surfaces for walking, then the same eight for running. A new surface
// needs a line in both groups.
void AnimalSe::Declare(engine::Fields& fields) {
  fields.Required("walkFloor", walkFloor);
  fields.Required("walkCarpet", walkCarpet);
  fields.Required("walkGrass", walkGrass);
  fields.Required("walkLeaf", walkLeaf);
  fields.Required("walkSoil", walkSoil);
  fields.Required("walkConcrete", walkConcrete);
  fields.Required("walkWood", walkWood);
  // The running counterpart is runWater, so one key cannot be formed from the other by swapping
  // the prefix.
  fields.Required("walkWarter", walkWarter);
  fields.Required("runFloor", runFloor);
  fields.Required("runCarpet", runCarpet);
  fields.Required("runGrass", runGrass);
  fields.Required("runLeaf", runLeaf);
  fields.Required("runSoil", runSoil);
  fields.Required("runConcrete", runConcrete);
  fields.Required("runWood", runWood);
  fields.Required("runWater", runWater);
  // The clips from here on are the ones that the pet's motion methods in Audio play: eatDry and
  // eatWet by the kind of food, the other nine through the table kMotions. That table holds
  // pointers to these members, so each of the nine must stay a single Clip; a list of variants
  // would not fit it.
  fields.Required("standingScratch", standingScratch);
  fields.Required("jump", jump);
  fields.Required("landing", landing);
  fields.Required("lieFacedUp", lieFacedUp);
  fields.Required("scratch", scratch);
  fields.Required("shake", shake);
  fields.Required("eatDry", eatDry);
  fields.Required("eatWet", eatWet);
  fields.Required("pee", pee);
  fields.Required("dig", dig);
  fields.Required("smell", smell);
}

// Audio::BGM() reads this set from BGMSettingSO, while the other five come from AudioSettingSO, so
// a new piece of music belongs in a different settings object than a new effect.
void Bgm::Declare(engine::Fields& fields) {
  fields.Required("title", title);
  fields.Required("room", room);
  fields.Required("walk", walk);
  fields.Required("disc", disc);
  fields.Required("kennel", kennel);
  fields.Required("shop", shop);
  // These count from 0, unlike the toy levels in GameSe, which start at 1.
  fields.Required("game0", game0);
  fields.Required("game1", game1);
  fields.Required("game2", game2);
  fields.Required("hotel", hotel);
  fields.Required("credit", credit);
  fields.Required("fosterParent", fosterParent);
}

}  // namespace game::sounds
