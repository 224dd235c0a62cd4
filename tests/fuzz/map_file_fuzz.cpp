// A map file of a slot: the reader, then the map written and read back, which must give the same text.
#include <cstdlib>

#include "framework/maps/save_load_map_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  using PyxenFramework::SaveLoadMapMgr;
  const SaveLoadMapMgr::MapRead read = SaveLoadMapMgr::ReadMap(fuzz::text(data, size));
  if (read.status != SaveLoadMapMgr::MapRead::Status::Read) return 0;
  const std::string written = read.map.ToJson().dump();
  const SaveLoadMapMgr::MapRead again = SaveLoadMapMgr::ReadMap(written);
  if (again.status != SaveLoadMapMgr::MapRead::Status::Read || again.map.ToJson().dump() != written)
    std::abort();
  return 0;
}
