// Every item of the catalogue as it is dropped: its solid colliders hug its drawing. Nothing solid
// stands out of what is drawn, and nothing drawn lies far from a collider, so that what a player sees
// touch is what touches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "framework/catalogue/game_data_mgr.h"
#include "sandbox/sandbox_fixture.h"

using namespace sandbox_testing;
using engine::Vec2;

namespace {

constexpr float kPixel = 0.01f;
/// Half a drawn pixel: the grid the drawing and the shapes are compared on.
constexpr float kCell = kPixel / 2;

/// A grid over a world rectangle; distances in drawn pixels.
struct Grid {
  Vec2 origin;
  int width = 0, height = 0;
  std::vector<float> at;

  Grid(engine::Rect r) : origin(r.min()) {
    width = static_cast<int>(std::ceil(r.width / kCell)) + 1;
    height = static_cast<int>(std::ceil(r.height / kCell)) + 1;
    at.assign(static_cast<size_t>(width) * height, 0);
  }
  Vec2 centre(int x, int y) const { return origin + Vec2{(x + 0.5f) * kCell, (y + 0.5f) * kCell}; }
  float& operator()(int x, int y) { return at[static_cast<size_t>(y) * width + x]; }
};

/// For each cell, the distance in drawn pixels to the nearest cell where `inside` holds (0 there): two
/// chamfer passes, near enough to the true distance for a tolerance of pixels.
Grid distanceTo(const Grid& shape, const std::vector<bool>& inside) {
  Grid d = shape;
  constexpr float kFar = 1e9f, kStraight = kCell / kPixel, kDiagonal = kStraight * 1.41421356f;
  for (size_t i = 0; i < d.at.size(); ++i) d.at[i] = inside[i] ? 0 : kFar;
  auto relax = [&](int x, int y, int dx, int dy, float w) {
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= d.width || ny >= d.height) return;
    d(x, y) = std::min(d(x, y), d(nx, ny) + w);
  };
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      relax(x, y, -1, 0, kStraight), relax(x, y, 0, -1, kStraight);
      relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
    }
  for (int y = d.height - 1; y >= 0; --y)
    for (int x = d.width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, kStraight), relax(x, y, 0, 1, kStraight);
      relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
    }
  return d;
}

engine::Rect unite(engine::Rect a, engine::Rect b) {
  return engine::Rect::fromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                  {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

/// Whether a sprite renderer draws an opaque pixel at a world point.
bool draws(const engine::SpriteRenderer& r, const engine::Image& pixels, Vec2 world) {
  Vec2 p = r.node().worldMatrix().inverse().apply(world);
  if (r.flipX) p.x = -p.x;
  if (r.flipY) p.y = -p.y;
  const engine::Rect local = r.localBounds();
  if (!local.contains(p)) return false;
  if (r.drawMode != engine::SpriteDrawMode::Simple) return true;
  const float ppu = r.sprite->pixelsPerUnit();
  const int x = static_cast<int>((p.x - local.x) * ppu), y = static_cast<int>((p.y - local.y) * ppu);
  return pixels.pixel(x, y).a > 127;
}

struct Fit {
  float standsOut = 0;  // drawn pixels from a solid point to the drawing
  Vec2 standsOutAt;     // where, in drawn pixels from the item's origin
  float uncovered = 0;  // drawn pixels from a drawn point to the nearest solid
  Vec2 uncoveredAt;
};

/// The gaps a drawing encloses (between a wheel's spokes, inside a ring) count as drawn for what stands
/// out: a solid over them stands out of nothing a player would call outside. They need no solid.
void fillHoles(const Grid& grid, std::vector<bool>& drawn) {
  std::vector<bool> outside(drawn.size());
  std::vector<std::pair<int, int>> open;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= grid.width || y >= grid.height) return;
    const size_t i = static_cast<size_t>(y) * grid.width + x;
    if (drawn[i] || outside[i]) return;
    outside[i] = true;
    open.emplace_back(x, y);
  };
  reach(0, 0);
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
  }
  for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = !outside[i];
}

/// A picture of the comparison, for a look at what a failure means: grey drawn, green drawn and solid,
/// red solid over nothing drawn.
void picture(const Grid& grid, const std::vector<bool>& drawn, const std::vector<bool>& solid,
             const std::string& folder, const std::string& name) {
  engine::Image image(grid.width, grid.height, {255, 255, 255, 255});
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      const size_t i = static_cast<size_t>(y) * grid.width + x;
      if (drawn[i] && solid[i])
        image.setPixel(x, y, {60, 170, 80, 255});
      else if (solid[i])
        image.setPixel(x, y, {220, 40, 40, 255});
      else if (drawn[i])
        image.setPixel(x, y, {150, 150, 150, 255});
    }
  image.resized(grid.width * 4, grid.height * 4).savePng(folder + "/" + name + ".png");
}

