// Contacts: Box2D's begin and end folded into pairs of colliders, triggers found by overlap, and the
// contact steps sent after the physics step.
#include <algorithm>
#include <tuple>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

// Which collider of a new pair is `a`, and so which side hears of the contact first, goes by the objects'
// slots, not by where they sit in memory: the same play gives the same order whatever else the program
// allocated. Once made, a pair is looked up either way round, so that no lookup reads a collider.
ContactPair* PhysicsWorld::findPair(Collider* a, Collider* b, bool trigger) {
  for (const PairKey& key : {PairKey{a, b, trigger}, PairKey{b, a, trigger}})
    if (auto it = pairs.find(key); it != pairs.end()) return &it->second;
  return nullptr;
}

ContactPair& PhysicsWorld::pair(Collider* a, Collider* b, bool trigger) {
  if (ContactPair* p = findPair(a, b, trigger)) return *p;
  if (b->slot() < a->slot()) std::swap(a, b);
  ContactPair& p = pairs[PairKey{a, b, trigger}];
  p.a = a;
  p.b = b;
  p.trigger = trigger;
  p.slotA = a->slot();
  p.slotB = b->slot();
  return p;
}

void PhysicsWorld::queue(ContactPair& p) {
  if (p.queued) return;
  p.queued = true;
  queued.push_back(&p);
}

void PhysicsWorld::unreport(ContactPair& p) {
  if (p.reported) {
    reportedTriggers -= p.trigger ? 1 : 0;
    reportedStaying -= p.wantsStay ? 1 : 0;
  }
  if (p.stayIndex >= 0) {
    std::erase(p.a->reportedPairs_, &p);
    std::erase(p.b->reportedPairs_, &p);
    ContactPair* last = reported.back();
    reported[static_cast<size_t>(p.stayIndex)] = last;
    last->stayIndex = p.stayIndex;
    reported.pop_back();
    p.stayIndex = -1;
  }
  p.reported = false;
  p.sentA = p.sentB = false;
}

