#pragma once

#include <vector>

#include "game/content/download/download_timing.h"
#include "game/foundation/flow/fsm_host.h"

namespace game {

class AssetBundleDLFSM;

/// Owns every download. Start-up puts it on a persistent node; it then brings the content up to date and creates the
/// "TitleController". From then on a screen asks it for the content of its timing before it opens.
/// Where no controller runs, as in a tool that has all the content, nothing ever needs fetching.
class AssetBundleDLController final : public FSMHost<> {
 public:
  using AssetBundleDownloadUIResult = game::AssetBundleDownloadUIResult;
  using Parameters = std::vector<AssetBundleDownloadTermParameter>;

  /// Runs the boot download again. `sortOrder` is that of its screen; -1 leaves it as authored.
  static void StartBootAssetBundleDownloadUI(int sortOrder, engine::Action onFinished);

  /// Fetches what the timing needs. Short storage is announced on the bus, unless it is to be ignored.
  static AssetBundleDownloadUIResult CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                     engine::Action onFinished,
                                                                     bool ignoreStorage = false);
  static AssetBundleDownloadUIResult CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                     const Parameters& parameters,
                                                                     engine::Action onFinished,
                                                                     bool ignoreStorage = false);
  /// Fetches what the timing needs, then runs `onFinished`: for a place that the player cannot do without, such as
  /// the room on the way in. Short storage is told, and closing that message tries again.
  static void FetchBeforeEntering(AssetBundleDownloadTiming timing, const Parameters& parameters,
                                  engine::Action onFinished);
  /// What the room of the player's active theme needs with `HomeThemeChange`: a theme bought just before the game
  /// closed, or one that a save brought from another device, may not have its room here.
  static Parameters ActiveRoomTheme();
  /// The same answer, and the same announcement, without starting anything.
  static AssetBundleDownloadUIResult SimulateCheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                             const Parameters& parameters = {},
                                                                             bool ignoreStorage = false);

  /// Tells the player, above everything else, that the game must be started again. Its button quits.
  static void ShowDamagedContentDialog();

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
  void Start() override;

  /// The machine of the running controller, or null where none runs.
  static AssetBundleDLFSM* Downloads();

  static inline engine::Ref<AssetBundleDLController> _instance;
};

}  // namespace game
