/*
 * Turns the choices announced by the editor's screen into a pattern on the pet. StartStencils
 * comes first: it sets the pet, its record and the camera, which the other methods use unchecked.
 * The listeners then write part, shape or colour into m_CurrentSetting, and SetParameter looks up
 * where the pattern goes, paints the body and stores the setting in the record. A changed shape
 * also needs its texture, which may arrive later; m_IsShapeChanged marks that until the answer
 * comes.
 */
#include "game/dressup/patterns/stencils_controller.h"

#include "engine/render/texture.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/params/game_param.h"
#include "game/dressup/fitting.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Texture = AnimalController::Texture;

constexpr engine::Vec3 kPetHeading{0, 90, 0};

/// An item that the table of shapes lacks is left out.
OwnShapes CollectOwnShapes() {
  const auto& rows = GameParam::StencilsShapeData().Params();
  OwnShapes shapes;
  // The key differs by source: the player's own entries are matched by ItemId, the default items
  // by the row's Id.
  const auto add = [&](int32_t StencilsShapeDataParam::*key, int id, bool offered) {
    const StencilsShapeDataParam* row = FindRow(rows, id, key);
    // The range check also keeps the shape usable as an index into the screen's sprites, an array
    // of Size entries.
    if (!row || row->Shape == EStencilsShape::None || row->Shape >= EStencilsShape::Size) return;
    // A shape that is already in the map keeps its first value, so the player's own entry wins
    // over a default item, which is added later.
    shapes.emplace(row->Shape, offered);
  };
  for (const auto& owned : UserData::GetStencilsShapeDataList()) {
    add(&StencilsShapeDataParam::ItemId, owned.id, owned.IsCounted());
  }
  for (const DefaultItemsParam& item : GameParam::DefaultItemsParam().Params()) {
    if (item.Category == DefaultItemsParam::kShapeCategory) add(&StencilsShapeDataParam::Id, item.ItemId, true);
  }
  return shapes;
}

/// In degrees from the view of the face.
float YawOf(EStencilsParts part) {
  switch (part) {
    case EStencilsParts::BodyLeft:
      return 270;
    case EStencilsParts::BodyRight:
      return 90;
    // Both sides of the tail are seen from behind, so they share one angle.
    case EStencilsParts::TailLeft:
    case EStencilsParts::TailRight:
      return 180;
    default:
      return 0;
  }
}

}  // namespace

ENGINE_COMPONENT(CStencilsController);

void CStencilsController::StartStencils(engine::Action onFinish, engine::Node& pet,
                                        std::shared_ptr<AnimalDataAccessor> animal) {
  const OwnShapes ownShapes = CollectOwnShapes();
  // The two fur masks are requested up front because SetParameter hands LoadShape whichever mask
  // the member holds at that moment.
  LoadStencilTexture(EStencilsShape::Fur_cut, Bind([this](Texture mask) { m_CutTexture = mask; }));
  LoadStencilTexture(EStencilsShape::Fur_default, Bind([this](Texture mask) { m_DefaultTexture = mask; }));

  UIStencil& screen = *GetNode().Get<UIStencil>();
  // This has to precede Initialize, which copies the part sprites into the list's items.
  if (animal->data.animal == Animal::Cat) screen.DrawPlacesOnACat();
  screen.Initialize(std::move(onFinish), animal->data.stencilData, ownShapes);
  screen.CommonBackEvent = Bind([this] { SetPreviewAngle(CurrentPart(), true); });
  Listen();

  m_TargetAnimal = pet;
  // The parameter is moved from here, so the record is reached through m_Animal from now on.
  m_Animal = std::move(animal);
  HoldForFitting(pet);
  pet.SetRotation(engine::Euler(kPetHeading));
  _stencilsCamera = CreateFittingCamera(pet, *m_Animal, screen.CameraInput(), screen.CameraParameter());
  _stencilsCamera->ResetCamera(true);

  // The editor works on a copy, which SaveAnimalStencilData writes back. It must be filled before
  // the last line, since CurrentPart reads it.
  m_CurrentSetting = m_Animal->data.stencilData;
  Tutorial::PlayIfDue(TutorialType::CharmPoint, {});
  SetPreviewAngle(CurrentPart(), true);
}

