#pragma once
// A YAML file as JSON values with the line of every entry, so that everything past the reader can report
// file and line without seeing YAML.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace engine {

/// Thrown for a template or settings file that cannot be used; the message starts with "file:line: ".
class TemplateError : public Fault {
 public:
  using Fault::Fault;
};

/// The lines of a value and of everything inside it, in the shape of the value.
struct YamlLines {
  struct Key;    // a pair would hold a YamlLines before the type is complete
  int line = 0;  // 1-based: of the key for a map entry, of the item for a list item
  std::vector<Key> keys;
  std::vector<YamlLines> items;

  const YamlLines* key(std::string_view name) const;
  const YamlLines* item(size_t index) const { return index < items.size() ? &items[index] : nullptr; }
};

struct YamlLines::Key {
  std::string name;
  YamlLines lines;
};

struct YamlDocument {
  std::shared_ptr<const std::string> file;  // for messages
  nlohmann::ordered_json value;
  std::shared_ptr<const YamlLines> lines;
};

/// Reads YAML text with the scalars of the core schema: null, true/false, whole and decimal numbers
/// (finite ones only), and text; quoted scalars are always text. A key given twice is an error.
/// Throws TemplateError with file and line.
YamlDocument parseYaml(std::string_view text, std::shared_ptr<const std::string> file);

/// "file:line: what".
[[noreturn]] void templateError(const std::string& file, int line, std::string_view what);

}  // namespace engine
