#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/care/voice/analysis/voice_block.h"

namespace game {

/// The thresholds that cut a recording into blocks.
struct VoiceThresholds {
  float noise = 0.25f;      ///< A dot of a smaller magnitude is quiet.
  int noiseVert = 100;      ///< The least dots that a closed block keeps.
  int noiseContinue = 300;  ///< This many quiet dots in a row close a block.
};

/// The features of one recording: its voiced blocks, in time order. No speech engine: two recordings are alike when
/// the rises and falls around the loudest moment of each block are spaced and sized alike.
class CVoice {
 public:
  CVoice() { Reset(); }
  explicit CVoice(VoiceThresholds thresholds) : _thresholds(thresholds) { Reset(); }

  /// A recording of one channel at 44100 Hz, from -1 to 1.
  static CVoice Analize(std::span<const float> sample, VoiceThresholds thresholds);

  void Reset();
  void RegisterDot(int32_t index, float value);
  /// Drops an empty last block. The last block is neither trimmed nor held to the least count.
  void Terminate();

  const std::vector<CBlock>& Blocks() const { return _blocks; }

  /// The voice score, from 0 up.
  float Comp(const CVoice& other, engine::Vec2 rates, engine::Vec2 maxs) const;

  std::string ToString() const;

 private:
  /// `fewer` has no more blocks than `more`.
  static float Comp(const CVoice& fewer, const CVoice& more, engine::Vec2 rates, engine::Vec2 maxs);

  std::vector<CBlock> _blocks;
  VoiceThresholds _thresholds;
  int _tmpNoiseContinue = 0;
  bool _isNoisy = false;  ///< A quiet stretch closed the current block, and no loud dot has come since.
};

}  // namespace game
