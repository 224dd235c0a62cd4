#include "engine/templates/templates.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_parser.h"

namespace engine {
namespace {

/// The line of the part of a value that a reader refused, as deep as the lines go.
int lineInside(const TemplateValue& v, const FieldError& e) {
  const YamlLines* at = v.lines.get();
  if (!at) return v.where.line;
  for (auto& step : e.path()) {
    const YamlLines* next = step.key.empty() ? at->item(step.index) : at->key(step.key);
    if (!next) break;
    at = next;
  }
  return at->line;
}

/// Builds the nodes and components of a template tree and reads their values. References wait in the
/// context until the whole tree exists.
class InstanceBuilder {
 public:
  InstanceBuilder(Scene& into, FieldContext& context) : into_(into), context_(context) {}

  /// A tree under `parent`. `lookup` resolves the references of nodes that are not instance roots
  /// themselves. An asleep tree's components wait for an activation that never comes.
  Node& build(const TemplateNode& t, Node* parent, const FieldContext::NodeLookup* lookup,
              std::string_view name = {}, bool asleep = false) {
    Node& n = into_.createNode(name.empty() ? t.name : std::string(name), parent);
    made_.push_back(&n);
    if (asleep) n.setActive(false);
    fill(n, t, lookup);
    return n;
  }

  /// The top nodes of every tree begun, finished or not.
  const std::vector<Node*>& made() const { return made_; }

  /// Keeps a lookup alive for as long as the builder.
  const FieldContext::NodeLookup* keep(FieldContext::NodeLookup lookup) {
    return &lookups_.emplace_back(std::move(lookup));
  }

 private:
  void fill(Node& n, const TemplateNode& t, const FieldContext::NodeLookup* lookup) {
    if (t.tag) n.setTag(*t.tag);
    if (t.layer) n.setLayer(*t.layer);
    if (t.position || t.rotation || t.scale)
      n.setLocalTransform(t.position.value_or(Vec2{}), t.rotation.value_or(0.0f),
                          t.scale.value_or(Vec2{1, 1}));
    if (t.active && !*t.active) n.setActive(false);
    if (t.instanceRoot || !lookup)
      lookup = keep([&n](std::string_view path) { return resolveNodePath(n, path); });
    for (auto& c : t.components) {
      Component& component = create(n, c);
      context_.setLookup(lookup);
      for (auto& v : c.values) readValue(component, c, v);
    }
    for (auto& child : t.children) fill(into_.createNode(child.name, &n), child, lookup);
  }

  static Component& create(Node& n, const TemplateComponent& c) {
    try {
      return c.type->create(n);
    } catch (const std::exception& e) {
      templateError(*c.where.file, c.where.line, fmt::format("{}: {}", c.type->name, e.what()));
    }
  }

  void readValue(Component& component, const TemplateComponent& c, const TemplateValue& v) {
    FieldSource source = v.where.field();
    source.owner = c.type->name;
    source.field = v.field->name;
    context_.setSource(source);
    try {
      v.field->read(component, v.value, context_);
    } catch (const FieldError& e) {
      templateError(*v.where.file, lineInside(v, e),
                    fmt::format("{}.{}{}: {}", c.type->name, v.field->name, e.pathText(), e.message()));
    } catch (const std::exception& e) {
      templateError(*v.where.file, v.where.line,
                    fmt::format("{}.{}: {}", c.type->name, v.field->name, e.what()));
    }
  }

