#pragma once
// Pixels on the processor: 8-bit RGBA, with pixel (0, 0) at the bottom left and y up, like the world.
// Files store rows top first; decoding and encoding turn them over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A rectangle of whole pixels, by its lower-left corner and size.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

/// What a decoder accepts. The header's size is checked against these before any pixel is allocated.
struct ImageLimits {
  int maxSide = 8192;
  int64_t maxPixels = int64_t{4096} * 4096;
};

enum class ImageFilter : uint8_t { Point, Bilinear };

/// How an SVG's edges are rasterised: crisp, each pixel taken at its centre of a finer rendering (the
/// world's pixel art), or smooth, the finer pixels averaged (pictures shown at the screen's resolution).
enum class SvgEdges : uint8_t { Crisp, Smooth };

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  /// A pixel outside the image reads as transparent black.
  Color32 pixel(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : Color32{0, 0, 0, 0}; }
  /// Writing outside the image does nothing.
  void setPixel(int x, int y, Color32 c) {
    if (contains(x, y)) pixels_[index(x, y)] = c;
  }
  void fill(Color32 c);
  /// Rows bottom first, `width()` pixels each.
  std::span<const Color32> pixels() const { return pixels_; }
  std::span<Color32> pixels() { return pixels_; }

  /// The pixels of `r` (clipped to the image) as a new image.
  Image crop(PixelRect r) const;
  /// A copy scaled to the given size.
  Image resized(int width, int height, ImageFilter filter = ImageFilter::Point) const;
  /// Copies `src` with its lower-left pixel at (x, y), replacing what is there; outside pixels are dropped.
  void blit(const Image& src, int x, int y);
  bool operator==(const Image&) const = default;

  // ---- files
  /// PNG or JPEG bytes, by their signature. Nothing, with the reason in `error`, for anything else, for a
  /// corrupt file and for a size over the limits (refused from the header, before decoding).
  static std::optional<Image> decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                     const ImageLimits& limits = {});
  /// A PNG, JPEG, SVG or XPM file. SVG is rasterised at its own size (one SVG unit a pixel) from a
  /// finer rendering, with crisp or smooth edges.
  static std::optional<Image> load(const std::filesystem::path& file, std::string* error = nullptr,
                                   const ImageLimits& limits = {}, SvgEdges edges = SvgEdges::Crisp);
  /// SVG bytes rasterised as `load` rasterises an SVG file. Work handed to another thread is counted
  /// when it is asked for (`countDecode` on the asking thread, then `counted` false here), so that the
  /// count does not hang on when the thread gets to it.
  static std::optional<Image> decodeSvg(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                        const ImageLimits& limits = {}, SvgEdges edges = SvgEdges::Crisp,
                                        bool counted = true);
  std::vector<uint8_t> encodePng() const;
  /// Writes a PNG through a temporary file and a rename, so that a failed write leaves no half file.
  bool savePng(const std::filesystem::path& file) const;

  /// Pictures decoded or rasterised from file bytes so far by the whole program, whether they were
  /// good or not: a warm game makes none.
  static size_t decodeCount();
  static void countDecode();

  /// The size a PNG or JPEG header claims, read without decoding; nothing when the header is not one.
  static std::optional<std::pair<int, int>> peekSize(std::span<const uint8_t> bytes);
  /// The size an SVG's root tag gives in plain pixels, read without rasterising; nothing for other units.
  static std::optional<std::pair<int, int>> peekSvgSize(std::span<const uint8_t> bytes);

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
