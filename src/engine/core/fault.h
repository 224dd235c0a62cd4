#pragma once
// Faults: a dead handle used, a missing key, child or resource. They throw; the engine catches them at
// the edge of each step, timer or callback, logs them with the node's path, counts them and goes on.
#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... A>
[[noreturn]] void fault(fmt::format_string<A...> f, A&&... a) {
  throw Fault(fmt::format(f, std::forward<A>(a)...));
}

/// Counts the faults caught at the boundary. Tests and scripts fail on any that they did not expect.
class Faults {
 public:
  static int64_t count();
  static void reset();
  /// Logs and counts a caught fault. `where` names the step, `context` the node's path.
  static void report(std::string_view where, std::string_view context, std::string_view what);
};

/// Runs `fn`, turning any exception into a reported fault. Returns false when it faulted.
template <class Fn>
bool guarded(std::string_view where, std::string_view context, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Faults::report(where, context, e.what());
  } catch (...) {
    Faults::report(where, context, "unknown exception");
  }
  return false;
}

}  // namespace engine
