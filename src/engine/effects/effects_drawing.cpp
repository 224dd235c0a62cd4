// Particles and trails through the renderer's triangle lists. The buffers are shared by every draw and
// grow to the largest effect once, so drawing allocates nothing after the first frames.
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

struct DrawBuffers {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<TrailRenderer::EdgeVertex> edges;
  void clear() {
    vertices.clear();
    indices.clear();
  }
  void quad(const Vec2 (&corners)[4], Color32 c) {
    const int base = static_cast<int>(vertices.size());
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], kUv[i], c});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
};

DrawBuffers& buffers() {
  static DrawBuffers b;
  return b;
}

}  // namespace

void ParticleSystem::draw(Renderer& renderer) const {
  if (particles_.empty()) return;
  DrawBuffers& b = buffers();
  b.clear();
  const bool local = simulationSpace == ParticleSpace::Local;
  const Affine& world = node().worldMatrix();
  for (const Particle& p : particles_) {
    const Color c = colorOf(p);
    if (c.a <= 0) continue;
    const float half = sizeOf(p) / 2;
    Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (Vec2& v : corners) {
      v = rotate(v, p.rotation) + p.position;
      if (local) v = world.apply(v);
    }
    b.quad(corners, toColor32(c));
  }
  if (b.vertices.empty()) return;
  renderer.drawTriangles(nullptr, b.vertices, b.indices, Color::white(),
                         additive ? BlendMode::Additive : BlendMode::Alpha);
}

void TrailRenderer::draw(Renderer& renderer) const {
  DrawBuffers& b = buffers();
  buildStrip(b.edges);
  if (b.edges.size() < 2) return;
  b.clear();
  for (const EdgeVertex& e : b.edges) {
    const Color32 c = toColor32(e.color);
    b.vertices.push_back({e.left, {0, 0}, c});
    b.vertices.push_back({e.right, {0, 1}, c});
  }
  for (int i = 0; i + 1 < static_cast<int>(b.edges.size()); ++i)
    for (int k : {0, 1, 2, 1, 3, 2}) b.indices.push_back(2 * i + k);
  renderer.drawTriangles(nullptr, b.vertices, b.indices);
}

}  // namespace engine
