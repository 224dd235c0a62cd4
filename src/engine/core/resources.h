#pragma once
// Resources by path: "Items/Guns/Pistol" names assets/Items/Guns/Pistol.<ext> under the asset root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  /// The folder that holds the assets. Set once at start; see findAssetRoot.
  static void setRoot(std::filesystem::path root);
  static const std::filesystem::path& root();

  /// The file of a resource path with the given extension (".yaml", ".png"), whether or not it exists.
  /// A path that climbs out of the root ("..") or is absolute is refused with a Fault.
  static std::filesystem::path file(std::string_view resourcePath, std::string_view extension);
  static bool exists(std::string_view resourcePath, std::string_view extension);
  /// The resource paths of the files with that extension directly in the folder ("DuelistWeapon" gives
  /// "DuelistWeapon/a", "DuelistWeapon/b" ...), sorted by name; none for a missing folder.
  static std::vector<std::string> list(std::string_view folder, std::string_view extension);
  /// The whole file as text, or nothing when it is missing or unreadable.
  static std::optional<std::string> readText(std::string_view resourcePath, std::string_view extension);

  /// The first of these that holds `marker` (a file every asset tree has): $TUMBLEBOX_ASSETS, the assets
  /// beside or above the executable, the installed ones, the source tree's.
  static std::optional<std::filesystem::path> findAssetRoot(const std::filesystem::path& executable,
                                                            std::string_view marker);
};

}  // namespace engine
