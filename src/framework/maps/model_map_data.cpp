#include "framework/maps/model_map_data.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "framework/config/enums.h"

namespace PyxenFramework {

namespace {

constexpr float kFullTurn = 360;

/// The shortest decimal that reads back as the same float, held as the double of that decimal, so that
/// the file says 0.1 and not 0.10000000149011612.
double jsonNumber(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec != std::errc()) return static_cast<double>(v);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

/// Reads one value of a record: absent keys are quietly defaults, anything else unusable is noted.
class RecordReader {
 public:
  RecordReader(const MapJson& json, std::vector<std::string>& problems, std::string where)
      : json_(json), problems_(problems), where_(std::move(where)) {}

  void text(const char* key, std::string& out) {
    const MapJson* v = find(key);
    if (!v) return;
    if (v->is_string()) {
      out = v->get<std::string>();
    } else {
      note(key, "is not a text");
    }
  }

  /// A finite number within [lo, hi].
  void number(const MapJson& owner, const char* key, float& out, float lo, float hi, std::string_view path) {
    auto it = owner.find(key);
    if (it == owner.end()) return;
    if (!it->is_number()) {
      note(path, "is not a number");
      return;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
      note(path, fmt::format("{} is out of range", v));
      return;
    }
    out = static_cast<float>(v);
  }
  std::optional<float> optionalNumber(const char* key, float lo, float hi) {
    float out = std::numeric_limits<float>::quiet_NaN();
    if (find(key)) number(json_, key, out, lo, hi, key);
    return std::isnan(out) ? std::nullopt : std::optional<float>(out);
  }

  /// {"x": .., "y": .., "z": ..}; components that are missing or unusable keep their defaults.
  template <class V>
  void vector(const char* key, V& out, float limit) {
    const MapJson* v = find(key);
    if (!v) return;
    if (!v->is_object()) {
      note(key, "is not an object");
      return;
    }
    number(*v, "x", out.x, -limit, limit, fmt::format("{}.x", key));
    number(*v, "y", out.y, -limit, limit, fmt::format("{}.y", key));
    if constexpr (requires { out.z; }) number(*v, "z", out.z, -limit, limit, fmt::format("{}.z", key));
  }

  /// The array at `key`, or nothing (noted when it is there but not an array).
  const MapJson* array(const char* key) {
    const MapJson* v = find(key);
    if (v && !v->is_array()) {
      note(key, "is not a list");
      return nullptr;
    }
    return v;
  }

  void note(std::string_view key, std::string_view why) {
    problems_.push_back(fmt::format("{}: \"{}\" {}", where_, key, why));
  }

 private:
  const MapJson* find(const char* key) const {
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
  }

