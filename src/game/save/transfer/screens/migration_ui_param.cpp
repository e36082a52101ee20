/*
 * Pairs each part of the transfer screens' template with a string name, one Declare for each
 * struct. The outer Declare lists the mask and then whole window structs, whose own Declare lists
 * the parts inside them. Every string is spelled exactly like its member, so renaming a member
 * means changing its string, and whatever is stored under that name, as well. Everything goes
 * through Required except the buttons and button labels of CommonDialog.
 */
#include "game/save/transfer/screens/migration_ui_param.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"

namespace game {

// All nine parts are required. ModeSelectWindowController counts on that: it reaches through the
// buttons, the texts and the cursor template without testing any of them first.
void SaveDataMigrationUIParam::ModeSelectWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_titleText", _titleText);
  fields.Required("_descriptionText", _descriptionText);
  fields.Required("_uploadButton", _uploadButton);
  fields.Required("_downloadButton", _downloadButton);
  fields.Required("_decideButton", _decideButton);
  fields.Required("_decideButtonText", _decideButtonText);
  fields.Required("_backButton", _backButton);
  // Not a part on the screen but a template: the controller instantiates the cursor from it, under
  // the upload button.
  fields.Required("_cursorTemplate", _cursorTemplate);
}

void SaveDataMigrationUIParam::AttentionWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_titleText", _titleText);
  fields.Required("_attentionText", _attentionText);
  fields.Required("_scrollView", _scrollView);
  fields.Required("_agreeText", _agreeText);
  // A second animator beside `_animator`. This one is only told whether the box is ticked, while
  // the other moves the whole window.
  fields.Required("_checkBoxAnimator", _checkBoxAnimator);
  fields.Required("_checkBoxButton", _checkBoxButton);
  fields.Required("_decideButton", _decideButton);
  fields.Required("_decideButtonText", _decideButtonText);
  fields.Required("_backButton", _backButton);
}

void SaveDataMigrationUIParam::PasswordInputWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_titleText", _titleText);
  fields.Required("_descriptionText", _descriptionText);
  fields.Required("_passwordLabelText", _passwordLabelText);
  fields.Required("_passwordValueInput", _passwordValueInput);
  fields.Required("_decideButton", _decideButton);
  fields.Required("_decideButtonText", _decideButtonText);
  fields.Required("_backButton", _backButton);
}

// No button is listed, because this window takes no input. The label texts are set once by the
// controller's constructor, the value texts at each Open.
void SaveDataMigrationUIParam::UploadedWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_titleText", _titleText);
  fields.Required("_description1Text", _description1Text);
  fields.Required("_description2Text", _description2Text);
  fields.Required("_migrationCodeLabelText", _migrationCodeLabelText);
  fields.Required("_migrationCodeValueText", _migrationCodeValueText);
  fields.Required("_passwordLabelText", _passwordLabelText);
  fields.Required("_passwordValueText", _passwordValueText);
  fields.Required("_expirationDateLabelText", _expirationDateLabelText);
  fields.Required("_expirationDateValueText", _expirationDateValueText);
}

// Has two text fields, one for the code and one for the password, where PasswordInputWindow has
// only the latter.
void SaveDataMigrationUIParam::CodeInputWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_titleText", _titleText);
  fields.Required("_descriptionText", _descriptionText);
  fields.Required("_migrationCodeLabelText", _migrationCodeLabelText);
  fields.Required("_migrationCodeValueInput", _migrationCodeValueInput);
  fields.Required("_passwordLabelText", _passwordLabelText);
  fields.Required("_passwordValueInput", _passwordValueInput);
  fields.Required("_decideButton", _decideButton);
  fields.Required("_decideButtonText", _decideButtonText);
  fields.Required("_backButton", _backButton);
}

// Has neither a title nor a back button; the decide button is its only control.
void SaveDataMigrationUIParam::DownloadSizeInformWindow::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_descriptionText", _descriptionText);
  fields.Required("_alertText", _alertText);
  fields.Required("_decideButton", _decideButton);
  fields.Required("_decideButtonText", _decideButtonText);
}

// One declaration serves four dialogs with different sets of buttons, so only the animator and the
// description, which they all share, are required.
void SaveDataMigrationUIParam::CommonDialog::Declare(engine::Fields& fields) {
  fields.Required("_animator", _animator);
  fields.Required("_descriptionText", _descriptionText);
  // A button and its label are both optional, since a dialog without the button has no use for the
  // label.
  fields("_positiveButton", _positiveButton);
  fields("_positiveButtonText", _positiveButtonText);
  fields("_negativeButton", _negativeButton);
  fields("_negativeButtonText", _negativeButtonText);
}

// The dialogs themselves are required. What may be absent is a button inside a dialog, not the
// dialog.
void SaveDataMigrationUIParam::Declare(engine::Fields& fields) {
  fields.Required("_maskImage", _maskImage);
  fields.Required("_modeSelectWindow", _modeSelectWindow);
  fields.Required("_attentionWindow", _attentionWindow);
  fields.Required("_passwordInputWindow", _passwordInputWindow);
  fields.Required("_uploadedWindow", _uploadedWindow);
  fields.Required("_codeInputWindow", _codeInputWindow);
  fields.Required("_downloadSizeInformWindow", _downloadSizeInformWindow);
  // These four share one type, so the name is all that tells them apart here.
  fields.Required("_noButtonDialog", _noButtonDialog);
  fields.Required("_okButtonDialog", _okButtonDialog);
  fields.Required("_ynButtonDialog", _ynButtonDialog);
  fields.Required("_workingDialog", _workingDialog);
}

}  // namespace game
