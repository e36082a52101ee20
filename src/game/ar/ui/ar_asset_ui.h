#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game {

class RecordingUI;

/// The search for a floor: the button that places the pet, and its hint.
struct AR_RaderSet {
  engine::Ref<engine::Button> raderButton;
  engine::Ref<engine::Animator> raderAnim;        ///< "On" while a floor is in sight, "Disabled" once the pet is out.
  engine::Ref<engine::Animator> raderButtonAnim;  ///< "Pressed".
  std::vector<engine::Ref<engine::Text>> goOutText;
  void Declare(engine::Fields& fields);
};

/// While the pet stands on the floor.
struct AR_SelectSet {
  engine::Ref<engine::Animator> selectAnim;  ///< "In".
  engine::Ref<engine::Button> animalButton, photoButton, recordingButton, lookButton;
  void Declare(engine::Fields& fields);
};

struct AR_PhotoSet {
  engine::Ref<engine::Node> parent;
  engine::Ref<engine::Button> photoButton;
  void Declare(engine::Fields& fields);
};

struct AR_RecordingSet {
  engine::Ref<engine::Node> parent;
  engine::Ref<engine::Button> recordingButton;
  engine::Ref<engine::Node> recordingImage;  ///< Hidden while a video runs.
  engine::Ref<engine::SpriteImage> recordingGageImage;
  bool isRecording = false;
  void Declare(engine::Fields& fields);
};

/// The screen's own question whether to keep a capture, for when the save window is missing.
struct AR_PopupSet {
  engine::Ref<engine::Animator> popupAnim;  ///< "In".
  engine::Ref<engine::Button> cancelButton, confirmButton, confirmButton2;
  engine::Ref<engine::Text> description;
  std::vector<engine::Ref<engine::Text>> textYes;
  engine::Ref<engine::Text> textNo;
  bool isPopup = false;
  void Declare(engine::Fields& fields);
};

struct AR_Voice {
  engine::Ref<engine::Button> micButton;
  engine::Ref<engine::SpriteImage> micGage;
  engine::Ref<engine::Animator> WaveAnim;   ///< "Active".
  engine::Ref<engine::Animator> CountDown;  ///< "In", and the state "Countdown_In" that ends by itself.
  void Declare(engine::Fields& fields);
};

struct AR_Action {
  engine::Ref<engine::Button> actionButton, missButton;
  engine::Ref<engine::Text> CountText;
  engine::Ref<engine::Node> CountParent;
  void Declare(engine::Fields& fields);
};

/// "ui_arscene:ARAsset", the camera mode's screen.
class ARAssetUI final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  AR_RaderSet rader;
  AR_SelectSet select;
  AR_PhotoSet photo;
  AR_RecordingSet recording;
  AR_PopupSet popup;
  AR_Voice voice;
  AR_Action action;
  engine::Ref<engine::Dropdown> SizeDropdown;
  engine::Ref<engine::Slider> BackgrandBlur;  ///< 0 to 1.
  engine::Ref<engine::Slider> LightVolume;    ///< 0 to 1.
  engine::Ref<RecordingUI> recordingUI;
  engine::Ref<engine::Button> backButton;
  std::vector<engine::Ref<engine::Node>> dogMode, catMode;
  engine::Ref<engine::Canvas> RecordingCanvas;  ///< Drawn over the capture camera's pictures.
  engine::Ref<engine::Node> ARShadow;
  engine::Ref<engine::Button> ForceAnimalButton;
  engine::Ref<engine::Node> SimulatedFloorLabel;  ///< Says that the floor is a stand-in, while it is one.
  engine::Ref<engine::Node> NoCameraLabel;        ///< Says that no camera's picture lies behind the pet.

 private:
  void Start() override;
};

}  // namespace game
