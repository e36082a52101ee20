/*
 * Shows the terms of service and then the privacy policy, each only when due, through one shared
 * pair of functions driven by a `Notice`. `BeginNotice` runs on entry and either moves on or sees
 * that the window's template is loaded. `OpenNoticeOnceLoaded` runs while the state lasts and
 * opens the window when `isLoaded` is raised. Accepting stores the version and moves to the
 * notice's next state.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/dialogs/notation_controller.h"
#include "game/foundation/text/text_data.h"
#include "game/save/system/system_data.h"
#include "game/startup/title/title_fsm.h"
#include "game/startup/title/title_logo_controller.h"

namespace game {
namespace {

/// The version is a text, so that a content update can raise it along with the document.
int CurrentVersion(const char* versionId) {
  const std::string text = TextData::GetText(versionId);
  const std::optional<int> version = engine::ParseInt(text);
  if (!version) engine::LogError("The text {0} must be a whole number, not \"{1}\"", versionId, text);
  // A text that is no number counts as version 0, so a player who has accepted version 2 is not
  // asked again, while a text of "3" would ask.
  return version.value_or(0);
}

}  // namespace

const TitleFSM::Notice TitleFSM::kTermsOfService{"TermsOfService_Title", "TermsOfService_Context",
                                                 "TermsOfServiceVersion", &SystemSaveData::_termsOfServiceVersion,
                                                 States::PrivacyPolicy};
const TitleFSM::Notice TitleFSM::kPrivacyPolicy{"FirstSetup_PrivacyButton", "FirstSetup_PrivacyContent",
                                                "PrivacyPolicyVersion", &SystemSaveData::_privacyPolicyVersion,
                                                States::TitleLogo};

bool TitleFSM::IsNewerThanAccepted(const Notice& notice) {
  return SystemData::GetSystemSaveData().data.*notice.acceptedVersion < CurrentVersion(notice.versionId);
}

void TitleFSM::BeginNotice(bool isDue, const Notice& notice) {
  // The template that the terms have loaded serves the privacy policy too, so the second notice
  // normally opens without a load.
  isLoaded = isDue && NotationObject;
  if (!isDue) return SetNextState(notice.next);
  if (isLoaded) return;

  AssetBundleLoader::LoadAssetAsync<engine::Template>(
      "ui_notation", "UINotation", Bind([this, notice](std::shared_ptr<engine::Template> window) {
        NotationObject = window;
        isLoaded = window != nullptr;
        if (!window) SetNextState(notice.next);  // It stays unaccepted, and so comes again at the next start.
      }));
}

void TitleFSM::OpenNoticeOnceLoaded(const Notice& notice) {
  // Taking the flag down as it is read lets exactly one window open, though this is called again
  // while the player reads.
  if (!std::exchange(isLoaded, false)) return;

  engine::Node& node = Instantiate(*NotationObject);
  node.KeepAcrossScenes();
  node.SetAsLastSibling();
  NotationController& window = *node.Get<NotationController>();
  window.Init(TextData::GetText(notice.titleId), TextData::GetText(notice.textId),
              TextData::GetText("TermsOfService_Decide"),
              /*isDispWindow=*/true, /*isFromTitle=*/true);
  window.OnFinished = Bind([this, notice] {
    // The acceptance is written into the system data before the save starts, so the file holds it.
    SystemData::GetSystemSaveData().data.*notice.acceptedVersion = CurrentVersion(notice.versionId);
    SystemData::SaveAsync();
    SetNextState(notice.next);
  });
}

void TitleFSM::FinPrivacyPolicy() {
  // The privacy policy is the last user of the template. The background goes as well, though the
  // title logo is still to come.
  NotationObject = nullptr;
  _titleLogo->BG->SetActive(false);
}

}  // namespace game
