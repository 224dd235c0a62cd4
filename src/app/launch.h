#pragma once
// What the game's program and the script driver share when they start: the picture size, the data
// folder, the assets and the log level.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tumblebox {

/// Every asset tree holds this file; it tells the asset folder from any other folder named "assets".
inline constexpr std::string_view kAssetMarker = "tumblebox.assets";

/// "1280x720" as (1280, 720); nothing when it is not two whole numbers from 64 to 16384.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

/// $XDG_DATA_HOME/tumblebox, or ~/.local/share/tumblebox; nothing when neither can be told.
std::optional<std::filesystem::path> defaultDataDir();

/// The running program's file, for finding what was installed beside it.
std::filesystem::path executablePath(const char* argv0);

/// Finds the asset folder and makes it the root of every resource path. Returns it, or nothing when no
/// folder with the marker is found.
std::optional<std::filesystem::path> useAssets(const char* argv0);

/// TUMBLEBOX_LOG=debug|info|warning|error sets the least level written to the log.
void applyLogLevelFromEnvironment();

}  // namespace tumblebox
