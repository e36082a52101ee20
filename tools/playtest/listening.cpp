/*
 * Records the game's mix while the player waits, and turns such a recording into a wave file or a
 * short text about its loudness. The samples of the two ears alternate throughout, which the
 * encoder keeps and the description steps over.
 */
#include "playtest/listening.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/mixer.h"
#include "engine/core/format.h"

namespace playtest {
namespace {

constexpr int kBytesPerSample = 2;
constexpr float kLevelWindowSeconds = 0.1f;

void Append(engine::Bytes& bytes, std::uint32_t value, int size) {
  // Lowest byte first, as wave files want it: 0x1234 in two bytes is 34, then 12.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Append(engine::Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// The floor keeps silence from becoming minus infinity: it reads as -100 dB, and half amplitude as
// about -6.
float Decibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-5f)); }

}  // namespace

std::vector<float> Listen(Player& player, double seconds) {
  engine::Mixer::SetCapturing(true);
  player.Wait(seconds);
  std::vector<float> mix = engine::Mixer::TakeCaptured();
  engine::Mixer::SetCapturing(false);
  return mix;
}

engine::Bytes EncodeWave(std::span<const float> mix) {
  constexpr int kChannels = engine::Mixer::kChannels;
  constexpr int kRate = engine::Mixer::kSampleRate;
  const auto dataSize = static_cast<std::uint32_t>(mix.size() * kBytesPerSample);
  engine::Bytes wave;
  wave.reserve(44 + dataSize);
  Append(wave, "RIFF");
  // The size counts what follows it: the header's 44 bytes less the first 8, and the samples.
  Append(wave, 36 + dataSize, 4);
  Append(wave, "WAVEfmt ");
  Append(wave, 16, 4);
  Append(wave, 1, 2);  // Whole numbers, not compressed.
  Append(wave, kChannels, 2);
  Append(wave, kRate, 4);
  Append(wave, kRate * kChannels * kBytesPerSample, 4);
  Append(wave, kChannels * kBytesPerSample, 2);
  Append(wave, 8 * kBytesPerSample, 2);
  Append(wave, "data");
  Append(wave, dataSize, 4);
  for (const float sample : mix) {
    // Clamping comes first, since a louder sample would overflow 16 bits: 1.5 becomes 32767.
    const auto whole = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    Append(wave, static_cast<std::uint16_t>(whole), kBytesPerSample);
  }
  return wave;
}

std::string DescribeLevels(std::span<const float> mix) {
  const auto window = static_cast<std::size_t>(kLevelWindowSeconds * engine::Mixer::kSampleRate);
  std::string description;
  for (const int ear : {0, 1}) {
    float peak = 0, loudest = 0;
    double sum = 0;
    std::size_t counted = 0;
    for (std::size_t i = ear; i < mix.size(); i += engine::Mixer::kChannels) {
      peak = std::max(peak, std::abs(mix[i]));
      sum += double{mix[i]} * mix[i];
      // Only full windows count towards the loudest; a remainder at the end is dropped, though its
      // peak is kept. A mix shorter than one window therefore reads -100 dB at its loudest.
      if (++counted == window) {
        loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
        sum = 0;
        counted = 0;
      }
    }
    description += engine::Format("{0} {1:f1} dB at its loudest, peaks {2:f1} dB\n", ear == 0 ? "left " : "right",
                                  Decibels(loudest), Decibels(peak));
  }
  return description;
}

}  // namespace playtest
