/*
 * Holds a run of voice dots, each an index and a value, and scores how alike two such runs are.
 * Dots are registered in order while the highest is tracked, RemoveNoise then trims the quiet end,
 * and Comp lines two blocks up at their highest dots.
 */
#include "game/care/voice/analysis/voice_block.h"

#include <cmath>

#include "engine/core/format.h"

namespace game {

void CBlock::Clear() {
  _dots.clear();
  _highestNode.reset();
}

void CBlock::RegisterDot(int32_t index, float value) {
  _dots.push_back({index, value});
  // Kept as a position, since growing the vector can move the dots. Among equal values the first
  // stays the highest.
  if (!_highestNode || value > _dots[*_highestNode].value) _highestNode = _dots.size() - 1;
}

bool CBlock::RemoveNoise(float noise, int noiseVert) {
  // Trims from the end only and stops at the first loud dot, so quiet dots before it stay.
  while (!_dots.empty() && std::abs(_dots.back().value) < noise) {
    if (_highestNode == _dots.size() - 1) _highestNode.reset();
    _dots.pop_back();
  }
  if (DotsCount() < noiseVert) Clear();
  // The highest dot is chosen by signed value but trimmed by magnitude: with noise 0.25, the dots
  // -0.5 and 0.1 lose their highest, and the first dot takes over.
  if (!_dots.empty() && !_highestNode) _highestNode = 0;
  return !_dots.empty();
}

float CBlock::Comp(const CBlock& other, engine::Vec2 rates, engine::Vec2 maxs) const {
  // The block with more dots receives; with equal counts, this one does.
  return DotsCount() < other.DotsCount() ? Comp(*this, other, rates, maxs) : Comp(other, *this, rates, maxs);
}

float CBlock::Comp(const CBlock& a, const CBlock& b, engine::Vec2 rates, engine::Vec2 maxs) {
  // The first block never has more dots than the second, so testing it for emptiness covers both.
  if (a.IsEmpty() || !a._highestNode || !b._highestNode) return 0;
  // Dividing by the larger count makes unpaired dots cost score: identical blocks of 100 dots form
  // 99 pairs and reach 0.99 with weights of 0.5 each.
  const float n = static_cast<float>(b.DotsCount());
  float sum = 0;
  const auto score = [&](const SDot& aFrom, const SDot& aTo, const SDot& bFrom, const SDot& bTo) {
    // Compares the spacing between neighbouring dots, not their positions, so a shift in time does
    // not matter.
    const float gap =
        std::abs(static_cast<float>(std::abs(bFrom.index - bTo.index) - std::abs(aFrom.index - aTo.index)));
    if (gap < maxs.x) sum += rates.x / n * (maxs.x - gap) / maxs.x;
    const float amplitude = std::abs(aTo.value - bTo.value);
    if (amplitude < maxs.y) sum += rates.y / n * (maxs.y - amplitude) / maxs.y;
  };
  const std::size_t aTop = *a._highestNode;
  const std::size_t bTop = *b._highestNode;
  // Backwards from the two highest dots in lockstep, then forwards; the highest dots themselves are never compared.
  for (std::size_t i = aTop, j = bTop; i > 0 && j > 0; --i, --j)
    score(a._dots[i], a._dots[i - 1], b._dots[j], b._dots[j - 1]);
  for (std::size_t i = aTop, j = bTop; i + 1 < a._dots.size() && j + 1 < b._dots.size(); ++i, ++j) {
    score(a._dots[i], a._dots[i + 1], b._dots[j], b._dots[j + 1]);
  }
  return sum;
}

std::string CBlock::ToString() const {
  std::string text = engine::Format("頂点数 : {0} : 最頂点 : ", DotsCount());
  if (!_highestNode) return text + "なし";
  const SDot& top = _dots[*_highestNode];
  return text + engine::Format("{0} - {1}", top.index, top.value);
}

}  // namespace game
