#include "engine/core/strings.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/authoring/icon_tools.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/widgets/image_util.h"
#include "game/devtools/widgets/image_viewer.h"

namespace game::devtools {
namespace {

/// The scene of the icon renderer: every throw toy of the shop, rendered into "Snapshots~" one after another.
class IconRenderScene final : public DevScene {
  void OnCreate() override {
    DevPanel& panel = Panel("Icon rendering");
    panel.NextRow();
    _progress = &panel.Block(2);
    _progress->SetText("Fetching the toys");
  }

  void Start() override {
    DevScene::Start();
    HideRoomPets();
    // The toys' models come with the toy shop's download.
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::ToyShop,
                                                             Bind(&IconRenderScene::Render));
  }

  void Render() {
    _tool = GetNode().Add<AutoRenderIcons>();
    for (const int32_t id : Master::ThrowToy::GetIds()) {
      const std::string name = Master::ThrowToy::GetParam(id)->GetModelName();
      _tool->_models.push_back(engine::ToLower(name) + ":" + name);
    }
  }

  void Update() override {
    if (!_tool) return;
    // Each icon, as written, over the last.
    for (; _shown < _tool->Written(); ++_shown) {
      const std::string& model = _tool->_models[_shown];
      if (const auto png =
              ImageUtil::ReadPngFile(AutoRenderIcons::DicPath() + "/" + model.substr(model.find(':') + 1) + ".png")) {
        ImageViewer::DispPngData(*png);
      }
    }
    _progress->SetText(engine::Format("{0} {1} of {2} icons\ninto {3}", _tool->IsDone() ? "Wrote" : "Writing",
                                      _tool->Written(), static_cast<int>(_tool->_models.size()),
                                      AutoRenderIcons::DicPath()));
  }

  engine::Ref<AutoRenderIcons> _tool;
  int _shown = 0;
  engine::Ref<engine::Text> _progress;
};

ENGINE_COMPONENT(IconRenderScene);

}  // namespace
}  // namespace game::devtools
