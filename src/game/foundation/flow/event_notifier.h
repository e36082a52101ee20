#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/foundation/flow/event_arg.h"

namespace game {

/// The global event bus, for features that must not refer to each other. A listener whose owner is gone is never
/// called.
///
///     EventNotifier::AddOneListener(Event::UI_OnOutYesNoDialog, Bind(&Shop::OnAnswer));  // void OnAnswer(bool yes)
///     EventNotifier::Notify(Event::UI_DispYesNoDialog, TextData::GetText("Shop_Confirm"));
class EventNotifier {
 public:
  /// With what each carries, if anything. The gaps in the numbers are reserved.
  enum class Type {
    UI_OnSelectCommCommandButton,     ///< The entry of the open command window.
    UI_OnOutCommCommandWindow,        ///< `MenuController::Communication` entry.
    UI_OnOutGoOutCommandWindow,       ///< `MenuController::GoOut` entry.
    UI_OnOutShopCommandWindow,        ///< `MenuController::Shopping` entry.
    UI_OnOutPetSetCommandWindow = 5,  ///< `MenuController::PetSetting` entry.
    UI_OnOutHoseSetCommandWindow,     ///< `MenuController::HouseSetting` entry.
    UI_OnPressedViewModeButton,
    UI_OnPressedSaveButton,
    UI_OnPressedCallButton,
    UI_HideCallAnimation,
    UI_OnOutTouchPetHUD,
    UI_OnOutBrushingHUD,
    UI_OnOutWaterUI,
    UI_OnSelectStartMealButton,
    UI_OnOutMealUI,
    UI_OnFadeThrowMenu,
    UI_OnOutThrowUI,
    UI_OnFadeDiscMenu,
    UI_CompCountDownDiscMenu,
    UI_OnOutDiscUI,
    UI_OnOutDiscConventionUI,
    UI_OnFadeToyFeatherMenu,
    UI_OnOutToyFeatherUI,
    UI_OnOutFoodShopUI,
    UI_OnOutInteriorShopUI,
    UI_OnOutToyShopUI,
    UI_OnOutClothShopUI,
    UI_OnOutInteriorUI = 29,
    UI_OnOutMakeOverUI,
    UI_OnOutRenovationUI,
    UI_OnOutClothesUI,
    UI_OnOutOptionUI,
    UI_OnOutScreenSettingsUI,
    UI_DispPopUpDialog,  ///< The message text.
    UI_DispResultDialog,
    UI_DispStartDialog,
    UI_DispYesNoDialog,  ///< The question text.
    UI_OnOutDialog,
    UI_OnOutYesNoDialog,  ///< Flag, true for yes.
    UI_DispAddPoint,      ///< `CreateAddMoney::PointInfo` record.
    UI_HideYesNoDialog,
    UI_DispManualCloseDialog,  ///< The message text.
    UI_CloseManualCloseDialog,
    UI_DispInformation,               ///< The message text.
    UI_DispInformationWithoutButton,  ///< The message text.
    UI_HideInformation,
    UI_DispGetTreasure,  ///< `PopupTreasure::TreasureInfo` record.
    UI_HideGetTreasure,
    UI_DispLoadingDialog,  ///< The message text.
    UI_HideLoadingDialog,
    UI_OnActionPressed,
    UI_OnVoicePreviewRequested,  ///< `EActions` value.
    UI_OnVoicePreviewRequestedTemp,
    UI_OnStartRecordingRequested,  ///< Flag.
    UI_OnStopRecorgingRequested,
    UI_OnDispCountDown,
    UI_OnOutCountDown,
    UI_OnVoiceRecorded,  ///< A number.
    UI_OnStencilsCameraSet,
    UI_OnPartSelected,     ///< `EStencilsParts` value.
    UI_OnShapeSelected,    ///< `EStencilsShape` value.
    UI_OnColorSelected,    ///< `StencilColorData` record.
    UI_OnSetDefaultColor,  ///< `StencilColorData` record.
    UI_OnPreviewSelected,  ///< A number, or none.
    Voice_OnActionMatch,   ///< `EActions` value.
    Animal_OnReload,
    GAME_Pause = 69,  ///< Flag, true to pause.
    Scene_StartLoading,
    Scene_OnFinishedLoading,
    Scene_OnFinishedTitleLogo,
    Scene_OnLoaded,       ///< The scene's name.
    Tutorial_FirstTouch,  ///< A number.
    UI_OnFadeInLoading,
    UI_OnFadeOutLoading,
    UI_StartWipe,
    UI_OnFadeInWipe,
    GAME_StartAutoSave,
    GAME_FinishAutoSave,
  };

  using Listener = engine::Callback<void(const EventArg&)>;

  /// A listener that is added twice is called twice.
  static void AddListener(Type type, Listener listener);
  /// For the next notification only.
  static void AddOneListener(Type type, Listener listener);
  /// These remove lasting listeners only.
  static void RemoveListener(Type type, const Listener& listener);
  static void RemoveListener(Type type, const engine::Object* owner);

  /// Whether anything listens for `type` now.
  static bool IsHeard(Type type);

  /// Calls the lasting listeners, newest first, then the one-shot listeners, oldest first.
  static void Notify(Type type, const EventArg& argument = {});
  static void Notify(Type type, const char* text) { Notify(type, std::string(text)); }
  template <class T>
  static void Notify(Type type, const T& argument) {
    Notify(type, EventArg(argument));
  }
};

using Event = EventNotifier::Type;

}  // namespace game
