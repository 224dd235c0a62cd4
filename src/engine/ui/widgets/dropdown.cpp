/*
 * Keeps a choice within its options and builds the open list from ordinary UI nodes. Opening puts
 * a clear cover and then the list under the outermost canvas, with a button row per option;
 * closing destroys both. Tapping a row goes through setValue, which updates the caption and raises
 * the event, and then hides the list. The reference to the list doubles as the open state. Rows
 * are made once at opening, so options added meanwhile show up the next time it opens.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_style.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace engine {

namespace {

constexpr float kListPadding = 6;
constexpr float kLabelInset = 16;

// Walks all the way to the top and keeps the last canvas found, so a control inside nested
// canvases opens its list on the outermost one. Null when no canvas is above.
Node* rootCanvasNode(Node& n) {
  Node* found = nullptr;
  for (Node* p = &n; p; p = p->parent())
    if (p->get<Canvas>()) found = p;
  return found;
}

Node& uiNode(Scene& scene, std::string name, Node& parent) {
  Node& n = scene.createNode(std::move(name), &parent);
  n.add<RectTransform>();
  return n;
}

}  // namespace

// Clamps the starting value to the options without raising onValueChanged.
void Dropdown::OnCreate() {
  Selectable::OnCreate();
  set(value, false);
  refreshShownValue();
}

// The cover and the list hang under the canvas, not under this control, so they must be closed
// explicitly.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  isExpanded() ? hide() : show();
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

// Clamps to the last option, or to 0 when there are none: with 3 options, 7 becomes 2. The event
// comes last, so its listeners see the new value and caption, and setting the same value again
// raises nothing.
void Dropdown::set(int v, bool notify) {
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  bool changed = v != value;
  value = v;
  refreshShownValue();
  if (changed && notify) onValueChanged.raise(value);
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  if (UiText* t = captionText.get())
    t->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

// Harmless when already closed. Resetting the references makes isExpanded false at once.
void Dropdown::hide() {
  if (Node* b = blocker_.get()) b->destroy();
  if (Node* l = list_.get()) l->destroy();
  blocker_.reset();
  list_.reset();
}

void Dropdown::show() {
  if (isExpanded() || options.empty()) return;
  Node* canvasNode = rootCanvasNode(node());
  if (!canvasNode) return;
  Scene::BuildScope build(scene());
  blocker_ = &buildBlocker(*canvasNode);
  Node& content = buildList(*canvasNode);
  for (size_t i = 0; i < options.size(); ++i) buildRow(content, static_cast<int>(i));
}

Node& Dropdown::buildBlocker(Node& canvasNode) {
  // A clear cover over the whole canvas: a tap beside the list closes it.
  Node& blocker = uiNode(scene(), "Dropdown Blocker", canvasNode);
  blocker.get<RectTransform>()->stretch();
  blocker.add<UiImage>().color = Color::clear();
  blocker.add<Button>().onClick.subscribe(this, [this] { hide(); });
  return blocker;
}

Node& Dropdown::buildList(Node& canvasNode) {
  Scene& s = scene();
  // The list, under the control, or above it when there is no room below.
  RectTransform& self = node().require<RectTransform>();
  // Opposite corners of the control, brought into the canvas's local units so they compare
  // directly with its rectangle.
  auto corners = self.worldCorners();
  Vec2 lo = canvasNode.inverseTransformPoint(corners[0]);
  Vec2 hi = canvasNode.inverseTransformPoint(corners[2]);
  Rect canvasRect = canvasNode.require<RectTransform>().rect();
  // The inner max keeps the clamp's upper bound from falling below 1. Ten options with 6 visible
  // rows of 56 give a height of 6 * 56 + 2 * 6 = 348.
  int rows = std::clamp(static_cast<int>(options.size()), 1, std::max(1, visibleRows));
  float height = rows * rowHeight + 2 * kListPadding;
  // Also opens below when neither side has room. On a canvas from -400 to 400, a control from -200
  // to -140 with a list of 348 would reach -548 below but only 208 above, so it opens above.
  bool below = lo.y - height >= canvasRect.y || hi.y + height > canvasRect.y + canvasRect.height;

  Node& list = uiNode(s, "Dropdown List", canvasNode);
  list_ = &list;
  auto& lrt = *list.get<RectTransform>();
  // The pivot sits on the edge that touches the control, so the panel extends away from it.
  lrt.pivot = {0, below ? 1.0f : 0.0f};
  lrt.sizeDelta = {hi.x - lo.x, height};
  lrt.anchoredPosition = {lo.x, below ? lo.y : hi.y};
  auto& panel = list.add<UiImage>();
  panel.sprite = ui_style::kPanelSprite;
  panel.type = ImageType::Sliced;
  panel.color = ui_style::kPanelRaised;
  panel.color.a = 1;  // opaque: the controls under an open list would read through it as ghosts
  auto& scroll = list.add<ScrollRect>();

  Node& viewport = uiNode(s, "Viewport", list);
  viewport.get<RectTransform>()->stretch({kListPadding, kListPadding}, {kListPadding, kListPadding});
  viewport.add<RectMask>();
  Node& content = uiNode(s, "Content", viewport);
  auto& crt = *content.get<RectTransform>();
  // Pinned to the viewport's top edge across its full width, with the pivot at the top, so extra
  // rows extend downwards.
  crt.anchorMin = {0, 1};
  crt.anchorMax = {1, 1};
  crt.pivot = {0.5f, 1};
  crt.sizeDelta = {0, options.size() * rowHeight};
  auto& column = content.add<VerticalLayoutGroup>();
  column.childControlWidth = column.childForceExpandWidth = true;
  content.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = &crt;
  scroll.viewport = viewport.get<RectTransform>();
  return content;
}

void Dropdown::buildRow(Node& content, int index) {
  Scene& s = scene();
  const bool chosen = index == value;
  Node& row = uiNode(s, options[index], content);
  row.get<RectTransform>()->sizeDelta = {100, rowHeight};
  auto& img = row.add<UiImage>();
  img.sprite = ui_style::kButtonSprite;
  img.type = ImageType::Sliced;
  img.color = chosen ? ui_style::kAccent : Color::clear();
  // `index` is captured by value, as each row needs its own. The value is set before hiding, so
  // listeners run while the list is still open; tapping the row already chosen only closes it.
  row.add<Button>().onClick.subscribe(this, [this, index] {
    setValue(index);
    hide();
  });
  Node& label = uiNode(s, "Label", row);
  label.get<RectTransform>()->stretch({kLabelInset, 0}, {kLabelInset, 0});
  auto& text = label.add<UiText>();
  text.text = options[index];
  // Rows follow the caption's size, or the style's default when no caption is set.
  text.fontSize = captionText ? captionText->fontSize : ui_style::kFontSize;
  text.alignment = Alignment::MiddleLeft;
  text.color = chosen ? ui_style::kPanel : ui_style::kText;
}

}  // namespace engine
