/*
 * Runs the mod editor's screen: it puts a template's parts on show, lets one be chosen, and paints
 * or replaces its picture. dictPartLinked keeps one record per chosen part, with its drawing
 * texture, board and collider list, and selectedPart says which record the tools work on.
 * LoadDefaultMod starts a mod and FocusCamToObject moves from part to part, making the record on
 * first choice. Strokes go through Drawtexture with paintColor and back through UndoDraw; picture
 * files go through LoadPicture to takePicture. The widgets, containers and templates set up in
 * GetAllComponents and OnCreate must exist before any of this.
 */
#include "modeditor/ui_mod_editor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "framework/catalogue/data_records.h"
#include "framework/config/game_config.h"
#include "framework/config/layermask_config.h"
#include "framework/views/find_descendant.h"
#include "modeditor/base_part_mod.h"
#include "modeditor/editor_hub.h"
#include "modeditor/panel_color_controller.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::findDescendant;
using PyxenFramework::GameConfig;

namespace {

// OnCreate uses one index for both path lists and for ColliderType, so all three must keep the
// same order.
constexpr const char* kColliderRows[] = {"UI/BoxColliderPanel", "UI/CircleColliderPanel",
                                         "UI/CapsuleColliderPanel"};
constexpr const char* kColliderShapes[] = {"Other/BoxColliderEdit", "Other/CircleColliderEdit",
                                           "Other/CapsuleColliderEdit"};
constexpr const char* kDefaultIcon = "Objects/defIconMob";
constexpr int kHalf = UIModEditor::kDrawingSide / 2;
/// How far the chosen part is lifted over the others' sorting orders.
constexpr int kSelectedLift = 1000;

/// The colour field: hues from left to right, from black at the bottom through the full colour to white
/// at the top.
engine::TexturePtr makeColorField() {
  constexpr int kW = 180, kH = 60;
  engine::Image image(kW, kH);
  for (int x = 0; x < kW; ++x) {
    // h runs once round the hues: 0 gives red, 2 green, 4 blue and 6 red again, with blends
    // between. Dividing by kW - 1 lets the last column reach exactly 6.
    const float h = static_cast<float>(x) / (kW - 1) * 6.0f;
    const float r = std::clamp(std::abs(h - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::abs(h - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::abs(h - 4), 0.0f, 1.0f);
    for (int y = 0; y < kH; ++y) {
      const float t = static_cast<float>(y) / (kH - 1);
      // The lower half scales the colour up from black, the upper half blends it towards white,
      // and both give c at t = 0.5. Pure red at t = 0.75 becomes (1, 0.5, 0.5).
      auto mix = [&](float c) { return t < 0.5f ? c * t * 2 : c + (1 - c) * (t - 0.5f) * 2; };
      image.setPixel(x, y, engine::toColor32({mix(r), mix(g), mix(b), 1}));
    }
  }
  return engine::Texture::create(std::move(image), engine::ImageFilter::Point);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where
// std::round would give 3 and 4.
int roundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

const std::vector<CategoryItemType>& UIModEditor::CategoryOptions() {
  using C = CategoryItemType;
  // The type dropdown is filled from this list, so option i stands for entry i; reordering the
  // list changes what a dropdown index means.
  static const std::vector<C> options = {C::Living,   C::Stabbing, C::FireArm, C::Explosive,
                                         C::Material, C::Chemical, C::Vehicle, C::Mechanics};
  return options;
}

// ---- the screen

void UIModEditor::OnCreate() {
  BaseUI::OnCreate();
  editor_hub::registerEditor(this);
  spriteDefIcon = engine::Sprites::load(kDefaultIcon);
  auto& templates = scene().require<engine::Templates>();
  for (int i = 0; i < 3; ++i)
    dictColliderInfo.push_back({engine::enumName(static_cast<ColliderType>(i)),
                                &templates.load(kColliderRows[i]), &templates.load(kColliderShapes[i])});
  trContainVisualCollider = &scene().createNode("containVisualCollider");
  trContainDrawTexture = &scene().createNode("containDrawTexture");
  trContainVisualCollider->setKeepOnLoad(true);
  trContainDrawTexture->setKeepOnLoad(true);
  scrollViewTemplate = &templates.load("UI/ScrollViewCollider");
  areaDrawingTemplate = &templates.load("Other/AreaDrawing");
}

void UIModEditor::GetAllComponents() {
  auto find = [this](std::string_view name) -> Node& { return findDescendant(node(), name); };
  inputFieldName = &find("InputFieldName").require<engine::InputField>();
  itemIcon = &find("item_icon").require<engine::UiImage>();
  dropDownType = &find("dropDownType").require<engine::Dropdown>();
  std::vector<std::string> names;
  for (CategoryItemType c : CategoryOptions()) names.push_back(engine::enumName(c));
  dropDownType->options = names;
  dropDownType->setValueWithoutNotify(0);
  panelResize = &find("panelResize");
  panelItemSetting = &find("panelItemSetting");
  panelDrawItem = &find("panelDrawItem");
  panelSelectTexture = &find("panelSelectTexture");
  panelSetCollider = &find("panelSetCollider");
  panelOverrideFile = &find("panelOverrideFile");
  panelSetProperties = &find("panelSetProperties");
  sliderOpacity = &find("SliderOpacity").require<engine::Slider>();
  txtOpacity = &find("txt_opacity").require<engine::UiText>();
  imgColorPreview = &find("imgColorPreview").require<engine::UiImage>();
  knobColor = &find("knobColor");
  Node& field = find("panelColor");
  // The same texture is shown on the field and read back by OnSelectColorChange, so the picked
  // colour is the one seen under the knob.
  texturePanelColor = makeColorField();
  field.require<engine::UiImage>().setSprite(engine::Sprite::create(texturePanelColor));
  field.require<PanelColorController>().onPick = [this](float x, float y) { OnSelectColorChange(x, y); };
  contentListColor = &find("ContentListColor");
  contentLeftButton = &find("ContentLeftButton");
  txtHint = &find("txt_hint");
  inputFieldDamage = &find("InputFieldDamage").require<engine::InputField>();
  inputFieldFirerate = &find("InputFieldFirerate").require<engine::InputField>();
  inputFieldBulletPerShot = &find("InputFieldBulletPerShot").require<engine::InputField>();
  btMuzzleFlash = &find("bt_muzzle_flash").require<engine::Button>();
  btBulletShell = &find("bt_bullet_shell").require<engine::Button>();
  find("bt_canburn").setActive(false);
  find("bt_set_human_setting").setActive(false);
  sliderScaleTexture = &find("SliderScaleTexture").require<engine::Slider>();
  sliderScaleTexture->setMinValue(GameConfig::MIN_SCALE_TEXTURE_MOD);
  sliderScaleTexture->setMaxValue(GameConfig::MAX_SCALE_TEXTURE_MOD);
  trContainScrollViewCollider = &find("containScrollviewCollider");
  find("bt_load_texture").setActive(true);
  find("bt_load_icon").setActive(true);
}

void UIModEditor::OnStart() {
  sliderOpacity->setValue(100);
  // Called directly so that the label and the paint's alpha are set whatever the slider itself
  // reports.
  OnSliderOpacityChange(100);
}

void UIModEditor::OnEnable() {
  engine::Camera& c = cam();
  // The camera's position and size are noted before the editor changes them; OnDisable puts them
  // back.
  homeCamPos_ = c.node().position();
  homeCamSize_ = c.orthographicSize;
  // The default size is for the 1100 x 600 screen the panels are laid out for; a narrower screen sees
  // more of the world as its canvas gains height, so the board keeps its place between the tabs and a panel.
  c.orthographicSize = engine::Camera::sizeShowing(GameConfig::DEFAULT_ZOOM_MOD_EDITOR,
                                                   engine::Canvas::kReferenceResolution, c.drawSize());
  camStaticPos_ = homeCamPos_;
  camStaticSize_ = c.orthographicSize;
  screenRatio = c.drawSize().y > 0 ? c.drawSize().x / c.drawSize().y : 1;
  // The guard outlives this call, so it holds a Ref and tests it before use instead of relying on
  // a bare this.
  engine::Ref<UIModEditor> self = this;
  editor_hub::setQuitGuard(
      [self] { return self && self->node().activeInHierarchy() && self->HoldsUnsavedWork(); });
}

void UIModEditor::OnDisable() {
  stopRoutines();
  editor_hub::setQuitGuard({});
  // Asks for the camera directly, because cam() faults when there is none and closing the screen
  // has to get by without it.
  if (engine::Camera* c = editor_hub::mainCamera()) {
    c->node().setPosition(homeCamPos_);
    if (homeCamSize_ > 0) c->orthographicSize = homeCamSize_;
  }
}

engine::Camera& UIModEditor::cam() const {
  engine::Camera* c = editor_hub::mainCamera();
  if (!c) engine::fault("the mod editor needs the main camera");
  return *c;
}

Vec2 UIModEditor::toWorld(Vec2 screen) const { return cam().screenToWorldPoint(screen); }

Vec2 UIModEditor::viewShift() const {
  // The panels cover the right of the screen and the tabs its left edge: the chosen part is shown in the
  // middle of what they leave free, not under a panel.
  const engine::Camera& c = cam();
  const auto* canvas = node().getInParent<engine::Canvas>();
  const float picture = c.drawSize().y;
  if (!canvas || picture <= 0) return {};
  // The orthographic size is half the visible height, so size 3 on a 600 pixel high picture gives
  // 0.01 units a pixel. The shift is in canvas units: 100 of them at scale factor 1.5 are 150
  // pixels, or 1.5 world units.
  const float unitsPerPixel = 2 * c.orthographicSize / picture;
  return {kFreeAreaShift * canvas->scaleFactor() * unitsPerPixel, 0};
}

void UIModEditor::stopRoutines() {
  // Clearing each id afterwards keeps a later call from stopping a routine by an id that is out of
  // date.
  engine::Routines& routines = scene().routines();
  for (engine::RoutineId* id : {&corouSelectItem, &corouDrawing, &corouEditCollider, &corouEditProperties}) {
    routines.stop(*id);
    *id = 0;
  }
}

// ---- the template and its parts

ModelLinkedPart* UIModEditor::linkedOf(const Node& part) {
  // Compares node addresses; a part that has never been chosen has no record and gives null.
  for (auto& [p, linked] : dictPartLinked)
    if (p.get() == &part) return &linked;
  return nullptr;
}

ModelLinkedPart& UIModEditor::makeLinked(Node& part) {
  // Choosing a part again returns its existing record, so its drawing and colliders are kept
  // rather than built anew.
  if (ModelLinkedPart* existing = linkedOf(part)) return *existing;
  ModelLinkedPart linked;
  auto& templates = scene().require<engine::Templates>();
  engine::Templates::Placement inList;
  inList.parent = trContainScrollViewCollider.get();
  linked.goScrollviewCollider = &templates.instantiate(*scrollViewTemplate, inList);
  linked.goScrollviewCollider->setName("colliders_" + part.name());
  linked.goScrollviewCollider->setActive(false);
  linked.trContentPanelCollider = &findDescendant(*linked.goScrollviewCollider, "ContentListCollider");
  linked.textureDrawing =
      engine::Texture::create(engine::Image(kDrawingSide, kDrawingSide), engine::ImageFilter::Point);
  engine::Templates::Placement board;
  board.parent = trContainDrawTexture.get();
  board.position = part.position();
  board.rotation = 0;
  linked.goDrawTexture = &templates.instantiate(*areaDrawingTemplate, board);
  // The board's first child shows the drawing, while the board node's own renderer is the grid.
  // The sprite shares textureDrawing, so painted pixels appear without a new sprite.
  linked.goDrawTexture->child(0).require<engine::SpriteRenderer>().sprite =
      engine::Sprite::create(linked.textureDrawing, {0.5f, 0.5f}, static_cast<float>(pixelPerUnit));
  linked.goContainVisualCollider =
      &scene().createNode(part.name() + " colliders", trContainVisualCollider.get());
  // The shapes' container sits at the part's position, which makes their local coordinates offsets
  // from the part.
  linked.goContainVisualCollider->setPosition(part.position());
  dictPartLinked.emplace_back(&part, std::move(linked));
  return dictPartLinked.back().second;
}

// Hides the children, not the containers themselves, so FocusCamToObject can bring back one part's
// pair alone.
void UIModEditor::hideContainers() {
  for (size_t i = 0; i < trContainVisualCollider->childCount(); ++i)
    trContainVisualCollider->child(i).setActive(false);
  for (size_t i = 0; i < trContainScrollViewCollider->childCount(); ++i)
    trContainScrollViewCollider->child(i).setActive(false);
}

void UIModEditor::LoadDefaultMod() {
  // Comes first for two reasons: it stops the running routines, which would include the one
  // started below, and with the collider tab closed the first focus does not add a box collider.
  DisableAllPanel();
  isReplacedIconItem = false;
  inputFieldName->setTextWithoutNotify("Untitled");
  dropDownType->setValueWithoutNotify(0);
  const engine::Template* t = editor_hub::modTemplate(currentObjectMod);
  if (!t) engine::fault("no mod template for {}", engine::enumName(currentObjectMod));
  engine::Templates::Placement origin;
  origin.position = Vec2{0, 0};
  origin.rotation = 0;
  modObject = &scene().require<engine::Templates>().instantiate(*t, origin);
  modObject->setActive(true);
  // modObject has to be set by now, since FocusCamToObject ignores a node whose parent is not
  // modObject.
  FocusCamToObject(modObject->child(0));
  const PyxenFramework::DataItem& row = editor_hub::row(currentObjectMod);
  setIcon(engine::Sprites::load(row.spriteUIPath));
  if (Node* props = modObject->find("containProperties")) props->setActive(false);
  corouSelectItem = scene().routines().start(this, ieInputAction());
  trContainVisualCollider->setActive(false);
  Node& propertiesTab = findDescendant(node(), "bt_set_properties");
  // The shotgun alone gets the properties tab, with its fields filled from the catalogue row.
  const bool gun = currentObjectMod == ObjectID::Shotgun;
  propertiesTab.setActive(gun);
  if (gun) {
    fillField(*inputFieldDamage, ColliderNumberText(row.damage));
    fillField(*inputFieldFirerate, row.para1);
    fillField(*inputFieldBulletPerShot, row.para3);
  }
  // Called last, once the name, type, icon, parts and fields hold their starting values.
  markSaved();
}

void UIModEditor::setIcon(engine::SpritePtr sprite) {
  // A null sprite means the default icon, which is also what an empty drawing leads to, as
  // GetStretchSpritePart returns null for it.
  itemIcon->setSprite(sprite ? std::move(sprite) : spriteDefIcon);
}

void UIModEditor::FocusCamToObject(Node& part) {
  if (!modObject || part.parent() != modObject.get()) return;  // only the template's own parts
  const bool colliderTab = panelSetCollider->activeSelf();
  // The old part's collider shapes and list are hidden while selectedPart still names it. If the
  // same part is chosen again, they are shown once more further down.
  if (selectedPart && colliderTab)
    if (ModelLinkedPart* old = linkedOf(*selectedPart)) {
      old->goContainVisualCollider->setActive(false);
      old->goScrollviewCollider->setActive(false);
    }
  selectedPart = &part;
  ModelLinkedPart& linked = makeLinked(part);
  cam().node().setPosition(part.position() + viewShift());
  sliderScaleTexture->setValueWithoutNotify(linked.scaleTexture);
  // The chosen part comes to the front; the others step back keeping their depth among themselves.
  auto orderOf = [](const Node& p) {
    const auto* mod = p.get<BasePartMod>();
    return mod ? mod->templateOrder() : 0;
  };
  // Orders are worked out from the template's order, not the current one, so repeated choices do
  // not add up. With a body at 2 and an arm at 5, choosing the body gives 1002 and -995; choosing
  // the arm next gives -998 and 1005.
  for (BasePartMod* p : modObject->getAllInChildren<BasePartMod>(true))
    p->ChangeSortingOrder(p->templateOrder() - kSelectedLift);
  if (auto* mine = part.get<BasePartMod>()) mine->ChangeSortingOrder(mine->templateOrder() + kSelectedLift);
  // The undo steps do not say which part they belong to, so after a change of part they would
  // write old pixels into the wrong drawing.
  cacheStepDrawItem.clear();
  if (colliderTab && linked.dictVisualCollider.empty()) AddCollider(ColliderType::Box, part);
  if (panelSelectTexture->activeSelf()) linked.goDrawTexture->setActive(true);
  if (colliderTab) {
    linked.goContainVisualCollider->setActive(true);
    linked.goScrollviewCollider->setActive(true);
  }
  // Copies the sprite in on the first choice alone; later choices keep what has been painted. It
  // must follow the change of selectedPart, which CopyTextureOriginToDrawing works on.
  if (linked.isInitDrawTexture) {
    ClearTexture(*linked.textureDrawing);
    CopyTextureOriginToDrawing();
    linked.isInitDrawTexture = false;
  }
  // The drawings stand in for the parts' own renderers and follow the same order rule. All grids
  // go off here, then the chosen one comes back on at -2000, beneath the lowered parts as long as
  // their template orders stay above -1000.
  for (auto& [p, l] : dictPartLinked) {
    l.goDrawTexture->child(0).require<engine::SpriteRenderer>().sortingOrder = orderOf(*p) - kSelectedLift;
    l.goDrawTexture->require<engine::SpriteRenderer>().setEnabled(false);
  }
  linked.goDrawTexture->child(0).require<engine::SpriteRenderer>().sortingOrder =
      orderOf(part) + kSelectedLift;
  auto& board = linked.goDrawTexture->require<engine::SpriteRenderer>();
  // Under the whole figure: the grid the chosen part is painted on, which the rest of a figure taller
  // than its 64 pixels stands over and runs past, as on paper, rather than crossing it as a frame.
  board.sortingOrder = -2 * kSelectedLift;
  board.setEnabled(true);
  // With the paint tab open, the board that accepts strokes has to change along with the part.
  if (panelDrawItem->activeSelf()) EnableColliderDrawing();
}

void UIModEditor::DisableAllPanel() {
  for (Node* p : {panelResize.get(), panelDrawItem.get(), panelItemSetting.get(), panelSelectTexture.get(),
                  panelSetCollider.get(), panelSetProperties.get()})
    p->setActive(false);
  txtHint->setActive(true);
  for (size_t i = 0; i < contentLeftButton->childCount(); ++i)
    if (auto* image = contentLeftButton->child(i).get<engine::UiImage>())
      image->setColor(engine::Color::white());
  hideContainers();
  // This also ends the part selection routine, so a caller that still needs it must start it again
  // afterwards, as LoadDefaultMod does.
  stopRoutines();
}

void UIModEditor::ClearTexture(engine::Texture& texture) {
  // All four channels at zero is what GetStretchSpritePart takes for an unpainted pixel.
  texture.fill({0, 0, 0, 0});
  texture.markChanged();
}

void UIModEditor::CopyTextureOriginToDrawing() {
  if (!selectedPart) return;
  ModelLinkedPart* linked = linkedOf(*selectedPart);
  auto* renderer = selectedPart->get<engine::SpriteRenderer>();
  if (!linked || !renderer) return;
  if (renderer->sprite) {
    const engine::Image pixels = renderer->sprite->pixels();
    // The sprite's pivot lands on the drawing's centre, pixel (32, 32). A 20 by 10 sprite with its
    // pivot at (10, 5) fills x 22 to 41 and y 27 to 36. Pixels outside that area stay as they
    // were, so callers clear the drawing first.
    const int px = roundHalfEven(renderer->sprite->pivot().x),
              py = roundHalfEven(renderer->sprite->pivot().y);
    engine::Image& drawing = linked->textureDrawing->editImage();
    // Pixels beyond the drawing's 64 x 64 are left out.
    for (int j = 0; j < pixels.height(); ++j)
      for (int i = 0; i < pixels.width(); ++i)
        drawing.setPixel(kHalf + i - px, kHalf + j - py, pixels.pixel(i, j));
    linked->textureDrawing->markChanged();
  }
  // From here on the drawing is seen in place of the part; with both on, the old sprite would show
  // through wherever the drawing is cleared.
  renderer->setEnabled(false);
}

void UIModEditor::EnableColliderDrawing() {
  // Leaves one board's collider on at most, so another part's board cannot answer the physics test
  // in Drawtexture.
  for (auto& [p, l] : dictPartLinked)
    if (auto* c = l.goDrawTexture->get<engine::Collider>()) c->setEnabled(false);
  if (!selectedPart) return;
  if (ModelLinkedPart* linked = linkedOf(*selectedPart))
    if (auto* c = linked->goDrawTexture->get<engine::Collider>()) c->setEnabled(true);
  if (auto* renderer = selectedPart->get<engine::SpriteRenderer>()) renderer->setEnabled(false);
}

void UIModEditor::Drawtexture(Vec2 screenPoint) {
  if (!selectedPart) return;
  ModelLinkedPart* linked = linkedOf(*selectedPart);
  if (!linked) return;
  const Vec2 world = toWorld(screenPoint);
  // Working in the board's own space takes out its scale, so the pointer finds the right pixel at
  // any setting of the scale slider.
  const Vec2 local = linked->goDrawTexture->inverseTransformPoint(world);
  if (!scene().physics().overlapPoint(world, PyxenFramework::LayermaskConfig::maskUI)) return;
  const float half = static_cast<float>(kHalf) / static_cast<float>(pixelPerUnit);
  if (std::abs(local.x) > half || std::abs(local.y) > half) return;
  // The board's centre is pixel 32. At 100 pixels per unit, a local x of 0.1 gives 42, and the
  // right edge at 0.32 gives 64, which the clamp brings back to 63.
  const int x = std::clamp(roundHalfEven(local.x * pixelPerUnit + kHalf), 0, kDrawingSide - 1);
  const int y = std::clamp(roundHalfEven(local.y * pixelPerUnit + kHalf), 0, kDrawingSide - 1);
  // A step is stored only when the pointer enters another pixel. Storing one on each call would
  // fill the list with the colour just painted while the pointer rests. The old colour is read
  // before the pixel is overwritten, and a full list drops its oldest step.
  if (x != touch_.lastPixelX || y != touch_.lastPixelY) {
    if (cacheStepDrawItem.size() >= MaxStepDrawCache) cacheStepDrawItem.pop_front();
    cacheStepDrawItem.push_back({x, y, linked->textureDrawing->getPixel(x, y)});
    touch_.lastPixelX = x;
    touch_.lastPixelY = y;
  }
  linked->textureDrawing->setPixel(x, y, engine::toColor32(paintColor));
  linked->textureDrawing->markChanged();
}

void UIModEditor::UndoDraw() {
  if (cacheStepDrawItem.empty() || !selectedPart) return;
  ModelLinkedPart* linked = linkedOf(*selectedPart);
  if (!linked) return;
  // Steps are undone newest first, so a pixel crossed several times goes back through its earlier
  // colours in turn.
  const DrawStep step = cacheStepDrawItem.back();
  linked->textureDrawing->setPixel(step.x, step.y, step.color);
  linked->textureDrawing->markChanged();
  cacheStepDrawItem.pop_back();
}

// ---- colour

void UIModEditor::OnSelectColorChange(float x, float y) {
  const engine::Image& field = texturePanelColor->image();
  // Maps -1..1 onto the columns: 0 gives column 90 of 180, and 1 gives 180, which is clamped to
  // 179.
  const int px = std::clamp(static_cast<int>((x + 1) * field.width() * 0.5f), 0, field.width() - 1);
  const int py = std::clamp(static_cast<int>((y + 1) * field.height() * 0.5f), 0, field.height() - 1);
  engine::Color c = engine::toColor(field.pixel(px, py));
  // The field's pixels are opaque, so the alpha comes from the slider, whose 100 stands for 1.
  c.a = sliderOpacity->value / 100.0f;
  paintColor = c;
  imgColorPreview->setColor(c);
}

void UIModEditor::OnClickColor(int index) {
  // An index with no swatch behind it changes nothing.
  if (index < 0 || static_cast<size_t>(index) >= contentListColor->childCount()) return;
  engine::Color c = contentListColor->child(static_cast<size_t>(index)).require<engine::UiImage>().color;
  c.a = sliderOpacity->value / 100.0f;
  paintColor = c;
  imgColorPreview->setColor(c);
}

void UIModEditor::OnSliderOpacityChange(float value) {
  txtOpacity->setText(fmt::format("{}%", roundHalfEven(value)));
  // Changes the alpha alone, so the chosen hue survives a move of the slider.
  paintColor.a = value / 100.0f;
  imgColorPreview->setColor(paintColor);
}

void UIModEditor::OnScaleTexture(float value) {
  if (!selectedPart) return;
  if (ModelLinkedPart* linked = linkedOf(*selectedPart)) {
    linked->goDrawTexture->setLocalScale({value, value});
    // Kept per part, so FocusCamToObject can set the slider to this part's scale when it is chosen
    // again.
    linked->scaleTexture = value;
  }
}

// ---- icons and pictures

engine::SpritePtr UIModEditor::GetStretchSpritePart(Node& part) {
  ModelLinkedPart* linked = linkedOf(part);
  if (!linked) return nullptr;
  const engine::Image& drawing = linked->textureDrawing->image();
  // The limits start inside out, so the first painted pixel sets all four, and xmax stays -1 if
  // there is none. Painted pixels at (10, 20) and (12, 25) give a crop from (10, 20) that is 3
  // wide and 6 high.
  int xmin = kDrawingSide, xmax = -1, ymin = kDrawingSide, ymax = -1;
  for (int y = 0; y < drawing.height(); ++y)
    for (int x = 0; x < drawing.width(); ++x) {
      const engine::Color32 c = drawing.pixel(x, y);
      // Any channel above zero counts as painted, so red laid down at opacity 0 still widens the
      // crop.
      if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) continue;
      xmin = std::min(xmin, x), xmax = std::max(xmax, x);
      ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
  if (xmax < 0) return nullptr;  // nothing drawn: the default icon stands in
  engine::Image icon = drawing.crop({xmin, ymin, xmax - xmin + 1, ymax - ymin + 1});
  return engine::Sprite::create(engine::Texture::create(std::move(icon), engine::ImageFilter::Point));
}

void UIModEditor::LoadPicture(const std::filesystem::path& file, bool icon) {
  const auto [maxW, maxH] = icon ? GameConfig::MaxSizeIconMod : GameConfig::MaxSizeItemMod;
  std::optional<engine::Image> image = engine::Image::load(file);
  if (!image || image->empty()) {
    editor_hub::toast(kBadPicture);
    return;
  }
  textureLoaded = engine::Texture::create(std::move(*image), engine::ImageFilter::Point);
  // A picture within both limits is taken at once. Otherwise textureLoaded and pendingIcon_ hold
  // it, and what it is for, until the resize panel is answered.
  if (textureLoaded->width() <= maxW && textureLoaded->height() <= maxH) {
    takePicture(textureLoaded->image(), icon);
    return;
  }
  pendingIcon_ = icon;
  panelResize->setActive(true);
}

void UIModEditor::OnClickOkResize() {
  panelResize->setActive(false);
  if (!textureLoaded) return;
  // The first number of the limit pair serves as the bound for either side. With a bound of 64, a
  // 200 by 50 picture becomes 64 by 16, and a 300 by 2 one becomes 64 by 1, since 0.43 rounds to 0
  // and is raised.
  const int side = pendingIcon_ ? GameConfig::MaxSizeIconMod.first : GameConfig::MaxSizeItemMod.first;
  const int w = textureLoaded->width(), h = textureLoaded->height();
  int newW = side, newH = side;
  // The longer side becomes the limit; the other keeps the shape, and at least one pixel.
  if (h > w)
    newW = std::max(1, roundHalfEven(static_cast<float>(side) * w / h));
  else
    newH = std::max(1, roundHalfEven(static_cast<float>(side) * h / w));
  takePicture(textureLoaded->image().resized(newW, newH, engine::ImageFilter::Point), pendingIcon_);
}

// The icon or part keeps its picture; the loaded one stays in textureLoaded until the next
// replaces it.
void UIModEditor::OnClickCancelResize() { panelResize->setActive(false); }

void UIModEditor::takePicture(engine::Image image, bool icon) {
  auto texture = engine::Texture::create(std::move(image), engine::ImageFilter::Point);
  if (icon) {
    // An icon leaves the parts alone, so it needs no selected part and keeps the undo steps.
    setIcon(engine::Sprite::create(texture));
    isReplacedIconItem = true;
    return;
  }
  if (!selectedPart) return;
  if (auto* renderer = selectedPart->get<engine::SpriteRenderer>())
    renderer->sprite = engine::Sprite::create(texture, {0.5f, 0.5f}, static_cast<float>(pixelPerUnit));
  // The copy writes just the new picture's rectangle, so without clearing, a smaller picture would
  // keep the old one's edges around it. The sprite must already be replaced, as the copy reads it
  // from the renderer.
  if (ModelLinkedPart* linked = linkedOf(*selectedPart)) ClearTexture(*linked->textureDrawing);
  CopyTextureOriginToDrawing();
  // The stored steps hold colours of the drawing that was just replaced.
  cacheStepDrawItem.clear();
}

}  // namespace Bramwick
