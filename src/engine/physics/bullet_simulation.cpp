/*
 * Runs the Bullet world behind the physics. A step first brings shapes and poses into line with
 * the colliders, then loads the moving bodies into the solver, lets Bullet take its fixed steps
 * and writes the results back to the components. While something moves, solid colliders that no
 * moving body carries stand in the world as static obstacles. Touches are gathered after each
 * fixed step and trigger overlaps once at the end, both into one list that lasts until the next
 * step.
 */
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using namespace bullet;

/// The solver always steps this long, so that a slow frame neither throws things through walls nor changes a bounce.
constexpr float kStep = 1.0f / 120;
/// A frame longer than these steps loses the rest: a hitch slows the bodies down instead of stalling the next frame.
constexpr int kMostSteps = 40;
// Serves both as a distance in solver units, where it is half a millimetre, and as an angle in
// radians.
constexpr float kCentred = 0.01f;

/// A body of the solver, for as long as this lives.
class SolverBody {
 public:
  // Adds the body to the world, which keeps a pointer to it and to the shape, so the shape must
  // outlive this object.
  SolverBody(btDynamicsWorld& world, float mass, btCollisionShape& shape, const btTransform& pose,
             std::vector<Collider*> parts)
      : body(mass, nullptr, &shape, InertiaOf(shape, mass)), colliders(std::move(parts)), _world(world) {
    body.setWorldTransform(pose);
    // `Of` finds its way back from a contact through this pointer, so the object must stay at its
    // address; copying is ruled out for that reason.
    body.setUserPointer(this);
    // Must be set before the body is added, since the world would otherwise give it its own
    // gravity. `Prepare` sets gravity body by body.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _world.addRigidBody(&body);
  }
  SolverBody(const SolverBody&) = delete;
  ~SolverBody() { _world.removeRigidBody(&body); }

  static SolverBody& Of(const btCollisionObject* object) { return *static_cast<SolverBody*>(object->getUserPointer()); }
  // The index names a child only when the shape is a compound. A lone triangle mesh reports a
  // triangle there and a bare convex shape -1, so with one collider the index is ignored.
  Collider& Part(int child) const { return *colliders[colliders.size() == 1 ? 0 : child]; }

  btRigidBody body;
  const std::vector<Collider*> colliders;
  Vec3 velocityBefore;

 private:
  // A mass of 0 marks a static body, which needs no inertia. Obstacles may also be triangle
  // meshes, for which Bullet cannot work one out.
  static btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    return inertia;
  }

  btDynamicsWorld& _world;
};

// What the solver knows of one collider. Members are destroyed in reverse order, so the obstacle
// leaves the world before the shape it points to goes.
struct ColliderState {
  Volume volume;
  Bounds bounds;
  RigidBody* owner = nullptr;
  std::optional<Shape> shape;  ///< None for one that makes no contacts.
  btCollisionObject probe;     ///< For tests of overlap.
  std::optional<SolverBody> obstacle;
};

// A rigid body with the compound of its colliders' shapes. The compound only points to those
// shapes, and `solver` may point to the compound, so `solver` is declared after it.
struct MovingBody {
  RigidBody* component;
  btCompoundShape shape{/*enableDynamicAabbTree=*/false};
  std::optional<SolverBody> solver;
};

// Tells whether the solver moves the body. Colliders of one that is asleep or kinematic act as
// obstacles instead.
bool Moves(const RigidBody* body) {
  return body && body->IsActiveAndEnabled() && !body->isKinematic && !body->IsSleeping();
}

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Points may be reported across a small gap, so only those at zero distance or deeper count,
    // and one of them is enough.
    overlaps |= point.getDistance() <= 0;
    return 0;
  }

  bool overlaps = false;
};

/// The components hold all state; the solver is brought into line with them before each step.
class BulletSimulation final : public Simulation {
 public:
  BulletSimulation() {
    // Bullet multiplies the two values by default, and these hooks are global to the process. With
    // frictions of 0.6 and 0.2 the mean is 0.4, where the product would be 0.12.
    gCalculateCombinedFrictionCallback = [](auto* a, auto* b) { return (a->getFriction() + b->getFriction()) / 2; };
    gCalculateCombinedRestitutionCallback = [](auto* a, auto* b) {
      return (a->getRestitution() + b->getRestitution()) / 2;
    };
    constexpr float kSlowestBounce = 0.3f;
    // Contacts that close more slowly than 0.3 m/s, or 6 units a second, do not bounce, which lets
    // bodies come to rest.
    _world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce * kUnitsPerMetre;
    // Each of these calls also overwrites the world's one user pointer, which `Of` reads, so both
    // have to pass `this`.
    _world.setInternalTickCallback(&BeforeStep, this, /*isPreTick=*/true);
    _world.setInternalTickCallback(&AfterStep, this);
  }

