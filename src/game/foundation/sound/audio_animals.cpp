/*
 * Chooses a pet's sounds and plays them on the source that the caller passes in. A voice index
 * selects an entry of the dog or cat list through FindVoice; a mood then picks one of its shouts,
 * or an event's name picks another call through VoiceClip. Sounds of movement and eating do not
 * depend on the voice and come from the shared effect sets. CalcVoiceIndex draws the index that
 * the voice methods take.
 */
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/app_utils.h"

namespace game {
namespace {

using Voice = VoiceSettingSO::Impl::Voice;
using sounds::AnimalSe;

constexpr float kFittingVoiceChance = 0.7f;

constexpr std::string_view kLicks[] = {"Grooming", "LickNose", "LickWall", "LickHand", "LickBody"};

// Two events may share a clip, as DownB and DownC do, and a name need not match its member: Sneeze
// reads sneese.
constexpr std::pair<std::string_view, sounds::Clip Voice::*> kOwnCalls[] = {
    {"DownB", &Voice::down},    {"DownC", &Voice::down},          {"Howl", &Voice::howl},
    {"Stamp", &Voice::stamp},   {"Surprised", &Voice::surprised}, {"TiltHead", &Voice::tiltHead},
    {"Sneeze", &Voice::sneese}, {"Threat", &Voice::threat}};

// Names are compared exactly, case included, so PlayAnimalMotionSE stays silent for an event
// without a row here.
constexpr std::pair<std::string_view, sounds::Clip AnimalSe::*> kMotions[] = {
    {"Jump", &AnimalSe::jump},   {"Dig", &AnimalSe::dig},         {"StandingScratch", &AnimalSe::standingScratch},
    {"Shake", &AnimalSe::shake}, {"Landing", &AnimalSe::landing}, {"LieFacedUp", &AnimalSe::lieFacedUp},
    {"Smell", &AnimalSe::smell}, {"Pee", &AnimalSe::pee},         {"Scratch", &AnimalSe::scratch}};

const std::vector<Voice>& VoicesOf(Animal animal) {
  const VoiceSettingSO::Impl& voices = VoiceSettingSO::Current()._impl;
  return animal == Animal::Cat ? voices.catVoiceList : voices.dogVoiceList;
}

/// The index comes from the save, so it may name no voice.
const Voice* FindVoice(Animal animal, int voiceIndex) {
  const std::vector<Voice>& voices = VoicesOf(animal);
  // The pointer leads into the list of the current settings, so callers use it at once and do not
  // keep it.
  return voiceIndex >= 0 && voiceIndex < std::ssize(voices) ? &voices[voiceIndex] : nullptr;
}

sounds::Clip VoiceClip(Animal animal, const Voice& voice, std::string_view kind) {
  const VoiceSettingSO::Impl& voices = VoiceSettingSO::Current()._impl;
  // Licking, drinking and sleeping use shared clips, whatever the voice or the animal.
  if (std::ranges::count(kLicks, kind) > 0) return voices.dogCommon.lick;
  if (kind == "Drink") return voices.dogCommon.drink;
  if (kind == "Sleep") return AppUtils::RandomValue(voices.dogCommon.sleep);
  // A dog pants in any dog's voice; a cat purrs in its own.
  if (kind == "FeelingGood")
    return animal == Animal::Cat ? voice.tiredOn : AppUtils::RandomValue(voices.feelingGoodList);
  if (kind == "TiredOn") return voice.tiredOn;
  for (const auto& [name, clip] : kOwnCalls) {
    if (name == kind) return voice.*clip;
  }
  // An unknown name gives a null clip, which PlayAnimalVoice hands on to the source.
  return nullptr;
}

}  // namespace

sounds::Clip Audio::GetAnimalShoutClip(Animal animal, int voiceIndex, AnimalMood mood) {
  const Voice* voice = FindVoice(animal, voiceIndex);
  // Count lies just above VeryGood, so it is turned away here along with any other number that is
  // no mood.
  if (!voice || mood < AnimalMood::VeryBad || mood > AnimalMood::VeryGood) return nullptr;
  if (mood == AnimalMood::Normal) return voice->shout[0];
  // Slot 0 is the normal shout, 1 serves Good and VeryGood, 2 serves Bad and VeryBad. The
  // comparison relies on moods being numbered from worst to best.
  return voice->shout[mood > AnimalMood::Normal ? 1 : 2];
}

void Audio::PlayAnimalShout(Animal animal, int voiceIndex, AnimalMood mood, engine::AudioSource& source) {
  source.PlayOneShot(GetAnimalShoutClip(animal, voiceIndex, mood));
}

void Audio::PlayAnimalVoice(Animal animal, int voiceIndex, std::string_view kind, engine::AudioSource& source) {
  if (const Voice* voice = FindVoice(animal, voiceIndex)) source.PlayOneShot(VoiceClip(animal, *voice, kind));
}

void Audio::PlayAnimalMotionSE(std::string_view kind, engine::AudioSource& source) {
  for (const auto& [name, clip] : kMotions) {
    if (name == kind) source.PlayOneShot(AnimalSE().*clip);
  }
}

void Audio::PlayAnimalEatMotionSE(int dryWet, engine::AudioSource& source) {
  source.PlayOneShot(dryWet == 0 ? AnimalSE().eatDry : AnimalSE().eatWet);
}

void Audio::PlayAnimalInteriorMotionSE(std::string_view kind, engine::AudioSource& source) {
  if (kind == "Slide") source.PlayOneShot(GameSE().snd_se_1051);
}

int Audio::CalcVoiceIndex(Animal animal, AnimalCharacter character) {
  const VoiceSettingSO& settings = VoiceSettingSO::Current();
  const VoiceSettingSO::AnimalVoices& lists = animal == Animal::Cat ? settings.catVoices : settings.dogVoices;
  // With no voices the answer is 0, which FindVoice rejects for an empty list.
  if (VoicesOf(animal).empty()) return 0;

  // The sizes add up to the bounds of consecutive blocks in the voice list. With 3 fun, 2 mild and
  // 4 honest voices among 12, the bounds are 3, 5, 9 and 12: a Fine pet draws between 0 and 3, a
  // Mild one between 3 and 5, any other between 5 and 9. This holds only while the voice list
  // keeps that order, with the remaining voices last.
  const int mild = static_cast<int>(lists.funVoices.size());
  const int honest = mild + static_cast<int>(lists.mildVoices.size());
  const int unique = honest + static_cast<int>(lists.honestVoices.size());
  const int end = static_cast<int>(VoicesOf(animal).size());
  // About three draws in ten set the character aside and take a voice from behind the three
  // blocks, between 9 and 12 in the example.
  if (engine::Random::Value() >= kFittingVoiceChance) return engine::Random::Range(unique, end);
  if (character == AnimalCharacter::Fine) return engine::Random::Range(0, mild);
  if (character == AnimalCharacter::Mild) return engine::Random::Range(mild, honest);
  return engine::Random::Range(honest, unique);
}

}  // namespace game
