/*
 * Cuts a recording into voiced blocks and scores two such block lists against each other. Analize
 * feeds dots to RegisterDot in time order, which opens, fills and closes blocks by runs of loud
 * and quiet dots, and ends with Terminate. Comp then pairs the blocks in order and spreads their
 * scores over the longer list.
 */
#include "game/care/voice/analysis/voice_features.h"

#include <cmath>

namespace game {

CVoice CVoice::Analize(std::span<const float> sample, VoiceThresholds thresholds) {
  CVoice voice(thresholds);
  // A dot marks each sample that the next one is smaller than.
  for (std::size_t i = 0; i + 1 < sample.size(); ++i) {
    // Magnitudes are compared, but the signed value is kept: of 0.1, -0.5, 0.2 only index 1 gives
    // a dot, with -0.5.
    if (std::abs(sample[i + 1]) < std::abs(sample[i])) voice.RegisterDot(static_cast<int32_t>(i), sample[i]);
  }
  voice.Terminate();
  return voice;
}

void CVoice::Reset() {
  _blocks.clear();
  _tmpNoiseContinue = 0;
  _isNoisy = false;
}

void CVoice::RegisterDot(int32_t index, float value) {
  if (std::abs(value) >= _thresholds.noise) {
    if (_blocks.empty()) _blocks.emplace_back();
    _isNoisy = false;
    _tmpNoiseContinue = 0;
    _blocks.back().RegisterDot(index, value);
    return;
  }
  if (_isNoisy) return;
  // With `noiseContinue` at 300, the first 299 quiet dots of a run still join the block, and the
  // 300th closes it.
  if (++_tmpNoiseContinue < _thresholds.noiseContinue) {
    if (!_blocks.empty()) _blocks.back().RegisterDot(index, value);
    return;
  }
  // A block emptied here stays last, and takes the next loud dots.
  if (!_blocks.empty() && _blocks.back().RemoveNoise(_thresholds.noise, _thresholds.noiseVert)) _blocks.emplace_back();
  _isNoisy = true;
}

void CVoice::Terminate() {
  if (!_blocks.empty() && _blocks.back().IsEmpty()) _blocks.pop_back();
}

float CVoice::Comp(const CVoice& other, engine::Vec2 rates, engine::Vec2 maxs) const {
  return _blocks.size() <= other._blocks.size() ? Comp(*this, other, rates, maxs) : Comp(other, *this, rates, maxs);
}

float CVoice::Comp(const CVoice& p, const CVoice& q, engine::Vec2 rates, engine::Vec2 maxs) {
  if (p._blocks.empty()) return 0;
  const std::size_t m = q._blocks.size();
  const std::size_t k = p._blocks.size();
  // The best score and its place carry over from one block of `p` to the next.
  float best = 0;
  std::size_t bestAt = 0;
  std::size_t start = 0;
  float total = 0;
  for (std::size_t i = 0; i < k; ++i) {
    // Leaves enough of `q` for the blocks of `p` still to come: with k = 2 and m = 3, block 0
    // tries 0 to 1, and block 1 goes up to 2. `m - k` is unsigned, so `p` must not be the longer
    // one.
    for (std::size_t j = start; j <= i + (m - k); ++j) {
      const float score = p._blocks[i].Comp(q._blocks[j], rates, maxs);
      if (score > best) {
        best = score;
        bestAt = j;
      }
    }
    total += best / static_cast<float>(m);
    start = bestAt;
  }
  return total;
}

std::string CVoice::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < _blocks.size(); ++i) {
    if (i > 0) text += "/";
    text += std::to_string(i) + " : " + _blocks[i].ToString();
  }
  return text;
}

}  // namespace game