  void Add(Collider& collider) override {
    _colliders.push_back(&collider);
    // Index i here belongs to index i in `_colliders`, so both lists change together. The states
    // live on the heap because Bullet keeps pointers into them while the vector grows.
    _states.push_back(std::make_unique<ColliderState>());
  }

  void Remove(Collider& collider) override {
    const auto index = std::ranges::find(_colliders, &collider) - _colliders.begin();
    // A body of the solver may still use this shape, so it is dropped before the state is erased.
    DropShape(*_states[index]);
    _colliders.erase(_colliders.begin() + index);
    _states.erase(_states.begin() + index);
  }

  void Add(RigidBody& body) override { _bodies.emplace_back(new MovingBody{&body}); }

  void Remove(RigidBody& body) override {
    std::erase_if(_bodies, [&](const auto& moving) { return moving->component == &body; });
  }

  std::span<Collider* const> Colliders() const override { return _colliders; }

  // The result is a view of `_contacts`, overwritten by the next call. Without bodies there is
  // nothing to notice; when none of them moves, only trigger overlaps are reported.
  std::span<const Contact> Step(float seconds) override {
    _contacts.clear();
    if (_bodies.empty()) return {};
    const bool anyMoves = std::ranges::any_of(_bodies, [](const auto& moving) { return Moves(moving->component); });
    // Has to come first: preparing the bodies and finding overlaps both rely on the owners, shapes
    // and probe poses stored here.
    for (size_t i = 0; i < _colliders.size(); ++i) Follow(*_colliders[i], *_states[i], anyMoves);
    if (anyMoves) MoveBodies(seconds);
    FindOverlaps();
    return _contacts;
  }

 private:
  // Bodies that use the shape go before the shape itself. The owner's solver body is built again
  // at its next `Prepare`.
  void DropShape(ColliderState& state) {
    for (const auto& moving : _bodies) {
      if (moving->component == state.owner) moving->solver.reset();
    }
    state.obstacle.reset();
    state.shape.reset();
  }

  void Follow(Collider& collider, ColliderState& state, bool needsObstacles) {
    if (!collider.MakesContacts()) return DropShape(state);
    const Volume volume = collider.WorldVolume();
    RigidBody* owner = collider.AttachedBody().Get();
    const bool isNew = !state.shape || owner != state.owner || !volume.HasSameShape(state.volume);
    if (isNew) {
      // Runs while `state.owner` still names the old owner, so a collider that has changed bodies
      // is also taken out of the one it left.
      DropShape(state);
      state.probe.setCollisionShape(state.shape.emplace(volume).Get());
      state.owner = owner;
    }
    // Bounds and probe are updated only on a change, which spares colliders that stand still the
    // work.
    if (isNew || volume.center != state.volume.center || volume.rotation != state.volume.rotation) {
      state.volume = volume;
      state.bounds = volume.WorldBounds();
      state.probe.setWorldTransform(ToPose(volume.center, volume.rotation));
    }

    // A moving body carries this shape in its own solver body; an obstacle left in the same place
    // would collide with it.
    if (!needsObstacles || collider.isTrigger || Moves(owner)) return state.obstacle.reset();
    const btTransform& pose = state.probe.getWorldTransform();
    if (!state.obstacle) state.obstacle.emplace(_world, 0, *state.shape->Get(), pose, std::vector{&collider});
    // Set at every step, so that an obstacle follows a node that the game or a kinematic body
    // moves.
    state.obstacle->body.setWorldTransform(pose);
    state.obstacle->body.setFriction(collider.friction);
    state.obstacle->body.setRestitution(collider.bounciness);
  }

