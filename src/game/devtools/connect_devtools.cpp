/*
 * Holds the fixed table of development scenes and registers the three built-in debug actions. The
 * command screen walks the table by index to make its buttons, and hands the name of the clicked
 * entry to SceneManagement::LoadDevelopmentScene.
 */
#include "game/devtools/connect_devtools.h"

#include "game/content/scenes/scene_management.h"
#include "game/devtools/widgets/material_color_panel.h"
#include "game/foundation/debug/debug_manager.h"

namespace game::devtools {
namespace {

// An entry's index is also the number in its button's name. "DebugCommand" has to stay first: the
// command screen makes no button for it and remembers a click as index - 1, so "FirstDebug" at
// index 2 is remembered as 1, the second button.
constexpr DevelopmentScene kScenes[] = {
    {"DebugCommand", "Debug commands"},
    {"FilterDebug", "Filters and effects"},
    {"FirstDebug", "Debug start"},
    {"SaveDataMigrationSample", "Transfer test"},
    {"AnimalViewer", "Animal viewer"},
    {"CatchObjectDataCollection", "Motion tables"},
    {"AutoRenderIcons", "Icon rendering"},
    {"ProtoControllers", "Prototype controllers"},
    {"ToyHoldCheck", "Toy hold check"},
    {"DiscGameOpeningTest", "Competition opening"},
    {"LoadDiscGameDogs", "Competition dogs"},
    {"FlyingDiskTest", "Disc free play"},
    {"FlyingDiskGameTest", "Disc competition"},
    {"VoiceRecognitionTest", "Voice commands"},
    {"WalkwayTest", "Walk test"},
    {"UIWalkTest", "Walk screen"},
    {"CameraTimelineTest", "Camera timeline"},
    {"ClipAnimationTest", "Clip and voices"},
    {"FreeThinkAnimalTest", "Free-time mind"},
    {"CatScratherTest", "Cat scratcher"},
    {"EnterCardboardTest", "Cardboard box"},
    {"JackintheBoxTest", "Jack-in-the-box"},
    {"JumpHurdleTest", "Hurdle"},
    {"JumpWindowTest", "Window"},
    {"MountBedTest", "Bed"},
    {"MountCatTowerTest", "Cat tower"},
    {"MountCushionTest", "Cushion"},
    {"RubAgainstTest", "Cage"},
    {"SlideSliderTest", "Slide"},
    {"SmellPlantTest", "Plant"},
    {"TreadmillTest", "Treadmill"},
};

}  // namespace

// The span views an array of static storage, so it stays valid for the whole run.
std::span<const DevelopmentScene> DevelopmentScenes() { return kScenes; }

void ConnectDevtools() {
  // The lambdas capture nothing, so the registered actions depend on no object's lifetime.
  DebugManager::AddBuiltInAction(debugType::toDebugScene,
                                 [] { SceneManagement::LoadDevelopmentScene("DebugCommand"); });
  DebugManager::AddBuiltInAction(debugType::toFilterDebug,
                                 [] { SceneManagement::LoadDevelopmentScene("FilterDebug"); });
  DebugManager::AddBuiltInAction(debugType::toMaterialColorUI, ToggleMaterialColorPanel);
}

}  // namespace game::devtools
