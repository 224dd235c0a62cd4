#pragma once
// A parsed template: the tree of nodes with their values, its base and nested templates already merged
// in. Parsed once; every instance is built from it.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace engine {

struct ComponentType;
struct YamlLines;

/// Where something was written: a file and a line.
struct TemplateSource {
  std::shared_ptr<const std::string> file;
  int line = 0;
  FieldSource field() const {
    FieldSource s;
    s.file = file.get();
    s.line = line;
    return s;
  }
  std::string text() const { return field().text(); }
};

/// One template value of a component.
struct TemplateValue {
  const FieldList::Entry* field = nullptr;
  nlohmann::json value;
  TemplateSource where;
  std::shared_ptr<const YamlLines> lines;  // of the entries inside the value, for messages
};

struct TemplateComponent {
  const ComponentType* type = nullptr;
  std::vector<TemplateValue> values;
  TemplateSource where;
};

struct TemplateNode {
  std::string name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec2> position;
  std::optional<float> rotation;
  std::optional<Vec2> scale;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;  // in the order written, those of a base first
  /// The root of a template placed here: the references written in it start from this node.
  bool instanceRoot = false;
  TemplateSource where;

  const TemplateNode* child(std::string_view childName) const;
  TemplateNode* child(std::string_view childName);
};

class Template {
 public:
  Template(std::string path, TemplateNode root) : path_(std::move(path)), root_(std::move(root)) {}
  /// Its resource path ("Items/Guns/Pistol").
  const std::string& path() const { return path_; }
  /// The name its instances get: the root's name, by default the last part of the path.
  const std::string& name() const { return root_.name; }
  const TemplateNode& root() const { return root_; }

 private:
  std::string path_;
  TemplateNode root_;
};

}  // namespace engine
