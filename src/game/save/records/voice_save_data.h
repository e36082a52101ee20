#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The block before the recording in a voice file. Its one field is always 0.
struct VoiceDataHeader : FixedImage<VoiceDataHeader> {
  int voiceAmount = 0;

  static constexpr std::size_t kImageSize = 4;
  static void Layout(auto& self, auto& io) { io(self.voiceAmount); }
  static void Limits(VoiceDataHeader&, FieldLimiter&) {}
};

/// One recorded voice command. Copies share the samples, which never change once they are set.
struct VoiceSaveData {
  static constexpr int kMaxSamples = 220'500;  ///< Five seconds.
  using Samples = std::array<float, kMaxSamples>;

  std::int64_t timeStampTick = 0;              ///< When it was recorded, in ticks of universal time.
  std::shared_ptr<const Samples> voiceSample;  ///< Zero from `sampleSize` on. Null in a new record.
  int sampleSize = 0;

  /// Silence, recorded now.
  void SetDefault();
  /// Cuts a recording that is too long, with a warning.
  void SetData(std::int64_t timeStamp, std::span<const float> sample);
  std::vector<float> GetSample() const;
  std::string ToString() const;
  VoiceSaveData Clone() const { return *this; }

  engine::Bytes GetBytes() const;
  static constexpr std::size_t GetSize() { return 882'016; }
  void SetBytes(std::int32_t loadVersion, Block block);
  /// `SetBytes` refuses a size beyond the samples.
  static void Limits(VoiceSaveData&, FieldLimiter&) {}
};

}  // namespace game
