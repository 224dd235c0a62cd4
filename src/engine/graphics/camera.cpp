/*
 * Converts between world units and picture pixels for an orthographic camera, and finds the
 * cameras of a scene. worldToScreen is the base: the point conversions, visibleWorld and zoomAbout
 * go through it or its inverse. OnEnable and OnDisable keep the static list enabled_, shared by
 * all scenes, which collect and main filter by scene and order by depth, then by creation.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
uint64_t gNextCamera = 0;
// What a camera converts with when nothing draws yet: the size screens are laid out for.
constexpr Vec2 kFallbackPicture{1100, 600};
}  // namespace

std::vector<Camera*> Camera::enabled_;

Camera::Camera() : sequence_(++gNextCamera) {}
// Takes the pointer out of enabled_ even if the camera was not disabled first; otherwise collect
// and main would follow a dangling one.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
  if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}
void Camera::OnDisable() { std::erase(enabled_, this); }

Rect Camera::pixelRect(Vec2 size) const {
  return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::pixelsPerUnit(Vec2 size) const {
  float h = pixelRect(size).height;
  // A size of 5 in a viewport 600 pixels high gives 60. The fallback of 1 avoids a division by
  // zero.
  return orthographicSize > 0 ? h / (2 * orthographicSize) : 1.0f;
}

Affine Camera::worldToScreen(Vec2 size) const {
  // Screen = centre of the viewport + (world - eye) turned back by the camera's turn, in pixels.
  const Affine& m = node().worldMatrix();
  float k = pixelsPerUnit(size);
  // Applied from right to left. With the eye at (2, 0), no turn and 60 pixels a unit in a 1100 by
  // 600 picture, world (3, 0) becomes (1, 0), then (610, 300). The node's scale is left out.
  Affine view = Affine::trs(pixelRect(size).center(), 0, {k, k}) * Affine::trs({}, -m.rotation(), {1, 1}) *
                Affine::trs(-m.t, 0, {1, 1});
  return view;
}

Vec2 Camera::worldToScreenPoint(Vec2 world, Vec2 size) const { return worldToScreen(size).apply(world); }
Vec2 Camera::screenToWorldPoint(Vec2 screen, Vec2 size) const {
  return worldToScreen(size).inverse().apply(screen);
}

Rect Camera::visibleWorld(Vec2 size) const {
  Rect px = pixelRect(size);
  Affine toWorld = worldToScreen(size).inverse();
  // A turned camera sees a tilted rectangle, so its box needs all four corners.
  return boundsOf({toWorld.apply(px.min()), toWorld.apply(px.max()), toWorld.apply({px.x + px.width, px.y}),
                   toWorld.apply({px.x, px.y + px.height})});
}

float Camera::sizeShowing(float sizeAtReference, Vec2 reference, Vec2 picture) {
  if (!(reference.x > 0 && reference.y > 0 && picture.x > 0 && picture.y > 0)) return sizeAtReference;
  // From a 1100 by 600 reference to a square picture this is 1.83, so size 5 becomes 9.17; a wider
  // picture gives less than 1 and keeps the size.
  const float widen = (reference.x / reference.y) / (picture.x / picture.y);
  return sizeAtReference * std::max(1.0f, widen);
}

Vec2 Camera::drawSize() const {
  if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
  if (const Renderer* r = scene().service<Renderer>()) return r->pictureSize();
  return kFallbackPicture;
}

void Camera::collect(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  for (Camera* c : enabled_)
    if (&c->scene() == &scene) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
  });
}

void Camera::zoomAbout(Vec2 screen, float size) {
  const Vec2 before = screenToWorldPoint(screen);
  orthographicSize = size;
  // This second conversion already uses the new size, so the difference is how far the point slid.
  node().setPosition(node().position() + before - screenToWorldPoint(screen));
}

Camera* Camera::main(const Scene& scene) {
  Camera* best = nullptr;
  Camera* tagged = nullptr;
  for (Camera* c : enabled_) {
    if (&c->scene() != &scene) continue;
    auto before = [](Camera* a, Camera* b) {
      return !b || a->depth < b->depth || (a->depth == b->depth && a->sequence_ < b->sequence_);
    };
    if (before(c, best)) best = c;
    if (c->node().tag() == "MainCamera" && before(c, tagged)) tagged = c;
  }
  return tagged ? tagged : best;
}

void FieldCodec<Rect>::read(const nlohmann::json& v, Rect& out, FieldContext&) {
  if (!v.is_array() || v.size() != 4) throw FieldError("expected [x, y, width, height]");
  for (const auto& e : v)
    if (!e.is_number()) throw FieldError("expected [x, y, width, height]");
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

}  // namespace engine
