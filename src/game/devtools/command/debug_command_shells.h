#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"

namespace game::devtools {

class DebutSetResolution;

// What the debug scenes' content holds for their screens: references set in the scene, and no commands of their own.

class DebugCommandBase : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Text> _text, _cursorText;
};

class DebugSelectGamePlayer final : public DebugCommandBase {};

class DebugCommnad final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Text> _text, _cursorText;
  engine::Ref<engine::TextField> _pushInterval, _voiceRange;
  std::vector<engine::Ref<engine::Button>> cursorButton;
  int _cursorIndex = 0;
  engine::Ref<DebutSetResolution> _debutSetResolution;
};

/// Nothing reads its objects, and it writes no data.
class SetDummyData final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  std::vector<engine::Ref<engine::Node>> _objects;
};

class DressChangeTest final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  std::vector<engine::Ref<engine::Node>> _animals;
};

/// Holds the text whose font a scene sets.
class ChangeFont final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Text> _text;
};

}  // namespace game::devtools
