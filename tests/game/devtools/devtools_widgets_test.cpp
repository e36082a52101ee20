/*
 * Holds the developer tools to the baked content and to worked values of their helper functions.
 * The content tests open built bundles and compare names, counts and download terms with the
 * tables that the tools step through, so a coat added on one side only makes them fail. The helper
 * tests pass plain numbers and text and need no scene. The panel and controller tests create
 * nodes, and the panels also need frames to run before a creation, scene change or closing can be
 * checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "built/built.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/terms.h"
#include "game/devtools/connect_devtools.h"
#include "game/devtools/filter/cursors.h"
#include "game/devtools/filter/filter_debug_action_script.h"
#include "game/devtools/filter/filter_debug_script.h"
#include "game/devtools/kit/stepped_coats.h"
#include "game/devtools/proto/proto_controllers.h"
#include "game/devtools/viewer/animal_viewer.h"
#include "game/devtools/voice/voice_debugger.h"
#include "game/devtools/voice/voice_tuning_panels.h"
#include "game/devtools/widgets/debut_set_resolution.h"
#include "game/devtools/widgets/material_color_panel.h"
#include "game/pet/body/animal_utils.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game::devtools {
namespace {

using Size = DebutSetResolution::Size;

TEST(DevelopmentScenes, EachOneIsBakedAsAScene) {
  for (const DevelopmentScene& scene : DevelopmentScenes()) {
    // The bundle's name is in lower case, while the file inside it keeps the scene's own spelling.
    std::string bundle = std::string("scene_") + scene.name;
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto opened = built::OpenBundle(bundle);
    ASSERT_TRUE(opened) << scene.name;
    EXPECT_NE(opened->File(std::string(scene.name) + ".scene.json"), nullptr) << scene.name;
  }
}

TEST(DevelopmentScenes, EveryCoatThatTheToolsStepThroughIsBaked) {
  for (const AnimalViewer::AnimalSet& row : AnimalViewer::ANIMAL_SET) {
    const auto bundleOf = [&](int coat) {
      return AnimalUtils::GetBundleName(row.animal,
                                        AnimalUtils::GetAnimalDiffuseTexName(row.animal, row.typeInAnimal, coat));
    };
    const auto baked = [&](int coat) { return engine::files::Exists(built::BundlesFolder() + "/" + bundleOf(coat)); };
    // The two ends pin the count: with a colorCnt of 4, coats 0 and 3 must be baked and coat 4
    // must not. A count that is too low fails on the next line, one that is too high fails here.
    EXPECT_TRUE(baked(0) && baked(row.colorCnt - 1)) << bundleOf(row.colorCnt - 1);
    EXPECT_FALSE(baked(row.colorCnt)) << bundleOf(row.colorCnt);
    EXPECT_TRUE(built::OpenBundle(bundleOf(row.colorCnt - 1))
                    ->Load<engine::Texture>(
                        AnimalUtils::GetAnimalDiffuseTexName(row.animal, row.typeInAnimal, row.colorCnt - 1)));
    // The filter tool answers with a count of its own for dogs, which has to agree with the
    // viewer's table.
    if (row.animal == Animal::Dog) {
      EXPECT_EQ(FilterDebugScript::ColorCount(row.typeInAnimal), row.colorCnt);
    }
  }
}

/// The bundles that come with a timing, by the terms that the bake publishes.
std::set<std::string> FetchedAt(AssetBundleDownloadTiming timing) {
  // The ASSERT macros return without a value, so a function with a result has to use EXPECT.
  const auto version = LoadAssetVersionConfig();
  EXPECT_TRUE(version) << version.Message();
  DownloadAssetBundleUtils::Setup(version->buildName);
  const std::string path = engine::Format("content/{0}/{1}", DownloadAssetBundleUtils::GCS_BUCKET_NAME,
                                          DownloadAssetBundleUtils::GetDownloadTermsObjectPath(version->targetVersion));
  const auto terms = DownloadTermsData::CreateFromJson(engine::AsText(built::Read(path)));
  EXPECT_TRUE(terms) << terms.Message();
  std::set<std::string> bundles;
  // The set keeps a bundle once, however many terms name it.
  for (const auto& term : terms->GetTimingTermsList(timing)) bundles.insert(term.assetBundleName);
  return bundles;
}

TEST(DevelopmentContent, AFirstStartFetchesTheKennelsCoatsAndOnlyTheToolsFetchTheStepped) {
  const std::set<std::string> boot = FetchedAt(AssetBundleDownloadTiming::Boot);
  const std::set<std::string> tools = FetchedAt(AssetBundleDownloadTiming::DevelopmentTools);
  for (const AnimalViewer::AnimalSet& row : AnimalViewer::ANIMAL_SET) {
    const auto loaded =
        built::OpenBundle(SteppedCoats::kBundle)
            ->Load<SteppedCoats>(AnimalUtils::GetBreedName(AnimalUtils::PRES, row.animal, row.typeInAnimal) +
                                 "SteppedCoats");
    ASSERT_TRUE(loaded);
    const SteppedCoats& stepped = **loaded;
    // Also guards the indexing below. If _first is 3 and colorCnt is 8, the list must hold five
    // entries: coats 0 to 2 belong to the first start, and coat 4 is entry 4 - 3 = 1.
    ASSERT_EQ(stepped._first + std::ssize(stepped._coats), row.colorCnt) << "the list ends with the tools' count";
    for (int coat = 0; coat < row.colorCnt; ++coat) {
      const std::string name = AnimalUtils::GetAnimalDiffuseTexName(row.animal, row.typeInAnimal, coat);
      const std::string bundle = AnimalUtils::GetBundleName(row.animal, name);
      const bool isKennels = coat < stepped._first;
      // Both sets are checked for each coat, so one that is fetched at both times fails just like
      // one that is fetched at neither.
      EXPECT_EQ(boot.contains(bundle), isKennels) << bundle;
      EXPECT_EQ(tools.contains(bundle), !isKennels) << bundle;
      if (!isKennels) {
        // An entry joins the bundle and the texture in it with a colon.
        EXPECT_EQ(stepped._coats[coat - stepped._first], bundle + ":" + name);
      }
    }
  }
  EXPECT_TRUE(tools.contains("devtools_backdrops"));
  EXPECT_FALSE(boot.contains("devtools_backdrops"));
}

TEST(DebugFont, DrawsEveryWordOfTheDeveloperPanels) {
  const auto font = built::OpenBundle("debug_font")->Load<engine::Font>("DebugFont");
  ASSERT_TRUE(font);
  std::vector<std::string> words(std::begin(FilterDebugActionScript::kActionNames),
                                 std::end(FilterDebugActionScript::kActionNames));
  // Brings in the fixed labels of the resolution panel together with digits, so the text tested is
  // the text that the panel builds.
  words.push_back(DebutSetResolution::Description({1080, 2160}, {540, 1080}, {108, 216}));
  words.push_back("〓▼セーブデータが見つからなかった...コード間違い、期限切れなど");
  for (const std::string& word : words) {
    // The loop has no step of its own: NextCharacter moves the offset past the character that it
    // decodes, which may take several bytes.
    for (std::size_t offset = 0; offset < word.size();) {
      const char32_t character = engine::NextCharacter(word, offset);
      // Control characters, such as the line breaks in the description, need no glyph.
      if (character >= U' ') {
        EXPECT_NE((*font)->GetTypeface().Find(character).index, 0) << word << " U+" << std::hex << int(character);
      }
    }
  }
}

TEST(FilterWorkbench, CursorsWrapAndAnEmptyTableKeepsZero) {
  struct Case {
    int cursor, step, count, expected;
  };
  // The result stays in 0 to count - 1 for steps longer than the table and for negative ones: 3 +
  // 25 = 28 wraps to 8 in a table of 10, and 5 - 99 = -94 wraps to 4 in a table of 7, where the %
  // operator alone would give -3. A count of 0 has no remainder to take, so 0 is expected.
  const Case cases[] = {{3, 25, 10, 8}, {0, -1, 13, 12}, {12, 1, 13, 0}, {5, -99, 7, 4}, {0, 5, 0, 0}, {4, -3, 0, 0}};
  for (const auto& [cursor, step, count, expected] : cases) {
    EXPECT_EQ(WrapCursor(cursor, step, count), expected) << cursor << " " << step << " " << count;
  }
  EXPECT_EQ(ClampStep(0), 1);
  EXPECT_EQ(ClampStep(100), 99);
  // Scene numbers start at 1. Both values fit three variants to a room: (12 - 1) / 3 = 3 leads to
  // the fourth room, and the remainder 2 to the letter C.
  EXPECT_EQ(FilterDebugScript::SceneOf(1), "room01A_noon");
  EXPECT_EQ(FilterDebugScript::SceneOf(12), "room04C_noon");
}

TEST(FilterWorkbench, ThePetCameraStandsInFrontAndTurnsAboutThePet) {
  // A pet at x = 1 that is turned by 90 degrees faces along x, so a camera 2 in front of it stands
  // at 1 + 2 = 3.
  const engine::Vec3 ahead =
      FilterDebugScript::AnimalCameraPosition({1, 0, 0}, engine::Euler(0, 90, 0), /*angle=*/0, /*raw=*/0, 2);
  EXPECT_NEAR(ahead.x, 3, 1e-4);
  // An angle of 90 lifts the camera from in front of the pet to straight above it, at the same
  // distance.
  const engine::Vec3 above = FilterDebugScript::AnimalCameraPosition({0, 0, 0}, {}, /*angle=*/90, /*raw=*/0, 1);
  EXPECT_NEAR(above.y, 1, 1e-4);
}

