#pragma once
// Turns a template file into a TemplateNode tree, merging in its base and the templates it places.
#include <functional>
#include <string_view>

#include "engine/templates/template.h"
#include "engine/templates/yaml_document.h"

namespace engine {

class ComponentRegistry;
class Scene;

/// A template that is not there, or that contains itself; the one who asked for it adds file and line.
class TemplateLookupError : public TemplateError {
 public:
  using TemplateError::TemplateError;
};

class TemplateParser {
 public:
  /// Loads another template (a base or a placed one); throws TemplateLookupError or TemplateError.
  using Loader = std::function<const Template&(std::string_view path)>;

  TemplateParser(Scene& scene, const ComponentRegistry& registry, Loader loader)
      : scene_(scene), registry_(registry), loader_(std::move(loader)) {}

  /// The root node of the template at `path`, whose file has been read as `doc`. Components, value
  /// names, layers and placed templates are checked here; the values themselves meet their readers when
  /// Templates builds the new template once to check it.
  TemplateNode parse(const YamlDocument& doc, std::string_view path);

 private:
  class FileParser;
  Scene& scene_;
  const ComponentRegistry& registry_;
  Loader loader_;
};

}  // namespace engine
