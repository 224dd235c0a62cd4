/*
 * Keeps one fault count for the whole program and logs each reported fault, leaving out the
 * context when it is empty.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {
namespace {
int64_t gFaults = 0;
}

int64_t Faults::count() { return gFaults; }
void Faults::reset() { gFaults = 0; }

void Faults::report(std::string_view where, std::string_view context, std::string_view what) {
  ++gFaults;
  if (context.empty()) {
    logError("fault in {}: {}", where, what);
  } else {
    logError("fault in {} of {}: {}", where, context, what);
  }
}

}  // namespace engine