/// The listeners end with this component.
void CStencilsController::Listen() {
  const auto lookAtPart = [this](const EventArg&) { SetPreviewAngle(CurrentPart(), false); };
  // Only a part turns the camera as well; a new shape or colour is painted without moving the
  // view.
  const auto onPart = [this](EStencilsParts part) {
    OnPartSelected(part);
    SetPreviewAngle(part, false);
  };
  const auto onDefaultColor = [this](const StencilColorData& color) { m_DefaultColor = color.Color; };
  EventNotifier::AddListener(Event::UI_OnStencilsCameraSet, Bind(lookAtPart));
  EventNotifier::AddListener(Event::UI_OnPartSelected, Bind(onPart));
  EventNotifier::AddListener(Event::UI_OnShapeSelected, Bind(&CStencilsController::OnShapeSelected));
  EventNotifier::AddListener(Event::UI_OnColorSelected, Bind(&CStencilsController::OnColorSelected));
  EventNotifier::AddListener(Event::UI_OnSetDefaultColor, Bind(onDefaultColor));
  EventNotifier::AddListener(Event::UI_OnPreviewSelected, Bind(&CStencilsController::OnPreviewSelected));
}

void CStencilsController::OnDestroy() {
  ReleaseFromFitting(m_TargetAnimal);
  if (_stencilsCamera) _stencilsCamera->Terminate();
}

void CStencilsController::SetPreviewAngle(EStencilsParts part, bool isPreview) {
  _stencilsCamera->StartMove(isPreview, {0, YawOf(part), 0});
}

void CStencilsController::OnPreviewSelected(const EventArg& part) {
  if (!part.IsEmpty()) SetPreviewAngle(part, true);
}

void CStencilsController::OnPartSelected(EStencilsParts part) {
  m_CurrentSetting.PartsIndex = static_cast<int>(part);
  // Shape and colour stay in the setting, so a part picked later gets them back.
  if (part == EStencilsParts::None) return HideTexture();
  // A pattern can't be looked up without a shape, so a pet that has none starts with Heart, and
  // the flag makes SetParameter load its texture. The colour gets a default below for the same
  // first use.
  if (m_CurrentSetting.ShapeIndex == static_cast<int>(EStencilsShape::None)) {
    m_CurrentSetting.ShapeIndex = static_cast<int>(EStencilsShape::Heart);
    m_IsShapeChanged = true;
  }
  if (m_CurrentSetting.ColorIndex == static_cast<int>(EStencilsColor::None)) KeepColor(0, m_DefaultColor);
  SetParameter();
}

void CStencilsController::OnShapeSelected(EStencilsShape shape) {
  m_CurrentSetting.ShapeIndex = static_cast<int>(shape);
  // With no part chosen the flag simply stays set, and the texture is loaded once a part is
  // picked.
  m_IsShapeChanged = true;
  if (CurrentPart() != EStencilsParts::None) SetParameter();
}

void CStencilsController::OnColorSelected(const StencilColorData& color) {
  // The colour is kept even when there is nothing to paint yet, so that it applies to the next
  // part.
  KeepColor(color.Index, color.Color);
  const bool hasShape = m_CurrentSetting.ShapeIndex != static_cast<int>(EStencilsShape::None);
  if (CurrentPart() != EStencilsParts::None && hasShape) SetParameter();
}

// The colour's alpha is not kept, because SetParameter takes it from the base layer's parameters.
void CStencilsController::KeepColor(int index, engine::Color color) {
  m_CurrentSetting.ColorIndex = index;
  m_CurrentSetting.Color_R = color.r;
  m_CurrentSetting.Color_G = color.g;
  m_CurrentSetting.Color_B = color.b;
}

