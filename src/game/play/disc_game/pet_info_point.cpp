/*
 * Keeps a card's points and place apart from what is drawn, so that both can change while hidden.
 * `_hideMode`, set only by HideRank, holds back the drawing in SetPoint and SetRank, whereas
 * HideScore just rewrites the score text once.
 */
#include "game/play/disc_game/pet_info_point.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr char kHiddenScore[] = "？？？";

}  // namespace

ENGINE_COMPONENT(PetInfoPoint);

void PetInfoPoint::Declare(engine::Fields& fields) {
  fields.Required("rankImg", _rankImg);
  fields.Required("name", _name);
  fields.Required("score", _score);
}

// Takes over the place whose image is active in the scene, so that the first SetRank switches that
// image off. With none active it is place 0.
void PetInfoPoint::Start() {
  _prevRank = 0;
  for (int i = 0; i < static_cast<int>(_rankImg.size()); ++i) {
    if (_rankImg[i] && _rankImg[i]->IsActive()) _prevRank = i;
  }
  _dispRank = _prevRank;
  _name->SetText(_petName);
}

void PetInfoPoint::SetPetName(std::string name) {
  _petName = std::move(name);
  _name->SetText(_petName);
}

void PetInfoPoint::SetPoint(int point) {
  _point = point;
  if (!_hideMode) _score->SetText(engine::Format("{0}", _point));
}

void PetInfoPoint::ShowRank(int rank, bool shown) const {
  if (rank >= 0 && rank < static_cast<int>(_rankImg.size()) && _rankImg[rank]) _rankImg[rank]->SetActive(shown);
}

void PetInfoPoint::SetRank(int rank) {
  _dispRank = rank;
  if (!_hideMode) {
    ShowRank(_prevRank, false);
    ShowRank(_dispRank, true);
  }
  _prevRank = rank;
}

void PetInfoPoint::HideScore(bool hide) { _score->SetText(hide ? kHiddenScore : engine::Format("{0}", _point)); }

void PetInfoPoint::HideRank(bool hide) {
  _hideMode = hide;
  if (hide) {
    ShowRank(_prevRank, false);
    // The place may have changed since it was last drawn, so both images are switched off.
    ShowRank(_dispRank, false);
  } else {
    ShowRank(_dispRank, true);
  }
}

}  // namespace game
