#pragma once
// Text entry: tap to edit, type with the keyboard (or the on-screen one), finish with return or by tapping
// elsewhere. Number fields take a comma as the decimal separator too; read them with parseNumber.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

TB_ENUM(InputContentType, uint8_t, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

class InputField : public Selectable {
  TB_COMPONENT(InputField, Selectable)
 public:
  std::string text;
  InputContentType contentType = InputContentType::Standard;
  /// Most characters (code points) it holds; 0 for no limit.
  int characterLimit = 0;
  bool readOnly = false;
  /// Shows the text.
  Ref<UiText> textComponent;
  /// Shown while the text is empty and the field is not being edited.
  Ref<Node> placeholder;
  TB_FIELDS(text, contentType, characterLimit, readOnly, textComponent, placeholder)

  Event<const std::string&> onValueChanged{"InputField.onValueChanged"};
  /// Editing ended (return, or a tap elsewhere), with the final text.
  Event<const std::string&> onEndEdit{"InputField.onEndEdit"};

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  void setText(std::string t);
  void setTextWithoutNotify(std::string t);
  bool isFocused() const;
  /// Starts editing, as a tap does.
  void activate();
  /// Ends editing and raises onEndEdit; the UI calls it when the focus moves away.
  void endEdit();

  /// Typed text: characters the content type refuses and those past the limit are dropped.
  void type(std::string_view utf8);
  /// Removes the last character.
  void backspace();
  /// The caret blinks on real time while editing.
  bool caretVisible() const;

 private:
  bool accepts(std::string_view current, char32_t c) const;
  void refreshShown() const;
  bool editing_ = false;
  double editStart_ = 0;
};

/// A number as the player typed it: surrounding spaces ignored, a comma or a point as the decimal
/// separator. Nothing for anything else (empty text, letters, two separators).
std::optional<double> parseNumber(std::string_view text);
/// A whole number as typed; nothing for anything else, or one out of range.
std::optional<long long> parseInteger(std::string_view text);

}  // namespace engine
