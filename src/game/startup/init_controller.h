#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

class AudioSettingSO;
class BGMSettingSO;
class TextParamSO;
class VoiceSettingSO;

/// All that the first scene holds. It sets up what needs no download, and a frame later hands over to the download:
/// by way of the offer to bring a save over, when the device has none.
class InitController final : public WaitingBehaviour {
 public:
  /// Loads every table and the objects that live across scenes, and gives `UserData` a new player. Without a
  /// completion it blocks until that is done.
  static void LoadStaticData(engine::Action onLoaded = {});
  static void LoadBuiltInStaticData();

  void Declare(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Start() override;

  void CheckPermissionOnLaunch();
  engine::Routine NotificationPermissionRoutine(engine::Action onFinished);
  void CreateNextController();
  static void CreateAssetBundleDLController();

  std::shared_ptr<TextParamSO> textParamSO;
  std::shared_ptr<engine::Template> _loadingAnim;
  std::shared_ptr<engine::Template> _touchEffectManagerTemplate;

  // Loading these is what puts them into effect, for the rest of the run.
  std::shared_ptr<AudioSettingSO> _sounds;
  std::shared_ptr<BGMSettingSO> _music;
  std::shared_ptr<VoiceSettingSO> _voices;
};

}  // namespace game
