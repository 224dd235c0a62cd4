#pragma once
// Values that belong to whoever publishes the game, none built in: `settings.json` in the data folder may
// give "storeLink" (the page the rate popup opens) and "adSdkKey" (the ad account). Missing ones stay empty.
#include <filesystem>

namespace tumblebox {

void readSettings(const std::filesystem::path& file);

}  // namespace tumblebox
