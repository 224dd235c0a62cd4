#pragma once
// A texture: an image that the renderer draws. A texture made from an image keeps its pixels on the
// processor, so game code reads and paints them; the renderer uploads a changed texture when it next
// draws it, at most once a frame. A render target lives only on the graphics side.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

class Renderer;

/// Pixels made on a worker thread, or why they could not be.
struct MadePixels {
  std::optional<Image> image;
  std::string error;
};

class Texture {
 public:
  /// A texture over a copy of `image`, point-filtered (crisp pixel art).
  static std::shared_ptr<Texture> create(Image image, ImageFilter filter = ImageFilter::Point);
  /// A texture of a known size whose pixels are still being made. Whatever reads or changes the pixels
  /// (the renderer's upload among them) waits for them first; pixels that could not be made leave it
  /// transparent, and say why in the log.
  static std::shared_ptr<Texture> create(int width, int height, std::shared_future<MadePixels> pixels,
                                         ImageFilter filter);
  /// A blank texture of that size, transparent.
  static std::shared_ptr<Texture> create(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isRenderTarget() const { return renderTarget_; }
  ImageFilter filter() const { return filter_; }
  void setFilter(ImageFilter f);
  /// For messages.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // ---- pixels (not on render targets, which have none on this side; see Renderer::readPixels)
  /// The processor's copy. Coordinates from the bottom left; outside reads as transparent.
  const Image& image() const {
    settle();
    return image_;
  }
  Color32 getPixel(int x, int y) const { return image().pixel(x, y); }
  /// Changes wait for the next draw, which uploads them once.
  void setPixel(int x, int y, Color32 c) {
    settle();
    image_.setPixel(x, y, c);
    dirty_ = true;
  }
  void fill(Color32 c);
  /// Replaces the pixels, and the size with them.
  void setImage(Image image);
  /// Direct access for painting many pixels; call markChanged() afterwards.
  Image& editImage() {
    settle();
    return image_;
  }
  /// Whether its pixels are still being made.
  bool pending() const { return pending_.valid(); }
  /// Waits for the pixels being made, if they are.
  void settle() const {
    if (pending_.valid()) takeMadePixels();
  }
  void markChanged() { dirty_ = true; }
  bool changed() const { return dirty_; }

  /// How many times the pixels went to the graphics side, for tests and statistics.
  int uploadCount() const { return uploads_; }

 private:
  friend class Renderer;
  Texture() = default;
  void releaseGpu();
  void takeMadePixels() const;

  int width_ = 0, height_ = 0;
  bool renderTarget_ = false;
  bool dirty_ = true;
  ImageFilter filter_ = ImageFilter::Point;
  bool filterChanged_ = true;
  // Made on first need from pending_, which the pixels' maker fills.
  mutable Image image_;
  mutable std::shared_future<MadePixels> pending_;
  std::string name_;
  int uploads_ = 0;
  int64_t uploadedFrame_ = -1;
  // The graphics side, created by the renderer that first draws it.
  void* gpu_ = nullptr;
  uint64_t gpuRenderer_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
