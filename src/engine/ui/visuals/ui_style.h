#pragma once
// The screens' one look: dark translucent rounded panels, one accent colour, white text, targets of at
// least 44 units. Widgets built in code (the drop-down's list) use it; templates name the same sprites.
#include "engine/core/math.h"

namespace engine::ui_style {

inline constexpr Color kAccent = Color::hex(0x33C6B0);  // "accent" of Art/palette.txt, as the icons use it
inline constexpr Color kPanel{0.08f, 0.09f, 0.12f, 0.86f};
inline constexpr Color kPanelRaised{0.16f, 0.18f, 0.23f, 0.92f};
inline constexpr Color kText{0.96f, 0.96f, 0.97f, 1};
inline constexpr Color kTextDim{0.68f, 0.70f, 0.75f, 1};
/// Nine-sliced rounded frames, drawn by code at start-up when no file of that name exists.
inline constexpr const char* kPanelSprite = "UI/panel";
inline constexpr const char* kButtonSprite = "UI/button";
inline constexpr const char* kCircleSprite = "UI/circle";
/// The smallest side of anything a finger must hit, in canvas units.
inline constexpr float kMinTarget = 44;
inline constexpr float kCornerRadius = 14;
inline constexpr float kFontSize = 28;

}  // namespace engine::ui_style
