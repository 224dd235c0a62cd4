/*
 * Breaks text into lines, measures them and draws them. breakLines does the shared work: draw
 * gives it picture pixels, while preferredSize and fittedFontSize count one canvas unit as one
 * pixel. Drawing first settles the font size in units, then scales it to pixels and breaks the
 * text again with the font of that size. With no font, widths are estimated, so layout still gets
 * sizes though no glyphs are drawn.
 */
#include "engine/ui/visuals/ui_text.h"

#include <limits>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_painter.h"

namespace engine {

namespace {

constexpr float kCaretWidth = 2;          // canvas units
constexpr float kFallbackAdvance = 0.5f;  // of the size per character, when no font file is found

/// Measures a line in pixels with the font, or roughly when there is none.
float widthOf(const Font* font, std::string_view s, int pixelSize) {
  if (font) return font->measure(s).x;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). At size 28,
  // "héllo" has 6 bytes but 5 characters, so it measures 5 * 28 * 0.5 = 70.
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n * pixelSize * kFallbackAdvance;
}

// Index just past the character that starts at `i`. Stepping over continuation bytes keeps a line
// break from splitting a multi-byte character.
size_t nextCharEnd(std::string_view s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

FontStyle fontStyle(TextStyle s) {
  switch (s) {
    case TextStyle::Regular:
      return FontStyle::Regular;
    case TextStyle::Medium:
      return FontStyle::Medium;
    case TextStyle::Bold:
      return FontStyle::Bold;
    case TextStyle::Light:
      return FontStyle::Light;
  }
  return FontStyle::Regular;
}

}  // namespace

float UiText::Lines::widest() const {
  float w = 0;
  for (float x : widths) w = std::max(w, x);
  return w;
}

UiText::Lines UiText::breakLines(int pixelSize, float maxWidth) const {
  pixelSize = std::max(1, pixelSize);
  std::shared_ptr<Font> fontPtr = Font::get(fontStyle(style), pixelSize);
  const Font* f = fontPtr.get();
  Lines out;
  out.lineAdvance = (f ? f->lineHeight() : pixelSize) * lineSpacing;
  auto push = [&](std::string line) {
    out.widths.push_back(widthOf(f, line, pixelSize));
    out.lines.push_back(std::move(line));
  };
  std::string_view all = text.get();
  size_t start = 0;
  // `<=` rather than `<`: empty text still gives one empty line, which draw needs to place the
  // caret, and a final newline gives an empty last line.
  while (start <= all.size()) {
    size_t nl = all.find('\n', start);
    std::string_view para =
        all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!wrap || widthOf(f, para, pixelSize) <= maxWidth) {
      push(std::string(para));
    } else {
      // Greedy by words; a word longer than the line breaks between characters.
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string_view word =
            para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (widthOf(f, candidate, pixelSize) <= maxWidth) {
          line = std::move(candidate);
        } else if (!line.empty() && widthOf(f, word, pixelSize) <= maxWidth) {
          push(std::move(line));
          line = std::string(word);
        } else {
          // The long word starts on a line of its own, and its tail stays in `line` for later
          // words to join. At 10 pixels a character and a limit of 60, "go abcdefgh it" becomes
          // "go", "abcdef", "gh it".
          if (!line.empty()) push(std::move(line));
          line.clear();
          for (size_t k = 0; k < word.size();) {
            size_t e = nextCharEnd(word, k);
            std::string more = line + std::string(word.substr(k, e - k));
            // The test for an empty line lets a character wider than the limit stand alone, with
            // no blank line pushed before it.
            if (!line.empty() && widthOf(f, more, pixelSize) > maxWidth) {
              push(std::move(line));
              line = std::string(word.substr(k, e - k));
            } else {
              line = std::move(more);
            }
            k = e;
          }
        }
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      push(std::move(line));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

void UiText::valueChanged() { layoutValueChanged(*this); }

// The width ignores wrapping, but the height depends on the rectangle's present width, so it can
// change once a layout has set that width. A rectangle with no width yet is measured as if
// unwrapped.
Vec2 UiText::preferredSize() const {
  if (text.empty()) return {};
  int px = std::max(1, static_cast<int>(std::lround(fontSize)));
  float inf = std::numeric_limits<float>::infinity();
  float width = breakLines(px, inf).widest();
  float limit = wrap ? rectTransform().size().x : inf;
  Lines lines = breakLines(px, limit > 0 ? limit : inf);
  return {width, lines.lines.size() * lines.lineAdvance};
}

// Tries sizes from fontSize downwards in steps of 1, breaking the text anew at each. With 28 and a
// minimum of 12 it measures 28 to 13, then returns 12 unmeasured, so text at the minimum may still
// overflow.
float UiText::fittedFontSize() const {
  if (!bestFit) return fontSize;
  Vec2 box = rectTransform().size();
  for (float size = fontSize; size > minFontSize; size -= 1) {
    Lines l = breakLines(static_cast<int>(std::lround(size)),
                         wrap ? box.x : std::numeric_limits<float>::infinity());
    if (l.lines.size() * l.lineAdvance <= box.y + 0.5f && l.widest() <= box.x + 0.5f) return size;
  }
  return minFontSize;
}

void UiText::draw(UiPainter& painter) const {
  Color c = color * stateTint;
  c.a *= painter.alpha;
  if (c.a <= 0 || (text.empty() && !painter.caret)) return;
  // Text is laid out and drawn in picture pixels at the font's own size, so it stays crisp.
  Rect local = rectTransform().rect();
  const Affine& m = painter.transform();
  Rect box = Rect::fromMinMax(m.apply(local.min()), m.apply(local.max()));
  float k = painter.pixelScale();
  // Scaling comes after fitting: 28 units at a pixel scale of 1.5 ask for a 42 pixel font.
  int px = std::max(1, static_cast<int>(std::lround(fittedFontSize() * k)));
  Lines lines = breakLines(px, box.width + 0.5f);
  std::shared_ptr<Font> font = Font::get(fontStyle(style), px);

  Vec2 frac = alignmentFraction(alignment);
  float blockHeight = lines.lines.size() * lines.lineAdvance;
  // The y axis points up, so this is the block's upper edge. For a box 100 high, a block of 40 and
  // a fraction of 0.5, it lies 70 above the box's bottom, leaving 30 free on both sides.
  float top = box.y + box.height - (box.height - blockHeight) * (1 - frac.y);
  Renderer& r = painter.renderer();
  // The box is already in picture pixels, so the node's transform must not apply a second time; it
  // is put back after drawing.
  Affine saved = r.transform();
  r.setTransform({});
  Vec2 end{box.x + box.width * frac.x, top - lines.lineAdvance};
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    float w = lines.widths[i];
    Vec2 at{std::round(box.x + (box.width - w) * frac.x), std::round(top - (i + 1) * lines.lineAdvance)};
    // A line being typed that runs past the box keeps its end, and the caret, in view.
    if (painter.caret && w + kCaretWidth * k > box.width)
      at.x = std::round(box.x + box.width - w - 2 * kCaretWidth * k);
    if (font && !lines.lines[i].empty()) r.drawText(*font, lines.lines[i], at, c);
    end = {at.x + w, at.y};
  }
  // `end` holds the last line's end. At a scale of 1.5 the caret is 3 pixels wide and starts 1
  // past the text, within the 6 pixels that the shift for long lines leaves free.
  if (painter.caret) r.fillRect({end.x + 1, end.y, kCaretWidth * k, lines.lineAdvance}, c);
  r.setTransform(saved);
}

}  // namespace engine
