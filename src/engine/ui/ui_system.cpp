/*
 * Runs the canvases' layout and turns each frame's touches, wheel and typed text into calls on
 * components. beforePhysics() drives it: the screen size is refreshed, dirty canvases are laid
 * out, and then touches are handled against those fresh rectangles. Each finger has a Pointer
 * record that lives from press to release and remembers which node was pressed, dragged and
 * hovered. A press looks for handlers from the hit node upwards, later moves and the release go to
 * the remembered nodes, and handlers may destroy nodes on the way, so references are read again
 * after calls.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/graphic.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace engine {

namespace {

// Down and up share one bit, so a component with that bit is found for both events.
uint32_t stepBit(PointerEventType t) {
  switch (t) {
    case PointerEventType::PointerDown:
    case PointerEventType::PointerUp:
      return kStepPointerPress;
    case PointerEventType::PointerClick:
      return kStepPointerClick;
    case PointerEventType::PointerEnter:
    case PointerEventType::PointerExit:
      return kStepPointerHover;
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
    case PointerEventType::EndDrag:
      return kStepDrag;
  }
  return 0;
}

const char* stepName(PointerEventType t) {
  // Indexed by the enum's value, so the order must match PointerEventType.
  static const char* names[] = {"OnPointerDown", "OnPointerUp", "OnPointerClick", "OnPointerEnter",
                                "OnPointerExit", "OnBeginDrag", "OnDrag",         "OnEndDrag"};
  return names[static_cast<int>(t)];
}

void dispatch(Component& c, PointerEventType t, const PointerEvent& e) {
  switch (t) {
    case PointerEventType::PointerDown:
      return c.OnPointerDown(e);
    case PointerEventType::PointerUp:
      return c.OnPointerUp(e);
    case PointerEventType::PointerClick:
      return c.OnPointerClick(e);
    case PointerEventType::PointerEnter:
      return c.OnPointerEnter(e);
    case PointerEventType::PointerExit:
      return c.OnPointerExit(e);
    case PointerEventType::BeginDrag:
      return c.OnBeginDrag(e);
    case PointerEventType::Drag:
      return c.OnDrag(e);
    case PointerEventType::EndDrag:
      return c.OnEndDrag(e);
  }
}

/// The topmost raycast target of a subtree under the point: children after (above) their parent, later
/// siblings above earlier ones.
Node* hitIn(Node& n, Vec2 p) {
  if (!n.activeInHierarchy()) return nullptr;
  // Only remembered here: a mask or canvas group later in the component list can still rule out
  // the whole node.
  const Graphic* target = nullptr;
  for (auto& c : n.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
      if (!g->blocksRaycasts) return nullptr;
    } else if (auto* m = dynamic_cast<const RectMask*>(c.get())) {
      if (!m->screenClip().contains(p)) return nullptr;
    } else if (auto* gr = dynamic_cast<const Graphic*>(c.get()); gr && gr->raycastTarget && !target) {
      target = gr;
    }
  }
  // Children are tried before the node's own graphic and without asking whether the point is
  // inside it, so a child that sticks out of its parent can be hit.
  for (size_t i = n.childCount(); i-- > 0;)
    if (Node* h = hitIn(n.child(i), p)) return h;
  if (target && target->rectTransform().containsScreenPoint(p)) return &n;
  return nullptr;
}

// Runs from the node up to its root; a null node gives an empty chain.
std::vector<Node*> chainOf(Node* n) {
  std::vector<Node*> out;
  for (; n; n = n->parent()) out.push_back(n);
  return out;
}

}  // namespace

bool acceptsPointer(const Component& c, PointerEventType type) {
  if (!c.isActiveAndEnabled()) return false;
  // An event trigger answers from its own entries, in place of its step mask.
  if (auto* t = dynamic_cast<const EventTrigger*>(&c)) return t->has(type);
  return (c.stepMask() & stepBit(type)) != 0;
}

Node* findPointerHandler(Node* from, PointerEventType type, const Node* top) {
  for (Node* n = from; n; n = n->parent()) {
    for (auto& c : n->components())
      if (acceptsPointer(*c, type)) return n;
    // The top node is itself searched before the climb stops.
    if (n == top) break;
  }
  return nullptr;
}

void sendPointer(Node& node, PointerEventType type, const PointerEvent& e) {
  // The receivers are collected before the first call, since a handler may add or remove
  // components. Each is checked again just before its turn, so one that an earlier handler
  // destroyed or disabled is skipped.
  std::vector<Ref<Component>> list;
  for (auto& c : node.components())
    if (acceptsPointer(*c, type)) list.emplace_back(c.get());
  for (auto& r : list)
    if (Component* c = r.get(); c && acceptsPointer(*c, type))
      Scene::call(*c, stepName(type), [&] { dispatch(*c, type, e); });
}

// ---- the system

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
  scene_.setService<UiSystem>(this);
  for (auto& r : scene_.roots())
    for (auto* c : r->getAllInChildren<Canvas>()) addCanvas(*c);
}

UiSystem::~UiSystem() {
  if (scene_.service<UiSystem>() == this) scene_.setService<UiSystem>(nullptr);
}

void UiSystem::addCanvas(Canvas& c) {
  // Removing first keeps a canvas from being listed twice and drops entries whose canvas is gone.
  // A canvas added again moves to the end, which puts it above others of equal sort order.
  removeCanvas(c);
  canvases_.emplace_back(c);
  c.layoutDirty_ = true;
  c.fitScreen(screen_);
}

void UiSystem::removeCanvas(Canvas& c) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
  // A stable sort keeps canvases of equal sort order in the order they were added.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::layout() {
  for (Canvas* c : canvases()) {
    c->fitScreen(screen_);
    if (!c->layoutDirty_) continue;
    // Cleared first: what this pass moves marks the canvas again, for the next pass.
    c->layoutDirty_ = false;
    frameLayout_.nodes += layoutTree(c->node());
    ++frameLayout_.canvases;
  }
}

void UiSystem::layoutEverything() {
  for (Canvas* c : canvases()) c->layoutDirty_ = true;
  layout();
}

Node* UiSystem::raycast(Vec2 screen) const {
  auto list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (Node* n = hitIn((*it)->node(), screen)) return n;
  return nullptr;
}

Node* UiSystem::pick(Vec2 screen, bool& overWorld, Vec2& world) const {
  overWorld = false;
  // A hit on a widget returns with this value, so the world point then equals the screen point.
  world = screen;
  // Widgets come first; the world is asked only when no canvas takes the point.
  if (Node* n = raycast(screen)) return n;
  Node* n = nullptr;
  guarded("UiSystem world picker", "",
          [&] { n = worldPicker_ ? worldPicker_(screen, world) : pickWorld(screen, world); });
  overWorld = n != nullptr;
  return n;
}

float UiSystem::dragThreshold() const {
  float s = std::min(screen_.x / Canvas::kReferenceResolution.x, screen_.y / Canvas::kReferenceResolution.y);
  // The threshold grows with the picture: at twice the reference resolution it is twice as many
  // pixels. The floor of 0.25 keeps it from shrinking to almost nothing on a tiny picture.
  return kDragThresholdUnits * std::max(s, 0.25f);
}

const UiSystem::Pointer* UiSystem::pointer(int fingerId) const {
  for (auto& p : pointers_)
    if (p.fingerId == fingerId) return &p;
  return nullptr;
}

bool UiSystem::isPointerOverUI(int fingerId) const {
  // A full-screen overlay (an ad) covers everything: no touch reaches the world beneath it.
  if (inputBlocked_ && inputBlocked_()) return true;
  const Pointer* p = pointer(fingerId);
  // A pointer stays listed after its release until the next touch pass, so this still answers for
  // a finger that has just lifted.
  return p && raycast(p->position) != nullptr;
}

void UiSystem::beforePhysics() {
  refreshScreenSize();
  frameLayout_ = {};
  layout();
  Input* input = scene_.service<Input>();
  if (!input) return;
  if (inputBlocked_ && inputBlocked_()) {
    // Open presses end as cancelled, so no widget stays pressed or dragged while input is blocked.
    cancelPointers();
    return;
  }
  processTouches(input->touches());
  if (input->scrollDelta() != 0) processScroll(input->mousePosition(), input->scrollDelta());
  // Asked after the touches, because a press may just have ended the focus.
  if (focus())
    processText(input->text(), input->keyDown("backspace"),
                input->keyDown("return") || input->keyDown("keypad enter"), input->keyDown("escape"));
}

// ---- pointers

void UiSystem::cancelPointers() {
  // The cancels go into a list of their own because processTouches() changes pointers_ as it runs.
  std::vector<Touch> cancels;
  for (auto& p : pointers_)
    if (!p.ended) cancels.push_back(Touch{p.fingerId, p.position, Vec2{}, TouchPhase::Canceled});
  if (!cancels.empty()) processTouches(cancels);
}

// The canceled flag keeps its default of false; callers that end a press set it themselves.
PointerEvent UiSystem::eventOf(const Pointer& p) const {
  PointerEvent e;
  e.fingerId = p.fingerId;
  e.position = p.position;
  e.delta = p.delta;
  e.pressPosition = p.pressPosition;
  e.worldPosition = p.worldPosition;
  e.pressed = p.pressed;
  e.dragged = p.dragged;
  e.hit = p.hit;
  e.dragging = p.dragging;
  e.overWorld = p.overWorld;
  return e;
}

void UiSystem::processTouches(const std::vector<Touch>& touches) {
  // Pointers that ended in an earlier pass go now rather than at their release, which kept them
  // readable in between.
  std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
  for (const Touch& t : touches) {
    auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.fingerId == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
      if (it != pointers_.end()) {  // a Began without its end: finish the old press first
        release(*it, true);
        pointers_.erase(it);
      }
      Pointer p;
      p.fingerId = t.fingerId;
      p.position = p.pressPosition = t.position;
      pointers_.push_back(p);
      press(pointers_.back());
      continue;
    }
    if (it == pointers_.end()) continue;  // a finger that went down before the UI started
    // Taken before the position is overwritten: from 100 to 130 gives a delta of 30.
    it->delta = t.position - it->position;
    it->position = t.position;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Moving first brings the hit node and the drag up to the lifting point, which decides
      // whether a click follows.
      move(*it);
      release(*it, t.phase == TouchPhase::Canceled);
    } else {
      move(*it);
    }
  }
}

void UiSystem::press(Pointer& p) {
  Node* hit = pick(p.position, p.overWorld, p.worldPosition);
  p.hit = hit;
  // A press outside the focused field ends its editing; one on the field or its children leaves it
  // on.
  if (InputField* f = focus(); f && (!hit || (hit != &f->node() && !hit->isChildOf(f->node()))))
    setFocus(nullptr);
  updateHover(p, hit);
  const Node* top = p.overWorld ? hit : nullptr;  // a world collider's node alone takes its steps
  Node* down = findPointerHandler(hit, PointerEventType::PointerDown, top);
  // Without a handler for the press itself, the click handler is remembered as pressed, so a
  // widget that only handles clicks still gets them.
  Node* pressed = down ? down : findPointerHandler(hit, PointerEventType::PointerClick, top);
  p.pressed = pressed;
  p.dragged = findPointerHandler(hit, PointerEventType::BeginDrag, top);
  p.eligibleForClick = true;
  // Sent last, so the event already carries the pressed and dragged nodes.
  if (down) sendPointer(*down, PointerEventType::PointerDown, eventOf(p));
}

void UiSystem::move(Pointer& p) {
  if (p.taken) return;
  Vec2 world;
  bool overWorld;
  Node* hit = pick(p.position, overWorld, world);
  if (p.overWorld) p.worldPosition = world;
  p.hit = hit;
  // A press that began on a world collider does not hover over widgets it later slides across.
  if (!p.overWorld) updateHover(p, hit);

  Node* dragged = p.dragged.get();
  // Measured from the press point, not from the last frame, so a slow finger starts the drag too.
  // With a threshold of 10 pixels, four moves of 3 start it at 12.
  if (dragged && !p.dragging && distance(p.position, p.pressPosition) >= dragThreshold()) {
    p.dragging = true;
    sendPointer(*dragged, PointerEventType::BeginDrag, eventOf(p));
    // Something else takes the drag (a scroll view under a button): the press ends without a click.
    if (Node* pressed = p.pressed.get(); pressed && pressed != dragged) {
      sendPointer(*pressed, PointerEventType::PointerUp, eventOf(p));
      // Clearing the reference keeps letGo() from sending a second PointerUp.
      p.pressed.reset();
      p.eligibleForClick = false;
    }
  }
  // The node is read again because the BeginDrag handler may have destroyed it or released the
  // finger. A finger that rests sends no Drag.
  if (p.dragging && p.delta.lengthSquared() > 0 && (dragged = p.dragged.get()))
    sendPointer(*dragged, PointerEventType::Drag, eventOf(p));
}

void UiSystem::release(Pointer& p, bool canceled) {
  // Set before any handler runs, so a handler that calls releaseFinger() for this finger changes
  // nothing.
  p.ended = true;
  // releaseFinger() has already sent the closing events for a taken finger.
  if (p.taken) return;
  letGo(p, canceled);
  updateHover(p, nullptr);
}

void UiSystem::letGo(Pointer& p, bool canceled) {
  PointerEvent e = eventOf(p);
  e.canceled = canceled;
  if (Node* pressed = p.pressed.get()) {
    sendPointer(*pressed, PointerEventType::PointerUp, e);
    const Node* top = p.overWorld ? pressed : nullptr;
    // The click needs the handler under the finger now to be the pressed node: pressing one button
    // and lifting over another clicks neither. A node that both took the press and was dragged can
    // still get its click.
    Node* clickHandler = findPointerHandler(p.hit.get(), PointerEventType::PointerClick, top);
    if (!canceled && p.eligibleForClick && clickHandler == pressed && (pressed = p.pressed.get()))
      sendPointer(*pressed, PointerEventType::PointerClick, eventOf(p));
  }
  if (p.dragging) {
    // Built anew, since the handlers called above may have changed the pointer.
    PointerEvent end = eventOf(p);
    end.canceled = canceled;
    if (Node* d = p.dragged.get()) sendPointer(*d, PointerEventType::EndDrag, end);
  }
  p.dragging = false;
}

void UiSystem::releaseFinger(int fingerId) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.fingerId == fingerId; });
  if (it == pointers_.end() || it->ended || it->taken) return;
  letGo(*it, true);
  updateHover(*it, nullptr);
  it->pressed.reset();
  it->dragged.reset();
  it->eligibleForClick = false;
  // The record stays until the finger lifts, but move() and release() send nothing more for it.
  it->taken = true;
}

void UiSystem::updateHover(Pointer& p, Node* target) {
  Node* old = p.hovered.get();
  if (old == target) return;
  // Stored before the events go out, so a handler that leads back here compares with the new
  // target.
  p.hovered = target;
  // Shared ancestors get neither event: going from panel/a to panel/b sends an exit to a and an
  // enter to b, and panel hears nothing.
  auto oldChain = chainOf(old), newChain = chainOf(target);
  PointerEvent e = eventOf(p);
  for (Node* n : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), n) != newChain.end()) break;
    sendPointer(*n, PointerEventType::PointerExit, e);
  }
  for (Node* n : newChain) {
    if (std::find(oldChain.begin(), oldChain.end(), n) != oldChain.end()) break;
    sendPointer(*n, PointerEventType::PointerEnter, e);
  }
}

// ---- wheel and text

void UiSystem::processScroll(Vec2 at, float steps) {
  // The nearest enabled scroll view takes the whole step; views further out do not move.
  for (Node* n = raycast(at); n; n = n->parent())
    if (auto* s = n->get<ScrollRect>(); s && s->isActiveAndEnabled()) {
      s->scrollBy(steps);
      return;
    }
}

void UiSystem::setFocus(InputField* field) {
  InputField* old = focus();
  if (old == field) return;
  // The focus changes before endEdit() runs, so code called from there already sees the new field
  // and cannot end the old one twice.
  focus_ = field ? Ref<Object>(field) : Ref<Object>();
  if (old) old->endEdit();
}

InputField* UiSystem::focus() const {
  Object* o = focus_.get();
  auto* f = dynamic_cast<InputField*>(o);
  // A field that is disabled or hidden counts as unfocused, so it gets no text.
  return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::processText(std::string_view typed, bool backspace, bool submit, bool cancel) {
  InputField* f = focus();
  if (!f) return;
  Scene::call(*f, "text entry", [&] {
    // Within one frame typed text goes in first, then the backspace, and the edit ends last, so
    // letters typed together with return are kept.
    if (!typed.empty()) f->type(typed);
    if (backspace) f->backspace();
    if (submit || cancel) setFocus(nullptr);
  });
}

}  // namespace engine
