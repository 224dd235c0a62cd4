// Template readers of curves, gradients and ranges.
#include "engine/effects/curve.h"

namespace engine {

namespace {

/// A colour is a string ("#rrggbb") or a list of three or four numbers.
bool looksLikeColor(const nlohmann::json& v) {
  // The first element tells a colour from a key list: [1, 0, 0] starts with a number, while a list
  // of three [time, value] keys starts with an array. A pair of numbers is too short to be a
  // colour.
  return v.is_string() || (v.is_array() && v.size() >= 3 && v[0].is_number());
}

// Reads the time and the order of the keys for curves and gradients alike; readValue fills in only
// the value. Its errors are thrown again with the key's index in front, so the message tells which
// entry is wrong.
template <class Key, class Read>
void readKeys(const nlohmann::json& v, std::vector<Key>& out, Read readValue) {
  // An empty list is accepted and leaves no keys, so a curve then evaluates to 1 and a gradient to
  // white.
  out.clear();
  float last = -std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < v.size(); ++i) {
    const auto& k = v[i];
    if (!k.is_array() || k.size() != 2 || !k[0].is_number())
      throw FieldError(fmt::format("key {}: expected [time, value]", i));
    Key key;
    key.time = k[0].get<float>();
    // Sampling relies on this order. Equal times are allowed and make a step.
    if (key.time < last) throw FieldError(fmt::format("key {}: times must not decrease", i));
    last = key.time;
    try {
      readValue(k[1], key);
    } catch (const FieldError& e) {
      throw FieldError(fmt::format("key {}: {}", i, e.what()));
    }
    out.push_back(key);
  }
}

}  // namespace

void FieldCodec<Curve>::read(const nlohmann::json& v, Curve& out, FieldContext& ctx) {
  if (v.is_number()) {
    out = Curve::constant(v.get<float>());
    return;
  }
  if (!v.is_array()) throw FieldError("expected a number or a list of [time, value]");
  readKeys(v, out.keys,
           [&](const nlohmann::json& x, Curve::Key& k) { FieldCodec<float>::read(x, k.value, ctx); });
}

void FieldCodec<Gradient>::read(const nlohmann::json& v, Gradient& out, FieldContext& ctx) {
  // Colours come first because a colour may itself be an array; tested later, [1, 0, 0] would be
  // taken for a key list and fail at key 0.
  if (looksLikeColor(v)) {
    Color c;
    FieldCodec<Color>::read(v, c, ctx);
    out = Gradient::constant(c);
    return;
  }
  if (!v.is_array()) throw FieldError("expected a colour or a list of [time, colour]");
  readKeys(v, out.keys,
           [&](const nlohmann::json& x, Gradient::Key& k) { FieldCodec<Color>::read(x, k.color, ctx); });
}

void FieldCodec<FloatRange>::read(const nlohmann::json& v, FloatRange& out, FieldContext&) {
  // A plain number sets both ends, so pick() returns it without drawing a random number.
  if (v.is_number()) {
    out = FloatRange(v.get<float>());
    return;
  }
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw FieldError("expected a number or [min, max]");
  out = FloatRange(v[0].get<float>(), v[1].get<float>());
}

void FieldCodec<ColorRange>::read(const nlohmann::json& v, ColorRange& out, FieldContext& ctx) {
  // A pair such as ["#ffcc00", "#ff6600"] has two elements, so it is not mistaken for one colour
  // and goes on to be read as a range.
  if (looksLikeColor(v)) {
    Color c;
    FieldCodec<Color>::read(v, c, ctx);
    out = ColorRange(c);
    return;
  }
  if (!v.is_array() || v.size() != 2) throw FieldError("expected a colour or [colour, colour]");
  FieldCodec<Color>::read(v[0], out.min, ctx);
  FieldCodec<Color>::read(v[1], out.max, ctx);
}

}  // namespace engine
