// The editor's buttons and tabs, each part's collider list and the gun's property fields.
#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "modeditor/editor_hub.h"
#include "modeditor/ui_mod_editor.h"

namespace Bramwick {

using engine::Node;
using PyxenFramework::findDescendant;
using PyxenFramework::SimplePool;

namespace {
// Ties a tab button's node name to the event logged when it opens. The name is also the key
// OpenTab branches on, so it must match both the node in the layout and the literal there.
struct Tab {
  const char* button;
  const char* event;
};
// OpenTab names the first three buttons and treats whatever is left as the properties tab, so a
// fifth entry would open that panel until it gets a branch of its own.
constexpr Tab kTabs[] = {{"bt_set_item_setting", "ModEditorEvent_ClickTab_Icon"},
                         {"bt_select_texture", "ModEditorEvent_ClickTab_Texture"},
                         {"bt_set_collider", "ModEditorEvent_ClickTab_Collider"},
                         {"bt_set_properties", "ModEditorEvent_ClickTab_Properties"}};
constexpr float kMaxDamage = 2147483648.0f, kMinFireRate = 0.05f, kMaxFireRate = 100;
constexpr int kMinBullets = 1, kMaxBullets = 12;
// Floor for each random channel in AddCollider: the darkest colour it can give is 0.2, 0.2, 0.2,
// so a shape is never drawn in black.
constexpr float kLeastShapeChannel = 0.2f;

// The mark is the button's first child, and its active state is itself the setting: buildRecord
// reads it back when saving. Another child placed before it would break both.
void toggleMark(engine::Button& button) {
  Node& mark = button.node().child(0);
  mark.setActive(!mark.activeSelf());
}
}  // namespace

void UIModEditor::onButton(const char* name, std::function<void()> action) {
  findDescendant(node(), name).require<engine::Button>().onClick.subscribe(this, std::move(action));
}

void UIModEditor::SetUIEvents() {
  for (const Tab& tab : kTabs) onButton(tab.button, [this, b = std::string(tab.button)] { OpenTab(b); });
  // Drawing is not a tab: no event is logged and no button is coloured. What the mode needs is
  // switched on after DisableAllPanel, so that call cannot undo it.
  onButton("bt_edit", [this] {
    DisableAllPanel();
    txtHint->setActive(false);
    panelDrawItem->setActive(true);
    trContainDrawTexture->setActive(true);
    if (selectedPart)
      if (ModelLinkedPart* linked = linkedOf(*selectedPart)) linked->goDrawTexture->setActive(true);
    EnableColliderDrawing();
    corouDrawing = scene().routines().start(this, ieDrawTextureMobile());
  });
  // Leaving the drawing goes through OpenTab like a click on the tab, so the texture tab's event
  // is logged here too.
  onButton("bt_back_draw", [this] { OpenTab("bt_select_texture"); });
  onButton("bt_undo_draw", [this] { UndoDraw(); });
  onButton("bt_load_texture", [this] { PickPicture(false); });
  onButton("bt_load_icon", [this] { PickPicture(true); });
  onButton("bt_ok_resize", [this] { OnClickOkResize(); });
  onButton("bt_cancel_resize", [this] { OnClickCancelResize(); });
  onButton("bt_add_collider", [this] {
    if (selectedPart) AddCollider(ColliderType::Box, *selectedPart);
  });
  onButton("bt_save", [this] { OnClickSave(); });
  onButton("bt_ok_override", [this] { OnClickOkOverride(); });
  onButton("bt_cancel_override", [this] { panelOverrideFile->setActive(false); });
  onButton("bt_back", [this] { OnClickBack(); });
  btMuzzleFlash->onClick.subscribe(this, [this] { toggleMark(*btMuzzleFlash); });
  btBulletShell->onClick.subscribe(this, [this] { toggleMark(*btBulletShell); });
  sliderScaleTexture->onValueChanged.subscribe(this, [this](float v) { OnScaleTexture(v); });
  sliderOpacity->onValueChanged.subscribe(this, [this](float v) { OnSliderOpacityChange(v); });
  // The position of a colour button in the list is the index handed to OnClickColor, so reordering
  // the children changes which index each one sends.
  for (size_t i = 0; i < contentListColor->childCount(); ++i)
    contentListColor->child(i).require<engine::Button>().onClick.subscribe(
        this, [this, i] { OnClickColor(static_cast<int>(i)); });
  // Numbers are checked when editing ends, not at each keystroke, so a half-typed entry such as
  // "-" may stand while the player is still typing.
  inputFieldBulletPerShot->onEndEdit.subscribe(this, [this](const std::string&) {
    clampField(*inputFieldBulletPerShot, kMinBullets, kMaxBullets, true);
  });
  inputFieldFirerate->onEndEdit.subscribe(this, [this](const std::string&) {
    clampField(*inputFieldFirerate, kMinFireRate, kMaxFireRate, false);
  });
  inputFieldDamage->onEndEdit.subscribe(
      this, [this](const std::string&) { clampField(*inputFieldDamage, 0, kMaxDamage, false); });
}

// Puts a field's text back within lo and hi, or restores the last good text when it cannot be
// read. An empty field counts as 0 and is then clamped: an empty bullet count becomes 1, and 50
// becomes 12.
void UIModEditor::clampField(engine::InputField& field, float lo, float hi, bool whole) {
  const std::string text = field.text.empty() ? "0" : field.text;
  std::optional<double> v;
  if (whole) {
    if (auto i = engine::parseInteger(text)) v = static_cast<double>(*i);
  } else {
    v = engine::parseNumber(text);
  }
  // The first use of a field creates an empty entry here, which is why the fallback below has to
  // cover the case of no good text yet.
  auto& last = lastGoodText_[&field];
  // Tested as a float because that is what the record stores: 1e39 is finite as a double but not
  // as a float, so it is refused and the old text returns, rather than being clamped to hi.
  if (!v || !std::isfinite(static_cast<float>(*v))) {
    field.setTextWithoutNotify(last.empty() ? ColliderNumberText(lo) : last);  // "-", "." and the like
    return;
  }
  const double clamped = std::clamp(*v, static_cast<double>(lo), static_cast<double>(hi));
  last = whole ? std::to_string(static_cast<long long>(clamped))
               : ColliderNumberText(static_cast<float>(clamped));
  field.setTextWithoutNotify(last);
}

// Also makes the text the one clampField falls back to; otherwise a bad entry after loading a mob
// would bring back a number from the mob edited before.
void UIModEditor::fillField(engine::InputField& field, const std::string& text) {
  field.setTextWithoutNotify(text);
  lastGoodText_[&field] = text;
}

void UIModEditor::OpenTab(const std::string& button) {
  const Tab* tab = nullptr;
  for (const Tab& t : kTabs)
    if (button == t.button) tab = &t;
  // Nothing is logged or closed for an unknown name or while no mob is loaded; the branches below
  // rely on modObject.
  if (!tab || !modObject) return;
  editor_hub::logEvent(tab->event);
  DisableAllPanel();
  txtHint->setActive(false);
  const bool properties = button == "bt_set_properties";
  if (Node* props = modObject->find("containProperties")) props->setActive(properties);
  if (auto* image = findDescendant(*contentLeftButton, button).get<engine::UiImage>())
    image->setColor(colorActiveButton);
  if (button == "bt_set_item_setting") {
    panelItemSetting->setActive(true);
    corouSelectItem = scene().routines().start(this, ieInputAction());
    // The icon follows the first part's look until the player has picked a picture of their own,
    // which must not be overwritten by visiting this tab.
    if (!isReplacedIconItem) setIcon(GetStretchSpritePart(modObject->child(0)));
  } else if (button == "bt_select_texture") {
    for (auto& [part, linked] : dictPartLinked)
      if (auto* c = linked.goDrawTexture->get<engine::Collider>()) c->setEnabled(false);
    panelSelectTexture->setActive(true);
    trContainDrawTexture->setActive(true);
    if (selectedPart)
      if (ModelLinkedPart* linked = linkedOf(*selectedPart)) linked->goDrawTexture->setActive(true);
    corouSelectItem = scene().routines().start(this, ieInputAction());
  } else if (button == "bt_set_collider") {
    trContainVisualCollider->setActive(true);
    panelSetCollider->setActive(true);
    if (selectedPart)
      if (ModelLinkedPart* linked = linkedOf(*selectedPart)) {
        linked->goScrollviewCollider->setActive(true);
        linked->goContainVisualCollider->setActive(true);
        // A part without colliders gets a box on its first visit, so there is a row to work with
        // at once.
        if (linked->dictVisualCollider.empty()) AddCollider(ColliderType::Box, *selectedPart);
      }
    corouEditCollider = scene().routines().start(this, ieEditColliderMobile());
  } else {
    panelSetProperties->setActive(true);
    corouEditProperties = scene().routines().start(this, ieInputActionPropertiesMobile());
  }
}

// Builds one collider as a pair, a row in the part's list and a shape over the part, and wires the
// row's controls. The shape is returned so that fillPart can load saved values into it and
// OnDropDownColliderChange can reach its row.
BaseColliderVisualize& UIModEditor::AddCollider(ColliderType type, Node& part) {
  ModelLinkedPart& linked = makeLinked(part);
  // The type is used as an index, here and in the dropdown below, so dictColliderInfo must stay in
  // the order of ColliderType. A type beyond the table throws.
  const ColliderInfo& info = dictColliderInfo.at(static_cast<size_t>(type));
  Node& row = SimplePool::Spawn(*info.rowTemplate, *linked.trContentPanelCollider);
  row.setLocalScale({1, 1});
  Node& shape = SimplePool::Spawn(*info.shapeTemplate, part.position(), 0);
  shape.setParent(linked.goContainVisualCollider.get(), true);
  // buildRecord saves shapes in child order, so a new one has to come last to keep colliders in
  // the order they were added.
  shape.setAsLastSibling();
  linked.dictVisualCollider.emplace_back(&row, &shape);
  auto& remove = findDescendant(row, "bt_remove_collider").require<engine::Button>();
  // A row from the pool may still carry the handlers of its last use; without this, one click
  // would run them twice.
  remove.onClick.unsubscribeAll(this);
  engine::Ref<Node> rowRef = &row;
  remove.onClick.subscribe(this, [this, rowRef] {
    if (rowRef) RemoveCollider(*rowRef);
  });
  auto& visual = shape.require<BaseColliderVisualize>();
  visual.SetParaUI(row);
  engine::Random& random = scene().random();
  const engine::Color colour{random.range(kLeastShapeChannel, 1), random.range(kLeastShapeChannel, 1),
                             random.range(kLeastShapeChannel, 1), 1};
  findDescendant(row, "colorChip").require<engine::UiImage>().setColor(colour);
  visual.ChangeColorVisual(colour);
  auto& dropdown = findDescendant(row, "dropDownCollider").require<engine::Dropdown>();
  dropdown.options.clear();
  for (const ColliderInfo& i : dictColliderInfo) dropdown.options.push_back(i.name);
  // Set silently because a reused row still has its old handler at this point, and a notification
  // would make OnDropDownColliderChange remove the row being built.
  dropdown.setValueWithoutNotify(static_cast<int>(type));
  dropdown.onValueChanged.unsubscribeAll(this);
  dropdown.onValueChanged.subscribe(this, [this, rowRef](int index) {
    if (rowRef) OnDropDownColliderChange(*rowRef, index);
  });
  return visual;
}

// Only the row is known to the caller, so every part's pairs are searched for it. A row that is
// not found changes nothing.
void UIModEditor::RemoveCollider(Node& row) {
  for (auto& [part, linked] : dictPartLinked) {
    auto it = std::find_if(linked.dictVisualCollider.begin(), linked.dictVisualCollider.end(),
                           [&](auto& entry) { return entry.first.get() == &row; });
    if (it == linked.dictVisualCollider.end()) continue;
    if (Node* shape = it->second.get()) {
      // Detached before it is despawned: buildRecord counts the children of the container, and the
      // shape must not be among them whatever the pool does with the node.
      shape->setParent(nullptr, true);
      SimplePool::Despawn(shape);
    }
    linked.dictVisualCollider.erase(it);
    row.setParent(nullptr, true);
    SimplePool::Despawn(&row);
    return;
  }
}

// A collider changes type by being replaced. With four rows and the one at 1 changed, the old row
// goes, the new one is appended at 3 and is then moved back to 1.
void UIModEditor::OnDropDownColliderChange(Node& row, int index) {
  if (!selectedPart || index < 0 || index > 2) return;
  // Read before RemoveCollider, which detaches the row and with that loses its place.
  const int place = row.siblingIndex();
  RemoveCollider(row);
  BaseColliderVisualize& shape = AddCollider(static_cast<ColliderType>(index), *selectedPart);
  if (Node* newRow = shape.row()) newRow->setSiblingIndex(place);
}

}  // namespace Bramwick
