// Particles and trails through the renderer's triangle lists. The buffers are shared by every draw and
// grow to the largest effect once, so drawing allocates nothing after the first frames.
#include "engine/effects/particle_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Scratch lists for one draw at a time: a draw fills them and hands them to the renderer, and the
// next one overwrites them.
struct DrawBuffers {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<TrailRenderer::EdgeVertex> edges;
  // Leaves edges alone, because the trail draw calls this after it has filled them and before it
  // reads them.
  void clear() {
    vertices.clear();
    indices.clear();
  }
  // Corners must come in the same order around the quad as uvs. Indices count from the vertices
  // already present, so the second quad adds 4, 5, 6 and 4, 6, 7.
  void quad(const Vec2 (&corners)[4], Rect uv, Color32 c) {
    const int base = static_cast<int>(vertices.size());
    const Vec2 uvs[4] = {uv.min(), {uv.x + uv.width, uv.y}, uv.max(), {uv.x, uv.y + uv.height}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], c});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
};

DrawBuffers& buffers() {
  static DrawBuffers b;
  return b;
}

}  // namespace

// ---- particles

const ParticleSystem* ParticleRenderer::system() const { return node().get<ParticleSystem>(); }

Vec2 ParticleRenderer::halfExtent() const {
  if (!sprite || sprite->rect().width <= 0) return {0.5f, 0.5f};
  // Size is the width, and the height follows the sprite's proportions: a 32 by 16 sprite gives
  // {0.5, 0.25}.
  return {0.5f, 0.5f * static_cast<float>(sprite->rect().height) / static_cast<float>(sprite->rect().width)};
}

std::optional<Rect> ParticleRenderer::worldBounds(const Affine& m) const {
  const ParticleSystem* ps = system();
  if (!ps || ps->particleCount() == 0) return std::nullopt;
  // Starting from the inverted extremes lets the first particle set both corners; the early return
  // above ensures there is one.
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
  float reach = 0;
  for (const Particle& p : ps->particles()) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    reach = std::max(reach, ps->sizeOf(p));
  }
  const Vec2 ext = halfExtent();
  // A corner lies at most 1.42 times the longer half side from the centre, which 1.5 covers. A
  // square of size 2 has its corners 1.414 away and gets a margin of 1.5.
  const Vec2 margin = Vec2{reach, reach} * std::max(ext.x, ext.y) * 1.5f;  // a turned quad reaches further
  Rect box = Rect::fromMinMax(lo - margin, hi + margin);
  // Particles simulated locally have positions in the node's space and need m; the others are
  // already in world space. draw() makes the same distinction.
  return ps->simulatesLocally() ? boundsThrough(m, box) : box;
}

void ParticleRenderer::draw(Renderer& renderer, const Affine&, const Affine& m) {
  const ParticleSystem* ps = system();
  if (!ps || ps->particleCount() == 0) return;
  DrawBuffers& b = buffers();
  b.clear();
  const bool local = ps->simulatesLocally();
  const Vec2 ext = halfExtent();
  const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
  for (const Particle& p : ps->particles()) {
    const Color c = ps->colorOf(p);
    if (c.a <= 0) continue;
    const Vec2 half = ext * ps->sizeOf(p);
    Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (Vec2& v : corners) {
      // Turns the corner about the particle's own centre before moving it; the other order would
      // swing the particle around the origin.
      v = rotate(v, p.rotation) + p.position;
      if (local) v = m.apply(v);
    }
    b.quad(corners, uv, toColor32(c));
  }
  // Particles may exist and all be fully transparent, which leaves nothing to draw.
  if (b.vertices.empty()) return;
  renderer.drawTriangles(sprite ? sprite->texture().get() : nullptr, b.vertices, b.indices, Color::white(),
                         additive ? BlendMode::Additive : BlendMode::Alpha);
}

// ---- trails

void TrailRenderer::draw(Renderer& renderer, const Affine&, const Affine& m) {
  DrawBuffers& b = buffers();
  buildStrip(b.edges, m.t);
  // A single edge has no second one to span a quad with.
  if (b.edges.size() < 2) return;
  b.clear();
  for (const EdgeVertex& e : b.edges) {
    const Color32 c = toColor32(e.color);
    b.vertices.push_back({e.left, {0, 0}, c});
    b.vertices.push_back({e.right, {0, 1}, c});
  }
  // Edge i owns vertices 2i (left) and 2i + 1 (right), so each neighbouring pair makes two
  // triangles. Three edges give 0, 1, 2, 1, 3, 2 and then 2, 3, 4, 3, 5, 4.
  for (int i = 0; i + 1 < static_cast<int>(b.edges.size()); ++i)
    for (int k : {0, 1, 2, 1, 3, 2}) b.indices.push_back(2 * i + k);
  renderer.drawTriangles(nullptr, b.vertices, b.indices);
}

}  // namespace engine