  const MapJson& json_;
  std::vector<std::string>& problems_;
  std::string where_;
};

/// A value for a warning: scalars as they are, lists and objects by their type (their text may nest deeper
/// than the stack a dump would need).
std::string shortText(const MapJson& v) {
  constexpr size_t kMaxShown = 40;
  return v.is_primitive() ? v.dump().substr(0, kMaxShown) : std::string(v.type_name());
}

MapJson vectorJson(MapVector2 v) { return MapJson{{"x", jsonNumber(v.x)}, {"y", jsonNumber(v.y)}}; }
MapJson vectorJson(MapVector3 v) {
  return MapJson{{"x", jsonNumber(v.x)}, {"y", jsonNumber(v.y)}, {"z", jsonNumber(v.z)}};
}

}  // namespace

float degrees360(float degrees) {
  float d = std::fmod(degrees, kFullTurn);
  if (d < 0) d += kFullTurn;
  return d == kFullTurn ? 0 : d;  // a tiny negative angle rounds up to 360
}

MapJson ModelObjectData::ToJson() const {
  MapJson children = MapJson::array();
  for (const ModelObjectData& c : childObjects) children.push_back(c.ToJson());
  MapJson actions = MapJson::array();
  for (int a : listActiveActions) actions.push_back(a);
  MapJson texts = MapJson::array();
  for (const std::string& p : paras) texts.push_back(p);

  MapJson out = MapJson::object();
  out["id"] = id;
  out["objectName"] = objectName;
  out["objectType"] = objectType;
  out["pos"] = vectorJson(pos);
  out["rot"] = vectorJson(rot);
  out["scale"] = vectorJson(scale);
  out["gravityScale"] = jsonNumber(gravityScale.value_or(1));
  out["mass"] = jsonNumber(mass.value_or(1));
  out["childObjects"] = std::move(children);
  out["listActiveActions"] = std::move(actions);
  out["paras"] = std::move(texts);
  return out;
}

ModelObjectData ModelObjectData::FromJson(const MapJson& json, std::vector<std::string>& problems,
                                          bool isChild) {
  ModelObjectData d;
  std::string where = "record";
  if (auto it = json.find("objectName"); it != json.end() && it->is_string())
    where = fmt::format("record '{}'", it->get<std::string>());
  RecordReader in(json, problems, std::move(where));
  in.text("id", d.id);
  in.text("objectName", d.objectName);
  in.text("objectType", d.objectType);
  in.vector("pos", d.pos, MapLimits::kMaxCoordinate);
  in.vector("rot", d.rot, MapLimits::kMaxCoordinate);
  d.rot.z = degrees360(d.rot.z);
  in.vector("scale", d.scale, MapLimits::kMaxScale);
  d.gravityScale =
      in.optionalNumber("gravityScale", -MapLimits::kMaxGravityScale, MapLimits::kMaxGravityScale);
  d.mass = in.optionalNumber("mass", 0, MapLimits::kMaxMass);
  if (d.mass && *d.mass <= 0) {
    in.note("mass", "is not above 0");
    d.mass.reset();
  }

  if (const MapJson* children = in.array("childObjects"); children && !isChild) {
    for (const MapJson& c : *children) {
      if (c.is_object()) {
        d.childObjects.push_back(FromJson(c, problems, true));
      } else {
        in.note("childObjects", "holds an entry that is not a record");
        d.childObjects.emplace_back();  // keeps the later children at their index
      }
    }
  }
  if (const MapJson* actions = in.array("listActiveActions")) {
    for (const MapJson& a : *actions) {
      if (a.is_number_integer() && engine::isEnumMember<ActionObjectType>(a.get<int64_t>())) {
        d.listActiveActions.push_back(a.get<int>());
      } else {
        in.note("listActiveActions", fmt::format("holds {}, which is no action", shortText(a)));
      }
    }
  }
  if (const MapJson* texts = in.array("paras")) {
    for (const MapJson& p : *texts) {
      if (p.is_string()) {
        d.paras.push_back(p.get<std::string>());
      } else {
        // Kept in its place, so that the strings after it keep their index; a number or flag as its text,
        // anything else as "", which the object's own reader then refuses.
        in.note("paras", fmt::format("holds {}, which is not a text", shortText(p)));
        d.paras.push_back(p.is_primitive() && !p.is_null() ? p.dump() : std::string());
      }
    }
  }
  return d;
}

MapJson ModelMapData::ToJson() const {
  MapJson records = MapJson::array();
  for (const ModelObjectData& o : objects) records.push_back(o.ToJson());
  MapJson out = MapJson::object();
  out["objects"] = std::move(records);
  return out;
}

std::optional<ModelMapData> ModelMapData::FromJson(const MapJson& json, std::vector<std::string>& problems) {
  if (!json.is_object()) return std::nullopt;
  ModelMapData map;
  auto it = json.find("objects");
  if (it == json.end()) return map;
  if (!it->is_array()) return std::nullopt;
  for (const MapJson& record : *it) {
    if (record.is_object()) {
      map.objects.push_back(ModelObjectData::FromJson(record, problems));
    } else {
      problems.push_back(fmt::format("a record that is not an object: {}", shortText(record)));
    }
  }
  return map;
}

}  // namespace PyxenFramework
