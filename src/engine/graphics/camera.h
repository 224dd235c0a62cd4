#pragma once
// An orthographic camera. It looks at the world from its node's position (and turn), showing
// `orthographicSize` world units from the centre of its viewport to the viewport's top. Screen positions
// are pixels of the picture, origin at the bottom left, y up, as the input reports touches.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;
class Scene;

class Camera : public Component {
  TB_COMPONENT(Camera, Component)
 public:
  Camera();
  ~Camera() override;

  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::hex(0x31384a);
  /// Whether the viewport is filled with the background colour before drawing.
  bool clearBackground = true;
  /// The node layers it shows, one bit a layer.
  uint32_t cullingMask = 0xffffffffu;
  /// The part of the picture it draws into, as fractions of the picture (0..1 from the bottom left).
  Rect viewport{0, 0, 1, 1};
  /// Cameras draw in rising depth, each over the last.
  float depth = 0;
  TB_FIELDS(orthographicSize, backgroundColor, clearBackground, cullingMask, viewport, depth)

  /// When set, the camera draws into this render target instead of the picture.
  TexturePtr targetTexture;

  // ---- conversions, with the size of the picture (or of the target) in pixels
  Rect pixelRect(Vec2 pictureSize) const;
  /// World units per picture pixel is 1 / this.
  float pixelsPerUnit(Vec2 pictureSize) const;
  Affine worldToScreen(Vec2 pictureSize) const;
  Vec2 worldToScreenPoint(Vec2 world, Vec2 pictureSize) const;
  Vec2 screenToWorldPoint(Vec2 screen, Vec2 pictureSize) const;
  /// The box of the world it sees.
  Rect visibleWorld(Vec2 pictureSize) const;
  /// The size that shows at this picture the whole of what `sizeAtReference` shows at a picture of the
  /// reference's shape, as a canvas keeps its whole reference area: a narrower picture sees more height, a
  /// wider one more width, and the world keeps its size against the canvas's units.
  static float sizeShowing(float sizeAtReference, Vec2 reference, Vec2 pictureSize);

  /// The same with the size it draws at now: its target's, else the scene's renderer's picture.
  Vec2 drawSize() const;
  Vec2 worldToScreenPoint(Vec2 world) const { return worldToScreenPoint(world, drawSize()); }
  Vec2 screenToWorldPoint(Vec2 screen) const { return screenToWorldPoint(screen, drawSize()); }

  /// The size one step of the mouse wheel multiplies the camera's by (a step away from the player zooms in).
  static constexpr float kWheelZoomPerStep = 0.9f;
  /// Takes the size `size`, moving the camera so that the world point under the screen point stays under it.
  void zoomAbout(Vec2 screen, float size);

  /// The enabled camera tagged "MainCamera" of lowest depth, else the enabled one of lowest depth.
  static Camera* main(const Scene& scene);
  /// Every enabled camera of the scene, in drawing order.
  static void collect(const Scene& scene, std::vector<Camera*>& out);

  void OnEnable() final;
  void OnDisable() final;

 private:
  static std::vector<Camera*> enabled_;
  uint64_t sequence_;
};

template <>
struct FieldCodec<Rect> {
  /// [x, y, width, height].
  static void read(const nlohmann::json& v, Rect& out, FieldContext&);
};

}  // namespace engine
