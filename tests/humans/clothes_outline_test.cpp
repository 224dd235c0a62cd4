// The shapes of the clothes on the shipped templates: a loose piece collides with what is drawn (so a hat
// lies on the floor by its brim and a boot by its shaft), and a worn piece with its limb's own shape.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "humans/base_clothes.h"
#include "humans/clothes_part_controller.h"
#include "humans/sandbox_fixture.h"

namespace humans_test {
namespace {

using Bramwick::BaseClothes;
using Bramwick::ClothesPartController;
using PyxenFramework::CategoryItemType;

/// A piece's drawing as a grid of solid cells: the opaque pixels and the holes they enclose (a bubble
/// helmet is solid glass to what falls on it), in pixels from the bottom left of its texture.
class Silhouette {
 public:
  explicit Silhouette(const ClothesPartController& piece) : w_(piece.texWidth), h_(piece.texHeight) {
    solid_.assign(static_cast<size_t>(w_ * h_), true);
    // Flood the see-through pixels from the border; the ones it cannot reach are holes.
    std::vector<std::pair<int, int>> todo;
    std::vector<bool> seen(solid_.size(), false);
    auto clear = [&](int x, int y) { return piece.textureSprite->getPixel(x, y).a <= 25; };
    for (int x = 0; x < w_; ++x) todo.insert(todo.end(), {{x, 0}, {x, h_ - 1}});
    for (int y = 0; y < h_; ++y) todo.insert(todo.end(), {{0, y}, {w_ - 1, y}});
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w_ || y >= h_ || seen[index(x, y)] || !clear(x, y)) continue;
      seen[index(x, y)] = true;
      solid_[index(x, y)] = false;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
  }
  int width() const { return w_; }
  int height() const { return h_; }
  bool solid(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && solid_[index(x, y)]; }
  int count() const { return static_cast<int>(std::count(solid_.begin(), solid_.end(), true)); }
  /// Whether a solid cell's centre lies within `reach` pixels of the point (in pixels).
  bool near(float px, float py, float reach) const {
    const int r = static_cast<int>(std::ceil(reach)) + 1;
    for (int y = static_cast<int>(py) - r; y <= static_cast<int>(py) + r; ++y)
      for (int x = static_cast<int>(px) - r; x <= static_cast<int>(px) + r; ++x)
        if (solid(x, y) && std::hypot(x + 0.5f - px, y + 0.5f - py) <= reach) return true;
    return false;
  }

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y * w_ + x); }
  int w_, h_;
  std::vector<bool> solid_;
};

/// How a loose piece's colliders match its silhouette, sampled four times a pixel each way.
struct Fit {
  float cover = 0;          // share of the drawn area inside a collider
  float outside = 0;        // collider area off the drawing, over the drawn area
  float farthestMiss = 0;   // px from a drawn pixel centre to the nearest collider
  bool strayShape = false;  // a collider reaches more than 2 px beyond the drawing
};

Fit fitOf(const ClothesPartController& piece) {
  const Silhouette drawn(piece);
  const auto colliders = piece.node().getAllInChildren<engine::Collider>();
  const engine::Node& node = piece.node();
  const Vec2 pivot = piece.mSprite->pivot();
  const float ppu = piece.mSprite->pixelsPerUnit();
  auto world = [&](float px, float py) {
    return node.transformPoint({(px - pivot.x) / ppu, (py - pivot.y) / ppu});
  };
  auto inside = [&](Vec2 p) {
    return std::any_of(colliders.begin(), colliders.end(), [&](auto* c) { return c->overlapPoint(p); });
  };
  constexpr int kSteps = 4, kMargin = 6;
  Fit fit;
  int covered = 0, off = 0;
  for (int j = -kMargin * kSteps; j < (drawn.height() + kMargin) * kSteps; ++j)
    for (int i = -kMargin * kSteps; i < (drawn.width() + kMargin) * kSteps; ++i) {
      const float px = (i + 0.5f) / kSteps, py = (j + 0.5f) / kSteps;
      const bool hit = inside(world(px, py));
      if (drawn.solid(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))))
        covered += hit;
      else if (hit) {
        ++off;
        if (!drawn.near(px, py, 2.5f)) fit.strayShape = true;
      }
    }
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      if (!drawn.solid(x, y)) continue;
      const Vec2 at = world(x + 0.5f, y + 0.5f);
      float best = 1e9f;
      for (auto* c : colliders) best = std::min(best, (c->closestPoint(at) - at).length() * ppu);
      fit.farthestMiss = std::max(fit.farthestMiss, best);
    }
  const float area = static_cast<float>(drawn.count() * kSteps * kSteps);
  fit.cover = static_cast<float>(covered) / area;
  fit.outside = static_cast<float>(off) / area;
  return fit;
}

std::vector<ClothesPartController*> piecesOf(engine::Node& set) {
  std::vector<ClothesPartController*> out;
  for (auto* piece : set.getAllInChildren<ClothesPartController>()) out.push_back(piece);
  return out;
}

