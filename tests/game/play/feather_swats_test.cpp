#include <cstdlib>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "game/content/master/master.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/cat_toy_feather_animal.h"
#include "game/play/feather/cat_toy_feather_camera.h"
#include "game/play/feather/cat_toy_feather_object.h"
#include "playtest/pictures.h"
#include "toy_stage.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kHitFrom = 0.19f, kHitTo = 0.21f;  // The share of a swing in which the paw lands.
constexpr int kMostWaves = 30;

/// Feather play in the first room: the real mode, menu, wand and motions.
class FeatherPlay : public ToyStage {
 protected:
  void Begin() {
    UserData::PlayTutorial(TutorialType::Feather);  // Read already.
    const auto activity = AssetBundleLoader::LoadAsset<engine::Template>(CatToyFeather::kBundle, CatToyFeather::kAsset);
    ASSERT_TRUE(activity);
    _mode = Instantiate(*activity).Get<CatToyFeather>();
    _mode->StartFeatherToy(_pet, _record, engine::Unowned([this] { ++_finished; }));
    _player.Until("/StartPlaying");
    for (int frame = 0; frame < 30 * 60 && !_mode->CurrentFeather(); ++frame) _player.Wait(kFrame);
    ASSERT_TRUE(_mode->CurrentFeather()) << "the cat never sat down to play";
  }

  /// Waves the wand across the screen until the cat begins an attack.
  bool WaveUntilTheCatAttacks() {
    for (int wave = 0; wave < kMostWaves; ++wave) {
      if (_mode->FeatherAnimal() && _mode->FeatherAnimal()->IsFeatherAttack()) return true;
      _player.Move(engine::Vec2{1000, 900}, 0.3);
      _player.Move(engine::Vec2{80, 900}, 0.3);
    }
    return false;
  }

  /// From the top buttons: plays with the wand in hand, its last use, until the cat's swat breaks it and the dialog
  /// that says so shows.
  void PlayUntilTheWandBreaks() {
    _player.Tap("/StartPlaying");
    _player.Until("/WaveArea");
    _player.Press(engine::Vec2{540, 900});
    ASSERT_TRUE(WaveUntilTheCatAttacks());
    _player.Move(engine::Vec2{540, 900}, 0.15);
    _player.Until("@ThrowToys_DialogBreak", 10);
    _player.Release();
  }

  /// The share of its swing that the base layer has played, while it swings.
  std::optional<float> SwingPhase() const {
    const auto animator = _pet->GetInChildren<engine::Animator>();
    const engine::AnimatorStateInfo state =
        animator->IsInTransition(0) ? animator->GetNextStateInfo(0) : animator->GetCurrentStateInfo(0);
    if (!state.IsName("SitPlayAttack") && !state.IsName("SitPlayAttack2")) return std::nullopt;
    // The baker's refusal of fast swings reckons with this length.
    EXPECT_GE(state.length, CatToyFeatherAttackSettings::kSwingSeconds - 0.001f);
    return state.normalizedTime - std::floor(state.normalizedTime);
  }

  /// Metres from the wand's hit point to the nearer front paw.
  float PawToHitPoint() const {
    const engine::Vec3 hit = _mode->CurrentFeather()->HitLocation->Position();
    float nearest = std::numeric_limits<float>::max();
    for (const char* paw : {"LeftHandMiddle1", "RightHandMiddle1"}) {
      nearest = std::min(nearest, glm::distance(_pet->Search(paw)->Position(), hit));
    }
    return nearest;
  }

  /// From the top buttons, through the window, back at them with that wand in hand.
  void ChooseWand(int item) {
    _player.Tap("/ChosenWand");
    _player.Until(engine::Format("/Items/Item{0}", item).c_str());
    _player.Tap(engine::Format("/Items/Item{0}", item).c_str());
    _player.Tap("@Window_Decide");
    _player.Until("/StartPlaying");
  }

  static constexpr float kCardBottom = 0.88f;  ///< Viewport height of the status card's lower edge.

  /// Whether both ear tips, with the fur above them, show below `edge` of the picture's height (the status card's edge
  /// by default); says which does not.
  testing::AssertionResult EarsBelow(float edge = kCardBottom) const {
    constexpr float kFur = 0.03f;  // Metres of ear and fur above the tip's bone.
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    for (const char* ear : {"LeftEarTip", "RightEarTip"}) {
      const engine::Vec3 top = _pet->Search(ear)->Position() + engine::Vec3{0, kFur * _pet->WorldScale().x, 0};
      const float y = camera->WorldToViewportPoint(top).y;
      if (y > edge) return testing::AssertionFailure() << ear << " at " << y << " of the picture's height";
    }
    return testing::AssertionSuccess();
  }

  void Picture(const std::string& name) const {
    if (const char* folder = std::getenv("FEATHER_SHOTS")) {
      playtest::SavePicture(playtest::TakePicture(480), engine::Format("{0}/{1}.png", folder, name));
    }
  }

