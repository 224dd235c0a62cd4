#pragma once
// Inside the physics: the Box2D world and the engine's bookkeeping around it. Only the physics' .cpp
// files include this.
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bare_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/forces.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(Vec2 v) { return v.isFinite(); }

/// A body's pose as an affine map without scale.
inline Affine poseMatrix(Vec2 position, float radians) {
  return Affine::trs(position, radians * kRadToDeg, {1, 1});
}

/// What a joint kind needs to build itself: both bodies and the anchors in the world.
struct JointFrame {
  b2World& world;
  b2Body* own;    // the body on the joint's node
  b2Body* other;  // the connected body, or the ground
  const Node& node;
  const Node* connectedNode;  // nullptr for the world
  Vec2 worldAnchor;
  Vec2 worldConnectedAnchor;
  /// -1 when the joint's node is mirrored.
  float mirror = 1;
  bool collide = false;
  b2Body* ground = nullptr;
  b2Vec2 localOwn() const { return own->GetLocalPoint(toB2(worldAnchor)); }
  b2Vec2 localOther() const { return other->GetLocalPoint(toB2(worldConnectedAnchor)); }
  void fill(b2JointDef& def, b2Body* a, b2Body* b) const {
    def.bodyA = a;
    def.bodyB = b;
    def.collideConnected = collide;
  }
  /// Fills a def whose body A is the connected one and B this one, with both anchors.
  template <class Def>
  void fillAnchored(Def& def) const {
    fill(def, other, own);
    def.localAnchorA = localOther();
    def.localAnchorB = localOwn();
  }
};

/// A pair of colliders that touch or overlap, with what its next contact step needs.
struct ContactPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool trigger = false;
  uint32_t slotA = 0, slotB = 0;      // the colliders' slots, kept to order pairs without reading them
  int touching = 0;                   // Box2D contacts between their fixtures that touch now
  bool reported = false;              // Enter was sent and Exit not yet
  bool sentA = false, sentB = false;  // which sides were told of the Enter
  bool queued = false;                // in the list of pairs to look at after the step
  bool wantsStay = false;
  int32_t stayIndex = -1;  // place in the list of reported pairs
  uint32_t seen = 0;       // trigger pairs: the step that last saw them overlap
  Vec2 relativeVelocity;   // b's contact point relative to a's, before the step
  uint32_t pointStart = 0, pointCount = 0;
  uint32_t beginStep = 0;  // the step whose contacts filled the points
};

struct PairKey {
  const Collider* a;
  const Collider* b;
  bool trigger;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const noexcept {
    auto h = std::hash<const void*>();
    return h(k.a) * 31 + h(k.b) + (k.trigger ? 7 : 0);
  }
};

