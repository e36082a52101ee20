#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/geometry/shaping.h"
#include "bake/pet/marking.h"

namespace engine {
class Fields;
}

namespace bake {

class Sources;

/// The tones of one coat texture by name. "ground" lies under everything, and "ear" is the skin inside the ears.
using Palette = std::map<std::string, Vec3>;

/// One tone laid over a coat wherever any of some markings lies.
struct CoatLayer {
  void Declare(engine::Fields& f);

  std::vector<Marking> on;
  std::string tone;
  float strength = 1;
};

/// What the kennel offers as one colour: a set of markings, which its puppies wear in any of the shades.
struct Coat {
  void Declare(engine::Fields& f);

  std::string name;
  std::vector<CoatLayer> layers;
  std::vector<Palette> shades;
};

/// What sets one breed apart, as read from assets/pets/breeds. Lengths are centimetres; numbers without a unit scale
/// the base puppy. Places on the head are measured from the skull's centre, before the head's own scale.
struct Breed {
  struct Body {
    void Declare(engine::Fields& f);
    float legs = 1, length = 1, girth = 1, chest = 1, limb = 1, neck = 1, ruff = 1;
  };

  /// An ellipsoid added to both sides of the head: a cheek tuft, a topknot, a jowl.
  struct Lump {
    void Declare(engine::Fields& f);
    Vec3 at{0};
    Vec3 radii{1};
    float blend = 1;
  };

  struct Head {
    void Declare(engine::Fields& f);
    float scale = 1.2f;
    Vec3 skull{7.5f, 6.9f, 7};  ///< Radii.
    float cheek = 1;
    std::vector<Lump> lumps;
  };

  struct Muzzle {
    void Declare(engine::Fields& f);
    float length = 9.3f;
    float lift = 0;
    float width = 1, jowl = 1, nose = 1;
    float arch = 0.55f;  ///< How far the lips rise to meet under the nose.
    engine::Color noseColor{0.14f, 0.11f, 0.12f, 1};
    engine::Color lipColor{0.24f, 0.15f, 0.16f, 1};
    float lip = 1;  ///< The width of the line where the lips meet, as a share of a dog's.
    bool whiskers = false;
  };

  struct Eye {
    void Declare(engine::Fields& f);
    float radius = 1.46f;
    Vec2 at{3.4f, -0.1f};
    float slant = -0.02f;      ///< Negative lets the outer corner droop.
    Vec2 pupil{0.62f, 0.62f};  ///< Radii, as fractions of the eye's.
    engine::Color iris{0.36f, 0.2f, 0.11f, 1};
  };

  struct Ear {
    void Declare(engine::Fields& f);
    bool drop = false;
    Vec3 root{4.4f, 4.4f, 0.2f};
    float length = 5;
    Vec3 width{3.2f, 2.5f, 1};  ///< Half-widths at the base, the middle and the tip.
    Vec3 angles{16, 20, 27};    ///< Pitch, yaw and outward roll.
    float thickness = 0.6f;     ///< As a fraction of the width.
    float fold = 0;             ///< How far an upright ear curls forward.
  };

  struct Tail {
    void Declare(engine::Fields& f);
    float length = 15;
    float lift = 40;  ///< Degrees above the horizontal at the base.
    float curl = 10;  ///< Degrees at each joint.
    float sweep = 0;  ///< Sideways.
    Vec3 radius{2, 1.8f, 0.8f};
    float pompon = 0;  ///< Radius of a ball at the tip.
  };

  struct Fur {
    void Declare(engine::Fields& f);
    float body = 1, ears = 0.42f, tail = 1.3f;  ///< Lengths.
    float curls = 0;
  };

  void Declare(engine::Fields& f);

  /// "Dog" or "Cat".
  std::string Kind() const { return isCat ? "Cat" : "Dog"; }
  /// "Dog_Shiba".
  std::string ModelName() const { return Kind() + "_" + name; }
  /// The bundle of one of the breed's assets: "dog/dog_shiba" for "Dog_Shiba".
  std::string BundleOf(const std::string& asset) const;
  /// "dog/dog_shiba:Dog_Shiba".
  std::string Reference(const std::string& asset) const { return BundleOf(asset) + ":" + asset; }
  /// "Shiba_Dif0003". Coats are numbered from 0 through all the shades of all the colours, and saves store the number.
  std::string CoatName(int number) const;
  /// "shiba_col".
  std::string CollisionName() const { return clothName + "_col"; }
  /// The cats all wear the first cat's clothes, and are touched through its collision model.
  bool OwnsClothes() const { return !isCat || type == 0; }

  std::string name;  ///< "Shiba", "Toypoodle".
  bool isCat = false;
  int type = 0;  ///< The breed's number among the dogs, or among the cats.
  /// "German Shepherd", where that says more than `name`. Its colour setting is called after it.
  std::string fullName;
  /// The word in the names of its clothes and its collision model, which cats share.
  std::string clothName;
  /// The word in the names of its dress masks.
  std::string dressName;
  float size = 1;
  Body body;
  Head head;
  Muzzle muzzle;
  Eye eye;
  Ear ear;
  Tail tail;
  Fur fur;
  std::vector<Coat> coats;
  /// Coat textures in all: the kennel's shades first, then shades stepped from them, which only the developer's
  /// tools show. As many as the shades when not set.
  int coatCount = 0;

  int AuthoredShades() const;
};

constexpr char kBreedFolder[] = "assets/pets/breeds";

/// Refuses a coat that the kennel could not offer or the painter could not paint.
Breed LoadBreed(const Sources& sources, const std::string& path);

}  // namespace bake
