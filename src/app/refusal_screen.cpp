#include "app/refusal_screen.h"

#include "app/packaged.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace app {
namespace {

/// The button's word, written here as the refusal's are: the table of texts is not read before the game starts.
constexpr const char* kCloseEnglish = "Close";
constexpr const char* kCloseJapanese = "閉じる";

bool IsJapanese() { return engine::Application::Language() == "ja"; }

}  // namespace

engine::Result<std::unique_ptr<RefusalScreen>> RefusalScreen::Open(const std::string& reason) {
  if (engine::Result<> font = InstallFont(); !font) return font.Failure();
  std::unique_ptr<RefusalScreen> refusal(new RefusalScreen);
  // The template refers to the kit's widgets, which stay open with it.
  for (const char* name : {"kit", "built_in_overlays"}) {
    auto bundle = OpenPackaged(name);
    if (!bundle) return bundle.Failure();
    refusal->_bundles.push_back(*std::move(bundle));
  }
  const auto screen = refusal->_bundles.back()->Load<engine::Template>("Refusal");
  if (!screen) return screen.Failure();

  engine::Node& node = engine::Instantiate(**screen);
  refusal->_screen = &node;
  const engine::Ref<engine::Node> message = node.FindChild("Card/Body/Message");
  const engine::Ref<engine::Node> close = node.FindChild("Card/Body/Close");
  if (!message || !close) return engine::Error{"The packaged refusal screen lacks its message or its button"};
  message->Get<engine::Text>()->SetText(InPlayersLanguage(reason));
  close->GetInChildren<engine::Text>()->SetText(IsJapanese() ? kCloseJapanese : kCloseEnglish);
  close->Get<engine::Button>()->onClick.Add(refusal->Bind(&RefusalScreen::OnClose));
  return refusal;
}

RefusalScreen::~RefusalScreen() {
  if (_screen) engine::DestroyImmediate(_screen);
}

std::string RefusalScreen::InPlayersLanguage(const std::string& reason) {
  const size_t lineBreak = reason.find('\n');
  if (lineBreak == std::string::npos) return reason;
  return IsJapanese() ? reason.substr(lineBreak + 1) : reason.substr(0, lineBreak);
}

void RefusalScreen::OnClose() { engine::Application::Quit(); }

}  // namespace app
