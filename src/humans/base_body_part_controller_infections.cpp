// Acid and revival crossing a limb's joints into its neighbours.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/physics/forces.h"
#include "framework/config/game_config.h"
#include "humans/human_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/ultils_funtion.h"
#include "humans/base_body_part_controller.h"

namespace Bramwick {

using engine::Vec2;
using PyxenFramework::GameConfig;
using PyxenFramework::UltilsFuntion;

namespace {

// Seconds to wait after each pixel visit, drawn anew every time.
constexpr float kErodeStepMin = 0.02f, kErodeStepMax = 0.06f;
/// Revival yields a frame after a pixel with even odds (per hundred).
constexpr int kReviveYieldOdds = 50;

struct PixelHash {
  // Puts x in the upper 32 bits and y in the lower, so pixels with non-negative coordinates get
  // distinct keys: (1, 2) becomes 4294967298.
  size_t operator()(PixelPos p) const { return std::hash<int64_t>()((int64_t(p.first) << 32) ^ p.second); }
};

/// The rings of an infection: the current one, the next, and every pixel reached so far.
struct Rings {
  std::vector<PixelPos> ring, next;
  std::unordered_set<PixelPos, PixelHash> reached;
  // The start counts as reached from the outset, so its neighbours cannot queue it again.
  explicit Rings(PixelPos start) : ring{start}, reached{start} {}