  const ToySaveData& Owned(int id) const {
    return *std::ranges::find(UserData::GetFeatherDataList(), id, &ToySaveData::id);
  }

  engine::Ref<CatToyFeather> _mode;
};

/// With a cat of each type.
class FeatherSwats : public FeatherPlay, public testing::WithParamInterface<CatType> {};

// Every wand of the tables with each cat type: in one attack sequence the cat readies itself, swings, and winds down,
// and in the swing's window its paw is on that wand's end; the swat lands, and the sequence earns points. With
// FEATHER_SHOTS set to a folder, it leaves the four moments of each sequence there.
TEST_P(FeatherSwats, ThePawMeetsEachWandsEndInTheHitWindow) {
  constexpr float kReach = 0.06f;  // Metres: the paw is on the plume.
  constexpr int kWands = 6;
  constexpr int kUses = 50;  // None breaks here.
  constexpr int kUnknownWand = 99;
  Adopt(Animal::Cat, static_cast<int>(GetParam()));
  const std::vector<int> wands = Master::Feather::GetIds();
  ASSERT_EQ(wands.size(), kWands);
  for (const int id : wands) {
    if (Master::Feather::GetParam(id)->durable >= 0) UserData::SetFeatherData(ToySaveData(id, 1, kUses));
  }
  UserData::SetFeatherData(ToySaveData(kUnknownWand, 1, kUses));  // A save may hold a wand that the tables lack.
  Begin();
  if (HasFatalFailure()) return;

  for (int item = 0; item < kWands; ++item) {
    const int id = wands[item];  // The window lists the wands by their sort order, which is the tables' here.
    SCOPED_TRACE(engine::Format("wand {0}", id));
    if (_mode->CurrentFeather()->ToyID() != id) ChooseWand(item);  // The first wand is in hand from the start.
    ASSERT_EQ(_mode->CurrentFeather()->ToyID(), id);
    _player.Tap("/StartPlaying");
    _player.Until("/WaveArea");
    _player.Press(engine::Vec2{540, 900});

    const auto points = UserData::GetUserData().data.point;
    _player.Wait(1);
    EXPECT_TRUE(EarsBelow()) << "as play starts";
    const std::string shot = engine::Format("{0}_wand{1}", engine::EnumName(GetParam()), id);
    ASSERT_TRUE(WaveUntilTheCatAttacks()) << "the cat was never tempted enough to attack";
    _player.Move(engine::Vec2{540, 900}, 0.15);
    EXPECT_TRUE(EarsBelow()) << "as the cat readies itself";
    Picture(shot + "_1_ready");
    while (!SwingPhase()) {
      _player.Wait(kFrame);
      if (!_mode->FeatherAnimal()->IsFeatherAttack()) FAIL() << "the attack ended without a swing";
    }

    std::optional<float> inWindow;
    for (int frame = 0; frame < 120 && !inWindow; ++frame) {
      _player.Wait(kFrame);
      const auto phase = SwingPhase();
      ASSERT_TRUE(phase) << "the swing ended before its window";
      if (*phase >= kHitFrom && *phase <= kHitTo) inWindow = PawToHitPoint();
    }
    ASSERT_TRUE(inWindow) << "no frame fell in the window";
    Picture(shot + "_2_swing");
    EXPECT_LT(*inWindow, kReach);
    _player.Wait(0.2);
    EXPECT_TRUE(_mode->CurrentFeather()->IsHitted()) << "the cat's move saw no swat land";
    Picture(shot + "_3_follow_through");
    _player.Wait(0.35);
    Picture(shot + "_4_wind_down");
    for (int frame = 0; frame < 300 && _mode->FeatherAnimal()->IsFeatherAttack(); ++frame) _player.Wait(kFrame);
    _player.Wait(0.2);
    EXPECT_GT(UserData::GetUserData().data.point, points) << "the sequence earned nothing";

    _player.Release();
    _player.Back();
    _player.Until("/StartPlaying", 5);
  }
  _player.Tap("/ChosenWand");
  _player.Until("/Items/Item5");
  EXPECT_FALSE(_player.Sees("/Items/Item6")) << "the wand that the tables lack is offered";
  EXPECT_EQ(Owned(kUnknownWand).count, 1) << "and it is kept";
}