// ---- Box2D's callbacks, inside its step or while fixtures are destroyed

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  // Triggers are found by overlap tests instead, which also see sleeping and kinematic bodies.
  if (fa->IsSensor() || fb->IsSensor()) return false;
  Collider* a = colliderOf(fa);
  Collider* b = colliderOf(fb);
  if (!a || !b || a == b || !collide(*a, *b)) return false;
  const Rigidbody* ra = a->attachedRigidbody();
  const Rigidbody* rb = b->attachedRigidbody();
  if (ra && rb && (!ra->collidesWithOwnTree || !rb->collidesWithOwnTree) &&
      &a->node().root() == &b->node().root())
    return false;
  return true;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  Collider* a = colliderOf(contact->GetFixtureA());
  Collider* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  ContactPair& p = pair(a, b, false);
  if (++p.touching == 1) {
    queue(p);
    // Velocities are still those before the step: the solver has not run yet.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : bb->GetPosition();
    Vec2 rel = fromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    p.relativeVelocity = p.a == a ? rel : -rel;
  }
  begun.emplace_back(&p, contact);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  Collider* a = colliderOf(contact->GetFixtureA());
  Collider* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  ContactPair* p = findPair(a, b, false);
  if (p && p->touching > 0 && --p->touching == 0) queue(*p);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) {
    j->joint_ = nullptr;
    j->dirty_ = true;
    touch(*j);
  }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
  if (Collider* c = colliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

// ---- after the step

void PhysicsWorld::collectBegunContacts() {
  points.clear();
  // The points of one pair sit together, whichever fixtures of its colliders touched.
  std::stable_sort(begun.begin(), begun.end(), [](auto& x, auto& y) {
    const ContactPair &p = *x.first, &q = *y.first;
    return std::tie(p.slotA, p.slotB, p.trigger) < std::tie(q.slotA, q.slotB, q.trigger);
  });
  for (auto& [p, contact] : begun) {
    if (p->reported || p->touching == 0 || !contact->IsTouching()) continue;
    if (p->beginStep != stepCount) {
      p->beginStep = stepCount;
      p->pointStart = static_cast<uint32_t>(points.size());
      p->pointCount = 0;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Manifold* m = contact->GetManifold();
    // Stored as pair.b sees them: the normal from a toward b.
    float s = colliderOf(contact->GetFixtureA()) == p->a ? 1.0f : -1.0f;
    for (int i = 0; i < m->pointCount; ++i) {
      ContactPoint cp;
      cp.point = fromB2(wm.points[i]);
      cp.normal = fromB2(wm.normal) * s;
      cp.normalImpulse = m->points[i].normalImpulse;
      cp.tangentImpulse = m->points[i].tangentImpulse;
      cp.separation = wm.separations[i];
      points.push_back(cp);
      ++p->pointCount;
    }
  }
  begun.clear();
}

const std::vector<b2Fixture*>& PhysicsWorld::fixturesIn(const b2AABB& box) {
  struct Collector final : b2QueryCallback {
    std::vector<b2Fixture*>& out;
    explicit Collector(std::vector<b2Fixture*>& o) : out(o) {}
    bool ReportFixture(b2Fixture* f) override {
      out.push_back(f);
      return true;
    }
  };
  found.clear();
  Collector collect(found);
  world->QueryAABB(&collect, box);
  return found;
}

void PhysicsWorld::updateTriggers() {
  for (Collider* t : triggers) {
    for (b2Fixture* f : t->fixtures_) {
      b2Body* tb = f->GetBody();
      if (!tb->IsEnabled()) continue;
      for (b2Fixture* g : fixturesIn(f->GetAABB(0))) {
        Collider* o = colliderOf(g);
        b2Body* ob = g->GetBody();
        if (!o || o == t || ob == tb) continue;
        if (!t->owner_ && !o->owner_) continue;  // two static things never meet
        if (!collide(*t, *o)) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, tb->GetTransform(), ob->GetTransform()))
          continue;
        ContactPair& p = pair(t, o, true);
        if (p.seen == stepCount) continue;
        p.seen = stepCount;
        if (p.touching == 0) {
          p.touching = 1;
          queue(p);
        }
      }
    }
  }
  if (reportedTriggers == 0) return;
  for (ContactPair* p : reported)
    if (p->trigger && p->seen != stepCount && p->touching > 0) {
      p->touching = 0;
      queue(*p);
    }
}

bool PhysicsWorld::listensForStay(const Collider& c, bool trigger) const {
  // Pairs resting on each other are most of a heap's; none of them is sent a Stay that nobody hears.
  const uint32_t bit = trigger ? kStepTriggerStay : kStepCollisionStay;
  auto any = [bit](const Node& n) {
    return std::any_of(n.components().begin(), n.components().end(),
                       [bit](auto& comp) { return (comp->stepMask() & bit) != 0; });
  };
  return any(c.node()) || (c.owner_ && any(c.owner_->node()));
}

void PhysicsWorld::dispatchContacts() {
  events.clear();
  for (ContactPair* p : queued) {
    p->queued = false;
    if (p->touching > 0 && !p->reported) {
      p->reported = true;
      p->stayIndex = static_cast<int32_t>(reported.size());
      reported.push_back(p);
      p->a->reportedPairs_.push_back(p);
      p->b->reportedPairs_.push_back(p);
      p->wantsStay = listensForStay(*p->a, p->trigger) || listensForStay(*p->b, p->trigger);
      reportedTriggers += p->trigger ? 1 : 0;
      reportedStaying += p->wantsStay ? 1 : 0;
      bool fresh = p->beginStep == stepCount;
      events.push_back({Event::Enter, p->trigger, p, p->a, p->b, Ref<Collider>(p->a), Ref<Collider>(p->b),
                        p->relativeVelocity, fresh ? p->pointStart : 0, fresh ? p->pointCount : 0});
    } else if (p->touching == 0) {
      if (p->reported) {
        events.push_back(exitOf(*p));
        unreport(*p);
      }
      pairs.erase(PairKey{p->a, p->b, p->trigger});
    }
  }
  queued.clear();
  if (reportedStaying > 0)
    for (ContactPair* p : reported)
      if (p->wantsStay && (p->sentA || p->sentB))
        events.push_back(
            {Event::Stay, p->trigger, p, p->a, p->b, Ref<Collider>(p->a), Ref<Collider>(p->b), {}, 0, 0});
  for (size_t i = 0; i < events.size(); ++i) send(events[i]);
  events.clear();
}