std::string CStencilsController::AnimalNameConverter(const engine::Node& pet) {
  // Cuts the name at the first parenthesis: Puppy(Clone) becomes Puppy. Without one, find returns
  // npos and substr yields the whole name.
  return pet.Name().substr(0, pet.Name().find('('));
}

void CStencilsController::SetParameter() {
  SStencilsParamSaveData& setting = m_CurrentSetting;
  const auto placeOn = [&, name = AnimalNameConverter(*m_TargetAnimal)](EStencilsShader layer) {
    return CStencilsParameterManager::GetParameters(name, setting.ShapeIndex, setting.PartsIndex,
                                                    static_cast<int>(layer));
  };
  const CStencilsShaderParameters* base = placeOn(EStencilsShader::Base);
  const CStencilsShaderParameters* fur = placeOn(EStencilsShader::Fur);
  // If either layer has no entry, the pet and its record stay as they are, although
  // m_CurrentSetting already holds the new choice.
  if (!base || !fur) return;

  if (const auto body = m_TargetAnimal->Get<AnimalController>()) {
    const engine::Color color{setting.Color_R, setting.Color_G, setting.Color_B, base->m_Alpha};
    if (m_IsShapeChanged) {
      // The fur layer's alpha decides between the cut and the default mask. The colour goes along,
      // to be set once the texture is there.
      LoadShape(*body, color, FurMaskFor(fur->m_Alpha) == EStencilsShape::Fur_cut ? m_CutTexture : m_DefaultTexture);
    } else {
      body->SetStencilsColor(color.r, color.g, color.b, color.a);
    }
    body->SetStencilsParameter(*base, *fur);
  }

  // Besides recording the new place, this replaces the zero scales that HideTexture leaves behind.
  setting.BaseXCoord = base->m_TransformX;
  setting.BaseYCoord = base->m_TransformY;
  setting.BaseScale = base->m_Scale;
  setting.BaseRotator = base->m_Rotator;
  setting.BaseAlpha = base->m_Alpha;
  setting.FurXCoord = fur->m_TransformX;
  setting.FurYCoord = fur->m_TransformY;
  setting.FurScale = fur->m_Scale;
  setting.FurRotator = fur->m_Rotator;
  setting.FurAlpha = fur->m_Alpha;
  SaveAnimalStencilData();
}

/// The answer belongs to the pet, since the editor may have closed by then.
void CStencilsController::LoadShape(AnimalController& body, engine::Color color, Texture furMask) {
  const auto shape = static_cast<EStencilsShape>(m_CurrentSetting.ShapeIndex);
  // This is bound to the editor, whose flag it clears, while paint is bound to the body it paints.
  const engine::Action markLoaded = Bind([this] { m_IsShapeChanged = false; });
  // Shape, colour and mask are copied, so choices made while the texture loads don't alter this
  // answer.
  const auto paint = [=, &body](Texture texture) {
    markLoaded();
    if (!texture) return engine::LogInfo("<Stencil Texture Null> Name : {0}", engine::EnumName(shape));
    body.SetStencilsShape(texture, furMask);
    body.SetStencilsColor(color.r, color.g, color.b, color.a);
  };
  LoadStencilTexture(shape, body.Bind(paint));
}

void CStencilsController::HideTexture() {
  // Zero scales record that no pattern shows, while the indices of shape and colour are left
  // alone.
  m_CurrentSetting.BaseScale = 0;
  m_CurrentSetting.FurScale = 0;
  if (const auto body = m_TargetAnimal->Get<AnimalController>()) body->HideTexture();
  SaveAnimalStencilData();
}

void CStencilsController::SaveAnimalStencilData() {
  UserData::ReserveAutoSave();
  // Items that are merely under the cursor get into the record too. Leaving a list without a
  // decision announces the decided item again, which overwrites them.
  m_Animal->data.stencilData = m_CurrentSetting;
}

}  // namespace game
