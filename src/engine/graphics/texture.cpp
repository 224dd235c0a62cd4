#include "engine/graphics/texture.h"

#include <SDL2/SDL.h>

#include "engine/graphics/renderer.h"

namespace engine {

std::shared_ptr<Texture> Texture::create(Image image, ImageFilter filter) {
  std::shared_ptr<Texture> t(new Texture());
  t->filter_ = filter;
  t->setImage(std::move(image));
  return t;
}

std::shared_ptr<Texture> Texture::create(int width, int height) { return create(Image(width, height)); }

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
  image_.fill(c);
  dirty_ = true;
}

void Texture::setImage(Image image) {
  if (renderTarget_) return;
  bool resized = image.width() != width_ || image.height() != height_;
  image_ = std::move(image);
  width_ = image_.width();
  height_ = image_.height();
  if (resized) releaseGpu();
  dirty_ = true;
}

}  // namespace engine
