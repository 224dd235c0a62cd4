/*
 * Keeps an image's sprite as a shared object or a resource path; setting a path drops the object,
 * setting an object leaves the path.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/ui_painter.h"

namespace engine {

void UiImage::setSprite(std::shared_ptr<const Sprite> s) { custom_ = std::move(s); }

void UiImage::setSprite(std::string resourcePath) {
  custom_.reset();
  sprite = std::move(resourcePath);
}

void UiImage::draw(UiPainter&) const {}

Vec2 UiImage::preferredSize() const { return Graphic::preferredSize(); }

}  // namespace engine