class PhysicsWorld final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Scene& scene;
  /// Made anew when a busy world has calmed down (see `renewIfQuiet`).
  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
  std::array<uint32_t, 32> matrix;

  // ---- components come and go (physics_world.cpp, fixtures.cpp, joint.cpp)
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Joint& joint);
  void remove(Joint& joint);
  void add(ConstantForce& f) { forces.push_back(&f); }
  void remove(ConstantForce& f) { std::erase(forces, &f); }
  void add(SurfaceEffector& e) { effectors.push_back(&e); }
  void remove(SurfaceEffector& e) { std::erase(effectors, &e); }
  void hierarchyChanged(Node& node);

  // ---- the step (physics_world.cpp)
  /// Takes what game code changed since the last time: moved nodes and the colliders they and new
  /// values touched always; with `full`, the bodies and joints too. Nothing that did not change is
  /// looked at, but for the few joints that are watched (see `watches`).
  void sync(bool full = true);
  /// What a query needs: moved nodes, and everything once a frame.
  void syncForQuery();
  /// The colliders whose shapes overlap `shape`'s, each once, nearest to its node first (queries.cpp).
  std::vector<Ref<Collider>> overlapsOf(const Collider& shape, uint32_t mask);
  void touch(Collider& c) {
    if (c.touched_ || !c.registered_) return;
    c.touched_ = true;
    touched.push_back(&c);
  }
  void touch(Rigidbody& rb) {
    if (rb.queued_ || !rb.body_) return;
    rb.queued_ = true;
    dirtyBodies.push_back(&rb);
  }
  void touch(Joint& j) {
    if (j.queued_ || !j.registered_) return;
    j.queued_ = true;
    dirtyJoints.push_back(&j);
  }
  /// The joints on the body's node and those tied to it, whose values may follow its mass, type or scale.
  void touchJointsOf(Rigidbody& rb);
  void step(float dt);
  /// Box2D keeps the memory of the most contacts its world ever held at once, and gives none back. Once a
  /// world that held many has none left and no joint (a map cleared, with at most a few things still in
  /// the air), it is made anew: the same gravity, settings and listeners, and each body and fixture copied
  /// as it stands, in the same order. Right after a step, when no force is waiting; not while a moving body
  /// is slow enough to be counting towards sleep, nor while a body's centre would not come out to the
  /// same bits from its pose, which Box2D's copy could not carry over.
  void renewIfQuiet();
  /// Whether Box2D's calls can make a body that steps on exactly as this one.
  static bool copiesExactly(const b2Body& body);
  /// Fewer contacts than this hold too little memory to be worth a new world.
  static constexpr int32_t kContactsWorthRenewing = 1000;
  Affine renderMatrix(const Node& node) const;

  // ---- bodies (physics_world.cpp)
  /// Makes the Box2D world and its ground, listened to by this one.
  void makeWorld(b2Vec2 gravity);
  void createBody(Rigidbody& body);
  void destroyBody(Rigidbody& body);
  /// Passes the body's changed values to Box2D; true when its type or mass changed.
  bool refreshBody(Rigidbody& body);
  void refreshBodies();
  /// Box2D ends a body's contacts when its type changes, and a refiltered fixture's when its layers no
  /// longer meet, and makes the contacts that still or newly touch only after the next step's solver: that
  /// step would end a pair that still touches and let the body sink into what it lies on. Made at once
  /// instead, they begin in the next step, and such a pair stays one contact.
  void findDroppedContacts();
  bool contactsDropped = false;  // a type change or refilter since Box2D last looked for new contacts
  void markMass(Rigidbody& body) {
    body.massDirty_ = true;
    touch(body);
  }
  void applyMass(Rigidbody& body);
  void teleport(Rigidbody& body);
  void writeBack();
  void sortBodies();

  // ---- fixtures (fixtures.cpp)
  Rigidbody* findOwner(const Node& node) const;
  void markOwnersBelow(Node& node);
  /// Sets the body a collider belongs to, in that body's list of the colliders it carries.
  void setOwner(Collider& collider, Rigidbody* owner);
  void refreshCollider(Collider& collider);
  void buildFixtures(Collider& collider);
  void destroyFixtures(Collider& collider);
  void applyFilter(Collider& collider);

  // ---- joints (joint.cpp)
  void refreshJoint(Joint& joint);
  void refreshJoints();
  /// Joints looked at in every step: those without a Box2D joint (waiting for a body, or for values
  /// that make one), those on a node scaled unevenly somewhere above (a turn changes their shape), and
  /// those whose values follow the poses.
  static bool watches(const Joint& joint);
  void destroyJoint(Joint& joint);
  /// Sets the connected body the joint was built with, in that body's list of tied joints.
  void tie(Joint& joint, Rigidbody* connected);
  /// Sets the body the joint was built on, in that body's list of joints built on it.
  void setBuiltBody(Joint& joint, Rigidbody* body);
  /// Breaks the joints whose bodies are too far apart to be put back together without flinging
  /// them (moved apart by hand, or crushed apart by a crowd), as if their break force had been passed.
  void tearOverstretched();
  void checkBreaks(float dt);

  // ---- forces (forces.cpp)
  void applyForces(float dt);
  /// Keeps a push for the benchmarks' copy of the world while a log is set.
  void record(const b2Body* b, PushLog::Kind kind, Vec2 value, Vec2 point = {}, float amount = 0) {
    if (pushLog) pushLog->pushes.push_back({b, kind, value, point, amount});
  }
  PushLog* pushLog = nullptr;
  void sweepFastBodies(float dt);

  // ---- contacts (contacts.cpp)
  /// The fixtures whose boxes overlap `box`, kept in `found` until the next call.
  const std::vector<b2Fixture*>& fixturesIn(const b2AABB& box);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
  void collectBegunContacts();
  void updateTriggers();
  void dispatchContacts();
  /// Ends at once, with its Exit steps, every pair of a collider that is going away.
  void flushPairs(Collider& collider);
  ContactPair& pair(Collider* a, Collider* b, bool trigger);
  /// The pair of two colliders, whichever is its `a`; null when they have none. Reads neither collider, so
  /// it may be asked while one is being destroyed.
  ContactPair* findPair(Collider* a, Collider* b, bool trigger);
  void queue(ContactPair& p);
  void dispatchBreaks();

  bool collide(const Collider& a, const Collider& b) const;
  static b2Body* bodyOf(const Collider& c) { return c.owner_ ? c.owner_->body_ : c.holder_; }
  static b2Body* dynamicBodyOn(const Node& n);

  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  std::vector<ConstantForce*> forces;
  std::vector<SurfaceEffector*> effectors;
  std::vector<Collider*> triggers;
  std::vector<Collider*> touched;       // colliders to look at in the next sync
  std::vector<Rigidbody*> dirtyBodies;  // bodies to look at in the next full sync
  std::vector<Joint*> dirtyJoints;      // joints to look at in the next full sync
  std::vector<Joint*> watchedJoints;    // joints looked at in every full sync
  std::vector<Rigidbody*> bodyScratch;
  std::vector<Joint*> jointScratch;
  uint64_t nextOrder = 0;  // colliders and joints are numbered as they join
  bool bodyIndexStale = true;
  Physics::SyncCounts synced;  // what the last full sync looked at
  int64_t lastFullSyncFrame = -1;
  bool bodiesUnsorted = true;
  bool inStep = false;
  uint32_t stepCount = 0;
  int32_t peakContacts = 0;  // the most contacts the world has held at once
  uint32_t worldsMade = 0;

  std::unordered_map<PairKey, ContactPair, PairKeyHash> pairs;
  std::vector<ContactPair*> queued;    // pairs whose state changed since the last contact step
  std::vector<ContactPair*> reported;  // pairs that sent Enter and not yet Exit
  // Of those, the trigger pairs and those that send Stay: a heap of resting crates has thousands of
  // reported pairs and, most often, none of either, which the steps then need not look for.
  size_t reportedTriggers = 0, reportedStaying = 0;
  std::vector<std::pair<ContactPair*, b2Contact*>> begun;  // contacts that began in this step
  std::vector<ContactPoint> points;                        // points of beginning contacts, by pair
  std::vector<ContactPoint> sidePoints;                    // one side's view of them during a call
  std::vector<Ref<Joint>> brokenJoints;
  std::vector<ConvexPiece> pieces;  // scratch for building shapes
  std::vector<b2Fixture*> found;    // scratch for queries: see fixturesIn

  struct Event {
    enum Kind : uint8_t { Enter, Stay, Exit } kind;
    bool trigger;
    ContactPair* pair;  // Enter and Stay: checked again before the call
    Collider* a;
    Collider* b;
    Ref<Collider> refA, refB;
    Vec2 relativeVelocity;
    uint32_t pointStart, pointCount;
    bool toA = false, toB = false;  // Exit: the sides that were told of the Enter
  };
  std::vector<Event> events;
  void send(const Event& e);
  static Event exitOf(const ContactPair& p);
  void sendSide(const Event& e, Collider& self, Collider& other, bool flip);
  /// Whether a component on the collider's node or its body's hears the Stay step of such a pair.
  bool listensForStay(const Collider& c, bool trigger) const;
  void unreport(ContactPair& p);
};

/// A body's and a fixture's settings as they stand, to make a copy with (bare_world.cpp).
b2BodyDef bodyDefOf(const b2Body& body);
b2FixtureDef fixtureDefOf(const b2Fixture& fixture);

/// The collider a fixture belongs to.
inline Collider* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine
