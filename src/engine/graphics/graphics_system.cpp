/*
 * Draws the scene once per enabled camera, into the camera's target texture or the picture. For
 * each camera it gathers the renderables in view into a shared list, sorts them and draws them
 * back to front. The list is rebuilt per camera, while the counters run on across all cameras of
 * one draw().
 */
#include "engine/graphics/graphics_system.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"

namespace engine {

void GraphicsSystem::draw() {
  stats_ = {};
  Camera::collect(scene_, cameras_);
  for (Camera* c : cameras_) {
    Scene::call(*c, "draw", [&] { drawCamera(*c); });
    ++stats_.cameras;
  }
}

void GraphicsSystem::drawCamera(Camera& camera) {
  bool toTarget = camera.targetTexture != nullptr;
  if (toTarget) renderer_.pushTarget(camera.targetTexture);
  Vec2 size = toTarget ? Vec2{float(camera.targetTexture->width()), float(camera.targetTexture->height())}
                       : renderer_.pictureSize();
  Rect px = camera.pixelRect(size);
  renderer_.setTransform({});
  renderer_.pushClip(px);
  if (camera.clearBackground) {
    renderer_.drawQuad(nullptr, px, {0, 0, 1, 1}, camera.backgroundColor, BlendMode::Opaque);
  }

  Rect view = camera.visibleWorld(size);
  visible_.clear();
  for (Renderable* r : Renderable::enabled()) {
    const Node& node = r->node();
    // Layer 3 is seen when bit 3 (value 8) of the mask is set. Renderables skipped here do not
    // count as culled.
    if (&node.scene() != &scene_ || !(camera.cullingMask & (1u << node.layer()))) continue;
    Affine m = scene_.physics().renderMatrix(node);  // the pose between physics steps
    std::optional<Rect> bounds = r->worldBounds(m);
    // A renderable without bounds is skipped and counted like one out of view.
    if (!bounds || !bounds->overlaps(view)) {
      ++stats_.culled;
      continue;
    }
    visible_.push_back({r->sortingLayer.index, r->sortingOrder, r->sequence(), r, m});
  }
  std::sort(visible_.begin(), visible_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // std::sort does not keep equal items in order, so the sequence settles ties and stops
    // overlapping items from swapping between frames.
    return a.sequence < b.sequence;
  });

  Affine worldToPicture = camera.worldToScreen(size);
  for (const Item& item : visible_) {
    // Set anew for each item, since the one before may have left another transform.
    renderer_.setTransform(worldToPicture);
    Scene::call(*item.renderable, "draw",
                [&] { item.renderable->draw(renderer_, worldToPicture, item.matrix); });
    ++stats_.drawn;
  }
  renderer_.setTransform({});
  renderer_.popClip();
  if (toTarget) renderer_.popTarget();
}

}  // namespace engine
