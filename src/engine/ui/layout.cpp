/*
 * Sizes and places widgets inside layout groups and fits nodes to their content. layoutTree drives
 * the pass from parent to child, so a group has settled its children's rectangles before they
 * arrange their own. Groups collect their participants with layoutChildren, measure them through
 * the minimum, preferred and flexible size functions, and write the results through place. Axis 0
 * is x and axis 1 is y, and group offsets run rightwards and downwards from the upper-left corner.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/graphic.h"

namespace engine {

namespace {

float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A disabled LayoutElement counts as absent, so its wishes and its ignoreLayout have no effect.
const LayoutElement* elementOf(const Node& node) {
  auto* e = node.get<LayoutElement>();
  return e && e->isActiveAndEnabled() ? e : nullptr;
}

const LayoutGroup* groupOf(const Node& node) {
  auto* g = node.get<LayoutGroup>();
  return g && g->isActiveAndEnabled() ? g : nullptr;
}

}  // namespace

float minimumSize(const Node& node, int axis) {
  if (auto* e = elementOf(node)) {
    float m = axis == 0 ? e->minWidth : e->minHeight;
    if (m >= 0) return m;
  }
  return 0;
}

// The first source that answers wins, and the minimum is a floor under each: a preferred width of
// 50 with a minimum of 80 gives 80. A group measures its own children in turn, so this can recurse
// down the tree.
float preferredSize(const Node& node, int axis) {
  float lo = minimumSize(node, axis);
  if (auto* e = elementOf(node)) {
    float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (p >= 0) return std::max(p, lo);
  }
  if (auto* g = groupOf(node)) return std::max(g->preferred(axis), lo);
  for (auto* gr : node.getAll<Graphic>())
    if (gr->isActiveAndEnabled()) return std::max(axisOf(gr->preferredSize(), axis), lo);
  auto* rt = node.get<RectTransform>();
  return std::max(rt ? axisOf(rt->size(), axis) : 0.0f, lo);
}

float flexibleSize(const Node& node, int axis) {
  if (auto* e = elementOf(node))
    return std::max(0.0f, axis == 0 ? e->flexibleWidth.get() : e->flexibleHeight.get());
  return 0;
}

void LayoutElement::valueChanged() { layoutValueChanged(*this); }

// ---- groups

void LayoutGroup::OnCreate() { ensureRectTransform(node()); }
void LayoutGroup::valueChanged() { layoutValueChanged(*this); }

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& c : node().children()) {
    if (!c->activeInHierarchy()) continue;
    auto* rt = c->get<RectTransform>();
    if (!rt) continue;
    // Such a child is left out of the group's arithmetic, but layoutTree still visits it.
    if (auto* e = elementOf(*c); e && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::place(RectTransform& child, Vec2 offset, Vec2 size) const {
  // With both anchors on one point, sizeDelta is the size itself. Offset (10, 20), size (100, 40)
  // and a centred pivot give an anchoredPosition of (60, -40); y is negated because it points up
  // there.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {offset.x + child.pivot->x * size.x, -(offset.y + (1 - child.pivot->y) * size.y)};
  child.write();
}

// Measures every child, shares out spare room along the main axis, then places them one after
// another. An axis the group does not control keeps the child's present size.
void LinearLayoutGroup::arrange() {
  auto children = layoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const int a = mainAxis_, c = 1 - mainAxis_;
  Vec2 box = node().require<RectTransform>().size();
  Vec2 avail{box.x - padding(0), box.y - padding(1)};
  Vec2 start{paddingLeft, paddingTop};
  Vec2 frac = alignmentFraction(childAlignment);
  // alignmentFraction counts y from below, so it is flipped: an upper alignment becomes 0 and
  // starts at the top padding.
  Vec2 fracDown{frac.x, 1 - frac.y};  // offsets run rightwards and downwards

  std::vector<Vec2> sizes;
  float total = 0, weights = 0;
  for (auto* ch : children) {
    Vec2 s = ch->size();
    for (int ax : {0, 1})
      if (controls(ax)) setAxis(s, ax, preferredSize(ch->node(), ax));
    sizes.push_back(s);
    total += axisOf(s, a);
    // A force-expanded child weighs at least 1, though its own flexible size may weigh more.
    if (controls(a)) weights += std::max(flexibleSize(ch->node(), a), expands(a) ? 1.0f : 0.0f);
  }
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  float spare = axisOf(avail, a) - total;
  if (spare > 0 && weights > 0) {
    for (size_t i = 0; i < children.size(); ++i) {
      // Must be the same weight as in the measuring loop, or the shares would not add up to the
      // spare room. With 140 spare and weights 1 and 3, the children gain 35 and 105.
      float w = std::max(flexibleSize(children[i]->node(), a), expands(a) ? 1.0f : 0.0f);
      setAxis(sizes[i], a, axisOf(sizes[i], a) + spare * w / weights);
    }
    // The room is used up, so alignment must not shift the row as well.
    spare = 0;
  }
  // When the children overflow, spare is negative; clamping it keeps the first child at the
  // padding edge, and the rest run past the far end.
  float cursor = axisOf(start, a) + std::max(0.0f, spare) * axisOf(fracDown, a);
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = sizes[i];
    // Across the row, a stretched child takes the whole available size, even if that is less than
    // it prefers.
    if (controls(c) && (expands(c) || flexibleSize(children[i]->node(), c) > 0))
      setAxis(s, c, axisOf(avail, c));
    Vec2 offset;
    setAxis(offset, a, cursor);
    setAxis(offset, c, axisOf(start, c) + (axisOf(avail, c) - axisOf(s, c)) * axisOf(fracDown, c));
    place(*children[i], offset, s);
    cursor += axisOf(s, a) + spacing;
  }
}

// Along the main axis sizes and gaps add up; across it the largest child decides. With no children
// only the padding remains.
float LinearLayoutGroup::preferred(int axis) const {
  auto children = layoutChildren();
  float sum = 0, most = 0;
  for (auto* ch : children) {
    float s = controls(axis) ? preferredSize(ch->node(), axis) : axisOf(ch->size(), axis);
    sum += s;
    most = std::max(most, s);
  }
  if (axis == mainAxis_) {
    if (!children.empty()) sum += spacing * static_cast<float>(children.size() - 1);
    return padding(axis) + sum;
  }
  return padding(axis) + most;
}

// A fixed count sets one side and the other is rounded up: 7 cells in 3 columns need 3 rows. The
// fixed side stays as given even when there are fewer cells.
std::pair<int, int> GridLayoutGroup::gridShape(int count) const {
  if (count <= 0) return {0, 0};
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  int n = std::max(1, constraintCount.get());
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return {n, ceilDiv(count, n)};
    case GridConstraint::FixedRowCount:
      return {ceilDiv(count, n), n};
    case GridConstraint::Flexible:
      break;
  }
  Vec2 box = node().require<RectTransform>().size();
  if (startAxis == GridAxis::Horizontal) {
    // n cells have only n - 1 gaps, so one extra spacing makes the division exact: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition in the next line absorbs
    // rounding just below a whole number, and the clamp keeps at least one column.
    float room = box.x - padding(0) + spacing->x;
    int cols = std::clamp(static_cast<int>(std::floor(room / (cellSize->x + spacing->x) + 1e-3f)), 1, count);
    return {cols, ceilDiv(count, cols)};
  }
  float room = box.y - padding(1) + spacing->y;
  int rows = std::clamp(static_cast<int>(std::floor(room / (cellSize->y + spacing->y) + 1e-3f)), 1, count);
  return {ceilDiv(count, rows), rows};
}

void GridLayoutGroup::arrange() {
  auto children = layoutChildren();
  int count = static_cast<int>(children.size());
  auto [cols, rows] = gridShape(count);
  // An empty grid has the shape 0 x 0, and the cell arithmetic below would divide by zero.
  if (count == 0) return;
  Vec2 box = node().require<RectTransform>().size();
  Vec2 avail{box.x - padding(0), box.y - padding(1)};
  // The full block of cells is aligned as one, so a short last line is not centred on its own.
  Vec2 needed{cols * cellSize->x + (cols - 1) * spacing->x, rows * cellSize->y + (rows - 1) * spacing->y};
  Vec2 frac = alignmentFraction(childAlignment);
  Vec2 start{paddingLeft + (avail.x - needed.x) * frac.x, paddingTop + (avail.y - needed.y) * (1 - frac.y)};
  bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // With 3 columns filled horizontally, cell 4 lands in column 1, row 1. The start corner then
    // only mirrors these indices.
    int col = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
    int row = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    Vec2 offset{start.x + col * (cellSize->x + spacing->x), start.y + row * (cellSize->y + spacing->y)};
    place(*children[i], offset, cellSize);
  }
}

// A Flexible shape comes from the present rectangle, so the preferred height of a horizontal grid
// depends on its current width. The max keeps an empty grid from subtracting a gap.
float GridLayoutGroup::preferred(int axis) const {
  auto [cols, rows] = gridShape(static_cast<int>(layoutChildren().size()));
  if (axis == 0) return padding(0) + cols * cellSize->x + std::max(0, cols - 1) * spacing->x;
  return padding(1) + rows * cellSize->y + std::max(0, rows - 1) * spacing->y;
}

// ---- fitter and the pass

void ContentSizeFitter::OnCreate() { ensureRectTransform(node()); }
void ContentSizeFitter::valueChanged() { layoutValueChanged(*this); }

void ContentSizeFitter::fit() {
  auto& rt = node().require<RectTransform>();
  FitMode modes[2] = {horizontalFit, verticalFit};
  // Width goes first, so the height is measured after the new width is set, which a wrapping grid
  // relies on.
  for (int axis : {0, 1}) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    float want = modes[axis] == FitMode::MinSize ? minimumSize(node(), axis) : preferredSize(node(), axis);
    // The tolerance skips writes for differences that are only rounding.
    if (std::abs(want - axisOf(rt.size(), axis)) > 1e-4f) rt.setSize(axis, want);
  }
}

size_t layoutTree(Node& node) {
  if (!node.activeInHierarchy()) return 0;
  if (auto* rt = node.get<RectTransform>()) rt->apply();
  // The node fits itself before its group arranges, so the children are placed in the final
  // rectangle.
  if (auto* f = node.get<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->fit();
  if (auto* g = node.get<LayoutGroup>(); g && g->isActiveAndEnabled()) {
    // Children that size themselves do so first, so the group places them at their new size.
    for (auto& c : node.children())
      if (auto* f = c->get<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->fit();
    g->arrange();
  }
  size_t count = 1;
  // Recursing after arrange lets each child work from the size its group gave it. A node with two
  // active leaves answers 3; inactive subtrees add 0.
  for (size_t i = 0; i < node.childCount(); ++i) count += layoutTree(node.child(i));
  return count;
}

}  // namespace engine
