/*
 * Answers questions about widgets from the laid-out tree: it searches by name, cuts rectangles by
 * the screen and masks, and raycasts to see what takes a tap. Most answers build on isShowing()
 * and visibleRect(), so a change to either also alters tap points, cover checks, descriptions and
 * the layout report. find(), scrollIntoView() and layoutProblems() run the layout themselves; the
 * other queries use the positions as they stand, so a caller that has just changed a widget needs
 * a layout first.
 */
#include "engine/ui/ui_query.h"

#include <deque>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/graphic.h"
#include "engine/ui/visuals/ui_style.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

namespace {

constexpr float kMinVisible = 0.5f;  // pixels

// Rectangles that only touch count as apart. The result then has zero width and height, so further
// cuts keep it empty and its area is 0.
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Widgets on one line of descent belong together, such as a button and its label.
bool related(const Node& a, const Node& b) { return &a == &b || a.isChildOf(b) || b.isChildOf(a); }

}  // namespace

Node* UiQuery::find(std::string_view name) const {
  ui_.layout();
  auto canvases = ui_.canvases();
  Node* hidden = nullptr;
  const bool isPath = name.find('/') != std::string_view::npos;
  // canvases() sorts from bottom to top, so walking it backwards looks at the top canvas first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // A queue gives breadth-first order, which puts shallower nodes ahead of deeper ones.
    std::deque<Node*> queue{&(*it)->node()};
    while (!queue.empty()) {
      Node* n = queue.front();
      queue.pop_front();
      // A path is tried from each node in turn, so it may start at any depth below the canvas.
      Node* match = isPath ? n->find(name) : (n->name() == name ? n : nullptr);
      if (match) {
        if (isShowing(*match)) return match;
        // The first hidden match is kept while the search goes on for one that shows.
        if (!hidden) hidden = match;
      }
      for (auto& c : n->children()) queue.push_back(c.get());
    }
  }
  // Canvases switched off hold widgets too; a hidden match beats none.
  if (hidden) return hidden;
  if (isPath)
    if (Node* n = ui_.scene().find(name)) return n;
  // This pass reaches canvases that canvases() leaves out; visibility no longer matters, so the
  // first match wins.
  for (auto& r : ui_.scene().roots()) {
    if (!r->get<Canvas>()) continue;
    std::deque<Node*> queue{r.get()};
    while (!queue.empty()) {
      Node* n = queue.front();
      queue.pop_front();
      if (Node* match = isPath ? n->find(name) : (n->name() == name ? n : nullptr)) return match;
      for (auto& c : n->children()) queue.push_back(c.get());
    }
  }
  return hidden;
}

std::optional<Rect> UiQuery::screenRect(const Node& node) const {
  auto* rt = node.get<RectTransform>();
  if (!rt) return std::nullopt;
  return rt->screenRect();
}

Rect UiQuery::visibleRect(const Node& node) const {
  auto r = screenRect(node);
  if (!r) return {};
  Vec2 screen = ui_.screenSize();
  Rect v = intersect(*r, {0, 0, screen.x, screen.y});
  // Starts at the parent: a mask clips what lies below it, not the graphics of its own node.
  for (const Node* n = node.parent(); n; n = n->parent())
    for (auto* m : n->getAll<RectMask>())
      if (m->isActiveAndEnabled()) v = intersect(v, m->screenClip());
  return v;
}

// A node whose own graphics are fully transparent still counts when an active child has visible
// content, as with a clear touch area around an icon.
bool UiQuery::visibleContent(const Node& node) const {
  bool anyGraphic = false;
  for (auto* g : node.getAll<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    anyGraphic = true;
    if (g->color.a > 0) return true;
  }
  if (!anyGraphic) return true;  // a plain container counts as showing where it lies
  for (auto& c : node.children())
    if (c->activeInHierarchy() && visibleContent(*c)) return true;
  return false;
}

bool UiQuery::isShowing(const Node& node) const {
  if (!node.activeInHierarchy()) return false;
  Canvas* canvas = node.getInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  if (groupAlpha(node) <= 0 || !visibleContent(node)) return false;
  Rect v = visibleRect(node);
  // A strip 100 pixels wide but 0.3 high counts as not showing, since both sides must reach the
  // minimum.
  return v.width >= kMinVisible && v.height >= kMinVisible;
}

std::optional<Vec2> UiQuery::tapPoint(const Node& node) const {
  if (!isShowing(node)) return std::nullopt;
  return visibleRect(node).center();
}

Node* UiQuery::hitAt(const Node& node) const {
  auto p = tapPoint(node);
  return p ? ui_.raycast(*p) : nullptr;
}

bool UiQuery::isCovered(const Node& node) const {
  Node* hit = hitAt(node);
  // A hit on nothing is not a cover, so a widget that takes no touches is reported as uncovered
  // when the raycast finds no target.
  return hit && !related(*hit, node);
}

bool UiQuery::scrollIntoView(Node& node) const {
  ui_.layout();
  auto* rt = node.get<RectTransform>();
  if (!rt) return isShowing(node);
  for (Node* n = node.parent(); n; n = n->parent())
    for (auto* s : n->getAll<ScrollRect>())
      if (s->isActiveAndEnabled() && s->content && node.isChildOf(s->content->node())) {
        s->scrollToShow(*rt);
        // The next view outwards must measure the node where this scroll has put it.
        ui_.layout();
      }
  return isShowing(node);
}

