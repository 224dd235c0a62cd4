/*
 * Reads a table's text with an empty fallback, so callers can parse unchecked.
 */
#include "minigames/duel/read_csv.h"

#include "engine/core/resources.h"

namespace Jungle::Rumble {

std::string ReadCSV::LoadTextFile(std::string_view path) {
  return engine::Resources::readText(path, ".csv").value_or("");
}

}  // namespace Jungle::Rumble
