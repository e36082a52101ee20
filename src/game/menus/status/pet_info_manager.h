#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace game {

class PetInfo;
class SwipeScrollView;

/// The main menu's status cards, a page for each room with a pet. Turning the page goes to that room.
class PetInfoManager final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void Initialize();
  void UpdateInfos();
  void SetInputEnable(bool enabled);
  /// Only the first call counts: the scene is about to go.
  void ToNextRoom(int roomId);

  engine::Ref<SwipeScrollView> SwipeSV;

 private:
  void OnCreate() override;

  engine::Node& Pages() const;
  void ReloadAnimals();
  void AddCard(std::span<const int> rooms, int index);
  void AddPageMarks(std::span<const int> rooms, int activeRoom);

  std::shared_ptr<engine::Template> _petInfoTemplate;
  engine::Ref<engine::Node> _pageGroup;
  std::shared_ptr<engine::Sprite> _pageHome, _pageDot;
  std::vector<engine::Ref<PetInfo>> _cards;
  bool _isSwitching = false;
};

}  // namespace game