Fit measure(engine::Node& item, const std::string& name) {
  std::vector<engine::SpriteRenderer*> sprites;
  std::vector<engine::Collider*> solids;
  std::optional<engine::Rect> all;
  for (auto* r : item.getAllInChildren<engine::SpriteRenderer>()) {
    if (!r->isActiveAndEnabled() || !r->sprite || r->color.a < 0.5f) continue;
    sprites.push_back(r);
    const auto b = r->worldBounds(r->node().worldMatrix());
    if (b) all = all ? unite(*all, *b) : *b;
  }
  for (auto* c : item.getAllInChildren<engine::Collider>()) {
    if (!c->isActiveAndEnabled() || c->isTrigger) continue;
    solids.push_back(c);
    all = all ? unite(*all, c->bounds()) : c->bounds();
  }
  if (!all || solids.empty() || sprites.empty()) return {};
  engine::Rect area = *all;
  area = {area.x - 5 * kPixel, area.y - 5 * kPixel, area.width + 10 * kPixel, area.height + 10 * kPixel};
  std::map<const engine::SpriteRenderer*, engine::Image> images;
  for (auto* r : sprites) images.emplace(r, r->sprite->pixels());

  Grid grid(area);
  std::vector<bool> drawn(grid.at.size()), solid(grid.at.size());
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      const Vec2 w = grid.centre(x, y);
      const size_t i = static_cast<size_t>(y) * grid.width + x;
      for (auto* r : sprites) drawn[i] = drawn[i] || draws(*r, images.at(r), w);
      for (auto* c : solids) solid[i] = solid[i] || c->overlapPoint(w);
    }
  std::vector<bool> filled = drawn;
  fillHoles(grid, filled);
  const Grid toDrawn = distanceTo(grid, filled), toSolid = distanceTo(grid, solid);
  if (const char* folder = std::getenv("COLLIDER_FIT_PICTURES")) picture(grid, filled, solid, folder, name);
  Fit fit;
  const engine::Affine toItem = item.worldMatrix().inverse();
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      const size_t i = static_cast<size_t>(y) * grid.width + x;
      const Vec2 local = toItem.apply(grid.centre(x, y)) / kPixel;
      if (solid[i] && toDrawn.at[i] > fit.standsOut) fit.standsOut = toDrawn.at[i], fit.standsOutAt = local;
      if (drawn[i] && toSolid.at[i] > fit.uncovered) fit.uncovered = toSolid.at[i], fit.uncoveredAt = local;
    }
  return fit;
}

/// Drawn pixels a solid may stand out of the drawing, or a drawn part lie from a solid: the slant of a
/// pixel-art curve against a straight side.
constexpr float kTolerance = 3.5f;

/// A limb is one box or circle for faces and figures of every shape: a head's corners stand out of a
/// round tomato or a skull, and a tuft, a nose or a toilet's rim lies past it, by a few pixels.
constexpr float kLimbTolerance = 5;

