/*
 * Recognises and paints a small subset of SVG: filled rectangles on whole pixels, grouped for
 * shared fills. isPixelGridSvg is a scan by text search that gives a yes or no, while
 * paintPixelGridSvg reads the tags one by one and returns nothing as soon as it meets one it does
 * not support. The painter keeps a stack of group fills, writes rectangles in document order so
 * that later ones cover earlier ones, and at the end gives clear pixels a colour. Tags and
 * attributes are views into the caller's text, which must outlive them.
 */
#include "engine/graphics/detail/pixel_grid_svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine::detail {
namespace {

constexpr int kLargestCoordinate = 100'000;

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

bool isWholeNumber(std::string_view v) {
  // Signs, decimals, units and empty text fail here: "-1", "1.5" and "2px" are not whole numbers.
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> wholeNumber(std::string_view v) {
  if (!isWholeNumber(v)) return std::nullopt;
  int n = 0;
  for (char c : v) {
    // Tested before each further digit, so n is at most 100,000 when multiplied and the result at
    // most 1,000,009. Sums such as x + width therefore fit an int.
    if (n > kLargestCoordinate) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

struct Attribute {
  std::string_view name, value;
};

// A tag between its angle brackets: its name and `name="value"` (or single-quoted) attributes.
struct Tag {
  std::string_view name;
  std::array<Attribute, 8> attributes{};
  int count = 0;
  bool selfClosing = false;

  std::span<const Attribute> all() const { return {attributes.data(), static_cast<size_t>(count)}; }
};

// Nothing for a tag of any other shape, or with more attributes than a rectangle ever needs.
std::optional<Tag> readTag(std::string_view body) {
  Tag tag;
  // The closing slash of a tag such as rect x="1"/ would otherwise be read as the start of another
  // attribute's name.
  if (body.ends_with('/')) {
    tag.selfClosing = true;
    body.remove_suffix(1);
  }
  size_t at = 0;
  while (at < body.size() && !isSpace(body[at])) ++at;
  tag.name = body.substr(0, at);
  for (;;) {
    while (at < body.size() && isSpace(body[at])) ++at;
    if (at == body.size()) return tag;
    const size_t nameStart = at;
    while (at < body.size() && body[at] != '=' && !isSpace(body[at])) ++at;
    const std::string_view name = body.substr(nameStart, at - nameStart);
    while (at < body.size() && isSpace(body[at])) ++at;
    if (name.empty() || at == body.size() || body[at] != '=') return std::nullopt;
    ++at;
    while (at < body.size() && isSpace(body[at])) ++at;
    if (at == body.size() || (body[at] != '"' && body[at] != '\'')) return std::nullopt;
    // Closes at the same kind of quote that opened, so a value may hold the other kind.
    const size_t close = body.find(body[at], at + 1);
    if (close == std::string_view::npos || tag.count == static_cast<int>(tag.attributes.size()))
      return std::nullopt;
    tag.attributes[tag.count++] = {name, body.substr(at + 1, close - at - 1)};
    at = close + 1;
  }
}

// One unknown attribute refuses the tag, since its effect on the picture would be lost.
bool onlyAttributes(const Tag& tag, std::initializer_list<std::string_view> allowed) {
  return std::all_of(tag.all().begin(), tag.all().end(), [&](const Attribute& a) {
    return std::find(allowed.begin(), allowed.end(), a.name) != allowed.end();
  });
}

std::optional<std::string_view> attribute(const Tag& tag, std::string_view name) {
  for (const Attribute& a : tag.all())
    if (a.name == name) return a.value;
  return std::nullopt;
}

// A fill as the rasteriser reads it: a colour, or none. Unpainted shapes inherit their group's; the root's
// is black.
struct Fill {
  bool painted = true;
  Color32 colour{0, 0, 0, 255};
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Fill> readFill(std::string_view v) {
  if (v == "none") return Fill{false, {}};
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::array<uint8_t, 3> rgb{};
  for (size_t i = 0; i < 3; ++i) {
    // For "#ff8000", i = 1 reads the characters at 3 and 4, '8' and '0', giving 128.
    const int hi = hexDigit(v[1 + 2 * i]), lo = hexDigit(v[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    rgb[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Fill{true, {rgb[0], rgb[1], rgb[2], 255}};
}

// The fill a tag gives, or the one it inherits; nothing when its fill is not one of ours.
std::optional<Fill> fillOf(const Tag& tag, const Fill& inherited) {
  auto value = attribute(tag, "fill");
  return value ? readFill(*value) : inherited;
}

// A rectangle in the drawing's own coordinates, y down, filled over whatever lies beneath.
void paintRect(Image& img, int x, int y, int width, int height, Color32 c) {
  // Clipped to the picture: x 14 and width 5 in one 16 wide fill columns 14 and 15.
  const int x0 = std::max(0, x), x1 = std::min(img.width(), x + width);
  const int y0 = std::max(0, y), y1 = std::min(img.height(), y + height);
  if (x0 >= x1) return;
  auto pixels = img.pixels();
  for (int row = y0; row < y1; ++row) {
    // The image stores its bottom row first while the drawing counts from the top: in a height of
    // 16, row 0 is stored as row 15.
    const size_t start = static_cast<size_t>(img.height() - 1 - row) * img.width() + x0;
    // Overwriting is enough, as readFill gives painted shapes full alpha.
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(start), x1 - x0, c);
  }
}

bool paintRectTag(const Tag& tag, const Fill& inherited, Image& img) {
  if (!onlyAttributes(tag, {"x", "y", "width", "height", "fill", "id"})) return false;
  std::array<int, 4> box{};  // x, y, width, height; x and y default to 0
  const std::array<std::string_view, 4> names = {"x", "y", "width", "height"};
  for (size_t i = 0; i < names.size(); ++i) {
    auto value = attribute(tag, names[i]);
    // x and y keep their 0, but a rectangle without width or height is refused.
    if (!value) {
      if (i >= 2) return false;
      continue;
    }
    auto n = wholeNumber(*value);
    if (!n) return false;
    box[i] = *n;
  }
  auto fill = fillOf(tag, inherited);
  if (!fill) return false;
  if (fill->painted) paintRect(img, box[0], box[1], box[2], box[3], fill->colour);
  return true;
}

// The rasteriser gives a clear pixel the mean colour of its painted neighbours, so that filtering towards
// it leaves no dark fringe. Its test leaves out the first column and row as neighbours on the left and
// above; the same is done here, so that both paths agree to the last pixel.
void colourClearPixels(Image& img) {
  const int w = img.width(), h = img.height();
  auto pixels = img.pixels();
  // Rows as the drawing counts them, top first.
  auto at = [&](int x, int row) -> Color32& {
    return pixels[static_cast<size_t>(h - 1 - row) * w + static_cast<size_t>(x)];
  };
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      Color32& p = at(x, row);
      // A pixel coloured here keeps alpha 0 and add skips such neighbours, so working in place
      // does not let one result feed the next.
      if (p.a != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      auto add = [&](const Color32& q) {
        if (q.a == 0) return;
        r += q.r, g += q.g, b += q.b, ++n;
      };
      if (x - 1 > 0) add(at(x - 1, row));
      if (x + 1 < w) add(at(x + 1, row));
      if (row - 1 > 0) add(at(x, row - 1));
      if (row + 1 < h) add(at(x, row + 1));
      // A whole-number mean: neighbours with red 255 and 0 give 127. With no painted neighbour the
      // pixel stays as it was.
      if (n > 0) p = {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 0};
    }
}

}  // namespace

bool isPixelGridSvg(std::string_view text, int w, int h) {
  bool root = false;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = text.substr(at + 1, end - at - 1);
    if (tag.starts_with('/') || tag.starts_with('?')) continue;
    if (tag.starts_with("!--")) {
      const size_t close = text.find("-->", at);
      if (close == std::string_view::npos) return false;
      at = close;
      continue;
    }
    // Searched for in the whole tag, so even an id containing one of these words refuses the
    // drawing.
    if (tag.find("transform") != std::string_view::npos || tag.find("opacity") != std::string_view::npos)
      return false;
    if (tag.starts_with("svg ")) {
      const size_t box = tag.find("viewBox=\"");
      // A missing viewBox passes. The closing quote is part of the comparison, so that a height of
      // 16 does not match 160.
      if (box != std::string_view::npos &&
          !tag.substr(box).starts_with(fmt::format("viewBox=\"0 0 {} {}\"", w, h)))
        return false;
      root = true;
    } else if (tag.starts_with("rect ")) {
      for (std::string_view name : {"x", "y", "width", "height"}) {
        // The leading space keeps the key for width from matching inside stroke-width, and the one
        // for x inside rx.
        const std::string key = fmt::format(" {}=\"", name);
        const size_t v = tag.find(key);
        if (v == std::string_view::npos) {
          if (name == "width" || name == "height") return false;
          continue;  // x and y default to 0
        }
        const std::string_view rest = tag.substr(v + key.size());
        if (!isWholeNumber(rest.substr(0, rest.find('"')))) return false;
      }
      if (tag.find(" rx=") != std::string_view::npos || tag.find(" ry=") != std::string_view::npos)
        return false;
    } else if (!(tag == "g" || tag.starts_with("g ") || tag == "g/")) {
      return false;
    }
  }
  return root;
}

std::optional<Image> paintPixelGridSvg(std::string_view text, int w, int h) {
  Image img(w, h);
  // The bottom entry is the default black and stays for the whole run; the last entry is the fill
  // in force.
  std::vector<Fill> groups = {Fill{}};
  bool root = false, closed = false;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    // Comments are handled before the search for '>', since they may contain one.
    if (text.substr(at).starts_with("<!--")) {
      at = text.find("-->", at);
      if (at == std::string_view::npos) return std::nullopt;
      continue;
    }
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos || closed) return std::nullopt;
    const std::string_view body = text.substr(at + 1, end - at - 1);
    at = end;
    if (body.starts_with('?')) continue;
    if (body == "/g") {
      // A closing g with no open group would take the default fill off the stack.
      if (groups.size() == 1) return std::nullopt;
      groups.pop_back();
      continue;
    }
    if (body == "/rect") continue;
    if (body == "/svg") {
      closed = true;
      continue;
    }
    auto tag = readTag(body);
    if (!tag) return std::nullopt;
    // The root may not carry a fill, which is why the stack can start from plain black.
    if (!root) {
      if (tag->name != "svg" || tag->selfClosing ||
          !onlyAttributes(*tag, {"xmlns", "width", "height", "viewBox", "shape-rendering", "version"}))
        return std::nullopt;
      if (auto box = attribute(*tag, "viewBox"); box && *box != fmt::format("0 0 {} {}", w, h))
        return std::nullopt;
      root = true;
    } else if (tag->name == "g") {
      if (!onlyAttributes(*tag, {"fill", "id"})) return std::nullopt;
      auto fill = fillOf(*tag, groups.back());
      if (!fill) return std::nullopt;
      // A self-closing group has no closing tag to pop it, and no contents to inherit its fill.
      if (!tag->selfClosing) groups.push_back(*fill);
    } else if (tag->name != "rect" || !paintRectTag(*tag, groups.back(), img)) {
      return std::nullopt;
    }
  }
  if (!closed) return std::nullopt;
  // Waits for the last rectangle, as until then a clear pixel may still be painted.
  colourClearPixels(img);
  return img;
}

}  // namespace engine::detail
