#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace game::devtools {

/// A button that also tells `onHold` in every frame that it is held, for steps that repeat while a finger stays down.
class HoldButton final : public engine::Button {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;

  engine::Signal<> onHold;

 private:
  bool _held = false;
};

/// The developer's screens: rows of translucent black boxes with white text over whatever the scene shows, in the
/// debug font, laid out from the upper left corner down. They need no content of their own beyond the font, so a
/// tool can be built in a few lines and still works when the content it looks at is broken.
class DevPanel final : public engine::Component {
 public:
  static constexpr float kRowHeight = 64;
  static constexpr float kGap = 8;
  static constexpr float kTextSize = 30;

  /// A canvas above the game's own screens, with the title in its first row; a tap on the title folds the rest away
  /// and brings it back. `width` is in screen units.
  static DevPanel& Create(engine::Node& owner, std::string_view title, engine::Vec2 corner = {16, 70},
                          float width = 1048);

  /// A width of 0 takes the rest of the row.
  engine::Text& Label(std::string_view text, float width = 0);
  engine::Button& Button(std::string_view caption, engine::Action onClick, float width = 0);
  HoldButton& Hold(std::string_view caption, engine::Action onHold, float width = 0);
  /// A line to type in.
  engine::TextField& Field(float width = 0);
  /// A switch, off until it is set.
  engine::Toggle& Switch(std::string_view caption, float width = 0);
  /// One of `options`, chosen from a list that a tap opens.
  engine::Dropdown& Choice(std::vector<std::string> options, float width = 0);
  /// A block of several lines, as tall as `lines` rows of text.
  engine::Text& Block(int lines, float width = 0);
  void NextRow();
  /// Leaves the rest of the panel to the scene behind it.
  void Gap(float height);
  /// The boxes that follow, until `EndGroup`, lie under a node of their own, laid out as the rest.
  engine::Node& BeginGroup(std::string_view name);
  void EndGroup();

  /// Hides or shows every row but the title's.
  void ShowBody(bool show);
  bool BodyShown() const;

 private:
  engine::Node& Box(float width, float height, bool pressable);
  /// A copy of a control of the developer's kit, filling a box, in the debug font.
  engine::Node& KitControl(const char* name, float width);

  engine::Ref<engine::Node> _body;
  engine::Ref<engine::Node> _group;  ///< Under the body, or none.
  engine::Vec2 _cursor{0};           ///< Upper left corner of the next box, from the panel's.
  float _rowHeight = kRowHeight;
  float _width = 0;
};

}  // namespace game::devtools
