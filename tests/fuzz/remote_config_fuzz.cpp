// The remote values: a fetched remote-config.json and the values a launch activated and kept, then every
// value the game reads, as each kind it reads it as.
#include "engine/services/local_remote_config.h"
#include "framework/services/remote_config_mgr.h"
#include "fuzz_support.h"

namespace {

using namespace PyxenFramework;

void readEvery(const RemoteConfigMgr& remote) {
  for (const auto& member : engine::EnumTraits<RemoteKey>::table().members()) {
    const auto key = static_cast<RemoteKey>(member.value);
    remote.GetValueRemoteConfig<int>(key);
    remote.GetValueRemoteConfig<int64_t>(key);
    remote.GetValueRemoteConfig<float>(key);
    remote.GetValueRemoteConfig<double>(key);
    remote.GetValueRemoteConfig<std::string>(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::filesystem::path& folder = fuzz::folder();
  fuzz::writeFile(folder / "remote-config.json", {data, size});
  fuzz::writeFile(folder / engine::LocalRemoteConfig::kActivatedName, {data, size});
  {
    // The kept values, read when the service starts.
    engine::LocalRemoteConfig service(folder);
    RemoteConfigMgr remote(service);
    readEvery(remote);
    // This launch's fetch, activated and kept.
    remote.FetchDataRemoteAsync();
    readEvery(remote);
  }
  engine::LocalRemoteConfig next(folder);
  RemoteConfigMgr remote(next);
  readEvery(remote);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove(entry.path(), ec);
  return 0;
}
