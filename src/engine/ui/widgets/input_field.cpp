/*
 * Edits a string one UTF-8 character at a time and turns typed text into numbers. Typed characters
 * are filtered by content type and limit, then pass through setText, which updates the shown text
 * and raises the change event. Editing runs from activate to endEdit, which also take and release
 * the UI's focus. Editing happens only at the end of the text, so there is no caret position to
 * keep.
 */
#include "engine/ui/widgets/input_field.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/ui_text.h"

namespace engine {

namespace {

constexpr double kCaretBlinkSeconds = 0.53;

/// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes come back as U+FFFD.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead byte's payload bits. For "é" (C3 A9), 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
  // gives 0xE9.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it is decoded next as the start of a new character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

size_t codePointCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    nextCodePoint(s, i);
    ++n;
  }
  return n;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  std::string s(trim(text));
  if (s.empty()) return std::nullopt;
  for (char& c : s)
    if (c == ',') c = '.';
  // from_chars does not accept a leading plus sign.
  if (s.front() == '+') s.erase(0, 1);
  double v = 0;
  // The whole string must be used up: "1,5" gives 1.5, but "1,234.5" stops at its second point and
  // "1e5" at the letter, so both give nothing. The finite check turns away "inf" and "nan", which
  // from_chars can read.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> parseInteger(std::string_view text) {
  std::string_view s = trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

void InputField::OnCreate() {
  Selectable::OnCreate();
  refreshShown();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (editing_) endEdit();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (isInteractable() && !readOnly) activate();
}

bool InputField::isFocused() const {
  auto* ui = scene().service<UiSystem>();
  return editing_ && ui && ui->focus() == this;
}

void InputField::activate() {
  if (editing_) return;
  // Set before taking the focus, so a nested call returns at once.
  editing_ = true;
  editStart_ = scene().time().realTime;
  if (auto* ui = scene().service<UiSystem>()) ui->setFocus(this);
  refreshShown();
}

void InputField::endEdit() {
  if (!editing_) return;
  // Cleared before the focus is released: the UI calls endEdit when focus moves away, and that
  // second call must return early for onEndEdit to be raised once.
  editing_ = false;
  if (auto* ui = scene().service<UiSystem>(); ui && ui->focus() == this) ui->setFocus(nullptr);
  refreshShown();
  onEndEdit.raise(text);
}

void InputField::setText(std::string t) {
  if (t == text) return;
  text = std::move(t);
  refreshShown();
  onValueChanged.raise(text);
}

void InputField::setTextWithoutNotify(std::string t) {
  text = std::move(t);
  refreshShown();
}

// `current` is the text so far, since a minus sign may only come first and a decimal field holds
// one separator, point or comma. U+FFFD is refused because it marks malformed bytes.
bool InputField::accepts(std::string_view current, char32_t c) const {
  switch (contentType) {
    case InputContentType::Standard:
      return c >= 0x20 && c != 0x7F && c != 0xFFFD;
    case InputContentType::Alphanumeric:
      return c < 0x80 && (isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    case InputContentType::IntegerNumber:
      return isDigit(c) || (c == '-' && current.empty());
    case InputContentType::DecimalNumber:
      if (isDigit(c)) return true;
      if (c == '-') return current.empty();
      if (c == '.' || c == ',') return current.find_first_of(".,") == std::string_view::npos;
      return false;
  }
  return false;
}

// Checks each character against the text built so far, so pasting "1.2.3" into an empty decimal
// field leaves "1.23". Refused characters do not count towards the limit, and the whole input
// raises at most one change event.
void InputField::type(std::string_view utf8) {
  if (readOnly) return;
  std::string next = text;
  size_t count = codePointCount(next);
  for (size_t i = 0; i < utf8.size();) {
    size_t start = i;
    char32_t c = nextCodePoint(utf8, i);
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!accepts(next, c)) continue;
    next.append(utf8.substr(start, i - start));
    ++count;
  }
  setText(std::move(next));
}

void InputField::backspace() {
  if (readOnly || text.empty()) return;
  // Steps back over continuation bytes, so a multi-byte character goes as a whole.
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  setText(text.substr(0, i));
}

bool InputField::caretVisible() const {
  if (!isFocused()) return false;
  double t = scene().time().realTime - editStart_;
  // Visible for the first half of each 1.06 second cycle, counted from the start of editing: shown
  // at 0.2, hidden at 0.7, shown again at 1.2.
  return std::fmod(t, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void InputField::refreshShown() const {
  if (UiText* t = textComponent.get()) t->text = text;
  if (Node* p = placeholder.get()) p->setActive(text.empty() && !editing_);
}

}  // namespace engine
