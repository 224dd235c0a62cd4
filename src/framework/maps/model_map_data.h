#pragma once
// The records of a map file: one per registered object of the sandbox, in registry order (the sandbox
// builds them from its objects: sandbox/gameplay/map_records.h). Written compact,
// keys in the order of the fields below; read back by one checked reader that takes a missing or unusable
// value as its default, so a hand-edited or damaged record still loads as much as it can.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace PyxenFramework {

using MapJson = nlohmann::ordered_json;

struct MapVector2 {
  float x = 0, y = 0;
};
struct MapVector3 {
  float x = 0, y = 0, z = 0;
};

struct ModelObjectData {
  /// An ObjectID or PrefabName name; "" in a child record and for an object that is not re-created.
  std::string id;
  /// "Object_<n>", the object's name when saved; "" in a child record.
  std::string objectName;
  /// "ObjectID", "PrefabName", "String" or "".
  std::string objectType;
  MapVector2 pos;
  /// Degrees; only z turns a 2D object, in [0, 360).
  MapVector3 rot;
  MapVector3 scale{1, 1, 1};
  /// The body's values; 1 and 1 are written for an object without a body. Read from a file that lacks
  /// them (or holds no usable number), they are nothing, and the object keeps its own.
  std::optional<float> gravityScale = 1;
  std::optional<float> mass = 1;  // kilograms
  std::vector<ModelObjectData> childObjects;
  /// ActionObjectType values whose status was on, in the order of the object's status table.
  std::vector<int> listActiveActions;
  std::vector<std::string> paras;

  MapJson ToJson() const;
  /// Every value that is missing, of the wrong type, not finite or out of range keeps its default; each
  /// such value adds a line to `problems`. Child records of child records are not read.
  static ModelObjectData FromJson(const MapJson& json, std::vector<std::string>& problems,
                                  bool isChild = false);

  engine::Vec2 position() const { return {pos.x, pos.y}; }
  float rotation() const { return rot.z; }
  engine::Vec2 localScale() const { return {scale.x, scale.y}; }
};

/// An angle in degrees as a record keeps it, in [0, 360).
float degrees360(float degrees);

struct ModelMapData {
  std::vector<ModelObjectData> objects;

  MapJson ToJson() const;
  /// Nothing when the text is not JSON, or not a map; a record that is not an object is left out.
  static std::optional<ModelMapData> FromJson(const MapJson& json, std::vector<std::string>& problems);
};

/// The limits a loaded value must keep to; beyond them it would break the physics, not place an object.
struct MapLimits {
  static constexpr float kMaxCoordinate = 100000;  // units from the origin
  static constexpr float kMaxScale = 1000;
  static constexpr float kMaxMass = 1e6f;  // kilograms
  static constexpr float kMaxGravityScale = 1000;
};

}  // namespace PyxenFramework
