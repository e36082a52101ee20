#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

/// A screen of three settings, each stepped round by two arrows. As it closes it posts its event and destroys itself.
class SettingsController : public engine::Component {
 public:
  static constexpr int kRowCount = 3;
  using Values = std::array<int, kRowCount>;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// A value beyond a setting's steps becomes the nearest step.
  void SetParam(const Values& values);
  const Values& GetParam() const { return _currentParam; }

  engine::Callback<void(int row, int value)> OnChangedValue;

 protected:
  using Captions = std::array<const char*, 5>;

  /// `captions` are the text ids of the template's `itemText`.
  SettingsController(int highestStep, const Captions& captions, Event closedEvent)
      : _highestStep(highestStep), _captions(captions), _closedEvent(closedEvent) {}

  virtual std::string ValueText(int row, int value) const = 0;

 private:
  struct Row {
    void Declare(engine::Fields& fields);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> left, right;
  };

  void Start() override;

  void ChangeParam(int row, int move);
  void ChangeText(int row);
  void OnBackButton();
  engine::Routine FinishModeRoutine();

  const int _highestStep;
  const Captions _captions;
  const Event _closedEvent;

  std::vector<engine::Ref<engine::Animator>> _parentObjAnim;
  std::vector<engine::Ref<engine::Text>> _itemText;
  std::vector<Row> _rows;
  engine::Ref<engine::Button> _backButton;
  Values _currentParam{};
  bool _isFinishing = false;
};

}  // namespace game
