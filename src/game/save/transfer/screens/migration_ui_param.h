/*
 * Groups references to the parts of the transfer screens by window, with no behaviour beyond
 * Declare. A controller receives the group of its own window, keeps a copy of it, and sets texts,
 * handlers and animations through those references. A new member also needs a line in the Declare
 * of its struct, which is where members get their names.
 */
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
// Forward declarations are enough because the structs hold these types only through Ref or
// shared_ptr. A source file that calls into a part includes that part's header itself.
class Animator;
class Button;
class Node;
class ScrollArea;
class Template;
class Text;
class TextField;
}  // namespace engine

namespace game {

/// The parts of the transfer screens' template.
struct SaveDataMigrationUIParam {
  struct ModeSelectWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Button> _uploadButton;
    engine::Ref<engine::Button> _downloadButton;
    // Confirms the selected mode, as does a second tap on the mode button that is already
    // selected.
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Text> _decideButtonText;
    engine::Ref<engine::Button> _backButton;
    // Dereferenced once, in the controller's constructor, so it must be set before the controller
    // is built.
    std::shared_ptr<engine::Template> _cursorTemplate;

    void Declare(engine::Fields& fields);
  };

  struct AttentionWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _attentionText;
    // Its content is resized to the height of `_attentionText` one frame after the controller is
    // built.
    engine::Ref<engine::ScrollArea> _scrollView;
    engine::Ref<engine::Text> _agreeText;
    // Its "Active" flag follows the player's agreement; opening and closing the window is left to
    // `_animator`.
    engine::Ref<engine::Animator> _checkBoxAnimator;
    engine::Ref<engine::Button> _checkBoxButton;
    // Can be pressed only while the box is ticked.
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Text> _decideButtonText;
    engine::Ref<engine::Button> _backButton;

    void Declare(engine::Fields& fields);
  };

  struct PasswordInputWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _passwordLabelText;
    // Takes at most PASSWORD_LENGTH characters. Only the controller's constructor empties it, so
    // typed text is still there when the window opens again.
    engine::Ref<engine::TextField> _passwordValueInput;
    // Enabled as soon as the field holds any text; whether the password is valid is tested only
    // when this is pressed.
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Text> _decideButtonText;
    engine::Ref<engine::Button> _backButton;

    void Declare(engine::Fields& fields);
  };

  struct UploadedWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _description1Text;
    engine::Ref<engine::Text> _description2Text;
    engine::Ref<engine::Text> _migrationCodeLabelText;
    engine::Ref<engine::Text> _migrationCodeValueText;
    engine::Ref<engine::Text> _passwordLabelText;
    engine::Ref<engine::Text> _passwordValueText;
    engine::Ref<engine::Text> _expirationDateLabelText;
    // Shows year, month and day, without a time.
    engine::Ref<engine::Text> _expirationDateValueText;

    void Declare(engine::Fields& fields);
  };

  struct CodeInputWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _migrationCodeLabelText;
    engine::Ref<engine::TextField> _migrationCodeValueInput;
    engine::Ref<engine::Text> _passwordLabelText;
    engine::Ref<engine::TextField> _passwordValueInput;
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Text> _decideButtonText;
    engine::Ref<engine::Button> _backButton;

    void Declare(engine::Fields& fields);
  };

  struct DownloadSizeInformWindow {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _alertText;
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Text> _decideButtonText;

    void Declare(engine::Fields& fields);
  };

  /// A dialog leaves out the buttons that it lacks.
  struct CommonDialog {
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _descriptionText;
    // May be unset, like the other button and both labels, because Declare lists these four
    // without Required.
    engine::Ref<engine::Button> _positiveButton;
    engine::Ref<engine::Text> _positiveButtonText;
    engine::Ref<engine::Button> _negativeButton;
    engine::Ref<engine::Text> _negativeButtonText;

    void Declare(engine::Fields& fields);
  };

  engine::Ref<engine::Node> _maskImage;  ///< Hides whatever lies behind the windows.
  // The groups are embedded by value, so each controller can be handed its own window without
  // seeing the others.
  ModeSelectWindow _modeSelectWindow;
  AttentionWindow _attentionWindow;
  PasswordInputWindow _passwordInputWindow;
  UploadedWindow _uploadedWindow;
  CodeInputWindow _codeInputWindow;
  DownloadSizeInformWindow _downloadSizeInformWindow;
  CommonDialog _noButtonDialog;
  CommonDialog _okButtonDialog;
  CommonDialog _ynButtonDialog;
  CommonDialog _workingDialog;

  void Declare(engine::Fields& fields);
};

}  // namespace game