/// Where the fit is looser, each with what it may reach (drawn pixels), and why.
struct Allowance {
  ObjectID id;
  float standsOut, uncovered;
};
const Allowance kAllowances[] = {
    // The riders sit in the open cabin and on the roof deck: only seats and floors are solid there. The
    // bus's railing stands as high as its seats' backs, 54 pixels over the deck, open to drop riders in.
    {ObjectID::Jeep, kTolerance, 38},
    {ObjectID::Bus, kTolerance, 55},
    // The gate's two portals are passed through; the spring table's and the ladder's scissor arms fold
    // through what they carry.
    {ObjectID::PairGateTeleport, kTolerance, 110},
    {ObjectID::SpringTable, kTolerance, 15},
    {ObjectID::HydraulicLadder, kTolerance, 9},
    // The trap's teeth close over what steps in.
    {ObjectID::Trap, kTolerance, 5},
    // The crossbow's string runs in the open between the prod's tips.
    {ObjectID::Crossbow, kTolerance, 7},
    // Straight sides over stepped stocks and rounded ends, still a few pixels proud: no looser than this.
    {ObjectID::Jetengine, 3.9f, kTolerance},
    {ObjectID::Motobike, 5.2f, kTolerance},
    // Machines whose moving arms, legs, guns and rotors pass over what they work on: the excavator's
    // digging arm (only its bucket is solid), the trebuchet's throwing arm, the scout mech's legs (only
    // its feet are solid), the helicopter's rotors and tail fin, the tank's barrel, the missile truck's
    // rail, the hwacha's handles and the saucer's dome cap.
    {ObjectID::Excavator, kTolerance, 110},
    {ObjectID::Trebuchet, kTolerance, 109},
    {ObjectID::QuadmechScout, 5.7f, 48},
    {ObjectID::LittleHelicopter, kTolerance, 48},
    {ObjectID::TankT90, kTolerance, 34},
    {ObjectID::Hwasong, kTolerance, 32},
    {ObjectID::Hwacha, kTolerance, 34},
    {ObjectID::AlienSpaceship, kTolerance, 5},
    // The tesla mech stands on free hinges held by friction, so its thighs, shins and feet settle a few
    // degrees off the pose they are drawn in, and their pieces overlap at the knees and ankles.
    {ObjectID::TeslaMech, 9.5f, 12},
    // What humans and beasts hold or wear beyond their limbs: the jet-pack cop's rocket tubes, the masked
    // toilet's saw teeth, the scientist toilet's walking legs (only its feet are solid), the gun titan's
    // barrels, the fan titan's chest gun, the flying titan's jets, the camera titan's hammer and the clock
    // titan's bells.
    {ObjectID::SkibidiPoliceJetpack, kLimbTolerance, 10.5f},
    {ObjectID::JasonVoorheesToilet, kLimbTolerance, 8},
    {ObjectID::ScientistSkibidi, kLimbTolerance, 12.5f},
    {ObjectID::TitanGunMan, kLimbTolerance, 20.5f},
    {ObjectID::TitanFanMan, kLimbTolerance, 19},
    {ObjectID::TitanSpeakerMan, kLimbTolerance, 8.5f},
    {ObjectID::TitanCameraMan, kLimbTolerance, 7},
    {ObjectID::TitanClockMan, kLimbTolerance, 6},
};

class ColliderFit : public SandboxTest {
 protected:
  void SetUp() override { enter(1); }
};

TEST_F(ColliderFit, EveryItemsCollidersHugItsDrawing) {
  // Clothes are worn as limbs, and powers and tools are not placed: everything else a player drops,
  // humans and beasts limb by limb.
  int measured = 0;
  for (const auto& row : hub().gameDataMgr->dataWeapons) {
    if (row.isHideItem) continue;
    const auto group = row.groupType;
    if (group == CategoryItemType::Power || group == CategoryItemType::Tool ||
        group == CategoryItemType::Clothes)
      continue;
    SCOPED_TRACE(engine::enumName(row.id));
    gameplay().ClearEverything();
    frames(2);
    engine::Node* item = tap(row.id, {0, 8});
    ASSERT_TRUE(item) << "nothing made";
    const Fit fit = measure(*item, engine::enumName(row.id));
    const float tolerance = group == CategoryItemType::Living ? kLimbTolerance : kTolerance;
    Allowance allowed{row.id, tolerance, tolerance};
    for (const Allowance& a : kAllowances)
      if (a.id == row.id) allowed = a;
    EXPECT_LE(fit.standsOut, allowed.standsOut)
        << "a solid stands out of the drawing at " << fit.standsOutAt.x << ", " << fit.standsOutAt.y;
    EXPECT_LE(fit.uncovered, allowed.uncovered)
        << "a drawn part lies off the solids at " << fit.uncoveredAt.x << ", " << fit.uncoveredAt.y;
    ++measured;
  }
  EXPECT_GT(measured, 100);
}

TEST_F(ColliderFit, TheMeasureSeesAShapeStandingOutAndAPartLeftBare) {
  // The bomb as drawn, its nose moved 5 px down and its tail fins' shape taken away.
  engine::Node* bomb = tap(ObjectID::Bomb, {0, 8});
  ASSERT_TRUE(bomb);
  EXPECT_LE(measure(*bomb, "Bomb").standsOut, kTolerance);
  bomb->require("headCollider").setLocalPosition({0, -0.245f});
  bomb->require<engine::PolygonCollider>().setEnabled(false);
  frames(1);
  const Fit fit = measure(*bomb, "Bomb");
  EXPECT_NEAR(fit.standsOut, 5, 1);
  EXPECT_LT(fit.standsOutAt.y, -25);
  EXPECT_GT(fit.uncovered, 10);
  EXPECT_GT(fit.uncoveredAt.y, 16);
}

}  // namespace
