/*
 * Shows the food left in a dish as dry pieces, a wet heap or a water surface. An amount comes in
 * through `SetDishRemains`, and `_remains` keeps the last one, against which the next call is
 * judged. The dry dish only records the amount there and catches up in `OnUpdate`, while the other
 * two change their contents within the call. Pieces that are eaten go out through `FoodContent`.
 */
#include "game/care/meal/dishes/eat_food_impl.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/foundation/sound/audio.h"

namespace game {

using engine::Node;
using engine::Random;
using engine::Vec3;

ENGINE_COMPONENT(EatFoodImpl_Dry);
ENGINE_COMPONENT(EatFoodImpl_Wet);
ENGINE_COMPONENT(EatFoodImpl_Water);

void EatFoodImpl::Start() {
  OnStart();
  // Set only after `OnStart`, because the water dish must have measured its full surface before it
  // may move it.
  _initialized = true;
}

// Rounds down, but not to nothing while food is left: with 60 pieces, 0.5 gives 30, and 0.01 gives
// 1 instead of 0.
int EatFoodImpl::PiecesFor(float remain, int count) {
  if (remain <= 0 || count == 0) return 0;
  return std::max(static_cast<int>(remain * static_cast<float>(count)), 1);
}

void EatFoodImpl::PlayFillSound(float remain, const sounds::Clip& clip) const {
  const auto source = GetNode().Get<engine::AudioSource>();
  // `_remains` must still hold the old amount here, so callers play the sound before they store
  // the new one.
  if (remain <= 0 || _remains != 0 || !source) return;
  source->group = &Audio::Mixer().se;
  source->PlayOneShot(clip);
}

void EatFoodImpl_Dry::Declare(engine::Fields& fields) {
  EatFoodImpl::Declare(fields);
  fields("fullDishCount", FullDishCount);
}

void EatFoodImpl_Dry::SetDishRemains(float remain) {
  PlayFillSound(remain, Audio::GameSE().foodDry);
  _remains = remain;
}

void EatFoodImpl_Dry::SetActive(bool active) {
  EatFoodImpl::SetActive(active);
  // The root is the dish's sibling and would stay visible without this. It is null until `OnStart`
  // has run.
  if (_contentsRoot) _contentsRoot->SetActive(active);
}

void EatFoodImpl_Dry::OnStart() { _contentsRoot = Node::Create("ContentsRoot", GetNode().Parent()); }

void EatFoodImpl_Dry::OnUpdate() {
  const int wanted = PiecesFor(_remains, FullDishCount);
  if (std::ssize(_contentsList) < wanted) {
    SpawnPiece();
  } else if (std::ssize(_contentsList) > wanted) {
    RemovePiece();
  }
}

void EatFoodImpl_Dry::SpawnPiece() {
  constexpr float kSpreadPerRadius = 0.25f;
  if (!MyContents) return;
  const float scale = GetNode().WorldScale().x;
  // With scale 1 and radius 0.3, pieces start up to 0.075 to each side and 0.075 to 0.15 above the
  // dish.
  const float spread = scale * _dishRadius * kSpreadPerRadius;
  const Vec3 offset{Random::Range(-spread, spread), Random::Range(spread, 2 * spread), Random::Range(-spread, spread)};

  Node& piece = Instantiate(*MyContents, _contentsRoot ? _contentsRoot.Get() : &GetNode());
  piece.SetPosition(GetNode().Position() + offset);
  piece.SetLocalScale(Vec3(scale));
  piece.SetActive(true);
  _contentsList.emplace_back(piece);
}

void EatFoodImpl_Dry::RemovePiece() {
  const auto drawn = _contentsList.begin() + Random::Range(0, static_cast<int>(_contentsList.size()));
  if (const auto content = (*drawn)->Get<FoodContent>()) {
    content->DoFadeOut();
  } else {
    engine::Destroy(*drawn);
  }
  // The piece leaves the list while it is still fading, so the next frame counts only what is to
  // stay.
  _contentsList.erase(drawn);
}

void EatFoodImpl_Wet::CollectionContants() {
  // Start and the first amount both come here, and whichever is first collects the pieces.
  if (!_contentsList.empty() || !MyContents) return;
  for (Node* piece : MyContents->Children()) {
    _contentsList.emplace_back(piece->Add<FoodContent>());
    piece->SetActive(false);
  }
  std::ranges::stable_sort(_contentsList, {}, [](const auto& piece) { return piece->GetNode().Position().y; });
}

void EatFoodImpl_Wet::SetDishRemains(float remain) {
  CollectionContants();
  PlayFillSound(remain, Audio::GameSE().foodWet);
  const int count = static_cast<int>(_contentsList.size());
  // Compares old and new counts: of 10 pieces, going from 0.5 to 0.32 fades those at 3 and 4, the
  // highest shown.
  const int shown = PiecesFor(_remains, count);
  const int wanted = PiecesFor(remain, count);
  for (int i = shown; i < wanted; ++i) {
    if (_contentsList[i]) _contentsList[i]->GetNode().SetActive(true);
  }
  for (int i = wanted; i < shown; ++i) {
    if (_contentsList[i]) _contentsList[i]->DoFadeOut();
  }
  _remains = remain;
}

void EatFoodImpl_Water::Declare(engine::Fields& fields) {
  EatFoodImpl::Declare(fields);
  fields("emptyScale", EmptyScale);
  fields("emptyHeight", EmptyHeight);
}

void EatFoodImpl_Water::OnStart() {
  if (!MyContents) return;
  _initContentsScale = MyContents->LocalScale();
  _initContentsHeight = MyContents->LocalPosition().y;
}

void EatFoodImpl_Water::SetDishRemains(float remain) {
  _remains = remain;
  // Before `OnStart` the full height and scale are unknown, so the amount is only recorded.
  if (!_initialized || !MyContents) return;
  Vec3 position = MyContents->LocalPosition();
  position.y = engine::Lerp(EmptyHeight, _initContentsHeight, remain);
  MyContents->SetLocalPosition(position);
  const Vec3 emptyScale{EmptyScale, _initContentsScale.y, EmptyScale};
  MyContents->SetLocalScale(engine::Lerp(emptyScale, _initContentsScale, remain));
}

}  // namespace game
