#include "game/content/download/download_controller.h"

#include "game/content/content_player.h"
#include "game/content/download/download_fsm.h"

namespace game {
namespace {

void CreateTitleController() {
  engine::Node& title = engine::Node::Create("TitleController");
  title.KeepAcrossScenes();
  title.Add("TitleController");
}

}  // namespace

ENGINE_COMPONENT(AssetBundleDLController);

void AssetBundleDLController::Start() {
  _fsm = std::make_shared<AssetBundleDLFSM>(*this);
  ContentPlayer::Get().DrawFirstCoatIfNew();
  _fsm->StartBootDownload(-1, CreateTitleController);
  _instance = this;
}

void AssetBundleDLController::Update() { _fsm->Update(); }

void AssetBundleDLController::StartBootAssetBundleDownloadUI(int sortOrder, engine::Action onFinished) {
  _instance->_fsm->StartBootDownload(sortOrder, std::move(onFinished));
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing, engine::Action onFinished, bool ignoreStorage) {
  return CheckStartAssetBundleDownloadUI(timing, Parameters(), std::move(onFinished), ignoreStorage);
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing, const Parameters& parameters, engine::Action onFinished, bool ignoreStorage) {
  if (_instance) return _instance->_fsm->CheckStartInGameDownload(timing, parameters, std::move(onFinished), ignoreStorage);
  onFinished();
  return AssetBundleDownloadUIResult::Unnecessary;
}

AssetBundleDownloadUIResult AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing, const Parameters& parameters, bool ignoreStorage) {
  if (!_instance) return AssetBundleDownloadUIResult::Unnecessary;
  return _instance->_fsm->SimulateCheckStartInGameDownload(timing, parameters, ignoreStorage);
}

void AssetBundleDLController::ShowDamagedContentDialog() {
  if (_instance) _instance->_fsm->ShowDamagedContentDialog();
}

}  // namespace game
