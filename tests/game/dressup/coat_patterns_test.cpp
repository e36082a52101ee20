// The pattern editor, played by taps in the real room.

#include "game/content/params/coat_params.h"
#include "game/home/home_stage.h"
#include "game/pet/body/animal_controller.h"

namespace game {
namespace {

class CoatPatterns : public HomeStage {
 protected:
  void Open() {
    EnterRoom();
    _player.Tap("@MainMenu_Top3");
    _player.Tap("@MainMenu_Coat");
    _player.Wait(0.5);
    if (_player.Sees("@MainMenu_Coat")) _player.Tap("@Window_Decide");
    _player.Until("@Button_Minus_HowToPlay");
    _player.Tap("/Buttons/Next");
    _player.Until("@Stencils_Part");
  }

  /// A tile of a window is tapped once to look at it, and again to decide.
  void Choose(const playtest::Target& list, const playtest::Target& tile) {
    _player.Tap(list);
    _player.Wait(0.5);
    _player.Tap(tile);
    _player.Tap(tile);
    _player.Wait(0.5);
  }

  static const CStencilsShaderParameters& Placed(EStencilsParts part, EStencilsShape shape) {
    const std::string& pet = engine::Scenes::FindComponent<AnimalController>()->GetNode().Name();
    return *CStencilsParameterManager::GetParameters(pet.substr(0, pet.find('(')), static_cast<int>(shape),
                                                     static_cast<int>(part), static_cast<int>(EStencilsShader::Base));
  }

  static SStencilsParamSaveData& Saved() { return Mochi().stencilData; }
};

TEST_F(CoatPatterns, AFirstPlaceGetsARedHeartFromTheTableAndNoPlaceKeepsItButHidesIt) {
  Open();
  Choose("@Stencils_Part", "@Stencils_Part_TailRight");
  EXPECT_EQ(Saved().PartsIndex, static_cast<int>(EStencilsParts::TailRight));
  EXPECT_EQ(Saved().ShapeIndex, static_cast<int>(EStencilsShape::Heart));
  EXPECT_EQ(Saved().ColorIndex, 0);
  EXPECT_EQ((engine::Vec3{Saved().Color_R, Saved().Color_G, Saved().Color_B}), (engine::Vec3{1, 0, 0}));
  const CStencilsShaderParameters& placed = Placed(EStencilsParts::TailRight, EStencilsShape::Heart);
  EXPECT_EQ(Saved().BaseScale, placed.m_Scale);
  EXPECT_EQ(Saved().BaseXCoord, placed.m_TransformX);
  EXPECT_EQ(Saved().BaseAlpha, 1);

  Choose("@Stencils_Part", "@Stencils_Part_None");
  EXPECT_EQ(Saved().PartsIndex, static_cast<int>(EStencilsParts::None));
  EXPECT_EQ(Saved().ShapeIndex, static_cast<int>(EStencilsShape::Heart));
  EXPECT_EQ(Saved().BaseScale, 0);
  EXPECT_EQ(Saved().FurScale, 0);
}

TEST_F(CoatPatterns, ABackKeyUndoesALookAndADamagedSaveOpensOnTheFirstTiles) {
  Saved().PartsIndex = 40;
  Saved().ColorIndex = 12;
  Open();

  // Looking at a place paints it at once; leaving the list puts back the one that was decided.
  _player.Tap("@Stencils_Part");
  _player.Wait(0.5);
  _player.Tap("@Stencils_Part_HeadLeft");
  _player.Wait(0.5);
  EXPECT_EQ(Saved().PartsIndex, static_cast<int>(EStencilsParts::HeadLeft));
  _player.Back();
  _player.Wait(0.5);
  EXPECT_EQ(Saved().PartsIndex, static_cast<int>(EStencilsParts::None)) << "the first tile stands for the bad index";

  // A colour chosen with no place waits for the next place to be saved.
  _player.Tap("@Stencils_Color");
  _player.Wait(0.5);
  _player.Tap("@Window_Decide");
  _player.Wait(0.5);
  EXPECT_EQ(Saved().ColorIndex, 12);
  Choose("@Stencils_Part", "@Stencils_Part_BodyLeft");
  EXPECT_EQ(Saved().ColorIndex, 0);
  EXPECT_EQ((engine::Vec3{Saved().Color_R, Saved().Color_G, Saved().Color_B}), (engine::Vec3{1, 0, 0}));
  _player.Back();
  _player.Wait(2);
  if (_player.Sees("@Dialog_OK")) _player.Tap("@Dialog_OK");  // The first pattern earns an award.
  _player.Until("@MainMenu_Top0");
}

}  // namespace
}  // namespace game
