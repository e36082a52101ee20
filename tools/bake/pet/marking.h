#pragma once

namespace bake {

class Sculpt;
struct CoatPoint;

/// The places that a coat can colour. They follow the body, so that any marking fits any breed.
enum class Marking {
  Back,        ///< Along the spine.
  Saddle,      ///< A blanket over the back, the flanks and the top of the tail.
  Bib,         ///< Throat and chest.
  Belly,       ///< The underside of the body.
  Socks,       ///< Paws, fading up the legs.
  Stockings,   ///< Most of the legs.
  Mittens,     ///< Paws, with a clean edge.
  TailUnder,   ///< The side of the tail that faces out of its curl.
  TailTip,     ///< The last third of the tail.
  Ears,        ///< Both faces of the ears.
  EarRims,     ///< A border around the inner ear.
  Crown,       ///< The top of the head, down to a peak between the eyes.
  Cheeks,      ///< The face below the eyes.
  Muzzle,      ///< Around the nose and the mouth.
  Blaze,       ///< A stripe up the forehead, widening over the muzzle.
  Brows,       ///< A spot over each eye.
  Spectacles,  ///< A soft ring around each eye.
  Wrinkles,    ///< Folds over the nose.
  LeftPatch,   ///< Over the left eye and ear.
  RightPatch,  ///< Over the right eye and ear.
  Spots,       ///< Large patches on the body.
  OtherSpots,  ///< Patches that lie between those.
  Brindle,     ///< Fine broken stripes.
  Tabby,       ///< Bold stripes, with rings on the legs and the tail.
  Count
};

/// How much of a marking lies on a point, from 0 to 1. `ragged` (about -1 to 1) shifts its edge to follow the hairs.
float MarkingAt(Marking marking, const Sculpt& sculpt, const CoatPoint& point, float ragged);

}  // namespace bake
