#pragma once
// The 32 layer names. The physics keeps which of them collide.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers() { names_[0] = "Default"; }
  void setName(int layer, std::string name) { names_.at(static_cast<size_t>(layer)) = std::move(name); }
  const std::string& name(int layer) const { return names_.at(static_cast<size_t>(layer)); }
  /// The layer with that name, or nothing.
  std::optional<int> find(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
      if (!names_[i].empty() && names_[i] == name) return i;
    return std::nullopt;
  }
  /// The layer with that name; a fault when there is none.
  int require(std::string_view name) const;
  /// A mask of the named layers.
  template <class... S>
  uint32_t mask(S... names) const {
    return (0u | ... | (1u << require(names)));
  }

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