TEST(ResolutionPanel, PresetsTypedSizesAndTheFiveLines) {
  EXPECT_EQ(DebutSetResolution::Preset({1080, 2160}, 5), (Size{540, 1080}));
  EXPECT_EQ(DebutSetResolution::Preset({1080, 2160}, 0), (Size{1080, 2160}));
  EXPECT_EQ(DebutSetResolution::Preset({1085, 1925}, 5), (Size{542, 962}));  // Halves go to even.
  // Only the digits count, so "1,2x80" reads as 1280. A number that is too small is raised to 128.
  // Text without digits, or with more than an int can hold, gives the 700 that was passed in.
  const std::pair<const char*, int> typed[] = {{"1,2x80", 1280}, {"640", 640}, {"12", 128},
                                               {"abc", 700},     {"", 700},    {"99999999999", 700}};
  for (const auto& [text, expected] : typed) {
    EXPECT_EQ(DebutSetResolution::ReadTyped(text, 700, 1280), expected) << text;
  }
  // The aspect is the size divided by its greatest common divisor: 1080 and 2160 share 1080, which
  // leaves 1:2.
  EXPECT_EQ(DebutSetResolution::Description({1080, 2160}, {1080, 2160}, {540, 1080}),
            "デバイスの解像度 1080x2160\n現在の解像度 1080x2160\n現在のアスペクト 1:2\n\n変更後の解像度 540x1080\n"
            "変更後のアスペクト 1:2");
}

