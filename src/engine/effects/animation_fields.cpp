// Template readers of animation tracks and events.
#include "engine/effects/animation_clip.h"

namespace engine {

namespace {

// Writes just the member of the key that the property uses (vector, number, color, sprite or
// active); the others keep their defaults. A value of the wrong kind throws from its codec, and
// the track reader puts the key's index in front of that message.
void readKeyValue(const nlohmann::json& v, AnimatedProperty property, AnimationKey& key, FieldContext& ctx) {
  switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
      FieldCodec<Vec2>::read(v, key.vector, ctx);
      break;
    case AnimatedProperty::Rotation:
      FieldCodec<float>::read(v, key.number, ctx);
      break;
    case AnimatedProperty::Color:
      FieldCodec<Color>::read(v, key.color, ctx);
      break;
    case AnimatedProperty::Sprite:
      FieldCodec<std::string>::read(v, key.sprite, ctx);
      break;
    case AnimatedProperty::Active:
      FieldCodec<bool>::read(v, key.active, ctx);
      break;
  }
}

}  // namespace

void FieldCodec<AnimationTrack>::read(const nlohmann::json& v, AnimationTrack& out, FieldContext& ctx) {
  if (!v.is_object()) throw FieldError("expected {property, keys}");
  // Starts from defaults, because keys are appended below: a track object read twice would
  // otherwise keep its old keys, and members absent from the JSON would keep old values.
  out = {};
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& name = it.key();
    if (name == "target") {
      FieldCodec<std::string>::read(*it, out.target, ctx);
    } else if (name == "property") {
      FieldCodec<AnimatedProperty>::read(*it, out.property, ctx);
    } else if (name == "interpolation") {
      FieldCodec<KeyInterpolation>::read(*it, out.interpolation, ctx);
    } else if (name != "keys") {
      throw FieldError(fmt::format("unknown value '{}' of a track", name));
    }
  }
  // Keys wait until the other members are read, since readKeyValue needs out.property to choose a
  // codec. The JSON object may yield "keys" before "property", as sorted names do.
  auto keys = v.find("keys");
  if (keys == v.end() || !keys->is_array()) throw FieldError("a track needs keys: [[time, value], ...]");
  float last = -std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < keys->size(); ++i) {
    const auto& k = (*keys)[i];
    if (!k.is_array() || k.size() != 2 || !k[0].is_number())
      throw FieldError(fmt::format("key {}: expected [time, value]", i));
    AnimationKey key;
    key.time = k[0].get<float>();
    // Equal times pass, which allows a jump: times 0, 1, 1, 2 are fine, while 0, 1, 0.5 throws at
    // key 2. The start at minus infinity lets the first key have any time, even a negative one.
    if (key.time < last) throw FieldError(fmt::format("key {}: times must not decrease", i));
    last = key.time;
    try {
      readKeyValue(k[1], out.property, key, ctx);
    } catch (const FieldError& e) {
      throw FieldError(fmt::format("key {}: {}", i, e.what()));
    }
    out.keys.push_back(std::move(key));
  }
}

void FieldCodec<AnimationEventKey>::read(const nlohmann::json& v, AnimationEventKey& out, FieldContext&) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_string())
    throw FieldError("expected [time, name]");
  out.time = v[0].get<float>();
  out.name = v[1].get<std::string>();
}

}  // namespace engine