  /// Takes in a neighbour of a pixel of the ring: false when it lies outside the texture; a pixel not
  /// reached before joins the next ring.
  bool take(PixelPos q, int width, int height) {
    if (!UltilsFuntion::IsInsideMatrix(q.first, q.second, width, height)) return false;
    // A pixel is queued once, but the answer is true on every visit. If two pixels of the ring
    // share a neighbour, the caller paints it and changes the health twice.
    if (reached.insert(q).second) next.push_back(q);
    return true;
  }
  /// Moves on to the next ring, in a random order: false when the infection has reached every pixel.
  bool advance(engine::Random& random) {
    ring = std::move(next);
    // A moved-from vector has no guaranteed content, so it is emptied before the next ring is
    // collected.
    next.clear();
    UltilsFuntion::ShuffleList(ring, random);
    return !ring.empty();
  }
};

}  // namespace

// Rebuilds two parallel lists: entry i of one is this limb's joint pixel, entry i of the other is
// the neighbour with its pixel at the same joint. passInfection pairs them by index, so both must
// grow together.
void BaseBodyPartController::GetAllConnectPoint() {
  pointsConnectedOtherPart.clear();
  mappingPointsConnected.clear();
  for (const auto& other : partsConnected) {
    if (!other) continue;
    engine::HingeJoint* theirs = other->hingeJoint2d.get();
    // A joint is stored on just one of the two limbs. When the neighbour owns it, connectedAnchor
    // lies in this limb's space and anchor in the neighbour's; in the other branch the roles are
    // swapped.
    if (theirs && mRigidbody2D && theirs->connectedBody.get() == mRigidbody2D.get()) {
      pointsConnectedOtherPart.push_back(GetLocalPosInMatrix(theirs->connectedAnchor));
      // The neighbour converts its own anchor, because the pixel depends on its pivot and texture
      // size, not on this limb's.
      mappingPointsConnected.emplace_back(other, other->GetLocalPosInMatrix(theirs->anchor));
    } else if (hingeJoint2d) {
      pointsConnectedOtherPart.push_back(GetLocalPosInMatrix(hingeJoint2d->anchor));
      mappingPointsConnected.emplace_back(other, other->GetLocalPosInMatrix(hingeJoint2d->connectedAnchor));
    }
  }
}

bool BaseBodyPartController::IsPartTargetConnected(const engine::Rigidbody& rigiRoot) const {
  // False only when the limb has a hinge that is tied directly to rigiRoot; a limb with no hinge
  // gives true.
  return !hingeJoint2d || hingeJoint2d->connectedBody.get() != &rigiRoot;
}

PixelPos BaseBodyPartController::GetLocalPosInMatrix(Vec2 localPos) const {
  // Local positions are measured from the pivot, so (0, 0) lands on the pivot pixel. Rounding goes
  // to the nearest pixel: an offset of -0.6 pixels becomes -1, where a plain cast would give 0.
  const int x = pivotMatrixTexture.first + static_cast<int>(std::lrint(localPos.x * kPaintPixelsPerUnit));
  const int y = pivotMatrixTexture.second + static_cast<int>(std::lrint(localPos.y * kPaintPixelsPerUnit));
  return PyxenFramework::UltilsFuntion::ClaimInsideMaxtrix(x, y, texWidth, texHeight);
}

PixelPos BaseBodyPartController::GetWorldPosInMatrix(Vec2 worldPos) const {
  return GetLocalPosInMatrix(toLocal(worldPos));
}

Vec2 BaseBodyPartController::GetRandomPosInTexture() {
  const int x = scene().random().rangeInt(0, texWidth), y = scene().random().rangeInt(0, texHeight);
  // The reverse of GetLocalPosInMatrix: the pivot is taken off before scaling, so with a pivot at
  // 16, pixel 20 lies 4 pixels from the node.
  return toWorld({static_cast<float>(x - pivotMatrixTexture.first) / kPaintPixelsPerUnit,
                  static_cast<float>(y - pivotMatrixTexture.second) / kPaintPixelsPerUnit});
}

bool BaseBodyPartController::IsTextureCleared() const {
  // A limb with no texture counts as cleared, which keeps StartErodeInfection from starting on it.
  if (texWidth <= 0 || !textureSprite) return true;
  // Nearly transparent pixels are ignored: an alpha of 12 out of 255 still passes as cleared, 13
  // does not. The search ends at the first visible pixel.
  for (int x = 0; x < texWidth; ++x)
    for (int y = 0; y < texHeight; ++y)
      if (textureSprite->getPixel(x, y).a / 255.0f > 0.05f) return false;
  return true;
}

namespace {
/// Acid or revival reaching one of the limb's joint pixels moves on into the limb across that joint.
void passInfection(BaseBodyPartController& limb, PixelPos q, bool acid) {
  const auto& points = limb.pointsConnectedOtherPart;
  const auto& mapping = limb.mappingPointsConnected;
  for (size_t i = 0; i < points.size() && i < mapping.size(); ++i) {
    // The search goes on after a match, so several joints on the same pixel all pass the infection
    // on.
    if (points[i] != q) continue;
    const auto [other, theirPixel] = mapping[i];
    if (!other) continue;
    // Hands over the id of the latest source. The neighbour refuses an id it already has, which
    // stops an infection from bouncing back and forth across a joint.
    if (acid && !limb.sourceInjectAcids.empty())
      other->StartErodeInfection(theirPixel, limb.sourceInjectAcids.back());
    if (!acid && !limb.sourceInjectRevives.empty())
      other->StartReviveInfection(theirPixel, limb.sourceInjectRevives.back());
  }
}
}  // namespace

engine::Routine BaseBodyPartController::ieErode(PixelPos posInMatrix,
                                                std::function<void()> callbackErodeDone) {
  Rings rings(posInMatrix);
  engine::Random& random = scene().random();
  for (;;) {
    // take adds to next and never to ring, so the ring stays unchanged while the routine is
    // suspended inside this loop.
    for (size_t k = 0; k < rings.ring.size(); ++k) {
      const PixelPos p = rings.ring[k];
      for (const auto& o : GameConfig::IndexsAroundTile()) {
        const PixelPos q{p.first + o.first, p.second + o.second};
        if (!rings.take(q, texWidth, texHeight)) continue;
        // Fully transparent, which is what IsTextureCleared looks for.
        textureSprite->setPixel(q.first, q.second, {0, 0, 0, 0});
        SetHealth(currentHealth - static_cast<float>(random.rangeInt(0, 2)));
        passInfection(*this, q, true);
        // The wait is per visit, not per ring: 40 visits take between 0.8 and 2.4 seconds.
        co_await engine::Seconds(random.range(kErodeStepMin, kErodeStepMax));
      }
    }
    if (!rings.advance(random)) break;
    co_await engine::NextFrame();
  }
  engine::logInfo("break erode");
  // Reached only when the spread ends by itself; a routine stopped from outside never gets here.
  if (callbackErodeDone) callbackErodeDone();
}

void BaseBodyPartController::StartErodeInfection(PixelPos pos, int sourceInject) {
  // One infection per source and limb: a source already listed or a limb with nothing left to
  // erode changes nothing, and revival is not interrupted either.
  if (std::find(sourceInjectAcids.begin(), sourceInjectAcids.end(), sourceInject) !=
          sourceInjectAcids.end() ||
      IsTextureCleared())
    return;
  if (humanController) humanController->StopRevive();
  // Listed before the routine starts, because passInfection reads the last id when the spread
  // meets a joint.
  sourceInjectAcids.push_back(sourceInject);
  corouErodes.push_back(scene().routines().start(this, ieErode(pos, nullptr)));
}

engine::Routine BaseBodyPartController::ieRevive(PixelPos posInMatrix) {
  Rings rings(posInMatrix);
  engine::Random& random = scene().random();
  // At least 1, so a limb without a texture does not divide by zero.
  const float area = static_cast<float>(std::max(texWidth * texHeight, 1));
  // Health per visit: 100 health on a 20 by 10 texture gives 0.5. Pixels visited from several
  // sides heal more than once.
  const float d = maxHealth / area;
  for (;;) {
    for (size_t k = 0; k < rings.ring.size(); ++k) {
      const PixelPos p = rings.ring[k];
      for (const auto& o : GameConfig::IndexsAroundTile()) {
        const PixelPos q{p.first + o.first, p.second + o.second};
        if (!rings.take(q, texWidth, texHeight)) continue;
        // Without an original to copy from, the health still rises but the pixels stay as they
        // are.
        if (textureOrigin)
          textureSprite->setPixel(q.first, q.second, textureOrigin->getPixel(q.first, q.second));
        SetHealth(currentHealth + d);
        passInfection(*this, q, false);
        // With even odds, about two visits pass per frame on average.
        if (random.rangeInt(0, 100) < kReviveYieldOdds) co_await engine::NextFrame();
      }
    }
    if (!rings.advance(random)) break;
    co_await engine::NextFrame();
  }
  engine::logInfo("break revive");
  OnRevivePartDone();
}

void BaseBodyPartController::StartReviveInfection(PixelPos pos, int sourceInject) {
  // A repeated source leaves before any of the effects below. Unlike acid, revival does not look
  // at the texture, so an undamaged limb accepts it too.
  if (std::find(sourceInjectRevives.begin(), sourceInjectRevives.end(), sourceInject) !=
      sourceInjectRevives.end())
    return;
  if (auto* balance = node().get<engine::ConstantForce>()) balance->setEnabled(true);
  sourceInjectRevives.push_back(sourceInject);
  corouRevives.push_back(scene().routines().start(this, ieRevive(pos)));
  StopBurn();
  UnFreeze();
  // The counterpart of StopRevive in StartErodeInfection: starting one kind of infection asks the
  // human to stop the other.
  if (humanController) humanController->StopErode();
}

void BaseBodyPartController::StopAllCorouRevive() {
  for (engine::RoutineId id : corouRevives) scene().routines().stop(id);
  corouRevives.clear();
  // The ids go together with the routines; if they stayed, a later infection from the same source
  // would be refused.
  sourceInjectRevives.clear();
}

void BaseBodyPartController::StopAllCorouErode() {
  // Routines that ended by themselves are still listed, so stop is called for their ids as well.
  for (engine::RoutineId id : corouErodes) scene().routines().stop(id);
  corouErodes.clear();
  sourceInjectAcids.clear();
}

Vec2 BaseBodyPartController::GetHingeJointAnchor() const {
  // Without a hinge the result is the zero vector, which looks the same as an anchor at the
  // origin.
  return hingeJoint2d ? hingeJoint2d->anchor : Vec2{};
}

Vec2 BaseBodyPartController::GetHingeJointConnectAnchor() const {
  return hingeJoint2d ? hingeJoint2d->connectedAnchor : Vec2{};
}

}  // namespace Bramwick
