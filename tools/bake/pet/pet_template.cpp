/*
 * Builds the JSON that describes one breed's template: root scale, model name and a set of edits
 * to the model's nodes. Each mount is worked out from the sculpt and appended as a child of the
 * bone that carries it, and the components of the body node are then set in the same edits.
 */
#include "bake/pet/pet_template.h"

#include "bake/pet/mounts.h"

namespace bake {
namespace {

using engine::Json;
using Members = Json::Members;

Json ToJson(Vec3 v) { return Json::Array{v.x, v.y, v.z}; }

// Subtracting the joint is enough to make the position local, because bones rest without rotation.
// A mount 5 cm above its joint gets y = 0.05.
void AddMount(Json& edits, const Sculpt& sculpt, const char* name, const Mount& mount) {
  edits.Edit(BoneName(mount.bone))
      .Edit("children")
      .Append(Members{{"name", name},
                      {"position", ToJson((mount.position - sculpt.At(mount.bone)) * kMetresPerCentimetre)},
                      {"rotation", ToJson(engine::EulerAngles(mount.rotation))},
                      {"scale", ToJson(mount.scale)}});
}

}  // namespace

Json PetTemplate(const Sculpt& sculpt) {
  const Breed& breed = sculpt.breed();
  Json edits;
  AddMount(edits, sculpt, "HeadMount", HeadMount(sculpt));
  AddMount(edits, sculpt, "GlassMount", GlassMount(sculpt));
  AddMount(edits, sculpt, "NeckMount", NeckMount(sculpt));
  AddMount(edits, sculpt, "BackMount", BackMount(sculpt));
  edits.Set("DogGeo/Body", Members{{"SkinnedMeshRenderer", Members{{"focusBone", "Head"}}},
                                   {"PetEyes", Members{{"leftLid", "LeftEyelid"},
                                                       {"rightLid", "RightEyelid"},
                                                       {"leftPupil", "LeftPupil"},
                                                       {"rightPupil", "RightPupil"}}}});
  return Members{{"scale", breed.size}, {"model", breed.name + "_Model"}, {"edit", edits}};
}

}  // namespace bake
