#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "bake/pipeline/sources.h"
#include "bake/sound/tune.h"
#include "built/built.h"
#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"

// Nobody listens to the baked sounds here, so these measure them: levels, peaks, spectra and the seams of the tunes.
namespace engine {
namespace {

constexpr float kLevelWindowSeconds = 0.1f;

float Decibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9f)); }

/// A baked clip, mixed down to one channel.
struct Sound {
  std::string name;
  int rate = 0;
  std::vector<float> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }

  float Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  /// Root mean square over a span of samples.
  float Level(std::size_t first, std::size_t count) const {
    double sum = 0;
    count = std::min(count, samples.size() - std::min(first, samples.size()));
    for (std::size_t i = first; i < first + count; ++i) sum += samples[i] * samples[i];
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0;
  }

  /// The level of its loudest tenth of a second, as the baker sets it.
  float LoudestLevel() const {
    const auto window = static_cast<std::size_t>(kLevelWindowSeconds * static_cast<float>(rate));
    float loudest = 0;
    for (std::size_t first = 0; first < samples.size(); first += window / 4)
      loudest = std::max(loudest, Level(first, window));
    return loudest;
  }

  /// The strength of each of `bands` octave-spaced bands from 50 Hz up, averaged over windows of the clip.
  std::vector<float> Spectrum(int bands = 16) const {
    constexpr std::size_t kWindow = 4096;
    std::vector<float> strength(bands, 0);
    const std::size_t step = std::max<std::size_t>(kWindow, samples.size() / 24);
    for (std::size_t first = 0; first + kWindow <= std::max(samples.size(), kWindow); first += step) {
      std::vector<std::complex<float>> bins(kWindow);
      for (std::size_t i = 0; i < kWindow; ++i) {
        const float hann = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kWindow);
        bins[i] = first + i < samples.size() ? samples[first + i] * hann : 0;
      }
      Transform(bins);
      for (std::size_t bin = 1; bin < kWindow / 2; ++bin) {
        const float hertz = static_cast<float>(bin * rate) / kWindow;
        const int band = static_cast<int>(std::floor(std::log2(hertz / 50) * bands / 9));  // 50 Hz to 25 kHz.
        if (band >= 0 && band < bands) strength[band] += std::norm(bins[bin]);
      }
    }
    return strength;
  }

  /// Where the energy of the spectrum lies, in hertz.
  float Centroid() const {
    constexpr std::size_t kWindow = 4096;
    double weighted = 0, total = 0;
    const std::size_t step = std::max<std::size_t>(kWindow, samples.size() / 24);
    for (std::size_t first = 0; first + kWindow <= samples.size(); first += step) {
      std::vector<std::complex<float>> bins(kWindow);
      for (std::size_t i = 0; i < kWindow; ++i) bins[i] = samples[first + i];
      Transform(bins);
      for (std::size_t bin = 1; bin < kWindow / 2; ++bin) {
        weighted += std::norm(bins[bin]) * static_cast<double>(bin * rate) / kWindow;
        total += std::norm(bins[bin]);
      }
    }
    return total > 0 ? static_cast<float>(weighted / total) : 0;
  }

  /// The fundamental of the loudest fiftieth of a second, from where its autocorrelation peaks, in hertz.
  float Pitch(float lowest = 150, float highest = 2000) const {
    const auto window = static_cast<std::size_t>(0.04f * static_cast<float>(rate));
    std::size_t loudest = 0;
    float level = 0;
    for (std::size_t first = 0; first + window < samples.size(); first += window / 4) {
      if (const float here = Level(first, window); here > level) std::tie(level, loudest) = std::pair(here, first);
    }
    const auto shortest = static_cast<std::size_t>(static_cast<float>(rate) / highest);
    const auto longest = static_cast<std::size_t>(static_cast<float>(rate) / lowest);
    std::size_t best = 0;
    double bestCorrelation = 0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
      double correlation = 0;
      for (std::size_t i = loudest; i < loudest + window && i + lag < samples.size(); ++i) {
        correlation += samples[i] * samples[i + lag];
      }
      if (correlation > bestCorrelation) std::tie(bestCorrelation, best) = std::pair(correlation, lag);
    }
    return best ? static_cast<float>(rate) / static_cast<float>(best) : 0;
  }

  static void Transform(std::vector<std::complex<float>>& values) {
    const std::size_t count = values.size();
    for (std::size_t i = 1, j = 0; i < count; ++i) {
      std::size_t bit = count >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= count; length <<= 1) {
      const std::complex<float> turn = std::polar(1.0f, -2 * std::numbers::pi_v<float> / static_cast<float>(length));
      for (std::size_t start = 0; start < count; start += length) {
        std::complex<float> twiddle = 1;
        for (std::size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
          const std::complex<float> odd = values[start + k + length / 2] * twiddle;
          values[start + k + length / 2] = values[start + k] - odd;
          values[start + k] += odd;
        }
      }
    }
  }
};

