#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AssetBundleDownloadConfigParamSO final : public engine::DataAsset {
 public:
  float downloadMinimumShowSec = 0;  ///< How long the full bar stays.

  void Declare(engine::Fields& f) override { f("downloadMinimumShowSec", downloadMinimumShowSec); }
};

/// The download screen: a progress bar and two one-button dialogs. It skips whatever its template leaves out.
class AssetBundleDLUIController final : public engine::Component {
 public:
  const AssetBundleDownloadConfigParamSO& Config() const { return *_config; }

  void OpenProgressUI();
  void UpdateProgressUI(float ratio, std::string_view status);

  /// Opening a dialog that is showing is an error, and changes nothing.
  void OpenMessageDialog(std::string_view message, std::string_view button, engine::Action onClosed);
  void OpenDownloadSizeInformDialog(std::string_view message, std::string_view alert, std::string_view button,
                                    engine::Action onClosed);

  void Declare(engine::Fields& f) override;

 private:
  struct ProgressUI {
    void Declare(engine::Fields& f);

    engine::Ref<engine::Node> _root;
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _statusText;
  };

  struct Dialog {
    void Declare(engine::Fields& f);
    void SetTexts(std::string_view message, std::string_view alert, std::string_view button) const;

    engine::Ref<engine::Node> _root;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Text> _alertText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _buttonText;
  };

  void OnCreate() override;
  void Open(const Dialog& dialog, std::string_view message, std::string_view alert, std::string_view button,
            engine::Action onClosed);

  std::shared_ptr<AssetBundleDownloadConfigParamSO> _config;
  ProgressUI _progress_ui;
  engine::Ref<engine::Node> _dialog_parent;  ///< The backdrop of either dialog.
  Dialog _messageDialog;
  Dialog _downloadSizeInformDialog;
};

}  // namespace game
