/*
 * Keeps a texture's pixels on the processor and marks them dirty when they change. Pixels from a
 * worker replace a blank image of the same size once something settles the texture; a change of
 * size or the destructor drops the graphics side.
 */
#include "engine/graphics/texture.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"

namespace engine {

std::shared_ptr<Texture> Texture::create(Image image, ImageFilter filter) {
  std::shared_ptr<Texture> t(new Texture());
  t->filter_ = filter;
  t->setImage(std::move(image));
  return t;
}

std::shared_ptr<Texture> Texture::create(int width, int height) { return create(Image(width, height)); }

std::shared_ptr<Texture> Texture::create(int width, int height, std::shared_future<MadePixels> pixels,
                                         ImageFilter filter) {
  std::shared_ptr<Texture> t = create(Image(width, height), filter);
  // Stored after create(), whose setImage() clears pending_.
  t->pending_ = std::move(pixels);
  return t;
}

void Texture::takeMadePixels() const {
  const MadePixels& made = pending_.get();
  if (!made.image) {
    logError("texture {}: {}", name_, made.error);
  } else if (made.image->width() != width_ || made.image->height() != height_) {
    logError("texture {}: made {} x {} pixels for {} x {}", name_, made.image->width(), made.image->height(),
             width_, height_);
  } else {
    image_ = *made.image;
  }
  // Dropped last, because `made` refers into the state the future holds. On either error the blank
  // image stays, and later calls no longer wait.
  pending_ = {};
}

Texture::~Texture() { releaseGpu(); }

void Texture::releaseGpu() {
  // A renderer destroys its textures with it; only a live one's may be freed here.
  if (gpu_ && Renderer::alive(gpuRenderer_)) SDL_DestroyTexture(static_cast<SDL_Texture*>(gpu_));
  gpu_ = nullptr;
  gpuRenderer_ = 0;
}

void Texture::setFilter(ImageFilter f) {
  if (f == filter_) return;
  filter_ = f;
  filterChanged_ = true;
}

void Texture::fill(Color32 c) {
  // Settled first, or pixels arriving later would overwrite the fill.
  settle();
  image_.fill(c);
  dirty_ = true;
}

void Texture::setImage(Image image) {
  if (renderTarget_) return;
  pending_ = {};  // replaced before it was made
  bool resized = image.width() != width_ || image.height() != height_;
  image_ = std::move(image);
  width_ = image_.width();
  height_ = image_.height();
  // A graphics texture of unchanged size is kept.
  if (resized) releaseGpu();
  dirty_ = true;
}

}  // namespace engine