const std::vector<Sound>& BakedSounds() {
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> all;
    const std::shared_ptr<AssetBundle> bundle = built::OpenBundle("built_in_sounds");
    for (const std::string& name : bundle->AssetNames(AudioClip::kSuffix)) {
      const std::shared_ptr<AudioClip> clip = *bundle->Load<AudioClip>(name);
      Sound& sound = all.emplace_back(Sound{name, clip->SampleRate(), {}});
      AudioClip::Samples reader(clip);
      sound.samples.reserve(clip->FrameCount());
      for (int frame = 0; frame < clip->FrameCount(); ++frame) {
        const Vec2 both = reader.At(frame);
        sound.samples.push_back((both.x + both.y) / 2);
      }
    }
    return all;
  }();
  return sounds;
}

bool IsTune(const Sound& sound) { return sound.name.starts_with("music_"); }

/// A pet's voice is named throat_call, such as "giddy_shout".
std::optional<std::pair<std::string, std::string>> VoiceOf(const Sound& sound) {
  const size_t gap = sound.name.find('_');
  if (IsTune(sound) || sound.name.starts_with("snd_") || gap == std::string::npos) return std::nullopt;
  return std::pair(sound.name.substr(0, gap), sound.name.substr(gap + 1));
}

/// Each band's share of the whole, in decibels.
std::vector<float> Shape(const Sound& sound) {
  std::vector<float> bands = sound.Spectrum();
  float total = 0;
  for (const float band : bands) total += band;
  for (float& band : bands) band = 10 * std::log10(std::max(band / std::max(total, 1e-12f), 1e-9f));
  return bands;
}

/// The step between neighbouring samples that only `share` of the steps stay below.
float Step(const Sound& sound, double share) {
  std::vector<float> steps;
  for (size_t i = 1; i < sound.samples.size(); ++i) steps.push_back(std::abs(sound.samples[i] - sound.samples[i - 1]));
  const auto at = steps.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(steps.size() - 1));
  std::ranges::nth_element(steps, at);
  return *at;
}

/// How long the tune is nearly silent on both sides of the point where it starts again, in seconds.
float QuietAcrossTheSeam(const Sound& sound) {
  constexpr float kQuietDecibels = -45;
  const auto window = static_cast<size_t>(sound.rate / 100);
  const size_t windows = sound.samples.size() / window;
  const auto quiet = [&](size_t index) { return Decibels(sound.Level(index * window, window)) < kQuietDecibels; };
  size_t count = 0;
  for (size_t index = windows; index-- > 0 && quiet(index);) ++count;
  for (size_t index = 0; index < windows && quiet(index); ++index) ++count;
  return static_cast<float>(count * window) / static_cast<float>(sound.rate);
}

TEST(SoundSet, EveryClipSoundsAndNoneClips) {
  EXPECT_GE(BakedSounds().size(), 180u);
  for (const Sound& sound : BakedSounds()) {
    EXPECT_LT(Decibels(sound.Peak()), -1) << sound.name << " clips";
    EXPECT_GT(Decibels(sound.LoudestLevel()), -45) << sound.name << " can hardly be heard";
  }
}

