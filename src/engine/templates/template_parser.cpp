#include "engine/templates/template_parser.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kNodeKeys = "tag, layer, active, position, rotation, scale, components, children";
constexpr std::string_view kRemovePrefix = "-";

std::string lastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

TemplateNode* TemplateNode::child(std::string_view childName) {
  for (auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}
const TemplateNode* TemplateNode::child(std::string_view childName) const {
  return const_cast<TemplateNode*>(this)->child(childName);
}

/// The parse of one file: knows the file for its messages.
class TemplateParser::FileParser {
 public:
  FileParser(TemplateParser& owner, const YamlDocument& doc)
      : owner_(owner), doc_(doc), file_(*doc.file), context_(owner.scene_) {}

  TemplateNode parseRoot(std::string_view path) {
    const Json& v = doc_.value;
    const YamlLines& lines = *doc_.lines;
    if (v.is_null()) return namedRoot(TemplateNode{}, path);
    if (!v.is_object()) fail(lines.line, "a template is a map of keys (base, components, children, ...)");
    if (v.contains("template"))
      fail(lineOf(lines, "template"), "a template starts from another with 'base:'");
    TemplateNode node;
    if (auto it = v.find("base"); it != v.end()) node = placed(*it, lineOf(lines, "base")).root();
    node = namedRoot(std::move(node), path);
    if (auto it = v.find("name"); it != v.end()) node.name = childName(*it, lineOf(lines, "name"));
    applyNode(v, lines, node, {"base", "name"});
    return node;
  }

 private:
  TemplateNode namedRoot(TemplateNode node, std::string_view path) {
    node.name = lastSegment(path);
    node.instanceRoot = true;
    node.where = {doc_.file, 1};
    return node;
  }

  [[noreturn]] void fail(int line, std::string_view what) const { templateError(file_, line, what); }

  static int lineOf(const YamlLines& lines, std::string_view key) {
    const YamlLines* l = lines.key(key);
    return l ? l->line : lines.line;
  }
  static const YamlLines& linesOf(const YamlLines& lines, std::string_view key) {
    const YamlLines* l = lines.key(key);
    return l ? *l : lines;
  }

  /// Another template, for a base or a child; its errors say where it was asked for.
  const Template& placed(const Json& v, int line) {
    if (!v.is_string() || v.get<std::string>().empty())
      fail(line, "expected the resource path of a template");
    try {
      return owner_.loader_(v.get<std::string>());
    } catch (const TemplateLookupError& e) {
      fail(line, e.what());
    } catch (const TemplateError& e) {
      throw TemplateError(fmt::format("{} (placed at {}:{})", e.what(), file_, line));
    }
  }

  std::string childName(const Json& v, int line) const {
    if (!v.is_string() || v.get<std::string>().empty()) fail(line, "expected a name");
    std::string name = v.get<std::string>();
    if (name.find('/') != std::string::npos || name == "." || name == "..")
      fail(line, fmt::format("'{}' cannot name a node: paths use '/', '.' and '..'", name));
    return name;
  }

  template <class T>
  T read(const Json& v, int line, std::string_view key) {
    T out{};
    try {
      FieldCodec<T>::read(nlohmann::json(v), out, context_);
    } catch (const FieldError& e) {
      fail(line, fmt::format("{}{}: {}", key, e.pathText(), e.message()));
    }
    return out;
  }

  void applyNode(const Json& v, const YamlLines& lines, TemplateNode& node,
                 std::initializer_list<std::string_view> handled) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      const Json& value = it.value();
      const YamlLines& at = linesOf(lines, key);
      if (std::find(handled.begin(), handled.end(), key) != handled.end()) continue;
      if (key == "tag") {
        node.tag = read<std::string>(value, at.line, key);
      } else if (key == "layer") {
        std::string name = read<std::string>(value, at.line, key);
        auto layer = owner_.scene_.layers().find(name);
        if (!layer) fail(at.line, fmt::format("no layer named '{}'", name));
        node.layer = *layer;
      } else if (key == "active") {
        node.active = read<bool>(value, at.line, key);
      } else if (key == "position") {
        node.position = read<Vec2>(value, at.line, key);
      } else if (key == "rotation") {
        node.rotation = read<float>(value, at.line, key);
      } else if (key == "scale") {
        node.scale = read<Vec2>(value, at.line, key);
      } else if (key == "components") {
        applyComponents(value, at, node);
      } else if (key == "children") {
        applyChildren(value, at, node);
      } else if (key == "base") {
        fail(at.line, "a child places another template with 'template:'");
      } else if (key == "name") {
        fail(at.line, "a child is named by its key");
      } else {
        fail(at.line, fmt::format("unknown key '{}' (a node takes: {})", key, kNodeKeys));
      }
    }
  }

  void applyComponents(const Json& v, const YamlLines& lines, TemplateNode& node) {
    if (v.is_null()) return;
    if (!v.is_object()) fail(lines.line, "expected a map from component name to its values");
    freedSlots_.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
      const YamlLines& at = linesOf(lines, it.key());
      if (it.key().starts_with(kRemovePrefix)) {
        freedSlots_.push_back(removeComponents(it.key().substr(1), it.value(), at.line, node));
        continue;
      }
      const ComponentType* type = owner_.registry_.find(it.key());
      if (!type) fail(at.line, fmt::format("unknown component '{}'", it.key()));
      auto merge = [&](size_t nth, const Json& values, const YamlLines& valueLines) {
        mergeValues(values, valueLines, nthOfType(node, type, nth, valueLines.line));
      };
      if (it.value().is_array()) {
        for (size_t i = 0; i < it.value().size(); ++i) merge(i, it.value()[i], at.items.at(i));
      } else {
        merge(0, it.value(), at);
      }
    }
  }

  /// "-Type:" takes every component of that type off a node its base made, so that an heir can put
  /// another kind in its place.
  /// Returns where the first of them stood: the next new component of this node takes that place, so a
  /// replacement keeps the order of steps the base had.
  size_t removeComponents(const std::string& name, const Json& value, int line, TemplateNode& node) {
    const ComponentType* type = owner_.registry_.find(name);
    if (!type) fail(line, fmt::format("unknown component '{}'", name));
    if (!value.is_null()) fail(line, fmt::format("removing {} takes no values", name));
    auto first = std::find_if(node.components.begin(), node.components.end(),
                              [&](const TemplateComponent& c) { return c.type == type; });
    if (first == node.components.end()) fail(line, fmt::format("no {} to remove", name));
    const auto slot = static_cast<size_t>(first - node.components.begin());
    std::erase_if(node.components, [&](const TemplateComponent& c) { return c.type == type; });
    return slot;
  }

  /// The n-th component of a type on the node; a new one when the node has only n of them.
  TemplateComponent& nthOfType(TemplateNode& node, const ComponentType* type, size_t nth, int line) {
    for (auto& c : node.components)
      if (c.type == type && nth-- == 0) return c;
    auto at = node.components.end();
    if (!freedSlots_.empty()) {
      at = node.components.begin() +
           static_cast<std::ptrdiff_t>(std::min(freedSlots_.front(), node.components.size()));
      freedSlots_.erase(freedSlots_.begin());
    }
    TemplateComponent& added = *node.components.emplace(at);
    added.type = type;
    added.where = {doc_.file, line};
    return added;
  }

  void mergeValues(const Json& v, const YamlLines& lines, TemplateComponent& component) {
    if (v.is_null()) return;
    const ComponentType& type = *component.type;
    if (!v.is_object()) fail(lines.line, fmt::format("{}: expected a map of values", type.name));
    for (auto it = v.begin(); it != v.end(); ++it) {
      const YamlLines& at = linesOf(lines, it.key());
      const FieldList::Entry* field = type.fields.find(it.key());
      if (!field)
        fail(at.line, fmt::format("{}: {}", type.name, unknownValueMessage(it.key(), type.fields.names())));
      TemplateValue value{field,
                          nlohmann::json(it.value()),
                          {doc_.file, at.line},
                          std::shared_ptr<const YamlLines>(doc_.lines, &at)};
      auto same = std::find_if(component.values.begin(), component.values.end(),
                               [&](const TemplateValue& x) { return x.field == field; });
      if (same != component.values.end()) {
        *same = std::move(value);
      } else {
        component.values.push_back(std::move(value));
      }
    }
  }

  void applyChildren(const Json& v, const YamlLines& lines, TemplateNode& node) {
    if (v.is_null()) return;
    if (!v.is_object()) fail(lines.line, "expected a map from child name to node");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const YamlLines& at = linesOf(lines, it.key());
      std::string name = childName(it.key(), at.line);
      const Json& value = it.value();
      if (!value.is_null() && !value.is_object())
        fail(at.line, fmt::format("child '{}': expected a map of keys", name));
      TemplateNode* child = node.child(name);
      if (value.is_object() && value.contains("template")) {
        TemplateNode nested = placed(value["template"], lineOf(at, "template")).root();
        nested.name = name;
        nested.where = {doc_.file, at.line};
        child = child ? &(*child = std::move(nested)) : &node.children.emplace_back(std::move(nested));
      } else if (!child) {
        child = &node.children.emplace_back();
        child->name = name;
        child->where = {doc_.file, at.line};
      }
      if (value.is_object()) applyNode(value, at, *child, {"template"});
    }
  }

  /// Places of components an heir took off the node being read, for the ones it puts in their stead.
  std::vector<size_t> freedSlots_;
  TemplateParser& owner_;
  const YamlDocument& doc_;
  const std::string& file_;
  FieldContext context_;
};

TemplateNode TemplateParser::parse(const YamlDocument& doc, std::string_view path) {
  return FileParser(*this, doc).parseRoot(path);
}

}  // namespace engine
