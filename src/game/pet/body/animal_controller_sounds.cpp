// The sounds that the pet's clips ask for.

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/app_utils.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using sounds::AnimalSe;

/// A ground is told by a word in its collider's name. The first match counts.
constexpr struct {
  const char* word;
  // Pointers to members, so a row names a list of clips without holding it; `PlayStep` looks the
  // list up when a step sounds.
  sounds::Clips AnimalSe::*walk;
  sounds::Clips AnimalSe::*run;
} kSurfaces[] = {
    {"soil", &AnimalSe::walkSoil, &AnimalSe::runSoil},         {"grass", &AnimalSe::walkGrass, &AnimalSe::runGrass},
    {"carpet", &AnimalSe::walkCarpet, &AnimalSe::runCarpet},   {"floor", &AnimalSe::walkFloor, &AnimalSe::runFloor},
    {"load", &AnimalSe::walkConcrete, &AnimalSe::runConcrete}, {"wood", &AnimalSe::walkWood, &AnimalSe::runWood}};

/// Empty when there is no ground near.
std::string_view GroundNameUnder(const engine::Node& foot, engine::LayerMask ground) {
  // The ray starts 0.5 above the foot and is 1 long, so it ends 0.5 below. Starting at the foot
  // itself, it could miss a floor that the paw has sunk into.
  constexpr float kLift = 0.5f;
  constexpr float kReach = 1;
  const engine::Ray down{foot.Position() + engine::kUp * kLift, -engine::kUp};
  const auto hit = engine::Physics::Raycast(down, kReach, ground, engine::Triggers::Ignore);
  return hit ? hit->collider->GetNode().Name() : std::string_view();
}

}  // namespace

void AnimalController::SetVoiceParam(int id, Animal animal, int voiceIndex) {
  _id = id;
  _animal = animal;
  _voiceIndex = voiceIndex;
}

// The source is added at the first sound and then shared by voice, motions and steps.
engine::AudioSource& AnimalController::Voice() {
  if (!_audioSource) {
    _audioSource = GetNode().Add<engine::AudioSource>();
    _audioSource->group = &Audio::Mixer().animal;
    _audioSource->spatialBlend = 1;
  }
  return *_audioSource;
}

void AnimalController::VoiceFromState(std::string_view type) {
  constexpr int SLEEP_VOICE_PER_CNT = 2;
  if (type == "Shout" || type == "Excite_Shout") {
    // A pet with a negative id, as before `SetVoiceParam`, has no saved data to ask and shouts in
    // the normal mood.
    const std::shared_ptr<AnimalDataAccessor> pet = _id >= 0 ? UserData::GetAnimalData(_id) : nullptr;
    Audio::PlayAnimalShout(_animal, _voiceIndex, pet ? pet->data.mood : AnimalMood::Normal, Voice());
  } else if (type != "Sleep" || sleepVoiceCount++ % SLEEP_VOICE_PER_CNT == 0) {
    Audio::PlayAnimalVoice(_animal, _voiceIndex, type, Voice());
  }
}

void AnimalController::MotionSEFromState(std::string_view type) {
  if (type == "Eat") {
    Audio::PlayAnimalEatMotionSE(static_cast<int>(_foodDryWet), Voice());
  } else {
    Audio::PlayAnimalMotionSE(type, Voice());
  }
}

void AnimalController::InteriorSEFromState(std::string_view type) { Audio::PlayAnimalInteriorMotionSE(type, Voice()); }

void AnimalController::PlayStep(std::string_view position, bool running) {
  const std::optional<FootStepPosition> place = engine::ParseEnum<FootStepPosition>(position);
  // `Count` is the size of `_footStep`, so as an index it would lie past the end.
  if (!place || *place == FootStepPosition::Count) return;
  const engine::Ref<engine::Node>& foot = _footStep[static_cast<int>(*place)];
  if (!foot) return;
  const std::string_view ground = GroundNameUnder(*foot, _footRayMask);
  for (const auto& surface : kSurfaces) {
    // The order of `kSurfaces` settles names with two words: "wood_floor" sounds as floor, which
    // comes before wood. An empty name matches no row, so a step in the air is silent.
    if (!engine::Contains(ground, surface.word)) continue;
    const sounds::Clips& clips = Audio::AnimalSE().*(running ? surface.run : surface.walk);
    if (!clips.empty()) Voice().PlayOneShot(AppUtils::RandomValue(clips));
    // The first matching word ends the search even when its list of clips is empty.
    return;
  }
}

}  // namespace game