// A tune plays for minutes on end under the room, so it must not tire, shrill or stumble where it starts again.
TEST(SoundSet, TunesLastFortySecondsSoundWarmAndLoopWithoutAClickOrAGap) {
  const bake::Sources sources(files::ProgramFolder() + "/../../..");
  int tunes = 0, loops = 0;
  for (const Sound& sound : BakedSounds()) {
    if (!IsTune(sound)) continue;
    SCOPED_TRACE(sound.name);
    ++tunes;
    EXPECT_GE(sound.Seconds(), 40);
    EXPECT_LT(sound.Centroid(), 1500) << "it sounds thin or shrill";
    EXPECT_NEAR(Decibels(sound.LoudestLevel()), -13.5f, 2.5f) << "it is louder or softer than the others";
    const std::string score =
        "assets/sounds/music/" + sound.name.substr(std::string_view("music_").size()) + ".tune.json";
    if (!sources.ReadRecord<bake::sound::Tune>(score).loops) continue;  // The credits end, and are not played again.
    ++loops;
    EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), Step(sound, 0.999)) << "it clicks where it loops";
    EXPECT_LT(QuietAcrossTheSeam(sound), 0.3f) << "it falls silent where it loops";
  }
  EXPECT_GE(tunes, 12);
  EXPECT_GE(loops, 12);
}

// One clip in many slots, or a copy under another name, would make different actions sound alike.
TEST(SoundSet, NoTwoEffectsAreCopies) {
  const std::vector<Sound>& sounds = BakedSounds();
  std::vector<std::vector<float>> shapes;
  for (const Sound& sound : sounds) shapes.push_back(Shape(sound));
  for (size_t a = 0; a < sounds.size(); ++a) {
    for (size_t b = a + 1; b < sounds.size(); ++b) {
      float difference = 0;
      for (size_t band = 0; band < shapes[a].size(); ++band) {
        difference = std::max(difference, std::abs(shapes[a][band] - shapes[b][band]));
      }
      const float lengths =
          std::abs(sounds[a].Seconds() - sounds[b].Seconds()) / std::max(sounds[a].Seconds(), sounds[b].Seconds());
      EXPECT_FALSE(difference < 1 && lengths < 0.02f) << sounds[a].name << " and " << sounds[b].name << " sound alike";
    }
  }
}

/// The throats of the cats, whose call in the bark's place is a mew.
std::set<std::string> CatThroats() {
  const bake::Sources sources(files::ProgramFolder() + "/../../..");
  const engine::Json voices = sources.ReadJson("assets/sounds/effects/cats.voices.json");
  std::set<std::string> throats;
  for (const auto& [name, throat] : voices["throats"].Entries()) throats.insert(name);
  return throats;
}

// Every throat says each call at one level, so that no breed is louder than another, and a dog barks high like a
// puppy.
TEST(SoundSet, VoicesAreLevelMatchedAcrossThroatsAndBarkHigh) {
  const std::set<std::string> cats = CatThroats();
  ASSERT_FALSE(cats.empty());
  std::map<std::string, std::vector<float>> levelsOfCall;
  for (const Sound& sound : BakedSounds()) {
    const auto voice = VoiceOf(sound);
    if (!voice) continue;
    SCOPED_TRACE(sound.name);
    levelsOfCall[voice->second].push_back(Decibels(sound.LoudestLevel()));
    EXPECT_LT(sound.Seconds(), 2.5f);
    if (voice->second == "shout" && !cats.contains(voice->first)) {
      EXPECT_LT(sound.Seconds(), 0.3f);
      EXPECT_GT(sound.Pitch(), 450) << "it barks low, like a grown dog";
    }
  }
  EXPECT_GE(levelsOfCall["shout"].size(), 4u);
  for (const auto& [call, levels] : levelsOfCall) {
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_LT(loudest - quietest, 1.5f) << call;
  }
}

}  // namespace
}  // namespace engine