TEST(VoicePanel, TheLinesOfStateCorrectnessAndRange) {
  using State = CVoiceDebugger::EDebugVoiceState;
  EXPECT_EQ(CVoiceDebugger::StateText(State::Recording), "Now Recording");
  EXPECT_EQ(CVoiceDebugger::StateText(State::Dismatch), "Dismatch!");
  EXPECT_EQ(CVoiceDebugger::StateText(State::Idle), "");
  // The share is 3 / 4 = 75%, padded to three digits before the point so that the line keeps its
  // width.
  EXPECT_EQ(CVoiceDebugger::CorrectnessText(3, 4), "Correctness 003/004  [075.00%]");
  EXPECT_EQ(CVoiceDebugger::CorrectnessText(0, 0), "Correctness 000/000  [000.00%]");  // No tries: no share.
  EXPECT_EQ(CVoiceDebugger::CorrectnessText(12, 12), "Correctness 012/012  [100.00%]");
  EXPECT_EQ(CVoiceDebugger::RangeText(30), "0.30");
  CVoiceDebugger::StateLog(State::Match);  // Without a panel, nothing.
}

TEST(VoicePanels, EachTuningPanelIsOneThatOutlivesItsSceneAndTheHolderOpensNeither) {
  const support::BakedContent content;
  VoiceRecognitionAdjust::Create();
  VoiceRecognitionCompConfirm::Create();
  // Held across the scene change, so the later check asks about this very panel and not about one
  // made since.
  const engine::Ref<VoiceRecognitionAdjust> adjuster = VoiceRecognitionAdjust::Instance();
  ASSERT_TRUE(adjuster);
  // A second Create has to keep the panel that is already there.
  VoiceRecognitionAdjust::Create();
  EXPECT_EQ(VoiceRecognitionAdjust::Instance(), adjuster.Get());
  engine::Node::Create("Holder").Add<DebugVoiceRecognitionObjects>();
  support::RunFrames(1);
  // The holder's node is gone after one frame.
  EXPECT_FALSE(engine::Scenes::Find("Holder"));
  engine::Scenes::Load("empty", nullptr);
  support::RunFrames(2);
  ASSERT_TRUE(adjuster);
  ASSERT_TRUE(VoiceRecognitionCompConfirm::Instance());
  EXPECT_EQ(VoiceRecognitionCompConfirm::Instance()->ConfirmText()->GetText(), "");
  // Closing is checked a frame later, not right after the call.
  VoiceRecognitionAdjust::CloseAdjuster();
  VoiceRecognitionCompConfirm::CloseConfirm();
  support::RunFrames(1);
  EXPECT_FALSE(VoiceRecognitionAdjust::Instance());
  EXPECT_FALSE(VoiceRecognitionCompConfirm::Instance());
}

