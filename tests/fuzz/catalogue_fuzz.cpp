// The catalogue's tables: every record type read from the same text, and each item row's own numbers
// read as the items read them.
#include <cmath>
#include <cstdlib>

#include "engine/core/fault.h"
#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/data_records.h"
#include "fuzz_support.h"

namespace {

template <class T>
std::vector<T> read(std::string_view text) {
  // A cell that does not convert is a fault naming the table's line: the way a table is refused.
  try {
    return PyxenFramework::CSVSerializer::Deserialize<T>(text, "table");
  } catch (const engine::Fault&) {
    return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string_view text = fuzz::text(data, size);
  for (const PyxenFramework::DataItem& row : read<PyxenFramework::DataItem>(text))
    for (int i = 1; i <= 5; ++i) {
      if (!std::isfinite(row.Para(i, 0))) std::abort();  // an item's numbers are finite, or the fallback
      row.ParaInt(i, 0);
    }
  read<PyxenFramework::DataAction>(text);
  read<PyxenFramework::DataBackground>(text);
  read<PyxenFramework::DataWheather>(text);
  read<PyxenFramework::DataCharacter>(text);
  return 0;
}
