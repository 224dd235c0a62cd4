#pragma once
// Files in the player's data folder: preferences, maps, mods. A file is replaced whole or not at all,
// so a crash, a full disk or a pulled battery never leaves half a save behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  /// The folder for everything the game keeps between launches, given by the program (--data-dir).
  /// It is created when missing.
  static void setDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& dataFolder();
  /// A file or folder under the data folder. A name that is absolute or climbs out with ".." (it may come
  /// from a mod file or the player) is refused with a Fault.
  static std::filesystem::path dataPath(std::string_view relative);

  /// Replaces `file` with `content`: writes a temporary file beside it, checks every write, flushes it to
  /// the disk, renames it over `file` and flushes the folder. Missing folders are created. On failure the
  /// earlier file is left as it was, the temporary file is removed, the reason is logged and false returned.
  /// Temporary files of `file` that a killed process left (named for a process that no longer runs) are
  /// removed first.
  static bool replace(const std::filesystem::path& file, std::string_view content);

  /// The whole file, or nothing when it is missing or unreadable.
  static std::optional<std::string> readText(const std::filesystem::path& file);
  static bool exists(const std::filesystem::path& file);
  /// Removes a file; false when it could not be removed (a missing file counts as removed).
  static bool remove(const std::filesystem::path& file);
  /// Renames a file that could not be read as what it should hold to "<name>.damaged-<UTC time>", so that
  /// it stays for a look but no longer stands in the way; logs `why`. The new name, or nothing on failure.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                        std::string_view why);
  /// The regular files directly in `folder` whose names end in `extension` (all when empty), sorted by
  /// name. A missing folder has none.
  static std::vector<std::filesystem::path> list(const std::filesystem::path& folder,
                                                 std::string_view extension = {});
};

}  // namespace engine