/// The lowest point of what a piece draws, in world units.
float lowestDrawn(const ClothesPartController& piece) {
  const Silhouette drawn(piece);
  const Vec2 pivot = piece.mSprite->pivot();
  const float ppu = piece.mSprite->pixelsPerUnit();
  float low = 1e9f;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.solid(x, y))
        for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
          low = std::min(low,
                         piece.node().transformPoint({(x + cx - pivot.x) / ppu, (y + cy - pivot.y) / ppu}).y);
  return low;
}

class ClothesOutline : public BodySandboxTest {};

TEST_F(ClothesOutline, EveryLoosePieceCollidesWithItsDrawing) {
  const std::vector<ObjectID> clothes = data->GetWeaponsGroup(CategoryItemType::Clothes);
  ASSERT_EQ(clothes.size(), 44u);
  float worstCover = 1;
  for (size_t n = 0; n < clothes.size(); ++n) {
    engine::Node& set = item(clothes[n], {static_cast<float>(n) * 2.0f - 40, 5});
    const auto pieces = piecesOf(set);
    ASSERT_FALSE(pieces.empty());
    float cover = 1, outside = 0;
    for (ClothesPartController* piece : pieces) {
      SCOPED_TRACE(set.name() + "/" + piece->node().name());
      const Fit fit = fitOf(*piece);
      EXPECT_GE(fit.cover, 0.95f);
      EXPECT_LE(fit.outside, 0.05f);
      EXPECT_LE(fit.farthestMiss, 2.0f) << "a drawn pixel lies off the shapes";
      EXPECT_FALSE(fit.strayShape) << "a shape reaches beyond the drawing";
      cover = std::min(cover, fit.cover);
      outside = std::max(outside, fit.outside);
    }
    worstCover = std::min(worstCover, cover);
    std::printf("%-20s %zu pieces: cover at least %5.1f %%, off the drawing at most %4.1f %%\n",
                set.name().c_str(), pieces.size(), cover * 100, outside * 100);
  }
  std::printf("worst cover %.1f %%\n", worstCover * 100);
}

TEST_F(ClothesOutline, ALooseSetRestsOnTheFloorByWhatItDraws) {
  // Dropped from half a unit, each lies still with its drawing touching the floor: no float, no sinking.
  for (ObjectID id : {ObjectID::MusketeerHelmet, ObjectID::SantaClausHelmet, ObjectID::MusketeerBoots,
                      ObjectID::SpacesuitHelmet, ObjectID::MedicalVest, ObjectID::ChristmasTrousers}) {
    engine::Node& set = item(id, {0, 0.6f});
    run(4);
    SCOPED_TRACE(set.name());
    float low = 1e9f, fastest = 0;
    for (ClothesPartController* piece : piecesOf(set)) {
      low = std::min(low, lowestDrawn(*piece));
      if (auto* body = piece->node().get<engine::Rigidbody>())
        fastest = std::max(fastest, body->velocity().length());
    }
    std::printf("%-18s rests with its lowest drawn pixel %.1f px above the floor\n", set.name().c_str(),
                (low - kGroundTop) * 100);
    EXPECT_NEAR(low, kGroundTop, 0.02f);  // the physics keeps a pixel's skin round every polygon
    EXPECT_LT(fastest, 0.05f) << "the set still moves";
    set.destroy();
    run(0.1f);
  }
}

TEST_F(ClothesOutline, AWornPieceTakesItsLimbsShapeAndMaterial) {
  HumanController& h = standingHuman(ObjectID::TomatoMan2, 0);
  run(1);
  for (ObjectID id : {ObjectID::MusketeerHelmet, ObjectID::MusketeerSuit, ObjectID::ChristmasTrousers,
                      ObjectID::SantaClausHelmet, ObjectID::MusketeerBoots})
    item(id, {2, 2}).require<BaseClothes>().ApplyToHuman(h);
  run(0.1f);
  int worn = 0;
  for (auto& part : h.bodyParts) {
    ASSERT_TRUE(part);
    for (ClothesPartController* piece : {part->armor.get(), part->lowerbodyTrousers.get()}) {
      if (!piece) continue;
      SCOPED_TRACE(part->node().name());
      ++worn;
      const auto shapes = piece->node().getAllInChildren<engine::Collider>(true);
      ASSERT_EQ(shapes.size(), 1u) << "the loose outlines are gone, one limb shape is left";
      const engine::Collider& own = *part->defCollider2D;
      EXPECT_EQ(shapes[0]->attachedRigidbody(), part->node().get<engine::Rigidbody>());
      const auto* mine = dynamic_cast<const engine::BoxCollider*>(shapes[0]);
      const auto* limbs = dynamic_cast<const engine::BoxCollider*>(&own);
      ASSERT_TRUE(mine && limbs);
      EXPECT_EQ(mine->size, limbs->size);
      EXPECT_EQ(mine->offset, limbs->offset);
      EXPECT_LT((piece->node().position() - part->node().position()).length(), 1e-5f);
      EXPECT_FLOAT_EQ(mine->material->friction, 0.8f);  // the cloth's grip
      EXPECT_EQ(own.enabled(), part->bodyType != BodyType::Foot) << "boots take over the feet";
    }
  }
  EXPECT_EQ(worn, 13);  // head, body, arms, hips (suit and trousers), legs and feet
  run(3);
  EXPECT_TRUE(upright(h));
  EXPECT_TRUE(whole(h));
}

}  // namespace
}  // namespace humans_test