  Scene& into_;
  FieldContext& context_;
  std::deque<FieldContext::NodeLookup> lookups_;  // stable addresses for the deferred references
  std::vector<Node*> made_;
};

/// Sets the references of a built instance; a failing one is the template's error.
void resolveReferences(FieldContext& context) {
  try {
    context.resolveAll();
  } catch (const TemplateError&) {
    throw;
  } catch (const Fault& e) {
    throw TemplateError(e.what());
  }
}

/// Takes half-built instances out of the scene before any of their components is created.
void discard(const std::vector<Node*>& roots) {
  for (Node* root : roots) {
    root->setActive(false);
    root->destroy();
  }
}

}  // namespace

Templates::Templates(Scene& scene, const ComponentRegistry& registry)
    : scene_(scene), registry_(registry), scratch_(std::make_unique<Scene>()) {}

Templates::~Templates() = default;

LayerSettings Templates::loadLayers(std::string_view path) {
  LayerSettings settings = LayerSettings::load(path);
  settings.applyTo(scene_);
  return settings;
}

const Template& Templates::load(std::string_view path) {
  if (auto it = cache_.find(std::string(path)); it != cache_.end()) return *it->second;
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
    std::string chain;
    for (auto& p : loading_) chain += p + " -> ";
    throw TemplateLookupError(fmt::format("template '{}' contains itself: {}{}", path, chain, path));
  }
  loading_.emplace_back(path);
  std::unique_ptr<Template> parsed;
  try {
    parsed = parseFile(path);
  } catch (...) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  check(*parsed);
  return *cache_.emplace(std::string(path), std::move(parsed)).first->second;
}

std::unique_ptr<Template> Templates::parseFile(std::string_view path) {
  std::filesystem::path file;
  try {
    file = Resources::file(path, ".yaml");
  } catch (const Fault& e) {
    throw TemplateLookupError(e.what());
  }
  auto text = Resources::readText(path, ".yaml");
  if (!text) throw TemplateLookupError(fmt::format("no template '{}' (no file {})", path, file.string()));
  ++parses_;
  logDebug("template {}: parsed", path);
  YamlDocument doc = parseYaml(*text, std::make_shared<const std::string>(file.string()));
  TemplateParser parser(scene_, registry_, [this](std::string_view p) -> const Template& { return load(p); });
  return std::make_unique<Template>(std::string(path), parser.parse(doc, path));
}

void Templates::check(const Template& t) {
  // Built once in a scene of its own, asleep, so that every value meets its reader and every reference
  // its node; readers still reach the real scene's caches.
  FieldContext context(scene_);
  InstanceBuilder builder(*scratch_, context);
  try {
    builder.build(t.root(), nullptr, nullptr, {}, true);
    resolveReferences(context);
  } catch (...) {
    scratch_->unloadAll();
    throw;
  }
  scratch_->unloadAll();
}

Node& Templates::instantiate(std::string_view path, Node* parent) {
  Placement at;
  at.parent = parent;
  return instantiate(load(path), at);
}

Node& Templates::instantiate(std::string_view path, Node* parent, Vec2 position, float rotation) {
  Placement at;
  at.parent = parent;
  at.position = position;
  at.rotation = rotation;
  return instantiate(load(path), at);
}

Node& Templates::instantiate(std::string_view path, const Placement& placement) {
  return instantiate(load(path), placement);
}

Node& Templates::instantiate(const Template& t, const Placement& placement) {
  if (placement.parent && &placement.parent->scene() != &scene_)
    fault("cannot place '{}' under {}, a node of another scene", t.path(), placement.parent->path());
  FieldContext context(scene_);
  InstanceBuilder builder(scene_, context);
  Scene::BuildScope build(scene_);
  try {
    Node& root = builder.build(t.root(), placement.parent, nullptr, placement.name);
    if (placement.position || placement.rotation)
      root.setPositionAndRotation(placement.position.value_or(root.position()),
                                  placement.rotation.value_or(root.rotation()));
    resolveReferences(context);
    return root;
  } catch (...) {
    discard(builder.made());
    throw;
  }
}

void Templates::loadScene(std::string_view path) {
  const Template& t = load(path);
  if (!t.root().components.empty())
    templateError(*t.root().where.file, t.root().where.line,
                  "a scene has no components of its own; give them to one of its nodes");
  scene_.unloadAll();
  FieldContext context(scene_);
  InstanceBuilder builder(scene_, context);
  const FieldContext::NodeLookup* fromRoots = builder.keep([&builder](std::string_view p) -> Node* {
    size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    for (Node* r : builder.made())
      if (r->name() == first)
        return slash == std::string_view::npos ? r : resolveNodePath(*r, p.substr(slash + 1));
    return nullptr;
  });
  Scene::BuildScope build(scene_);
  try {
    for (auto& child : t.root().children) builder.build(child, nullptr, fromRoots);
    resolveReferences(context);
  } catch (...) {
    discard(builder.made());
    throw;
  }
}

}  // namespace engine
