/*
 * Finishes rendered sound: mixes parts, folds a tail into a loop, trims silence, sets the level
 * and encodes to Ogg Vorbis in memory. The first four change a waveform of stereo frames in place.
 * Only Normalise limits peaks, so it belongs after the steps that add frames together and before
 * encoding. The encoded bytes are then patched so that equal sound does not differ by a random
 * stream number.
 */
#include "bake/sound/waveform.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <cstring>
#include <numeric>

#include "bake/pipeline/refusal.h"

namespace bake::sound {
namespace {

/// Leaves room for what the encoder adds to a peak.
constexpr float kHighestPeakDecibels = -2.5f;
constexpr float kInaudibleDecibels = -50;
constexpr double kFadeSeconds = 0.02;
constexpr double kVorbisQuality = 0.4;

// Takes the louder side, so a sound far to one side is not mistaken for a quiet one.
float Strength(engine::Vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

float PeakOf(const Waveform& wave) {
  float peak = 0;
  for (const engine::Vec2& frame : wave) peak = std::max(peak, Strength(frame));
  return peak;
}

/// The encoder gives each stream a random number, which every page repeats.
void FixSerialNumber(engine::Bytes& file) {
  constexpr size_t kSerialAt = 14;
  constexpr size_t kSegmentCountAt = 26;
  for (std::uint8_t* at = file.data(); at < file.data() + file.size();) {
    std::uint8_t* segments = at + kSegmentCountAt + 1;
    // The table holds one length for each segment, and their sum is the length of the body: 255,
    // 255 and 90 make 600 bytes.
    std::uint8_t* body = segments + at[kSegmentCountAt];
    ogg_page page{at, body - at, body, std::accumulate(segments, body, 0)};
    // Has to come before the checksum, which covers the header as well. Every page gets the same
    // number, so they still form one stream.
    std::memset(at + kSerialAt, 0, sizeof(std::uint32_t));
    ogg_page_checksum_set(&page);
    at = body + page.body_len;
  }
}

}  // namespace

void MixInto(Waveform& mix, const Waveform& part, size_t at, float gain) {
  // Only ever lengthens the mix; a gap before the part stays silent.
  mix.resize(std::max(mix.size(), at + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

void WrapInto(Waveform& wave, size_t length) {
  // With a length of 100, frame 250 is added to frame 50. The length must be above 0 if there are
  // frames to fold. A shorter wave is filled up with silence below.
  for (size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
  wave.resize(length);
}

void TrimTail(Waveform& wave) {
  // Measured against the wave's own peak, so the level before Normalise does not matter. In a wave
  // of pure silence nothing falls below the limit, and nothing is removed.
  const float inaudible = PeakOf(wave) * GainOf(kInaudibleDecibels);
  while (!wave.empty() && Strength(wave.back()) < inaudible) wave.pop_back();
  // A very short sound fades over its last quarter at most, which leaves its start alone.
  const size_t fade = std::min(FramesIn(kFadeSeconds), wave.size() / 4);
  for (size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalise(Waveform& wave, float decibels, float windowSeconds) {
  const size_t window = FramesIn(windowSeconds);
  const auto powerAt = [&](size_t i) { return glm::dot(wave[i], wave[i]) / 2; };
  double energy = 0;
  double loudest = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    // Keeps the energy of the last `window` frames by adding the newest and taking off the one
    // that drops out, in double so that rounding errors stay small over a long wave.
    energy += powerAt(i) - (i >= window ? powerAt(i - window) : 0);
    loudest = std::max(loudest, energy);
  }
  // An empty wave ends here too. Past this point the level and the peak are above 0 and can be
  // divided by.
  if (!(loudest > 0)) Refuse("it is silent");

  // Divides by the full window even if the wave is shorter, so a brief sound counts as quieter and
  // is raised more.
  const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
  // The smaller gain wins, so a sound with sharp peaks may stay below the level asked for. If the
  // level asks for 2 but a peak of 0.5 allows only 0.75 / 0.5, the gain is 1.5.
  const float gain = std::min(GainOf(decibels) / level, GainOf(kHighestPeakDecibels) / PeakOf(wave));
  for (engine::Vec2& frame : wave) frame *= gain;
}

engine::Bytes EncodeOgg(const Waveform& wave, int channels) {
  engine::Bytes file;
  // Lets the encoder append to `file` as if it were on disk. Output only grows, so the position is
  // always the length, and seeking does nothing.
  SF_VIRTUAL_IO io{
      .get_filelen = [](void* bytes) -> sf_count_t { return std::ssize(*static_cast<engine::Bytes*>(bytes)); },
      .seek = [](sf_count_t, int, void*) -> sf_count_t { return 0; },
      .write =
          [](const void* data, sf_count_t count, void* bytes) {
            const auto* first = static_cast<const std::uint8_t*>(data);
            std::copy_n(first, count, std::back_inserter(*static_cast<engine::Bytes*>(bytes)));
            return count;
          },
  };
  io.tell = io.get_filelen;
  SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* encoder = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!encoder) Refuse("Cannot encode sound: {0}", sf_strerror(nullptr));
  double quality = kVorbisQuality;
  // Takes effect only if set before the first frame is written.
  sf_command(encoder, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  // Each frame is a copy, so mixing to mono leaves the wave as it was. For two channels the
  // encoder reads y right after x.
  for (engine::Vec2 frame : wave) {
    if (channels == 1) frame.x = (frame.x + frame.y) / 2;
    sf_writef_float(encoder, &frame.x, 1);
  }
  // Closing writes out the last pages, so the serial numbers can only be fixed afterwards.
  sf_close(encoder);
  FixSerialNumber(file);
  return file;
}

}  // namespace bake::sound
