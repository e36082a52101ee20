/*
 * Keeps one voice recording in a buffer of fixed size and converts it to and from its file image.
 * `SetData` and `SetBytes` fill a new buffer before they store it, so copies of the record that
 * share the old one keep their sound.
 */
#include "game/save/records/voice_save_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/save/clock_span.h"
#include "game/save/stream/value_checks.h"

namespace game {
namespace {

constexpr Padding kTail{4};  // Rounds the image up to a multiple of its widest field.

/// "1.02:03:04" for a day, two hours, three minutes and four seconds; the days only when there are any.
std::string DescribeSpan(std::int64_t seconds) {
  const ClockSpan span = ClockSpan::Of(seconds);
  return engine::Format("{0}{1}{2:d2}:{3:d2}:{4:d2}", span.negative ? "-" : "",
                        span.days > 0 ? std::to_string(span.days) + "." : "", span.hours, span.minutes, span.seconds);
}

}  // namespace

void VoiceSaveData::SetDefault() { SetData(engine::WallClock::UtcNow().ticks, {}); }

void VoiceSaveData::SetData(std::int64_t timeStamp, std::span<const float> sample) {
  if (sample.size() > kMaxSamples) {
    engine::LogWarning("設定するサンプル数が最大サイズを超過している : {0} > {1} : 超えた部分はカットされます",
                       sample.size(), kMaxSamples);
    sample = sample.first(kMaxSamples);
  }
  const auto samples = std::make_shared<Samples>();
  // `make_shared` zeroes the array, so all that lies behind the copied samples is silence.
  std::ranges::copy(sample, samples->begin());
  timeStampTick = timeStamp;
  voiceSample = samples;
  sampleSize = static_cast<int>(sample.size());
}

std::vector<float> VoiceSaveData::GetSample() const {
  if (!voiceSample) return {};
  return {voiceSample->begin(), voiceSample->begin() + sampleSize};
}

std::string VoiceSaveData::ToString() const {
  constexpr std::int64_t kSecond = engine::DateTime::kTicksPerSecond;
  // Each time is cut to whole seconds before the subtraction: from 10.9 to 12.1 seconds gives 2,
  // not 1.
  return "[Time : " + DescribeSpan(engine::WallClock::UtcNow().ticks / kSecond - timeStampTick / kSecond) + "]";
}

engine::Bytes VoiceSaveData::GetBytes() const {
  // A new record has no buffer, so zeros take its place and the image keeps its size.
  const auto samples = voiceSample ? voiceSample : std::make_shared<const Samples>();
  DataStream stream;
  // The whole buffer is written, however short the recording: 8 + 220,500 * 4 + 4 + 4 = 882,016
  // bytes, as `GetSize` states.
  stream.WriteFields(timeStampTick, *samples, sampleSize, kTail);
  return stream.ToArray();
}

void VoiceSaveData::SetBytes(std::int32_t /*loadVersion*/, Block block) {
  // Read into a separate record, so that a throw leaves this one as it was.
  VoiceSaveData loaded;
  const auto samples = std::make_shared<Samples>();
  DataStream(block).ReadFields(loaded.timeStampTick, *samples, loaded.sampleSize, kTail);
  // `GetSample` copies this many samples, so a larger size would read outside the buffer.
  RequireRange(loaded.sampleSize, 0, kMaxSamples, "sampleSize");
  loaded.voiceSample = samples;
  *this = loaded;
}

}  // namespace game
