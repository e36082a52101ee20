#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "game/foundation/dialogs/dialog.h"

namespace game {

/// A message.
class Popup final : public Dialog {
 private:
  void Start() override;
  void OnHideStart() override;

  void DispDialog(const std::string& text);
  /// Only `UI_CloseManualCloseDialog` closes this one.
  void DispManualCloseDialog(const std::string& text);
  void CloseManualCloseDialog() { HideStart(); }
};

/// A notice during play. It counts as shown until it is hidden by request, even after the player has closed it.
class PopupInformation final : public Dialog {
 private:
  void Start() override;

  void DispDialog(const std::string& text);
  void DispDialogWithoutButton(const std::string& text);
  void HideDialog();

  bool _disp = false;
};

class PopupLoading final : public Dialog {
 private:
  void Start() override;

  void DispDialog(const std::string& text);
  void HideDialog();
};

/// Announces the start of a walk.
class PopupStart final : public Dialog {
 private:
  void Start() override;
};

/// Shows what the pet has found.
class PopupTreasure final : public Dialog {
 public:
  struct TreasureInfo {
    int itemID;  ///< A place in the popup's list of icons.
    int itemNum;
  };

  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;

  void DispDialog(const EventArg& argument);
  void HideDialog();

  std::vector<std::shared_ptr<engine::Sprite>> IconSprite;
  engine::Ref<engine::SpriteImage> IconImage;
  engine::Ref<engine::Text> ItemNum;
  bool _disp = false;
};

/// A question. The back key, and a close by request, answer no.
class PopupYesNo final : public Dialog {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;
  void Answer() override { EventNotifier::Notify(Event::UI_OnOutYesNoDialog, _selected); }

  void DispDialog(const std::string& text);
  void HideDialog() { HideStart(); }
  void onYesNoButton(bool isDecide);

  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::RectTransform> _Layout;
  bool _canTap = false;
  bool _selected = false;
};

}  // namespace game
