/*
 * Checks how sounds are chosen and played: effects and music through Audio, and the pets' voices
 * by mood, kind and nature. The fixture loads the sound, music and voice settings before each test
 * and holds them until it ends. The tests then ask Audio for clips or voice numbers and compare
 * them with the lists in VoiceSettingSO. Whether something plays is read from the audio sources,
 * and a refused repeat from the log.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/sound/audio.h"
#include "support/baked_content.h"

namespace game {
namespace {

class Sound : public testing::Test {
 protected:
  support::BakedContent content;
  const std::shared_ptr<AudioSettingSO> effects =
      AssetBundleLoader::LoadAsset<AudioSettingSO>("built_in_sounds", "AudioSetting");
  const std::shared_ptr<BGMSettingSO> music = AssetBundleLoader::LoadAsset<BGMSettingSO>("bgm_setting", "BGMSetting");
  const std::shared_ptr<VoiceSettingSO> voices =
      AssetBundleLoader::LoadAsset<VoiceSettingSO>("built_in_sounds", "VoiceSetting");
};

TEST_F(Sound, AnEffectPlaysOnceAFrameAndWhatComesBeforeThePlayerPlaysInItsFirstFrame) {
  int repeats = 0;
  // Each log line that ends in "SameFrame" adds one; this is how the test learns of a repeat
  // within a frame.
  const engine::LogTap tap([&](engine::LogLevel, std::string_view line) { repeats += line.ends_with("SameFrame"); });
  Audio::StopBGM();
  Audio::PlaySE(Audio::SystemSE().decide);
  Audio::PlaySE(Audio::SystemSE().decide);
  Audio::PlaySE(Audio::SystemSE().cancel);
  Audio::PlayBGM(Audio::BGM().title);
  Audio::PlayBGM(Audio::BGM().kennel);
  EXPECT_EQ(repeats, 0);

  engine::StepFrame();
  // Of the three effects only the second decide is a repeat, as cancel is another clip. Of the two
  // pieces of music asked for, the later one, kennel, is the one that plays.
  EXPECT_EQ(repeats, 1);
  const auto sources = engine::Scenes::Find("SystemAudioPlayer")->GetAllInChildren<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_EQ(sources[1]->clip, Audio::BGM().kennel);
  EXPECT_TRUE(sources[1]->IsPlaying());

  Audio::PlaySE(Audio::SystemSE().decide);
  engine::StepFrame();
  Audio::PlaySE(Audio::SystemSE().decide);
  // A frame has passed since the last decide, so this one is no repeat; the next, with no step
  // between, is.
  EXPECT_EQ(repeats, 1);
  Audio::PlaySE(Audio::SystemSE().decide);
  EXPECT_EQ(repeats, 2);
}

TEST_F(Sound, APetCallsByItsMoodInItsKindsVoiceAndAVoiceFromASaveThatNamesNoneIsSilent) {
  const auto& dogs = VoiceSettingSO::Current()._impl.dogVoiceList;
  ASSERT_GE(dogs.size(), 4u);
  const std::pair<AnimalMood, int> moods[] = {{AnimalMood::VeryBad, 2},
                                              {AnimalMood::Bad, 2},
                                              {AnimalMood::Normal, 0},
                                              {AnimalMood::Good, 1},
                                              {AnimalMood::VeryGood, 1}};
  for (const auto& [mood, shout] : moods) {
    EXPECT_EQ(Audio::GetAnimalShoutClip(Animal::Dog, 3, mood), dogs[3].shout[shout]) << static_cast<int>(mood);
  }
  // Without these two, the checks above could pass with the wrong mood or the wrong voice.
  EXPECT_NE(dogs[3].shout[0], dogs[3].shout[1]);
  EXPECT_NE(dogs[3].shout[0], dogs[2].shout[0]);

  engine::AudioSource& source = engine::Node::Create("Pet").Add<engine::AudioSource>();
  // One past the last voice; together with -1 it tries the nearest number outside the list on
  // either side.
  const int none = static_cast<int>(dogs.size());
  for (const int voice : {-1, none}) {
    EXPECT_FALSE(Audio::GetAnimalShoutClip(Animal::Dog, voice, AnimalMood::Normal));
    for (const char* event : {"Howl", "Drink", "Sleep", "FeelingGood"}) {
      Audio::PlayAnimalVoice(Animal::Dog, voice, event, source);
      EXPECT_FALSE(source.IsPlaying()) << voice << " " << event;
    }
  }
  // A cat mews in a cat's voice, not in the dog's of the same number.
  const auto& cats = VoiceSettingSO::Current()._impl.catVoiceList;
  ASSERT_FALSE(cats.empty());
  EXPECT_EQ(Audio::GetAnimalShoutClip(Animal::Cat, 0, AnimalMood::Normal), cats[0].shout[0]);
  EXPECT_NE(cats[0].shout[0], dogs[0].shout[0]);
  EXPECT_FALSE(Audio::GetAnimalShoutClip(Animal::Cat, static_cast<int>(cats.size()), AnimalMood::Normal));
  // Even a voice that exists does not sound for every event. The sneeze comes last because it
  // leaves the source playing, and it proves that this source can play at all.
  Audio::PlayAnimalVoice(Animal::Dog, 0, "Yawn", source);
  EXPECT_FALSE(source.IsPlaying());
  Audio::PlayAnimalVoice(Animal::Dog, 0, "Sneeze", source);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, MostPetsGetAVoiceOfTheirNatureAndTheRestAUniqueOne) {
  const VoiceSettingSO::AnimalVoices& lists = VoiceSettingSO::Current().dogVoices;
  // Voices are numbered through the lists in the order fun, mild, honest, unique. With 3, 2, 4 and
  // 1 voices, say, the honest ones are 5 to 8 and the unique one is 9, so a draw must lie in 5 to
  // 9.
  const int honest = static_cast<int>(lists.funVoices.size() + lists.mildVoices.size());
  const int unique = honest + static_cast<int>(lists.honestVoices.size());
  const int end = unique + static_cast<int>(lists.uniqueVoices.size());
  ASSERT_LT(unique, end);
  constexpr int kDraws = 4000;
  int fitting = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int voice = Audio::CalcVoiceIndex(Animal::Dog, AnimalCharacter::Honest);
    ASSERT_TRUE(voice >= honest && voice < end) << voice;
    fitting += voice < unique;
  }
  // Expects 2800 of the 4000 draws, give or take 120. That is about four standard deviations, so
  // chance alone will hardly ever fail it.
  EXPECT_NEAR(fitting, kDraws * 0.7, kDraws * 0.03);
  const VoiceSettingSO::AnimalVoices& cats = VoiceSettingSO::Current().catVoices;
  const int catHonest = static_cast<int>(cats.funVoices.size() + cats.mildVoices.size());
  const int catEnd = catHonest + static_cast<int>(cats.honestVoices.size() + cats.uniqueVoices.size());
  for (int draw = 0; draw < 100; ++draw) {
    const int voice = Audio::CalcVoiceIndex(Animal::Cat, AnimalCharacter::Honest);
    EXPECT_TRUE(voice >= catHonest && voice < catEnd) << voice;
  }
}

}  // namespace
}  // namespace game
