/*
 * Owns the root nodes and takes components through their life, from creation and enabling to
 * start, updates, disabling and destruction. Newly attached or newly active components pass
 * through activateComponents; destruction is queued and carried out by destroyQueued at the end of
 * a frame or on unload. A frame is advance, then the systems' draw, then endFrame. Callbacks may
 * change the lists being walked, so loops take a list over first or go by index, and a disabled
 * component leaves a null slot that compactLists removes later.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Scene::Scene(uint64_t seed) : random_(seed) {
  routines_ = std::make_unique<Routines>(time_.time, time_.realTime);
  tweens_ = std::make_unique<Tweens>(time_, random_);
  physics_ = std::make_unique<Physics>(*this);
}

Scene::~Scene() {
  // Components see a whole scene while they go: disable and destroy everything first.
  for (auto& r : roots_) r->keepOnLoad_ = false;
  unloadAll();
  roots_.clear();
  // The services go after the nodes, so that component destructors still find them.
  tweens_.reset();
  routines_.reset();
  physics_.reset();
}

Node& Scene::createNode(std::string name, Node* parent) {
  auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
  Node& ref = *node;
  ref.parent_ = parent;
  // Set directly, without nodeActivated: a new node has no components to wake.
  ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  (parent ? parent->children_ : roots_).push_back(std::move(node));
  return ref;
}

Node* Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so when the rest of the path is missing under one, the search goes
    // on to the next.
    if (Node* n = r->find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

void Scene::addSystem(SceneSystem* system) { systems_.push_back(system); }
void Scene::removeSystem(SceneSystem* system) { std::erase(systems_, system); }

// ---- lifecycle

void Scene::componentAttached(Component& c) {
  if (building_ > 0) {
    built_.push_back(&c);
    return;
  }
  activateComponents({&c});
}

void Scene::endBuild() {
  // Builds nest: with two open, the inner end takes the count from 2 to 1 and returns, and the
  // outer one activates the whole batch.
  if (--building_ > 0) return;
  auto list = std::move(built_);
  built_.clear();
  activateComponents(list);
}

void Scene::activateComponents(const std::vector<Component*>& list) {
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  // The list goes through OnCreate before the second pass starts enabling, so OnEnable can count
  // on its neighbours in the list being created. The conditions are tested again per entry, as an
  // earlier callback may have disabled or destroyed a later one.
  for (auto& r : refs) {
    Component* c = r.get();
    if (!c || c->created_ || c->destroying_ || !c->node_->activeInHierarchy()) continue;
    c->created_ = true;
    call(*c, "OnCreate", [&] { c->OnCreate(); });
  }
  for (auto& r : refs) {
    Component* c = r.get();
    if (!c || !c->created_ || c->running_ || !c->enabled_ || c->destroying_ || !c->node_->activeInHierarchy())
      continue;
    enableComponent(*c);
  }
}

void Scene::enableComponent(Component& c) {
  // Set, like the list entries below, before OnEnable runs: a component that disables itself there
  // is then found running and is taken off the lists again.
  c.running_ = true;
  if (c.node_->get<RectTransform>()) layoutChanged(*c.node_);  // a widget's part shows
  if (c.steps_ & kStepUpdate) {
    c.updateIndex_ = static_cast<int32_t>(updateList_.size());
    updateList_.push_back(&c);
  }
  if (c.steps_ & kStepFixedUpdate) {
    c.fixedIndex_ = static_cast<int32_t>(fixedList_.size());
    fixedList_.push_back(&c);
  }
  // Toggling before the first start can queue a component twice; the started_ test in runStarts
  // skips the second entry.
  if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
  call(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::disableComponent(Component& c) {
  if (!c.running_) return;
  c.running_ = false;
  if (c.node_->get<RectTransform>()) layoutChanged(*c.node_);
  c.bumpEpoch();
  if (c.updateIndex_ >= 0) {
    // Nulled rather than erased, since runUpdates may be walking this list and an erase would
    // shift the entries still to come.
    updateList_[c.updateIndex_] = nullptr;
    c.updateIndex_ = -1;
    listsDirty_ = true;
  }
  if (c.fixedIndex_ >= 0) {
    fixedList_[c.fixedIndex_] = nullptr;
    c.fixedIndex_ = -1;
    listsDirty_ = true;
  }
  call(c, "OnDisable", [&] { c.OnDisable(); });
}

namespace {
// Visits n and the descendants whose state follows it. A child switched off by its own flag stays
// inactive either way, so its subtree is skipped.
template <class Fn>
void walkActive(Node& n, bool wantActive, Fn&& fn) {
  fn(n);
  for (auto& ch : n.children())
    if (ch->activeSelf() && (ch->activeInHierarchy() != wantActive)) walkActive(*ch, wantActive, fn);
}
}  // namespace

void Scene::nodeActivated(Node& n) {
  std::vector<Component*> list;
  walkActive(n, true, [&](Node& x) {
    // The flags of the whole subtree are set before the first callback runs, and the list comes
    // out parents first.
    x.activeInHierarchy_ = true;
    for (auto& c : x.components_) list.push_back(c.get());
  });
  activateComponents(list);
}

void Scene::nodeDeactivated(Node& n) {
  std::vector<Ref<Component>> list;
  walkActive(n, false, [&](Node& x) {
    x.activeInHierarchy_ = false;
    x.bumpEpoch();
    for (auto& c : x.components_)
      if (c->running_) list.emplace_back(c.get());
  });
  for (auto& r : list)
    if (Component* c = r.get()) disableComponent(*c);
}

void Scene::hierarchyChanged(Node& n) {
  if (physics_) physics_->hierarchyChanged(n);
}

// ---- destruction

void Scene::queueDestroy(Node& n) {
  n.destroying_ = true;
  destroyNodes_.emplace_back(n);
}

void Scene::queueDestroy(Component& c) {
  c.destroying_ = true;
  destroyComponents_.emplace_back(c);
}

void Scene::destroyQueued() {
  // OnDisable and OnDestroy may queue more, so this repeats until both queues are empty.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : components) {
      Component* c = r.get();
      if (!c) continue;
      disableComponent(*c);
      // A component whose node has not yet been active had no OnCreate, and so gets no OnDestroy.
      if (c->created_) call(*c, "OnDestroy", [&] { c->OnDestroy(); });
      auto& list = c->node_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
      }
    }
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    for (auto& r : nodes) {
      Node* n = r.get();
      // Null when the node already went with an ancestor in this batch, or was queued twice.
      if (!n) continue;
      // Runs OnDisable across the subtree before the first OnDestroy below.
      if (n->activeInHierarchy_) nodeDeactivated(*n);
      std::vector<Ref<Component>> all;
      std::vector<Node*> stack{n};
      while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        x->destroying_ = true;
        for (auto& c : x->components_) {
          c->destroying_ = true;
          all.emplace_back(c.get());
        }
        // Pushed in reverse so that the first child is popped first: with children A and B, A's
        // whole subtree comes before B.
        for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.push_back(it->get());
      }
      for (auto& cr : all)
        if (Component* c = cr.get(); c && c->created_) call(*c, "OnDestroy", [&] { c->OnDestroy(); });
      if (!r) continue;  // a callback may not delete it, but be safe
      auto& owner = n->parent_ ? n->parent_->children_ : roots_;
      auto it = std::find_if(owner.begin(), owner.end(), [&](auto& p) { return p.get() == n; });
      if (it != owner.end()) {
        std::unique_ptr<Node> dying = std::move(*it);
        owner.erase(it);
      }
    }
  }
}

void Scene::unloadAll() {
  // Newest first: what was made later may lean on what was made before it (the hub, its events), so it
  // goes while those still stand.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    if (!(*it)->keepOnLoad_) queueDestroy(**it);
  destroyQueued();
  compactLists();
}

// ---- the frame

void Scene::frame(float realSeconds) {
  advance(realSeconds);
  for (auto* s : systems_) s->draw();
  endFrame();
}

void Scene::advance(float realSeconds) {
  // The negated test also catches NaN, which a plain realSeconds < 0 would let through.
  if (!(realSeconds >= 0)) realSeconds = 0;
  time_.unscaledDeltaTime = std::min(realSeconds, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realTime += realSeconds;
  ++time_.frameCount;

  for (auto* s : systems_) s->beforePhysics();
  runStarts();

  const double step = time_.fixedDeltaTime;
  if (step > 0) {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // With a step of 0.02, a delta of 0.05 runs two steps and carries 0.01 over, for a
    // stepFraction of 0.5. The 1e-9 keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxStepsPerFrame) {
      runFixedStep();
      fixedAccumulator_ -= step;
      ++steps;
    }
    if (fixedAccumulator_ > step) fixedAccumulator_ = step;  // the frame was slow: drop the rest
    time_.stepFraction = static_cast<float>(std::clamp(fixedAccumulator_ / step, 0.0, 1.0));
  }

  // Catches components enabled during the fixed steps, which runUpdates would otherwise pass over
  // as not started.
  runStarts();
  runUpdates();
  routines_->resumeFrame();
  tweens_->update();
  for (auto* s : systems_) s->afterUpdate();
}

void Scene::endFrame() {
  routines_->resumeEndOfFrame();
  destroyQueued();
  compactLists();
}

void Scene::runStarts() {
  // An OnStart may enable further components; they land in the emptied list and start in this same
  // call.
  while (!pendingStart_.empty()) {
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : list) {
      Component* c = r.get();
      if (!c || c->started_ || !c->running_) continue;
      c->started_ = true;
      call(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

void Scene::runUpdates() {
  // The count is taken up front, so components enabled by an update are appended and wait for the
  // next frame. Indexing also survives the vector growing.
  const size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->started_) continue;
    call(*c, "OnUpdate", [&] { c->OnUpdate(); });
  }
}

void Scene::runFixedStep() {
  time_.inFixedStep = true;
  const size_t n = fixedList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = fixedList_[i];
    if (!c || !c->started_) continue;
    call(*c, "OnFixedUpdate", [&] { c->OnFixedUpdate(); });
  }
  tweens_->fixedStep();
  physics_->step(time_.fixedDeltaTime);
  time_.fixedTime += time_.fixedDeltaTime;
  // Resumed after the step, so routines meet the stepped world and the advanced fixedTime.
  routines_->resumeFixedStep();
  time_.inFixedStep = false;
}

void Scene::compactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  auto compact = [](std::vector<Component*>& list, int32_t Component::*index) {
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      // {A, null, B} becomes {A, B} and B's index drops from 2 to 1. Without the rewrite,
      // disabling B later would null the wrong slot.
      list[r]->*index = static_cast<int32_t>(w);
      list[w++] = list[r];
    }
    list.resize(w);
  };
  compact(updateList_, &Component::updateIndex_);
  compact(fixedList_, &Component::fixedIndex_);
}

}  // namespace engine
