/*
 * Checks what can be seen and heard of a pet: coat, clothes, collar, pattern, voice and steps.
 * Clothes go through a DressChanger::Loader, which loads the item, puts it on the pet's
 * AnimalController and then sends a Report; the tests wait for that and read the result from the
 * materials and the accessory nodes. Loads and fades take frames, so time has to pass between a
 * request and its check. Where an effect must stay with one pet, a second one stands by for
 * comparison.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/pet/dress/dress_changer.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/pet/moves/simple_moves.h"
#include "game/pet/pet_fixture.h"
#include "game/save/records/stencils_param_save_data.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Unowned;
using enum AccesoryPosition;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// Searches the first skinned renderer found under the pet. The name must occur there, as the
// result is used unchecked.
const engine::Material& MaterialOf(const Node& pet, bool (*isNamed)(std::string_view)) {
  const auto& materials = pet.GetInChildren<engine::SkinnedMeshRenderer>()->Materials();
  return **std::ranges::find_if(materials, [&](const auto& material) { return isNamed(material->Name()); });
}

// Gives the first hat of the wanted kind in the order of the master data, or -1 if there is none.
int HatThatHidesEars(bool hides) {
  for (const auto& [id, hat] : Master::HeadAccesory::Map()) {
    if (hat->hideEar == hides) return id;
  }
  return -1;
}

// The shader is declared before the loader that is built with it, and the pet before its
// controller. Skin and Fur look their material up at each call, so they also see one that has been
// exchanged.
class PetBody : public PetTest {
 protected:
  const engine::Material& Skin() const { return MaterialOf(pet, AnimalUtils::IsBaseMaterialName); }
  const engine::Material& Fur() const { return MaterialOf(pet, AnimalUtils::IsFurMaterialName); }
  // Hidden ears are still in the skeleton; they are scaled down to nothing.
  bool HasEars() { return pet.Search("LeftEar")->LocalScale().x > 0; }

  // With tryOn the item is only tried and kept apart from the worn one; GetAccesory takes the same
  // distinction as its second argument.
  Report Wear(AccesoryPosition pos, int id, bool tryOn) {
    const Report done;
    clothes.LoadClothData(body, Animal::Dog, 0, pos, id, tryOn, done.Sender());
    return done;
  }

  const AnimalController::BlendShader shader =
      AssetBundleLoader::LoadAsset<engine::Shader>("blend_texture_compute_shader", "BlendTextureComputeShader");
  const DressChanger::Loader clothes{shader, true};
  Node& pet = MakePet();
  AnimalController& body = *pet.Get<AnimalController>();
};

TEST_F(PetBody, DirtShowsFromTheFirstFrameAndOnThisPetAlone) {
  body.SetIgnoreAlphaSetting(true);
  body.SetCleanValue(0.5f);
  // Read before any frame has run, so the value must be set by the call itself. A clean value of
  // 0.5 comes out as 0.206, not as 0.5.
  EXPECT_NEAR(Skin().GetFloat("_Dirty"), 0.206f, 1e-3f);
  const Node& other = MakePet();
  RunFrames(1);
  EXPECT_NEAR(Fur().GetFloat("_Dirty"), 0.206f, 1e-3f);
  EXPECT_EQ(MaterialOf(other, AnimalUtils::IsFurMaterialName).GetFloat("_Dirty"), 0);
}

TEST_F(PetBody, FadingDithersTheCoatThatThePetHasAndHidesWhatItWears) {
  ASSERT_TRUE(Await(Wear(Head, HatThatHidesEars(false), false)));
  // Kept for comparison: fading exchanges the shader but must keep the texture, and fading back
  // must bring this very shader again.
  const auto coat = Skin().GetTexture();
  const auto solid = Skin().GetShader();
  body.SetAlpha(0);
  RunSeconds(0.2f);
  EXPECT_EQ(Fur().GetFloat("_Alpha"), 1) << "fading is off at first";

  body.SetIgnoreAlphaSetting(false);
  body.SetAlpha(0);
  RunFrames(4);
  EXPECT_NE(Skin().GetShader(), solid);
  // Alpha 0 is full dither, so the two run in opposite directions.
  EXPECT_NEAR(Skin().GetFloat("_Dither"), 1, 0.01f);
  EXPECT_EQ(Skin().GetTexture(), coat);
  EXPECT_FALSE(body.GetAccesory(Head)->IsActive());

  body.SetAlpha(1);
  RunSeconds(0.2f);
  EXPECT_EQ(Skin().GetShader(), solid);
  EXPECT_TRUE(body.GetAccesory(Head)->IsActive());
}

TEST_F(PetBody, TryingOnCoversTheWornItemUntilItIsCleared) {
  ASSERT_TRUE(Await(Wear(Head, HatThatHidesEars(true), false)));
  // The worn hat hides the ears and the tried one does not, so the ears tell which of the two is
  // in force.
  RunFrames(1);
  EXPECT_FALSE(HasEars());
  ASSERT_TRUE(Await(Wear(Head, HatThatHidesEars(false), true)));
  const Ref<Node> tried = body.GetAccesory(Head, true);
  EXPECT_TRUE(HasEars());
  EXPECT_FALSE(body.GetAccesory(Head)->IsActive());

  body.ClearTmpObject(shader);
  RunFrames(1);
  // The reference turns empty once its node is destroyed, so the tried hat is gone and not just
  // hidden.
  EXPECT_FALSE(tried);
  EXPECT_FALSE(HasEars());
  EXPECT_TRUE(body.GetAccesory(Head)->IsActive());
}

TEST_F(PetBody, MasksOfSeveralItemsAreBlendedAndGoWithTheirItems) {
  ASSERT_TRUE(Await(Wear(Neck, Master::NeckAccesory::GetIds().at(0), false)));
  // With a single item its own mask is used as it is; a second item makes the fur mask a render
  // texture blended from both.
  const auto collarMask = Fur().GetTexture("_FurMaskMap");
  ASSERT_TRUE(collarMask);
  ASSERT_TRUE(Await(Wear(Dress, Master::Dress::GetIds().at(0), false)));
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::RenderTexture>(Fur().GetTexture("_FurMaskMap")));
  EXPECT_TRUE(Skin().GetTexture("_MaskMap"));
  // The dress has to move with the pet, so its bones must be those of the pet's skeleton and not
  // its own.
  EXPECT_TRUE(body.GetAccesory(Dress)->GetInChildren<engine::SkinnedMeshRenderer>()->Bones()[0]->IsWithin(
      *pet.Search("RootBone")));

  // Null in place of an item takes the dress off. The fur then has the collar's own mask again,
  // not a blend of one.
  body.AttachAccesory(Dress, nullptr, true, false, shader);
  EXPECT_EQ(Fur().GetTexture("_FurMaskMap"), collarMask);
  EXPECT_FALSE(Skin().GetTexture("_MaskMap"));
}

TEST_F(PetBody, OnlyTheNewestCountedRequestLandsAndUncountedOnesAlwaysDo) {
  const int glasses = Master::GlassAccesory::GetIds().at(0);
  const Report overtaken = Wear(Glass, glasses, true);
  // Only the middle request is made without the counter. It has to land although a newer request
  // follows and the pending ones are voided.
  clothes.SetUseCounter(false);
  const Report equip = Wear(Glass, glasses, false);
  clothes.SetUseCounter(true);
  const Report voided = Wear(Head, HatThatHidesEars(true), true);
  clothes.VoidPendingRequests();
  // Long enough for all three to land, so a missing report means that the request was dropped.
  RunSeconds(1);
  EXPECT_TRUE(equip.HasCome() && body.GetAccesory(Glass));
  EXPECT_FALSE(overtaken.HasCome() || voided.HasCome());
  EXPECT_FALSE(body.GetAccesory(Glass, true) || body.GetAccesory(Head, true));
}

TEST_F(PetBody, ADroppedLoaderStillDressesThePetAndSkipsWhatDoesNotExist) {
  AnimalUtils::DressedLoader::Pets pets;
  // The loader is a temporary and is gone at the end of this statement, while its load is still
  // running. No hat has the id 9999: the first pet must come without one but still in its dress.
  // The pets come in the order of the requests.
  AnimalUtils::DressedLoader().Load(
      {{.animalType = 3, .color = 1, .dress = Master::Dress::GetIds().at(0), .head = 9999}, {.animal = Animal::Cat}},
      Unowned([&](AnimalUtils::DressedLoader::Pets loaded) { pets = loaded; }));
  ASSERT_TRUE(RunUntil([&] { return !pets.empty(); }));
  EXPECT_EQ(pets.at(0)->Name(), "Dog_Labrador");
  EXPECT_EQ(pets.at(1)->Name(), "Cat_Mike");
  EXPECT_TRUE(pets[0]->Get<AnimalController>()->GetAccesory(Dress));
  EXPECT_FALSE(pets[0]->Get<AnimalController>()->GetAccesory(Head));

  const Report done = Wear(Head, HatThatHidesEars(true), false);
  // From here on neither pet nor body may be used.
  engine::DestroyImmediate(pet);
  EXPECT_TRUE(Await(done)) << "a pet that is gone does not hold up whoever waits";
}

TEST_F(PetBody, ClipsSoundTheirVoiceAndTheirStepsOnGroundWithAKnownName) {
  const auto effects = AssetBundleLoader::LoadAsset<AudioSettingSO>("built_in_sounds", "AudioSetting");
  const auto voices = AssetBundleLoader::LoadAsset<VoiceSettingSO>("built_in_sounds", "VoiceSetting");
  // The pet may have no audio source yet, so that is asked first.
  const auto isHeard = [&] { return pet.Get<engine::AudioSource>() && pet.Get<engine::AudioSource>()->IsPlaying(); };
  Node& ground = Node::Create("slab");
  // Wide enough to lie under the whole walk of 8 units.
  ground.Add<engine::BoxCollider>().size = {40, 0.02f, 40};
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<AnimalMoveTargetPosition>([](AnimalMoveTargetPosition& move) {
    move.SetTarget({0, 0, 8});
  });
  // The pet walks for two seconds in silence, as the name "slab" stands for no known ground.
  // Renaming the same node is all that it takes for the steps to sound.
  EXPECT_FALSE(RunUntil(isHeard, 2));
  ground.SetName("wood_floor");
  EXPECT_TRUE(RunUntil(isHeard, 1));

  // Lets the walk end first, so that a late step is not taken for the voice.
  RunSeconds(8);
  ASSERT_FALSE(isHeard());
  pet.Get<AnimalAnimationCommon>()->OnShout(false, 0);
  EXPECT_TRUE(RunUntil(isHeard, 1));
}

TEST_F(PetBody, TheBasicCollarComesWithTheNextSceneAndNeverTakesTheOwnersCollarOff) {
  body.PutBasicCollar();
  // The collar is only noted at first; it is the event of a loaded scene that puts it on.
  EXPECT_FALSE(RunUntil([&] { return body.GetAccesory(Neck); }, 1));
  EventNotifier::Notify(Event::Scene_OnLoaded, std::string("walk"));
  ASSERT_TRUE(RunUntil([&] { return body.GetAccesory(Neck); }));
  const Ref<Node> collar = body.GetAccesory(Neck);
  EXPECT_LT(
      glm::distance(collar->GetInChildren<engine::Renderer>()->WorldBounds().Center(), pet.Search("Neck")->Position()),
      0.08f);
  body.RemoveBasicCollar();
  RunFrames(1);
  EXPECT_FALSE(collar);

  // A collar put on through the loader belongs to the owner, so the same removal must pass it by.
  ASSERT_TRUE(Await(Wear(Neck, Master::NeckAccesory::GetIds().at(0), false)));
  body.RemoveBasicCollar();
  EXPECT_TRUE(body.GetAccesory(Neck));
}

TEST_F(PetBody, TheNoonTintDimsThisDogAloneUntilItIsReset) {
  const auto tintOf = [](const engine::Material& material) { return material.GetColor("_Albedocolor").r; };
  // Made before the tint is set, so a change to a shared material would show on it.
  const Node& other = MakePet();
  AnimalUtils::setupAlbedocolor(pet, Animal::Dog, 0, 0);
  EXPECT_LT(tintOf(Skin()), 1);
  EXPECT_EQ(tintOf(Fur()), tintOf(Skin()));
  EXPECT_EQ(tintOf(MaterialOf(other, AnimalUtils::IsFurMaterialName)), 1);
  AnimalUtils::resetAlbedocolor(pet);
  EXPECT_EQ(tintOf(Skin()), 1);
}

TEST_F(PetBody, ASavedPatternIsPaintedOnSkinAndFur) {
  SStencilsParamSaveData pattern;
  pattern.BaseScale = 0.3f;
  pattern.FurScale = 0.4f;
  LoadStencils(pet, pattern);
  // The pattern loads over several frames. Skin and fur must get it together, as nothing waits for
  // the fur separately.
  ASSERT_TRUE(RunUntil([&] { return Skin().GetTexture("_Custompatten"); }));
  EXPECT_EQ(Skin().GetTexture("_Custompatten")->Name(), "Heart");
  // The fur's shader spells the property with a small c, and has its own scale, taken from
  // FurScale and not from BaseScale.
  EXPECT_EQ(Fur().GetTexture("_custompatten")->Name(), "Fur_cut");
  EXPECT_EQ(Fur().GetFloat("_scale"), 0.4f);
}

}  // namespace
}  // namespace game