std::string UiQuery::describe(const Node& node) const {
  std::string state;
  // The order matters: each test assumes the earlier ones failed, and isCovered() needs a widget
  // that shows. A covered widget has a hit, so hitAt() can be followed there.
  if (!node.activeInHierarchy()) {
    state = "inactive";
  } else if (!node.getInParent<Canvas>()) {
    state = "on no canvas";
  } else if (groupAlpha(node) <= 0 || !visibleContent(node)) {
    state = "faded out";
  } else if (!isShowing(node)) {
    state = "outside the screen or its clip";
  } else if (isCovered(node)) {
    state = fmt::format("covered by {}", hitAt(node)->path());
  } else {
    state = "showing";
  }
  Rect r = screenRect(node).value_or(Rect{});
  return fmt::format("{}: {} at ({:.0f}, {:.0f}) {:.0f} x {:.0f}", node.path(), state, r.x, r.y, r.width,
                     r.height);
}

namespace {

constexpr float kOverlapPixels = 1;  // overlaps of less area are rounding, not layout

void collectShowing(const UiQuery& q, const Node& n, std::vector<const Node*>& out) {
  if (!n.activeInHierarchy()) return;
  if (q.isShowing(n)) out.push_back(&n);
  // Children are visited even when their parent does not show, because they may lie outside its
  // rectangle.
  for (auto& c : n.children()) collectShowing(q, *c, out);
}

bool isControl(const Node& n) {
  for (auto* s : n.getAll<Selectable>())
    if (s->isActiveAndEnabled() && s->isInteractable()) return true;
  return false;
}

bool insideMask(const Node& n) {
  for (const Node* p = n.parent(); p; p = p->parent())
    if (auto* m = p->get<RectMask>(); m && m->isActiveAndEnabled()) return true;
  return false;
}

bool drawsSomething(const Node& n) {
  for (auto* g : n.getAll<Graphic>())
    if (g->isActiveAndEnabled() && g->color.a > 0) return true;
  return false;
}

/// A wrapped text that needs more than half a line beyond its rectangle's height runs over what lies
/// below it; measured in the picture's pixels at the size it is drawn, as the font's hinting widens some
/// sizes. One line a little taller than its box is how labels are set and shows whole.
bool textRunsOut(const Node& n, float scale) {
  const auto* text = n.get<UiText>();
  if (!text || !text->isActiveAndEnabled() || !text->wrap || text->text.empty() || text->color.a <= 0)
    return false;
  const Vec2 box = text->rectTransform().size() * scale;
  if (box.x <= 0) return false;
  // The size is rounded to whole pixels and kept at 1 or more: a fitted size of 15 at scale 1.5
  // gives 22.5, measured as 23.
  const int px = std::max(1, static_cast<int>(std::lround(text->fittedFontSize() * scale)));
  const UiText::Lines lines = text->breakLines(px, box.x + 0.5f);
  // With three lines of 20 pixels, a 45 pixel box fails because 60 exceeds 55, while a 50 pixel
  // box passes.
  return lines.lines.size() > 1 && lines.lines.size() * lines.lineAdvance > box.y + lines.lineAdvance / 2;
}

}  // namespace

std::vector<std::string> UiQuery::layoutProblems(const Node& root) const {
  ui_.layout();
  std::vector<const Node*> showing;
  collectShowing(*this, root, showing);
  std::vector<std::string> out;
  Vec2 screen = ui_.screenSize();
  std::vector<const Node*> controls;
  for (const Node* n : showing) {
    Canvas* canvas = n->getInParent<Canvas>();
    auto* rt = n->get<RectTransform>();
    if (!rt || !canvas) continue;
    Rect r = rt->screenRect();
    if (isControl(*n)) {
      controls.push_back(n);
      // Screen pixels are turned back into canvas units, so the minimum holds at any resolution:
      // 88 pixels at a scale of 2 are 44 units.
      Vec2 units = r.size() / canvas->scaleFactor();
      if (std::min(units.x, units.y) < ui_style::kMinTarget - 0.5f)
        out.push_back(fmt::format("{}: a control of {:.0f} x {:.0f} units, under {:.0f}", n->path(), units.x,
                                  units.y, ui_style::kMinTarget));
    }
    // Half a pixel of slack on each side keeps rounding from being reported as a cut.
    if (drawsSomething(*n) && !insideMask(*n) &&
        (r.x < -0.5f || r.y < -0.5f || r.x + r.width > screen.x + 0.5f || r.y + r.height > screen.y + 0.5f))
      out.push_back(fmt::format("{}: cut by the screen's edge", n->path()));
    if (!insideMask(*n) && textRunsOut(*n, canvas->scaleFactor()))
      out.push_back(fmt::format("{}: its text runs out of its box", n->path()));
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Node& a = *controls[i];
      const Node& b = *controls[j];
      if (related(a, b)) continue;
      // Only what shows can overlap: a row of a scroll view that runs under its edge is cut there.
      Rect c = intersect(visibleRect(a), visibleRect(b));
      if (c.width * c.height > kOverlapPixels)
        out.push_back(fmt::format("{} overlaps {}", a.path(), b.path()));
    }
  return out;
}

}  // namespace engine
