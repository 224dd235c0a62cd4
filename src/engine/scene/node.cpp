/*
 * Keeps a node's local transform, cached world matrix and place in the tree in step with one
 * another. Local setters mark the cached matrices of the subtree dirty, and worldMatrix rebuilds
 * them on demand through the parent chain; world setters convert to local values first.
 * Activation, destruction and new components are handed to the scene, which runs the callbacks.
 * Ownership runs downward: the parent's child list, or the scene's root list, holds the
 * unique_ptr, while parent_ is a plain back pointer.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() {
  // Left to themselves, the members would go in reverse order of declaration, components before
  // children. Clearing here destroys the subtree while this node's components still stand.
  children_.clear();
  components_.clear();
}

void Node::setLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) fault("layer {} out of range for {}", layer, path());
  layer_ = layer;
  if (physicsAttached_) scene_->noteMoved(*this);
}

// ---- activation

void Node::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void Node::refreshActiveInHierarchy() {
  // A root counts as having an active parent. A node with its own flag on under an inactive parent
  // gets false here and waits for the parent's activation to reach it.
  bool should = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (should == activeInHierarchy_) return;
  if (should) {
    scene_->nodeActivated(*this);
  } else {
    scene_->nodeDeactivated(*this);
  }
}

void Node::destroy() {
  if (destroying_) return;
  scene_->queueDestroy(*this);
}

// ---- transform

namespace {
/// A widget moved by something other than its layout: the layout takes the new place at its next pass.
void widgetMoved(Node& n, bool changed) {
  if (changed && n.get<RectTransform>()) layoutChanged(n);
}
}  // namespace

void Node::setLocalPosition(Vec2 p) {
  bool changed = !(localPosition_ == p);
  localPosition_ = p;
  localChanged();
  widgetMoved(*this, changed);
}
void Node::setLocalRotation(float degrees) {
  bool changed = localRotation_ != degrees;
  localRotation_ = degrees;
  localChanged();
  widgetMoved(*this, changed);
}
void Node::setLocalScale(Vec2 s) {
  bool changed = !(localScale_ == s);
  localScale_ = s;
  localChanged();
  widgetMoved(*this, changed);
}
void Node::setLocalTransform(Vec2 position, float degrees, Vec2 scale) {
  bool changed = !(localPosition_ == position) || localRotation_ != degrees || !(localScale_ == scale);
  localPosition_ = position;
  localRotation_ = degrees;
  localScale_ = scale;
  localChanged();
  widgetMoved(*this, changed);
}

void Node::localChanged() { invalidateWorld(true); }

void Node::invalidateWorld(bool notifyPhysics) {
  // This holds because worldMatrix cleans the parent before the child, so no clean node sits below
  // a dirty one. A move that notifies physics must walk on regardless, to report attached nodes
  // further down.
  if (!notifyPhysics && worldDirty_) return;  // the subtree below is dirty already
  worldDirty_ = true;
  if (notifyPhysics && physicsAttached_) scene_->noteMoved(*this);
  for (auto& c : children_) c->invalidateWorld(notifyPhysics);
}

const Affine& Node::worldMatrix() const {
  if (worldDirty_) {
    Affine local = Affine::trs(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vec2 Node::transformDirection(Vec2 local) const {
  // A direction turns with the node but keeps its length; a mirror flips its x.
  const Affine& m = worldMatrix();
  float r = m.rotation();
  Vec2 s = m.scale();
  // With scale {-2, 3} and no rotation, {1, 0} becomes {-1, 0}, not {-2, 0}.
  Vec2 v{s.x < 0 ? -local.x : local.x, local.y};
  return rotate(v, r);
}

namespace {
// Local position and rotation that put a node with the given local scale at a world pose under `parent`.
void localFromWorld(const Node* parent, Vec2 position, float degrees, Vec2 localScale, Vec2& outPos,
                    float& outDeg) {
  if (!parent) {
    outPos = position;
    // A negative y scale turns the axis around, for a root as for a child.
    outDeg = localScale.y < 0 ? degrees + 180.0f : degrees;
    return;
  }
  const Affine& pm = parent->worldMatrix();
  Affine inv = pm.inverse();
  outPos = inv.apply(position);
  // The world linear part we want is R(degrees) * diag(sign-corrected world scale); solve for the local
  // rotation by mapping the wanted y axis back through the parent.
  Vec2 wantY = rotate({0, 1}, degrees);
  Vec2 localY = inv.applyVector(wantY);
  // The angle is measured from the y axis: {0, 1} gives 0 and {-1, 0} gives 90. Length plays no
  // part, so localY needs no normalising.
  float ly = std::atan2(-localY.x, localY.y) * kRadToDeg;
  // A negative local y scale turns the axis around.
  outDeg = localScale.y < 0 ? ly + 180.0f : ly;
}
}  // namespace

void Node::setPosition(Vec2 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  setLocalPosition(parent_->worldMatrix().inverse().apply(world));
}

void Node::setRotation(float worldDegrees) {
  Vec2 p;
  float d;
  // The current world position is passed just to fill the argument; p is dropped and the angle
  // alone is used.
  localFromWorld(parent_, position(), worldDegrees, localScale_, p, d);
  setLocalRotation(d);
}

void Node::setPositionAndRotation(Vec2 world, float worldDegrees) {
  Vec2 p;
  float d;
  localFromWorld(parent_, world, worldDegrees, localScale_, p, d);
  setLocalTransform(p, d, localScale_);
}

void Node::setWorldPoseFromSimulation(Vec2 position, float degrees) {
  // Writes the fields directly, because the setters would report the move back to the physics that
  // supplied the pose.
  localFromWorld(parent_, position, degrees, localScale_, localPosition_, localRotation_);
  invalidateWorld(false);
  worldDirty_ = true;
}

// ---- hierarchy

void Node::setParent(Node* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A loop in the tree would make the walks up through parent_, such as path() and root(), run
  // without end.
  if (parent && (parent == this || parent->isChildOf(*this)))
    fault("cannot parent {} under its own child", path());
  if (parent && &parent->scene() != scene_) fault("cannot parent {} across scenes", path());

  // Read while the old parent still applies; after the move these calls would answer through the
  // new one.
  Vec2 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();

  // Both the tree it leaves and the one it joins are laid out again.
  if (parent_) layoutChanged(*parent_);
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == this; });
  // Takes ownership out of the slot before the erase, which would otherwise delete this node in
  // the middle of its own method.
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));

  if (keepWorld) {
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    // World scale 6 under a parent of scale 2 gives local 3. A parent axis of 0 cannot be divided
    // out, so there the world value is kept as the local one.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    localFromWorld(parent_, worldPos, worldRot, localScale_, localPosition_, localRotation_);
  }
  invalidateWorld(true);
  scene_->hierarchyChanged(*this);
  layoutChanged(*this);
  // Comes last because it may run OnEnable or OnDisable, and those callbacks then meet the new
  // parent and transform.
  refreshActiveInHierarchy();
}

size_t Node::siblingCount() const { return parent_ ? parent_->children_.size() : scene_->roots_.size(); }

int Node::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  // Among 4 siblings, 9 becomes 3 and -1 becomes 0.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D.
  list.insert(list.begin() + to, std::move(self));
  layoutChanged(*this);
}

Node* Node::find(std::string_view path) const {
  const Node* n = this;
  // An empty path returns this node, and "arm/" the same as "arm", since nothing is left to look
  // up after the slash.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    if (part == ".") {
      next = n;
    } else if (part == "..") {
      next = n->parent_;
    } else {
      for (auto& c : n->children_)
        if (c->name_ == part) {
          // Of siblings with the same name the first wins; the others are not tried when a later
          // part of the path is missing.
          next = c.get();
          break;
        }
    }
    if (!next) return nullptr;
    n = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(n);
}

Node& Node::require(std::string_view p) const {
  Node* n = find(p);
  if (!n) fault("{} has no child '{}'", path(), p);
  return *n;
}

bool Node::isChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

Node& Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

std::string Node::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

// ---- components

Component& Node::attach(std::unique_ptr<Component> c, uint32_t steps) {
  // Both fields must be set before componentAttached, which may run OnCreate and OnEnable at once.
  // The reference outlives growth of the vector, as that holds pointers.
  c->node_ = this;
  c->steps_ = steps;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->componentAttached(ref);
  return ref;
}

}  // namespace engine
