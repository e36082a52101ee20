#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace game {

/// An overlay with the frame time, and the lines that code has handed to it during the frame. While it is off,
/// handing it a line costs nothing.
class DevelopmentInfo final : public engine::Component {
 public:
  /// `detail` adds the memory in use.
  static void Disp(bool sw, bool detail);
  /// The line shows for one frame.
  static void DispText(std::string_view text, std::string_view category = {});
  static bool IsShown() { return static_cast<bool>(_self); }

 private:
  void Start() override;
  void Update() override;

  static inline engine::Ref<DevelopmentInfo> _self;
  /// Outlives the overlay, for the next one.
  static inline engine::Ref<engine::Canvas> _debugCanvas;
  /// The size that the canvas of the overlay fits to the screen.
  static constexpr float REFERENCE_WIDTH = 1280;
  static constexpr float REFERENCE_HEIGHT = 720;

  bool _detail = false;
  engine::Ref<engine::Text> _debugText;
  std::vector<std::pair<std::string, std::string>> _categoryTextListMap;  ///< In the order of first use.
};

/// The build's revision, for the overlay.
class Revision final : public engine::DataAsset {
 public:
  static inline std::string Text;

  void Declare(engine::Fields& fields) override { fields("rev", _rev); }
  void OnLoaded() override { Text = " Rev:" + _rev; }

 private:
  std::string _rev;
};

}  // namespace game
