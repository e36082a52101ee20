#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace game {

/// Shows while a save is written, and for at least a second after. It keeps its place unless a control of the screen
/// lies there, words of a page below it, or something drawn over it; then it rises until it lies clear of them.
class UIAutoSave final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("animator", _animator); }

 private:
  void Start() override;
  void LateUpdate() override { KeepClearOfControls(); }
  void StartAutoSave();
  void FinishAutoSave();
  engine::Routine HideRoutine();
  void KeepClearOfControls();

  engine::Ref<engine::Animator> _animator;
  bool _sw = false;       ///< A save is running.
  engine::Vec2 _home{0};  ///< Where the layout puts it.
};

/// Plays once each time that the player calls the pet.
class Whistle final : public engine::Component {
 private:
  void Start() override;
  void UI_OnPressedSaveButton();
  void Hide();
};

class LevelUpEffect final : public engine::Component {
 public:
  static inline engine::Ref<LevelUpEffect> Instance;

  void StartEffect();

 private:
  void OnCreate() override { Instance = this; }
};

/// One line that says what to do.
class UIOperationGuide final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("descript", Descript); }
  void SetDescription(const std::string& text) { Descript->SetText(text); }

 private:
  engine::Ref<engine::Text> Descript;
};

class Baloon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("text", _text); }
  void SetText(const std::string& text) { _text->SetText(text); }

 private:
  engine::Ref<engine::Text> _text;
};

}  // namespace game
