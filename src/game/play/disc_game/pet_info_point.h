#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The point card of one competitor of the disc competition: name, points and place. While the place is hidden,
/// changes of points and place are kept but not drawn.
class PetInfoPoint final : public engine::Component {
 public:
  enum Rank { Rank_1st, Rank_2nd, Rank_3rd };

  void Declare(engine::Fields& fields) override;

  void SetName(std::string name) { SetPetName(std::move(name)); }
  void SetPetName(std::string name);
  void SetPoint(int point);
  void AddPoint(int point) { SetPoint(_point + point); }
  void SetRank(int rank);
  /// Shows "？？？" in place of the points, or the points again.
  void HideScore(bool hide);
  void HideRank(bool hide);

  int Point() const { return _point; }

 private:
  void Start() override;
  void ShowRank(int rank, bool shown) const;

  std::vector<engine::Ref<engine::Node>> _rankImg;  ///< By place.
  int _dispRank = 0;
  int _prevRank = 0;
  engine::Ref<engine::Text> _name;
  std::string _petName;
  engine::Ref<engine::Text> _score;
  int _point = 0;
  bool _hideMode = false;
};

}  // namespace game
