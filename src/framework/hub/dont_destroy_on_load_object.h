#pragma once
// Keeps a root of the main scene alive across scene loads, once per identifier: the copy that a reload of
// the scene brings destroys itself.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace PyxenFramework {

class DontDestroyOnLoadObject : public engine::Component {
  TB_COMPONENT(DontDestroyOnLoadObject, engine::Component)
 public:
  std::string idObject;
  TB_FIELDS(idObject)

  /// The identifiers kept so far, with the object kept under each. An identifier whose object is gone
  /// (its scene ended) is free again.
  struct Kept {
    std::string idObject;
    engine::Ref<engine::Node> object;
  };
  static inline std::vector<Kept> listObjectLoaded;

  void OnCreate() override;
};

}  // namespace PyxenFramework