void PhysicsWorld::flushPairs(Collider& c) {
  // In the order of the list of reported pairs.
  std::vector<ContactPair*> mine = c.reportedPairs_;
  std::sort(mine.begin(), mine.end(),
            [](const ContactPair* x, const ContactPair* y) { return x->stayIndex < y->stayIndex; });
  for (ContactPair* p : mine) {
    Event exit = exitOf(*p);
    unreport(*p);
    p->touching = 0;
    queue(*p);
    send(exit);
  }
}

PhysicsWorld::Event PhysicsWorld::exitOf(const ContactPair& p) {
  Event e{Event::Exit, p.trigger, nullptr, p.a, p.b, Ref<Collider>(p.a), Ref<Collider>(p.b), {}, 0, 0};
  e.toA = p.sentA;
  e.toB = p.sentB;
  return e;
}

void PhysicsWorld::send(const Event& e) {
  Collider* a = e.refA.get();
  Collider* b = e.refB.get();
  if (!a || !b) return;
  if (e.kind == Event::Exit) {
    if (e.toB) sendSide(e, *b, *a, false);
    if (e.toA && e.refA && e.refB) sendSide(e, *a, *b, true);
    return;
  }
  // A step sent before this one may have ended the pair; each side hears Exit only after its Enter.
  ContactPair* p = e.pair;
  bool enter = e.kind == Event::Enter;
  if (!p->reported || !(enter || p->sentB)) return;
  p->sentB = true;
  sendSide(e, *b, *a, false);
  if (!p->reported || !(enter || p->sentA) || !e.refA || !e.refB) return;
  p->sentA = true;
  sendSide(e, *a, *b, true);
}

namespace {
void callNode(Node& n, const PhysicsWorld::Event& e, const Collision& col, Collider& other) {
  const auto& comps = n.components();
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (e.kind == PhysicsWorld::Event::Stay &&
        !(c->stepMask() & (e.trigger ? kStepTriggerStay : kStepCollisionStay)))
      continue;
    if (e.trigger) {
      if (!(c->stepMask() & kStepTrigger)) continue;
      switch (e.kind) {
        case PhysicsWorld::Event::Enter:
          Scene::call(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
          break;
        case PhysicsWorld::Event::Stay:
          Scene::call(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
          break;
        case PhysicsWorld::Event::Exit:
          Scene::call(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
          break;
      }
    } else {
      if (!(c->stepMask() & kStepCollision)) continue;
      switch (e.kind) {
        case PhysicsWorld::Event::Enter:
          Scene::call(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
          break;
        case PhysicsWorld::Event::Stay:
          Scene::call(*c, "OnCollisionStay", [&] { c->OnCollisionStay(col); });
          break;
        case PhysicsWorld::Event::Exit:
          Scene::call(*c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
          break;
      }
    }
  }
}
}  // namespace

void PhysicsWorld::sendSide(const Event& e, Collider& self, Collider& other, bool flip) {
  Collision col;
  col.collider = &other;
  col.rigidbody = other.owner_;
  col.ownCollider = &self;
  col.ownRigidbody = self.owner_;
  // Stored as b's contact point relative to a's; each side gets the other's relative to its own.
  col.relativeVelocity = flip ? e.relativeVelocity : -e.relativeVelocity;
  if (e.pointCount > 0) {
    // Each side gets its own copy, so that a nested call cannot change what another side reads.
    sidePoints.assign(points.begin() + e.pointStart, points.begin() + e.pointStart + e.pointCount);
    if (flip)
      for (ContactPoint& cp : sidePoints) cp.normal = -cp.normal;
    col.contacts = sidePoints;
  }
  callNode(self.node(), e, col, other);
  if (self.owner_ && &self.owner_->node() != &self.node()) callNode(self.owner_->node(), e, col, other);
}

}  // namespace engine
