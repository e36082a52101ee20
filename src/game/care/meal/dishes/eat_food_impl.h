#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/care/meal/dishes/food_content.h"
#include "game/foundation/sound/clip_sets.h"

namespace game {

/// A dish as the player sees it. Each kind has its own way to show how much is left.
class EatFoodImpl : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields("myContents", MyContents); }

  /// From 0, empty, to 1.
  virtual void SetDishRemains(float remain) { _remains = remain; }
  virtual void SetActive(bool active) { GetNode().SetActive(active); }
  void SetDishSize(float radius) { _dishRadius = radius; }

  /// The piece that a dry dish copies, the parent of a wet dish's pieces, or the surface of the water.
  engine::Ref<engine::Node> MyContents;

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}

  /// How many of `count` pieces stand for that amount. Any amount shows at least one.
  static int PiecesFor(float remain, int count);
  /// Plays the clip if `remain` fills the empty dish.
  void PlayFillSound(float remain, const sounds::Clip& clip) const;

  bool _initialized = false;
  float _dishRadius = 0.3f;
  float _remains = 0;

 private:
  void Start() final;
  void Update() final { OnUpdate(); }
};

/// Kibble pours in and is taken away at one piece a frame. The pieces come to rest by their own weight.
class EatFoodImpl_Dry final : public EatFoodImpl {
 public:
  void Declare(engine::Fields& fields) override;
  void SetDishRemains(float remain) override;
  void SetActive(bool active) override;

  int FullDishCount = 60;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SpawnPiece();
  void RemovePiece();

  engine::Ref<engine::Node> _contentsRoot;  ///< Beside the dish, whose uneven scale would squash the pieces.
  std::vector<engine::Ref<engine::Node>> _contentsList;
};

/// A fixed heap of pieces, eaten from the top. An eaten piece never comes back.
class EatFoodImpl_Wet final : public EatFoodImpl {
 public:
  void SetDishRemains(float remain) override;

 private:
  void OnStart() override { CollectionContants(); }
  void CollectionContants();

  std::vector<engine::Ref<FoodContent>> _contentsList;  ///< Lowest first.
};

/// A surface that sinks and narrows. It is authored full.
class EatFoodImpl_Water final : public EatFoodImpl {
 public:
  void Declare(engine::Fields& fields) override;
  void SetDishRemains(float remain) override;
  /// In the world.
  float GetPlaneHeight() const { return MyContents ? MyContents->Position().y : 0; }

  float EmptyScale = 0.082f;
  float EmptyHeight = 0.01f;

 private:
  void OnStart() override;

  engine::Vec3 _initContentsScale{1};
  float _initContentsHeight = 0;
};

}  // namespace game
