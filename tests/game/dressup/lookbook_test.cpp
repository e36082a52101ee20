// These tests also leave their pictures in the build's folder "lookbook", for a person to judge.

#include <gtest/gtest.h>

#include "bake/icons/studio.h"
#include "engine/animation/animator.h"
#include "engine/platform/files.h"
#include "engine/render/graphics_context.h"
#include "game/content/master/master.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/pet/dress/dressed_loader.h"
#include "game/save/records/stencils_param_save_data.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Image;
using engine::Node;
using engine::Ref;
using Outfit = AnimalUtils::DressedLoader::Param;

constexpr int kBreeds = AnimalUtils::kDogBreedCount;
constexpr int kTile = 300;

class Lookbook : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::OpenGraphics()); }

  // The loader answers through a callback, so frames are run until the list is filled; null comes
  // back if it stays empty for too long.
  static Ref<Node> Dress(const Outfit& outfit) {
    using Pets = AnimalUtils::DressedLoader::Pets;
    Pets pets;
    AnimalUtils::DressedLoader().Load({outfit}, engine::Unowned([&](Pets loaded) { pets = std::move(loaded); }));
    return support::RunUntil([&] { return !pets.empty(); }) ? pets.front() : nullptr;
  }

  static Image Photograph(Node& pet, float yaw, float pitch) {
    const bake::Shot shot{.size = {kTile, kTile},
                          .yaw = yaw,
                          .pitch = pitch,
                          .fill = 0.95f,
                          .supersampling = 1,
                          .background = {0.82f, 0.87f, 0.86f, 1}};
    // Each picture gets a camera of its own, removed once the picture is taken so that none is
    // left over for the next one.
    engine::Camera& camera = bake::SetUpCamera(pet, shot);
    Image picture = bake::Expose(camera, shot);
    engine::DestroyImmediate(camera.GetNode());
    return picture;
  }

  static void Keep(const std::string& name, const Image& sheet) {
    EXPECT_TRUE(
        engine::files::Write(engine::files::ProgramFolder() + "/../lookbook/" + name + ".png", EncodePng(sheet)));
  }

 private:
  const support::BakedContent _content;
};

// The editor offers every shape on every place, to a cat's owner as to a dog's.
TEST_F(Lookbook, EveryBreedHasAPlacingOfEveryShapeOnEveryPlaceForTheSkinAndTheFur) {
  CStencilsParameterManager::LoadParameters();
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    const Animal animal = AnimalUtils::GetAnimalType(breed);
    // A breed is numbered across all animals, its model within its own. Taking off the number of
    // the animal's first breed converts it: if that were 7, breed 9 would be type 2.
    const std::string model = AnimalUtils::GetModelName(animal, breed - AnimalUtils::GetAnimalTypeIndex(animal, 0));
    for (int place = static_cast<int>(EStencilsParts::HeadLeft); place < static_cast<int>(EStencilsParts::Size);
         ++place) {
      for (int shape = 0; shape < static_cast<int>(EStencilsShape::Size); ++shape) {
        for (const EStencilsShader layer : {EStencilsShader::Base, EStencilsShader::Fur}) {
          EXPECT_TRUE(CStencilsParameterManager::GetParameters(model, shape, place, static_cast<int>(layer)))
              << model << ", place " << place << ", shape " << shape << ", layer " << static_cast<int>(layer);
        }
      }
    }
  }
}

TEST_F(Lookbook, APatternShowsOnEveryPlaceOfEveryBreedFromWhereTheEditorLooks) {
  constexpr int kPlaces = 6;
  constexpr int kLeastPixels = 100;
  // Indexed from 0, while the placings are asked for with place + 1.
  constexpr float kYaws[kPlaces] = {0, 0, 270, 90, 180, 180};
  // The star is painted blue, so a pixel counts when its blue leads both other channels by more
  // than 60: (40, 50, 120) does, while the pale background, about (209, 222, 219), does not.
  const auto isPaint = [](engine::Pixel pixel) { return pixel.b > pixel.r + 60 && pixel.b > pixel.g + 60; };
  CStencilsParameterManager::LoadParameters();

  // The cats as well as the dogs.
  Image sheet(kPlaces * kTile, AnimalUtils::kBreedCount * kTile);
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    // The dogs come first, so the remainder is the type within the animal: the first cat has
    // number kBreeds and becomes type 0.
    const Ref<Node> pet = Dress({.animal = AnimalUtils::GetAnimalType(breed), .animalType = breed % kBreeds});
    ASSERT_TRUE(pet);
    LoadStencils(pet, {.ShapeIndex = static_cast<int>(EStencilsShape::Star), .BaseAlpha = 1, .Color_B = 1});
    support::RunFrames(20);
    for (int place = 0; place < kPlaces; ++place) {
      const auto placeOn = [&](EStencilsShader layer) {
        return CStencilsParameterManager::GetParameters(pet->Name(), static_cast<int>(EStencilsShape::Star), place + 1,
                                                        static_cast<int>(layer));
      };
      const auto base = placeOn(EStencilsShader::Base), fur = placeOn(EStencilsShader::Fur);
      ASSERT_TRUE(base && fur) << pet->Name() << " has no placing of place " << place + 1;
      // One pet serves for all six places, as only the pattern's parameters change between
      // pictures. Skin and fur are set together.
      pet->Get<AnimalController>()->SetStencilsParameter(*base, *fur);
      const Image picture = Photograph(*pet, kYaws[place], 26);
      EXPECT_GT(std::ranges::count_if(picture.pixels, isPaint), kLeastPixels) << pet->Name() << ", place " << place + 1;
      // Places run across and breeds down: index 2 of breed 3 lands at (600, 900).
      sheet.Paste(picture, place * kTile, breed * kTile);
    }
    // Has to go before the next breed is dressed, or it could stand in that row's pictures.
    engine::DestroyImmediate(pet);
  }
  Keep("patterns", sheet);
}

