#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {
class Texture;
class Button;
class Dropdown;
class SpriteImage;
}  // namespace engine

namespace game {

class ARSaveWindow;
class RecordingController;
class RecordingUI;

/// The camera mode's shutter: the buttons for photos and videos, the list of sizes, and the question whether to save.
class MenuRecording final : public engine::Component {
 public:
  enum class RecordingMode { photo, recording };

  void Declare(engine::Fields& fields) override;

  /// The buttons work once the capture camera has loaded.
  void SetupRecording();
  void DestroyRecording();
  bool IsRecording() const { return _isRecording; }

  /// As a video begins and ends.
  engine::Callback<void(bool)> OnRecordingChanged;

 private:
  void Start() override;

  engine::Routine LoadRoutine();
  void selectMode(RecordingMode mode);
  void setupSizeDropdown();
  void changeRecordingSize(int type);
  void takePhoto();
  void askToKeepPhoto(bool success, engine::Callback<void(bool)> saveDecision);
  void startRecording();
  void endRecording();
  void showRecording(bool recording);
  /// A photo is shown with the question.
  void openPopup(bool success, engine::Callback<void(bool)> saveDecision,
                 std::shared_ptr<engine::Texture> photo = nullptr);
  void closePopup(bool enter);

  engine::Ref<engine::Button> _selectPhotoButton, _selectRecordingButton, _photoButton, _recordingButton;
  engine::Ref<engine::Node> _recordingImage;  ///< The red dot, which covers the stop mark.
  engine::Ref<engine::SpriteImage> _recordingGageImage;
  engine::Ref<engine::Dropdown> _sizeDropdown;

  engine::Routine _loading;
  engine::Ref<RecordingController> _recordingCamera;
  engine::Ref<RecordingUI> _recordingLogo;
  engine::Ref<ARSaveWindow> _saveWindow;
  bool _isRecording = false;
  bool _saveWindowOpen = false;
  engine::Callback<void(bool)> _recordingPopupFinish;
};

}  // namespace game