// A wand that breaks with another of its kind in stock: the dialog shows a cat, whose head the camera keeps whole on
// the screen above it, the next wand comes from the tables' uses, the choice that follows the dialog keeps the model in
// hand, and that model does not carry the swat that broke its forerunner.
TEST_F(FeatherPlay, AWandThatBreaksWithOneMoreInStockStartsTheNextUnworn) {
  constexpr int kWand = 1;
  ConnectPets();
  Adopt(Animal::Cat, static_cast<int>(CatType::Mike));
  UserData::SetFeatherData(ToySaveData(kWand, 2, 1));
  Begin();
  if (HasFatalFailure()) return;
  ChooseWand(1);
  const engine::Ref<CatToyFeatherObject> wand = _mode->CurrentFeather();
  ASSERT_EQ(wand->ToyID(), kWand);
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheWandBreaks());
  EXPECT_EQ(MessageEmblem(), "care-cat") << "a cat's owner is shown a puppy";
  _player.Wait(0.5);
  EXPECT_TRUE(EarsBelow(1)) << "in the picture, above the dialog";
  EXPECT_EQ(Owned(kWand).count, 1);
  EXPECT_EQ(Owned(kWand).durable, Master::Feather::GetParam(kWand)->durable);

  _player.Tap("@Dialog_OK");
  _player.Until("@Window_Decide", 5);
  EXPECT_EQ(_mode->CurrentFeather(), wand);
  EXPECT_FALSE(wand->IsHitted()) << "the next sequence would wear the new wand without a swat of its own";
  _player.Tap("@Window_Decide");
  _player.Until("/StartPlaying", 5);
  _player.Tap("/StartPlaying");
  _player.Until("/WaveArea");
  _player.Wait(2);
  EXPECT_TRUE(EarsBelow()) << "as play starts again";
}

// As the wand tempts, the tempt draws the camera in by a fraction of a millimetre a frame, in bursts. The camera holds
// still through most of that, so that the room behind the cat keeps its picture, and eases after its place by less than
// a millimetre a frame, without a jump, staying where the tempt's stances put it, a hair either way.
TEST_F(FeatherPlay, WhileTheTemptOnlyStirsTheCameraHoldsStillAndThenEasesAfterIt) {
  constexpr int kFrames = 180;
  constexpr float kHair = 0.003f;
  Adopt(Animal::Cat, static_cast<int>(CatType::Mike));
  Begin();
  if (HasFatalFailure()) return;
  _player.Tap("/StartPlaying");
  _player.Until("/WaveArea");
  _player.Press(engine::Vec2{540, 900});
  _player.Move(engine::Vec2{900, 900}, 0.4);
  _player.Move(engine::Vec2{200, 900}, 0.4);
  const CatToyFeatherCamera& feather = *_mode->FeatherCamera();
  const engine::Node& rig = *feather.MainCameraParent();
  const float nearest = std::abs(feather.AvoidancePosition.z) * _pet->WorldScale().x;
  const float farthest = std::abs(feather.TemptPosition.z) * _pet->WorldScale().x;
  int tempting = 0, moved = 0;
  float longestStep = 0;
  engine::Mat4 before = rig.LocalToWorld();
  for (int frame = 0; frame < kFrames; ++frame) {
    _player.Wait(kFrame);
    const engine::Mat4 now = rig.LocalToWorld();
    if (feather.Stance() == CatToyFeatherCamera::CameraStance::STANCE_TEMPT) {
      ++tempting;
      moved += now != before;
      longestStep = std::max(longestStep, glm::distance(engine::Vec3(now[3]), engine::Vec3(before[3])));
      const float range = glm::length(engine::Flat(rig.Position() - _pet->Position()));
      EXPECT_GT(range, nearest - kHair) << "frame " << frame;
      EXPECT_LT(range, farthest + kHair) << "frame " << frame;
    }
    before = now;
  }
  ASSERT_GT(tempting, kFrames / 2) << "the cat stopped being tempted";
  EXPECT_LT(moved, tempting / 4) << "the camera moved in " << moved << " of " << tempting << " frames";
  EXPECT_LT(longestStep, 0.001f) << "metres in a frame";
}

// A save without the foxtail, whose one wand breaks for good: the choice that follows offers nothing, and once the
// player has closed it the foxtail, which the tables keep for a hand without a wand, is there to play with, and the
// player can leave.
TEST_F(FeatherPlay, WithNoWandLeftTheFoxtailStandsInAndThePlayerCanLeave) {
  constexpr int kFoxtail = 0, kWand = 1;
  Adopt(Animal::Cat, static_cast<int>(CatType::Mike));
  UserData::SetFeatherData(ToySaveData(kFoxtail, 0, -1));
  UserData::SetFeatherData(ToySaveData(kWand, 1, 1));
  Begin();
  if (HasFatalFailure()) return;
  ASSERT_EQ(_mode->CurrentFeather()->ToyID(), kWand);
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheWandBreaks());
  _player.Tap("@Dialog_OK");

  _player.Until("@SubmenuWindow_DoNotDispItem", 5);
  _player.Tap("@Window_Back");
  _player.Until("/StartPlaying", 5);
  ASSERT_TRUE(_mode->CurrentFeather());
  EXPECT_EQ(_mode->CurrentFeather()->ToyID(), kFoxtail);
  EXPECT_EQ(Owned(kFoxtail).count, 0) << "the foxtail that stands in is not given";
  _player.Tap("/Leave");
  ASSERT_TRUE(support::RunUntil([this] { return _finished == 1; }, 5)) << "feather play never ended";
}

INSTANTIATE_TEST_SUITE_P(EveryCat, FeatherSwats,
                         testing::Values(CatType::Mike, CatType::ScottishFold, CatType::AmericanShorthair),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game
