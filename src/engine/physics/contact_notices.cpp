/*
 * Compares a step's contacts with those of the step before and calls the matching handlers on both
 * sides of each pair. Handlers are free to destroy or disable colliders, so liveness is checked
 * again before each call.
 */
#include "engine/physics/contact_notices.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The two handlers for one phase of a contact; `Tell` picks by whether a trigger is involved.
struct Notice {
  void (Component::*trigger)(Collider&);
  void (Component::*collision)(const Collision&);
};

constexpr Notice kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Notice kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Notice kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

/// A handler may have destroyed or disabled either.
bool BothLive(const Contact& contact) {
  return contact.a && contact.b && contact.a->IsActiveAndEnabled() && contact.b->IsActiveAndEnabled();
}

void Tell(const Node& node, const Contact& contact, Notice notice) {
  // The count is read anew each time, since a handler may change the node's components.
  for (size_t i = 0; BothLive(contact) && i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (contact.isTrigger) {
      (component.*notice.trigger)(*contact.b);
    } else {
      (component.*notice.collision)({*contact.b, contact.point, contact.normal, contact.relativeVelocity});
    }
  }
}

void TellBothSides(const Contact& contact, Notice notice) {
  for (const Contact& side : {contact, contact.Mirrored()}) {
    if (!BothLive(side)) return;
    const Ref<RigidBody> body = side.a->AttachedBody();
    const Node& node = side.a->GetNode();
    Tell(node, side, notice);
    // A body on the collider's own node is skipped, or its components would be told twice.
    if (body && &body->GetNode() != &node) Tell(body->GetNode(), side, notice);
  }
}

bool Holds(std::span<const Contact> contacts, const Contact& wanted) {
  return std::ranges::any_of(contacts, [&](const Contact& contact) { return contact.IsSamePair(wanted); });
}

}  // namespace

// If AB and AC touched before and AC and AD touch now, AC stays, AD enters and AB exits.
// `_previous` is replaced last, because both loops read it.
void ContactNotices::Send(std::span<const Contact> contacts) {
  for (const Contact& contact : contacts) TellBothSides(contact, Holds(_previous, contact) ? kStay : kEnter);
  for (const Contact& contact : _previous) {
    if (!Holds(contacts, contact)) TellBothSides(contact, kExit);
  }
  _previous.assign(contacts.begin(), contacts.end());
}

}  // namespace engine