TEST(AnimalViewer, AHeldKeyActsAtOnceThenAfterAPauseAndThenOftenAndTheRoomsAreShownInGradeA) {
  AnimalViewer::Repeats repeats;
  std::vector<int> acted;
  for (int frame = 0; frame < 14; ++frame) {
    // Time is counted down before the key is asked about. After the action in frame 0, four steps
    // (0.28) are too few for the first repeat and five (0.35) are enough; from then on two steps
    // (0.14) are enough.
    repeats.CountDown(0.07f);
    if (repeats.GetRepeat(engine::Key::Up, 11, frame != 12)) acted.push_back(frame);
  }
  EXPECT_EQ(acted, (std::vector<int>{0, 5, 7, 9, 11, 13}));  // Let go in frame 12: the next press acts at once.
  EXPECT_EQ(AnimalViewer::RoomSceneName(3), "room03A_noon");
}

TEST(PrototypeControllers, TheStickTurnsByTheCameraAndAStillStickGivesNoDirection) {
  engine::Node& root = engine::Node::Create("Pet");
  engine::Node& camera = engine::Node::Create("Camera");
  camera.SetRotation(engine::Euler(20, 180, 0));  // Looking at the pet's face.
  float speed = 0, direction = 0;
  // The camera is turned by 180 degrees, so pushing the stick up means walking away from it,
  // opposite to where the pet faces. Half a turn can come out as 1 or -1, hence the absolute value
  // below.
  ProtoJoystickToEvents::FromStick(0, 1, root, camera, speed, direction);
  EXPECT_NEAR(speed, 1, 1e-5);
  EXPECT_NEAR(std::abs(direction), 1, 1e-4);  // Away from the camera is back towards it: half a turn.
  // A push this small still reports its speed, but its direction has to be exactly 0.
  ProtoJoystickToEvents::FromStick(0.005f, 0, root, camera, speed, direction);
  EXPECT_NEAR(speed, 0.005f, 1e-6);
  EXPECT_EQ(direction, 0);
  auto& changer = engine::Node::Create("Coat").Add<ProtoTextureChanger>();
  changer.myObj = &root;
  changer.texNum = 3;
  changer.SetTex();  // No textures: nothing, not the texture at -1.
  EXPECT_EQ(changer.texNum, 3);
  // This test has neither a fixture nor a BakedContent, so it shuts the engine down itself after
  // creating its nodes.
  engine::ShutDown();
}

}  // namespace
}  // namespace game::devtools
