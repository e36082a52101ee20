/*
 * Draws interface templates without the game running. PrepareInterface must come first, as it sets
 * the font and texts; PhotographScreen then builds a stage for one template, plays its opening and
 * reads the picture back.
 */
#include "view/screen_sitting.h"

#include "bake/pipeline/refusal.h"
#include "engine/animation/animator.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "game/foundation/text/text_data.h"

namespace view {
namespace {

using namespace engine;
using bake::OrRefuse;

constexpr float kOpeningSeconds = 1;

// Splits at the first colon: "font:MainFont" is the asset MainFont in the open bundle font.
// Without a colon, npos + 1 wraps to 0, so the whole text names both bundle and asset.
template <class T>
std::shared_ptr<T> Load(const std::string& reference) {
  const std::size_t colon = reference.find(':');
  const AssetBundle* bundle = AssetBundle::FindOpen(reference.substr(0, colon));
  if (!bundle) bake::Refuse("{0}: there is no such bundle", reference);
  return OrRefuse(bundle->Load<T>(reference.substr(colon + 1)), reference);
}

// In Itanium ABI names, game::Foo becomes N4game3FooE, where 4 is the length of "game"; nested
// namespaces share the prefix.
bool BelongsToTheGame(const Component& component) {
  constexpr std::string_view kMangledNamespace = "N4game";
  return std::string_view(typeid(component).name()).starts_with(kMangledNamespace);
}

// The added slash makes names match whole: "Button" fits Menu/Button but not Menu/BigButton.
void SetActive(Node& node, const std::vector<std::string>& names, bool active) {
  const auto isNamed = [&](const std::string& name) { return node.Path().ends_with("/" + name); };
  if (std::ranges::any_of(names, isNamed)) node.SetActive(active);
  for (Node* child : node.Children()) SetActive(*child, names, active);
}

}  // namespace

void PrepareInterface(std::span<const std::shared_ptr<AssetBundle>> bundles, const Options& options) {
  Text::SetFont(Load<Font>("font:MainFont"));
  game::TextParamSO texts;
  for (const auto& bundle : bundles) {
    if (!bundle->File("TextParam.data.json")) continue;
    const auto table = Load<game::TextParamSO>(bundle->Name() + ":TextParam");
    for (const game::TextParam& row : table->Params()) texts.AddParam(row);
  }
  game::TextData::Init(*ParseEnum<game::TextData::Language>(options.language), texts);
}

Image PhotographScreen(const std::string& subject, const Options& options) {
  Node& stage = Node::Create("Stage");
  // Stays inactive until the game's components are gone and the named nodes are switched, so
  // activation meets only what remains.
  stage.SetActive(false);
  stage.Add<Canvas>();
  Instantiate(*Load<Template>(subject), &stage).SetActive(true);
  for (const Ref<Component>& component : stage.GetAllInChildren<Component>(Inactive::Include)) {
    if (BelongsToTheGame(*component)) DestroyImmediate(component);
  }
  SetActive(stage, options.shown, true);
  // Runs second, so a node named in both lists ends up hidden.
  SetActive(stage, options.hidden, false);
  stage.SetActive(true);

  for (const Ref<Animator>& animator : stage.GetAllInChildren<Animator>()) {
    animator->SetTrigger("FadeIn");
    animator->SetBool("In", true);
  }
  const float seconds = options.seconds > 0 ? options.seconds : kOpeningSeconds;
  // Steps whole frames until the time is reached, which lets the triggers above play out before
  // drawing.
  for (float passed = 0; passed < seconds; passed += Time::kFrameSeconds) StepFrame();

  RenderTexture picture(options.shot.size.x, options.shot.size.y);
  picture.Clear(options.shot.background);
  Interface::Draw(picture);
  DestroyImmediate(stage);
  return picture.ReadPixels();
}

}  // namespace view
