#pragma once

#include <optional>

#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Button;
class Template;
class Text;
}  // namespace engine

namespace game {

class LongTapButton;

/// The view of the title flow: opening logos, guide pages, the title logo, and the question about a damaged save.
class TitleLogoController final : public engine::Component {
 public:
  using Nodes = std::vector<engine::Ref<engine::Node>>;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Hides all but the background. `titleLogo` is that of the player's language.
  void Init(const engine::Template& titleLogo);

  bool SkipEnable() const { return _skipEnable; }
  /// Enabling it also sends the boot's loading animation away.
  void SetSkipEnable(bool enable);
  /// Whether a finger is down that has not skipped anything yet. False, and the finger still counts, while disabled.
  bool IsSkip();

  Nodes LogoList;
  Nodes Guildes;
  engine::Ref<engine::Node> BG;
  engine::Ref<engine::Node> Title;

  engine::Ref<engine::Node> LoadFailedDialog;
  engine::Ref<engine::Button> LoadFailedDialogYesButton;
  engine::Ref<engine::Button> LoadFailedDialogNoButton;
  engine::Ref<engine::Text> LoadFailedDialogMainText;
  engine::Ref<engine::Text> LoadFailedDialogAlertText;

  bool InputIsButtonDown = false;

  /// Whether the dialog offers to start again with a new puppy, or only to try reading the save again.
  void OfferNewGame(bool offer);

 private:
  void FillTexts();
  void InitInput();
  void InitLoadFailedDialog();

  engine::Ref<engine::Text> _guildText;
  std::vector<engine::Ref<engine::Text>> _chargeGuilde;
  engine::Ref<engine::Text> _cautionStatementText;
  engine::Ref<LongTapButton> _inputButton;
  engine::Ref<engine::Text> _loadFailedDialogYesButtonText;
  engine::Ref<engine::Text> _loadFailedDialogNoButtonText;
  /// Where the no button stands beside the yes button.
  struct ButtonPlace {
    engine::Vec2 anchorMin, anchorMax, position;
  };
  std::optional<ButtonPlace> _noButtonPlace;
  bool _skipEnable = false;
};

}  // namespace game