  /// Gives the body its solid colliders as they lie now, and all that the game may have changed.
  void Prepare(MovingBody& moving) {
    const RigidBody& source = *moving.component;
    const btTransform pose = ToPose(source.GetNode().Position(), source.GetNode().Rotation());
    _parts.clear();
    for (size_t i = 0; i < _colliders.size(); ++i) {
      // Triggers stay out, since anything in the compound would push back.
      if (_states[i]->owner == &source && _states[i]->shape && !_colliders[i]->isTrigger) _parts.push_back(i);
    }
    const auto colliderAt = [this](size_t index) { return _colliders[index]; };
    // The solver body is kept while its list of colliders is the same, in the same order. A
    // collider whose shape changed has already had it reset by `DropShape`.
    if (!moving.solver || !std::ranges::equal(_parts, moving.solver->colliders, {}, colliderAt)) Assemble(moving, pose);

    btRigidBody& body = moving.solver->body;
    body.setCenterOfMassTransform(pose);
    body.setLinearVelocity(ToUnits(source.velocity));
    // Angular velocity is in radians, so unlike the linear one it is not scaled to units.
    body.setAngularVelocity(ToBullet(source.angularVelocity));
    body.setAngularFactor(source.freezeRotation ? 0 : 1);
    body.setGravity(ToUnits(source.useGravity ? Physics::kGravity : Vec3(0)));
    // Kept because the solver will have changed the velocity by the time a contact is noted.
    moving.solver->velocityBefore = source.velocity;
  }

  void Assemble(MovingBody& moving, const btTransform& pose) {
    // The old solver body may point to the compound, so it goes before the children are taken out.
    moving.solver.reset();
    while (moving.shape.getNumChildShapes() > 0) moving.shape.removeChildShapeByIndex(0);
    std::vector<Collider*> colliders;
    for (const size_t index : _parts) {
      const ColliderState& part = *_states[index];
      // Children are placed relative to the body: with the body unrotated at x = 2 m and a
      // collider at 2.5 m, the offset is 10 units.
      moving.shape.addChildShape(pose.inverseTimes(part.probe.getWorldTransform()), part.shape->Get());
      colliders.push_back(_colliders[index]);
    }
    moving.shape.recalculateLocalAabb();

    // Without a solid collider the body still falls, as a ghost.
    btCollisionShape* shape = colliders.empty() ? static_cast<btCollisionShape*>(&_speck) : &moving.shape;
    // Bullet sweeps only plain convex shapes between steps.
    const bool isPlain = colliders.size() == 1 && moving.shape.getChildTransform(0).getOrigin().length() < kCentred &&
                         moving.shape.getChildTransform(0).getRotation().getAngleShortestPath() < kCentred;
    // The child's small offset is lost here, which is why it has to be below `kCentred`.
    if (isPlain) shape = moving.shape.getChildShape(0);
    btRigidBody& body = moving.solver.emplace(_world, moving.component->mass, *shape, pose, colliders).body;
    // Bullet would otherwise put slow bodies to sleep by itself; here only `RigidBody::Sleep` does
    // that.
    body.setActivationState(DISABLE_DEACTIVATION);
    if (colliders.empty()) return body.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body.setFriction(colliders[0]->friction);
    body.setRestitution(colliders[0]->bounciness);
    if (moving.component->continuous) {
      const Vec3 reach = _states[_parts[0]]->bounds.Extents() * kUnitsPerMetre;
      const float core = std::min({reach.x, reach.y, reach.z}) / 2;
      // Bullet sweeps a sphere of this radius once a single step moves the body farther than the
      // threshold. For a core of 1 unit, or 5 cm, that is from 6 m/s on.
      body.setCcdMotionThreshold(core);
      body.setCcdSweptSphereRadius(core);
    }
  }

  // Time short of a whole step is carried over by Bullet: a frame of 0.02 s takes two steps and
  // leaves about 0.0033 s. The poses written back are those of the last whole step.
  void MoveBodies(float seconds) {
    for (const auto& moving : _bodies) Moves(moving->component) ? Prepare(*moving) : moving->solver.reset();
    // A frame shorter than what is left of a step moves nothing, and what touched still touches.
    if (_world.stepSimulation(seconds, kMostSteps, kStep) == 0) AfterStep(&_world, 0);

    for (const auto& moving : _bodies) {
      if (!moving->solver) continue;
      const btRigidBody& body = moving->solver->body;
      const btQuaternion turn = body.getOrientation();
      moving->component->GetNode().SetPosition(ToMetres(body.getCenterOfMassPosition()));
      // The engine's quaternion takes w first, while Bullet's constructor in `ToPose` takes it
      // last.
      moving->component->GetNode().SetRotation({turn.w(), turn.x(), turn.y(), turn.z()});
      moving->component->velocity = ToMetres(body.getLinearVelocity());
      moving->component->angularVelocity = FromBullet(body.getAngularVelocity());
    }
  }

