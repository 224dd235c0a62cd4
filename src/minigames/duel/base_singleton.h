#pragma once
// A scene component that the rest of its scene reaches as `T::instance`: the last one created.
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Jungle::Rumble {

template <class T>
class BaseSingleton : public engine::Component {
 public:
  using Super = engine::Component;
  using Self = BaseSingleton;

  static inline engine::Ref<T> instance;
  /// The holder's node switches itself off once it has started (its maps stay filled).
  bool disableOnStart = false;
  TB_FIELDS(disableOnStart)

  void OnCreate() override {
    instance = static_cast<T*>(this);
    InitOnAwakeFuction();
  }
  void OnStart() override {
    InitOnStartFuction();
    if (disableOnStart) node().setActive(false);
  }
  virtual void InitOnAwakeFuction() {}
  virtual void InitOnStartFuction() {}
};

}  // namespace Jungle::Rumble
