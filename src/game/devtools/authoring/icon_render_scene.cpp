#include "engine/core/strings.h"
#include "engine/ui/rect_transform.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/authoring/icon_tools.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/widgets/image_util.h"
#include "game/devtools/widgets/image_viewer.h"

namespace game::devtools {
namespace {

constexpr int kColumns = 4;
const engine::Vec2 kCell{270, 480};
constexpr float kFill = 0.85f;  ///< Of a cell, leaving a margin between the icons.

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
      _tool->AddModel(engine::ToLower(name) + ":" + name);
    }
  }

  void Update() override {
    if (!_tool) return;
    // Each icon as it is written, in rows of four from the lower left, each cut to its cell.
    for (; _shown < _tool->Written(); ++_shown) {
      const std::string& model = _tool->Models()[_shown];
      const auto png =
          ImageUtil::ReadPngFile(AutoRenderIcons::DicPath() + "/" + model.substr(model.find(':') + 1) + ".png");
      engine::Node* shown = png ? ImageViewer::DispPngData(*png) : nullptr;
      if (!shown) continue;
      const auto rect = shown->Get<engine::RectTransform>();
      const engine::Vec2 size = rect->SizeDelta();
      const engine::Vec2 fitted = size * std::min(kCell.x / size.x, kCell.y / size.y) * kFill;
      const engine::Vec2 corner = engine::Vec2(_shown % kColumns, _shown / kColumns) * kCell + (kCell - fitted) / 2.f;
      rect->Author({{0, 0}, {0, 0}}, {corner, corner + fitted}, {0, 0});
    }
    _progress->SetText(engine::Format("{0} {1} of {2} icons\ninto {3}", _tool->IsDone() ? "Wrote" : "Writing",
                                      _tool->Written(), static_cast<int>(_tool->Models().size()),
                                      AutoRenderIcons::DicPath()));
  }

  engine::Ref<AutoRenderIcons> _tool;
  int _shown = 0;
  engine::Ref<engine::Text> _progress;
};

ENGINE_COMPONENT(IconRenderScene);

}  // namespace
}  // namespace game::devtools