  static BulletSimulation& Of(btDynamicsWorld* world) {
    return *static_cast<BulletSimulation*>(world->getWorldUserInfo());
  }

  // Applies drag before each fixed step. A drag of 2 keeps 1 - 2/120, about 98.3%, of the speed;
  // the clamp makes a drag above 120 stop the body rather than reverse it.
  static void BeforeStep(btDynamicsWorld* world, btScalar seconds) {
    for (const auto& moving : Of(world)._bodies) {
      if (!moving->solver) continue;
      btRigidBody& body = moving->solver->body;
      body.setLinearVelocity(body.getLinearVelocity() * Clamp01(1 - moving->component->drag * seconds));
      body.setAngularVelocity(body.getAngularVelocity() * Clamp01(1 - moving->component->angularDrag * seconds));
    }
  }

  // Runs after every fixed step, so a touch is noted even if the two have parted again by the end
  // of the frame.
  static void AfterStep(btDynamicsWorld* world, btScalar) {
    BulletSimulation& simulation = Of(world);
    for (int i = 0; i < simulation._dispatcher.getNumManifolds(); ++i) {
      simulation.NoteTouches(*simulation._dispatcher.getManifoldByIndexInternal(i));
    }
  }

  void NoteTouches(const btPersistentManifold& manifold) {
    constexpr float kTouchingGap = 0.001f * kUnitsPerMetre;
    const SolverBody& a = SolverBody::Of(manifold.getBody0());
    const SolverBody& b = SolverBody::Of(manifold.getBody1());
    // A body without solid colliders is in the world as a speck, and has no collider to name in a
    // contact.
    if (a.colliders.empty() || b.colliders.empty()) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      // Bullet keeps points for pairs that are merely close. One counts if the gap is at most 1 mm
      // or if the solver pushed there.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() == 0) continue;
      // The normal on B points from b towards a, so for a, whose `other` is b, it points away from
      // the other.
      Note({a.Part(point.m_index0), b.Part(point.m_index1), /*isTrigger=*/false, ToMetres(point.getPositionWorldOnB()),
            FromBullet(point.m_normalWorldOnB), b.velocityBefore - a.velocityBefore});
    }
  }

  // Keeps one contact for each pair, the first found, so its point and normal come from the
  // earliest fixed step in which the two touched.
  void Note(const Contact& contact) {
    const auto isSame = [&](const Contact& noted) { return noted.IsSamePair(contact); };
    if (std::ranges::none_of(_contacts, isSame)) _contacts.push_back(contact);
  }

  // The solver passes over pairs in which nothing is free to move, so triggers are tested one by one.
  void FindOverlaps() {
    for (size_t i = 0; i < _colliders.size(); ++i) {
      if (!_colliders[i]->isTrigger || !_states[i]->shape) continue;
      for (size_t j = 0; j < _colliders.size(); ++j) {
        ColliderState& trigger = *_states[i];
        ColliderState& other = *_states[j];
        // Two triggers would meet twice. With triggers at 2 and 5, the pair is tested at i = 2 and
        // passed over at i = 5; a solid collider gets no turn of its own as i, so it is tested
        // whatever its index.
        const bool testedAlready = _colliders[j]->isTrigger && j < i;
        // Comparing owners also rules out the trigger itself, colliders of the same body, and
        // pairs in which neither has a body.
        if (testedAlready || !other.shape || other.owner == trigger.owner) continue;
        // A cheap test of the boxes spares most distant pairs the exact one.
        if (!trigger.bounds.Intersects(other.bounds)) continue;
        OverlapTest test;
        _world.contactPairTest(&trigger.probe, &other.probe, test);
        if (test.overlaps) _contacts.push_back({_colliders[i], _colliders[j], /*isTrigger=*/true});
      }
    }
  }

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  // Built from the four members above, which have to be declared before it.
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  btSphereShape _speck{0.01f * kUnitsPerMetre};

  std::vector<Collider*> _colliders;
  std::vector<std::unique_ptr<ColliderState>> _states;  ///< One for each collider.
  std::vector<std::unique_ptr<MovingBody>> _bodies;
  std::vector<size_t> _parts;  ///< The solid colliders of the body being prepared.
  std::vector<Contact> _contacts;
};

}  // namespace

// Never destroyed, since nodes may outlive the statics.
Simulation& Simulation::Get() {
  static Simulation& simulation = *new BulletSimulation;
  return simulation;
}

}  // namespace engine