/// The first colour of a table's `n`th design, or nothing when it has no more.
template <class Table>
int Design(int n) {
  // Counts designs by their group names in table order and returns the id at which the count
  // passes n. With ids 0, 1 and 2 in one group and 3 in the next, n = 1 gives 3.
  std::vector<std::string> seen;
  for (const auto& [id, record] : Table::Map()) {
    if (std::ranges::count(seen, record->GetGroupName()) == 0) seen.push_back(record->GetGroupName());
    // A negative n has to be kept out, because the count would pass it on the first record and
    // give a design where none is wanted.
    if (n >= 0 && std::ssize(seen) > n) return id;
  }
  return -1;
}

// Two breeds have flags of their own in the hat's record; the others share hideEar.
bool HidesEars(const HeadAccesoryParam& hat, DogType breed) {
  if (breed == DogType::ToyPoodle) return hat.hideEarToyPoodle;
  return breed == DogType::LabradorRetriever ? hat.hideEarLabrador : hat.hideEar;
}

TEST_F(Lookbook, EarsHideWhereTheHatsRecordSaysInEveryPose) {
  struct Pose {
    const char* state;
    float speed, yaw;
  };
  constexpr Pose kPoses[] = {{"Idle", 0, 35},       {"Idle", 0, 230},   {"Blend_Sit", 0, 30},
                             {"Blend_Sit", 0, 250}, {"WalkRun", 1, 60}, {"WalkRun", 1, 270}};
  // Skirts and what goes on the back come last, so that they cover little else. Every design appears once.
  constexpr int kOutfits = 8, kFirstWithoutTop = 5;

  for (int n = 0; n < kOutfits; ++n) {
    Image sheet(static_cast<int>(std::size(kPoses)) * kTile, kBreeds * kTile);
    for (int breed = 0; breed < kBreeds; ++breed) {
      // The tables are walked in different directions to mix the designs. For n = 6 that is dress
      // 6, skirt 1, neck 2 and back item 1; for n below 5 the back gets a negative number and so
      // stays empty.
      const Outfit outfit{.animalType = breed,
                          .dress = Design<Master::Dress>(n),
                          .skirt = Design<Master::Skirt>(kOutfits - 1 - n),
                          .head = Design<Master::HeadAccesory>(n),
                          .neck = Design<Master::NeckAccesory>(n % 4),
                          .body = Design<Master::BodyAccesory>(n - kFirstWithoutTop),
                          .glass = Design<Master::GlassAccesory>(n)};
      const Ref<Node> pet = Dress(outfit);
      ASSERT_TRUE(pet);
      const auto hat = Master::HeadAccesory::GetParam(outfit.head);
      const auto animator = pet->Get<engine::Animator>();
      for (int column = 0; const Pose& pose : kPoses) {
        animator->SetFloat("Speed", pose.speed);
        animator->Play(pose.state);
        // Waits 6, 9, 12 and so on up to 21 frames, so the two columns that share a state catch it
        // at different moments.
        support::RunFrames(6 + 3 * column);
        // A hidden ear is scaled to zero. Without a hat the ears have to stay, whatever the breed.
        EXPECT_EQ(pet->Search("LeftEar")->LocalScale().x == 0, hat && HidesEars(*hat, static_cast<DogType>(breed)))
            << pet->Name() << " in hat " << outfit.head << ", " << pose.state;
        sheet.Paste(Photograph(*pet, pose.yaw, 18), column++ * kTile, breed * kTile);
      }
      engine::DestroyImmediate(pet);
    }
    Keep(engine::Format("outfit{0}", n), sheet);
  }
}

}  // namespace
}  // namespace game
