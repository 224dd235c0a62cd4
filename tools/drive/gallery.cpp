// `gallery CATEGORY FILE.png`: every item of a category of the item bar on one sheet, each dropped beside
// a standing human for scale, labelled with its name and its cell's icon. The game is paused while the
// sheet is laid out, so everything shows in the pose it is made in.
#include "gallery.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/hub/game_mgr.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/human_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox_commands.h"

namespace tumblebox::drive {

namespace {

using engine::Rect;
using engine::Vec2;
using PyxenFramework::CategoryItemType;
using PyxenFramework::DataItem;
using PyxenFramework::GameMgr;
using PyxenFramework::ObjectID;

/// The human that stands beside every item, for scale.
constexpr ObjectID kScaleHuman = ObjectID::TomatoMan2;
/// World units: the sheet's width before a row wraps, the gaps, and the band under a row for its labels.
constexpr float kRowWidth = 18;
constexpr float kGap = 0.45f;
constexpr float kHumanGap = 0.15f;
constexpr float kLabelBand = 0.55f;
constexpr float kMargin = 0.6f;
/// The sheet's top left: high in the air of the flat meadow, under its ceiling.
constexpr Vec2 kSheetCorner{-9, 17};
/// Where each item is made before it is measured and moved to its place.
constexpr Vec2 kScratch{0, 6};
constexpr Vec2 kParking{20, 6};
/// Game seconds for the last drops of rain or flakes of snow to land.
constexpr float kWeatherRunOut = 3;
/// Picture pixels.
constexpr float kLabelPixels = 18;
constexpr float kIdPixels = 14;
constexpr float kLabelPad = 6;
constexpr float kIconPixels = 40;
constexpr engine::Color kLabelColor = engine::Color::hex(0xf4f1e8);
/// A pale, quiet grey like the maps' skies, against which dark outlines read.
constexpr engine::Color kSheetBackground = engine::Color::hex(0xc9d3dc);
constexpr engine::Color kIdColor = engine::Color::hex(0xa9b4c2);
constexpr engine::Color kLabelBack = engine::Color::hex(0x14161e, 0.8f);

Rect unite(const Rect& a, const Rect& b) {
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
  return Rect::fromMinMax(lo, hi);
}

struct Cell {
  const DataItem* row;
  Rect bounds;  // world units: the cell across its whole row, so that the rows' humans are inside too
};

/// The world box of everything drawn at or below the node.
std::optional<Rect> drawnBounds(engine::Node& node) {
  std::optional<Rect> all;
  for (engine::Renderable* r : node.getAllInChildren<engine::Renderable>()) {
    if (!r->isActiveAndEnabled()) continue;
    const auto b = r->worldBounds(r->node().worldMatrix());
    if (!b) continue;
    all = all ? unite(*all, *b) : *b;
  }
  return all;
}

/// Moves what was made so that the bottom left of its drawing sits at `corner`; returns its width. The
/// move is a layout, not a motion: its trails start where it now stands.
float place(engine::Node& node, const Rect& drawn, Vec2 corner) {
  node.setPosition(node.position() + corner - drawn.min());
  engine::restartTrails(node);
  return drawn.width;
}

/// Drops the catalogue item as a tap does and returns what was made, moved so that its drawing's bottom
/// left sits at `corner`.
engine::Node& dropAt(Driver& d, ObjectID id, Vec2 corner) {
  auto& mgr = *GameMgr::instance->gameplayMgr;
  const auto before = mgr.allObjects.existing().size();
  spawnItem(d, id, corner);
  const auto objects = mgr.allObjects.existing();
  if (objects.size() <= before) throw ScriptError(fmt::format("{} was not registered", engine::enumName(id)));
  engine::Node& made = *objects.back().object;
  if (const auto b = drawnBounds(made)) place(made, *b, corner);
  // The sheet is a still picture: once the humans' layers run out, the last one is shared, so that every
  // human of the tab is drawn however many there are.
  if (mgr.layerHumanAvailables.empty() && made.get<Bramwick::HumanController>())
    mgr.layerHumanAvailables.push_back(made.layer());
  return made;
}

std::vector<const DataItem*> rowsOf(CategoryItemType category) {
  std::vector<const DataItem*> rows;
  for (const DataItem& row : GameMgr::instance->gameDataMgr->dataWeapons)
    if (row.groupType == category && !row.isHideItem) rows.push_back(&row);
  return rows;
}

/// The sheet's scale: picture pixels per world unit, so that a row fills the picture's width.
float pixelsPerUnit(Driver& d) { return d.app().renderer().pictureSize().x / (kRowWidth + 2 * kMargin); }

std::shared_ptr<engine::Font> nameFont() {
  return engine::Font::get(engine::FontStyle::Bold, kLabelPixels * 2);
}
std::shared_ptr<engine::Font> idFont() {
  return engine::Font::get(engine::FontStyle::Regular, kIdPixels * 2);
}

float textWidth(const std::shared_ptr<engine::Font>& font, std::string_view text, float pixels) {
  return font ? font->measure(text).x * pixels / static_cast<float>(font->pixelSize()) : 0;
}

/// Picture pixels of a cell's label: the icon, then its name over its id.
float labelPixels(const DataItem& row) {
  return kIconPixels + 3 * kLabelPad +
         std::max(textWidth(nameFont(), row.name, kLabelPixels),
                  textWidth(idFont(), engine::enumName(row.id), kIdPixels));
}

/// Powers act where they are touched and tools tie two things together: neither is placed, so their
/// cells show the icon alone.
bool isPlaced(const DataItem& row) {
  return row.groupType != CategoryItemType::Power && row.groupType != CategoryItemType::Tool;
}

/// Lays the cells out left to right in rows of kRowWidth, from the top down. Each row starts with a
/// standing human for scale (each human takes a layer of its own, so there are not enough for one a cell),
/// unless the tab is of humans already.
std::vector<Cell> layOut(Driver& d, const std::vector<const DataItem*>& rows, bool humansTab) {
  struct Made {
    const DataItem* row;
    engine::Node* node;
    Rect drawn;
    float cellWidth;  // the drawing's, or its label's when that is wider
  };
  std::vector<Made> made;
  const float ppu = pixelsPerUnit(d);
  for (const DataItem* row : rows) {
    engine::Node* node = isPlaced(*row) ? &dropAt(d, row->id, kScratch) : nullptr;
    const Rect drawn = node ? drawnBounds(*node).value_or(Rect{kScratch.x, kScratch.y, 0.2f, 0.2f})
                            : Rect{kScratch.x, kScratch.y, 0.6f, 0.6f};
    // Parked aside until its row is known, so that the next drop finds the scratch point free.
    if (node) place(*node, drawn, drawn.min() + kParking - kScratch);
    made.push_back(
        {row,
         node,
         {drawn.x + kParking.x - kScratch.x, drawn.y + kParking.y - kScratch.y, drawn.width, drawn.height},
         std::max(drawn.width, labelPixels(*row) / ppu)});
  }

  std::vector<Cell> cells;
  float x = kSheetCorner.x, top = kSheetCorner.y;
  size_t i = 0;
  while (i < made.size()) {
    // One row: as many as fit, at least one.
    size_t end = i;
    float width = 0, height = 0;
    std::optional<Rect> human;
    engine::Node* humanNode = nullptr;
    if (!humansTab) {
      humanNode = &dropAt(d, kScaleHuman, kScratch);
      human = drawnBounds(*humanNode);
      width = human->width + kGap;
      height = human->height;
    }
    while (end < made.size() && (end == i || width + made[end].cellWidth <= kRowWidth)) {
      width += made[end].cellWidth + kGap;
      height = std::max(height, made[end].drawn.height);
      ++end;
    }
    const float bottom = top - height;
    x = kSheetCorner.x;
    if (humanNode) x += place(*humanNode, *human, {x, bottom}) + kGap;
    for (; i < end; ++i) {
      const Made& m = made[i];
      const float inset = (m.cellWidth - m.drawn.width) / 2;
      if (m.node) place(*m.node, m.drawn, {x + inset, bottom});
      cells.push_back({m.row, Rect{x, bottom, m.cellWidth, height}});
      x += m.cellWidth + kGap;
    }
    top = bottom - kLabelBand;
  }
  return cells;
}

Rect unionOf(const std::vector<Cell>& cells) {
  Rect all = cells.front().bounds;
  for (const Cell& c : cells) all = unite(all, c.bounds);
  return all;
}

/// At the sheet's scale, its top left in the picture's; a sheet taller than the picture is fitted instead.
void frameCamera(engine::Camera& cam, Driver& d, const Rect& all) {
  const Vec2 picture = d.app().renderer().pictureSize();
  const float needed = all.height + kLabelBand + 2 * kMargin;
  const float halfHeight = std::max(picture.y / pixelsPerUnit(d), needed) / 2;
  const float centreY = all.max().y + kMargin - halfHeight;
  cam.node().setPosition({kSheetCorner.x + kRowWidth / 2, centreY});
  cam.orthographicSize = halfHeight;
  cam.backgroundColor = kSheetBackground;
}

void drawIcon(engine::Renderer& renderer, const DataItem& row, Vec2 centre) {
  auto icon = PyxenFramework::UltilsFuntion::LoadSpriteFromPath(row.spriteUIPath);
  if (!icon) return;
  const Vec2 size = icon->size();
  const Vec2 half = size * (kIconPixels / std::max(size.x, size.y) / 2);
  const Vec2 t{static_cast<float>(icon->texture()->width()), static_cast<float>(icon->texture()->height())};
  const auto& px = icon->rect();
  renderer.drawQuad(icon->texture().get(), Rect::fromMinMax(centre - half, centre + half),
                    Rect{px.x / t.x, px.y / t.y, px.width / t.x, px.height / t.y});
}

void drawLabels(Driver& d, engine::Renderer& renderer, const std::vector<Cell>& cells) {
  const auto names = nameFont();
  const auto ids = idFont();
  for (const Cell& c : cells) {
    const Vec2 at = d.worldToScreen({c.bounds.center().x, c.bounds.min().y});
    const float width = labelPixels(*c.row);
    const Rect back{at.x - width / 2, at.y - kIconPixels - 2 * kLabelPad, width, kIconPixels + kLabelPad};
    renderer.fillRoundedRect(back, kLabelPad, kLabelBack);
    const float middle = back.center().y;
    drawIcon(renderer, *c.row, {back.x + kLabelPad + kIconPixels / 2, middle});
    const float textLeft = back.x + 2 * kLabelPad + kIconPixels;
    if (names) renderer.drawText(*names, c.row->name, {textLeft, middle}, kLabelColor, {0, 0}, kLabelPixels);
    if (ids)
      renderer.drawText(*ids, engine::enumName(c.row->id), {textLeft, middle}, kIdColor, {0, 1}, kIdPixels);
  }
}

/// The picture cut to the sheet: its whole width, from above the first row to below the last labels.
engine::Image sheetOf(Driver& d, const engine::Image& picture, const Rect& all) {
  const float top = d.worldToScreen({all.x, all.max().y + kMargin}).y;
  const float bottom = d.worldToScreen({all.x, all.y - kLabelBand - kMargin}).y;
  const int y0 = std::max(0, static_cast<int>(bottom));
  const int y1 = std::min(picture.height(), static_cast<int>(top) + 1);
  if (y1 <= y0) return picture;
  return picture.crop({0, y0, picture.width(), y1 - y0});
}

}  // namespace

void gallery(Driver& d, const Args& a) {
  const std::string& word = a.word(0);
  std::optional<CategoryItemType> category;
  for (const auto& m : engine::EnumTraits<CategoryItemType>::table().members())
    if (m.name == word) category = static_cast<CategoryItemType>(m.value);
  if (!category) throw ScriptError(fmt::format("no category '{}'", word));
  const std::string& file = a.word(1);
  if (!file.ends_with(".png")) throw ScriptError("FILE must end in .png");
  if (!GameMgr::instance || !GameMgr::instance->gameplayMgr || !GameMgr::instance->gameplayMgr->goMap)
    throw ScriptError("not in the sandbox; use sandbox first");

  const auto rows = rowsOf(*category);
  if (rows.empty()) {
    engine::logInfo("gallery: the {} tab has no items yet", word);
    return;
  }
  GameMgr::instance->gameplayMgr->ClearEverything();
  // Rain and snow stop, and what has fallen already runs out before the picture is frozen.
  GameMgr::instance->gameplayMgr->OffWheather();
  d.waitSeconds(kWeatherRunOut);
  PyxenFramework::UltilsFuntion::ChangeTimeScale(d.scene(), 0);
  const std::vector<Cell> cells = layOut(d, rows, *category == CategoryItemType::Living);
  engine::Camera* cam = engine::Camera::main(d.scene());
  if (!cam) throw ScriptError("the scene has no camera");
  const engine::Color background = cam->backgroundColor;
  frameCamera(*cam, d, unionOf(cells));
  // The screens and the map's backdrop stay out of the picture: the items show on the camera's plain
  // background.
  std::vector<engine::Node*> screens{GameMgr::instance->gameplayMgr->goMap.get()};
  for (auto& root : d.scene().roots())
    if (root->activeSelf() && root->getInChildren<engine::Canvas>()) screens.push_back(root.get());
  for (engine::Node* s : screens) s->setActive(false);
  d.step();
  const engine::Image picture = d.drawFrame([&](engine::Renderer& r) { drawLabels(d, r, cells); });
  if (!sheetOf(d, picture, unionOf(cells)).savePng(file))
    throw ScriptError(fmt::format("cannot write {}", file));
  for (engine::Node* s : screens) s->setActive(true);
  cam->backgroundColor = background;
  GameMgr::instance->gameplayMgr->ClearEverything();
  PyxenFramework::UltilsFuntion::ChangeTimeScale(d.scene(), 1);
  d.step();
}

}  // namespace tumblebox::drive
