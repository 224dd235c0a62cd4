#pragma once
// Animation as data: a state of an Animator holds keys for the transform, colour, sprite and active flag
// of its node or of named nodes below it, named events at given times, and the state that follows it.
//   Animator:
//     defaultState: show
//     states:
//       - name: show
//         next: idle
//         tracks:
//           - {property: Scale, keys: [[0, 0.8], [0.25, 1]]}
//           - {target: panel/glow, property: Color, keys: [[0, "#ffffff00"], [0.25, "#ffffff"]]}
//         events: [[0.25, Shown]]
//       - {name: idle, loop: true, tracks: [{property: Rotation, keys: [[0, 0], [2, 360]]}]}
// A key is [seconds, value]: [x, y] or one number for both (Position, Scale), degrees (Rotation), a colour
// (Color), a sprite's resource path (Sprite), true or false (Active).
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/graphics/sprite.h"

namespace engine {

TB_ENUM(AnimatedProperty, uint8_t, Position, Rotation, Scale, Color, Sprite, Active)
/// Between two keys: a straight line, the earlier value held, or an ease in and out. Sprite and Active
/// keys always hold.
TB_ENUM(KeyInterpolation, uint8_t, Linear, Step, Smooth)

struct AnimationKey {
  float time = 0;          // seconds from the start of the state
  Vec2 vector;             // Position, Scale
  float number = 0;        // Rotation, degrees
  Color color;             // Color
  std::string sprite;      // Sprite: a reference as sprite renderers and widgets take it
  bool active = true;      // Active
  SpritePtr loadedSprite;  // the sprite of `sprite`, loaded when the animator is made
};

struct AnimationTrack {
  std::string target;  // path below the animator's node ("arm/hand"); empty for the node itself
  AnimatedProperty property = AnimatedProperty::Position;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<AnimationKey> keys;  // by time
};

/// A name delivered to the node's IAnimationEvents components and to Animator::onEvent when the state
/// passes `time`.
struct AnimationEventKey {
  float time = 0;
  std::string name;
};

struct AnimatorState {
  std::string name;
  float length = 0;  // seconds; 0 takes the time of the last key or event
  float speed = 1;
  bool loop = false;
  std::string next;  // played when this one ends; empty holds the last pose
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEventKey> events;

  /// The length in seconds, as given or as the keys and events reach.
  float duration() const;
};
TB_STRUCT_FIELDS(AnimatorState, name, length, speed, loop, next, tracks, events)

/// The value of a track at a time: its keys' property, interpolated.
struct SampledValue {
  Vec2 vector;
  float number = 0;
  Color color;
  const AnimationKey* spriteKey = nullptr;
  bool active = true;
};
SampledValue sampleTrack(const AnimationTrack& track, float time);

// ---- template readers

template <>
struct FieldCodec<AnimationTrack> {
  /// {target, property, interpolation, keys: [[time, value], ...]}; the value is read by the property.
  static void read(const nlohmann::json& v, AnimationTrack& out, FieldContext& ctx);
};
template <>
struct FieldCodec<AnimationEventKey> {
  /// [time, name]
  static void read(const nlohmann::json& v, AnimationEventKey& out, FieldContext& ctx);
};

}  // namespace engine
