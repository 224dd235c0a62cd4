// Every template and table the game ships loads, and every resource it names is there: the drawings and
// sprites of sheets, sounds, effects and other templates, and the fonts of its texts. A template or
// catalogue row added later is covered by being added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/resources.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/visuals/ui_painter.h"
#include "framework/hub_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDrawingExtensions[] = {".png", ".svg", ".xpm", ".jpg"};
constexpr const char* kSoundExtensions[] = {".wav", ".ogg"};

/// The resource paths of every template under the assets ("Items/Guns/Pistol"); the settings files are
/// YAML but no templates.
std::vector<std::string> templatePaths() {
  std::vector<std::string> out;
  const fs::path& root = engine::Resources::root();
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".yaml") continue;
    fs::path relative = fs::relative(e.path(), root).replace_extension();
    if (*relative.begin() == "Settings") continue;
    out.push_back(relative.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

/// Whether a text is written as a resource path: its first part is a folder at the top of the assets
/// ("Sprites/Guns/Pistol", "Sounds/shot"); node paths ("Viewport/Content") and plain texts are not.
bool looksLikeResource(const std::string& text) {
  size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || text.find(' ') != std::string::npos) return false;
  return fs::is_directory(engine::Resources::root() / text.substr(0, slash));
}

bool existsWithAny(const std::string& path, const auto& extensions) {
  return std::any_of(std::begin(extensions), std::end(extensions),
                     [&](const char* ext) { return engine::Resources::exists(path, ext); });
}

/// "" when the reference resolves, otherwise why not. A drawing's reference may name one sprite of its
/// sheet after a comma ("Sprites/Humans/sheet,Head").
std::string unresolved(const std::string& reference) {
  std::string path = reference.substr(0, reference.find(','));
  if (existsWithAny(path, kDrawingExtensions))
    return engine::Sprites::load(reference) ? "" : "no sprite '" + reference + "' in its drawing";
  if (reference.find(',') != std::string::npos) return "no drawing '" + path + "'";
  if (engine::builtinSprite(reference)) return "";  // a frame the screens draw by code
  if (existsWithAny(path, kSoundExtensions) || engine::Resources::exists(path, ".yaml")) return "";
  return "nothing at '" + reference + "'";
}

struct Finding {
  std::string where;  // "file:line"
  std::string what;
};

class References {
 public:
  void scan(const engine::TemplateNode& node) {
    for (const auto& component : node.components)
      for (const auto& value : component.values) {
        scanValue(value.value, value.where.text());
        if (value.field && (value.field->name == "style" || value.field->name == "fontStyle") &&
            value.value.is_string())
          if (auto style = engine::parseEnum<engine::FontStyle>(value.value.get<std::string>()))
            fontStyles.insert(*style);
      }
    for (const auto& child : node.children) scan(child);
  }

  std::vector<Finding> missing;
  std::set<engine::FontStyle> fontStyles{engine::FontStyle::Regular};
  int checked = 0;

 private:
  void scanValue(const nlohmann::json& v, const std::string& where) {
    if (v.is_string()) {
      const std::string& text = v.get_ref<const std::string&>();
      if (!looksLikeResource(text)) return;
      ++checked;
      if (std::string why = unresolved(text); !why.empty()) missing.push_back({where, why});
    } else if (v.is_structured()) {
      for (const auto& item : v) scanValue(item, where);
    }
  }
};

/// On the shipped assets, with nothing cached from another asset tree.
class AssetReferences : public testing_support::HubTest {
 protected:
  AssetReferences() { engine::Sprites::clear(); }
  ~AssetReferences() override { engine::Sprites::clear(); }
};

TEST_F(AssetReferences, EveryTemplateLoadsAndEveryResourceItNamesExists) {
  std::vector<std::string> paths = templatePaths();
  ASSERT_GT(paths.size(), 250u) << "the templates are missing from " << engine::Resources::root();

  References refs;
  std::vector<Finding> broken;
  for (const std::string& path : paths) {
    try {
      refs.scan(templates->load(path).root());
    } catch (const engine::Fault& e) {
      broken.push_back({path, e.what()});
    }
  }
  for (const Finding& f : broken) ADD_FAILURE() << f.where << ": does not load: " << f.what;
  for (const Finding& f : refs.missing) ADD_FAILURE() << f.where << ": " << f.what;
  EXPECT_GT(refs.checked, 1000) << "the scan no longer sees the templates' sprites and sounds";

  for (engine::FontStyle style : refs.fontStyles)
    EXPECT_TRUE(engine::Font::get(style, 24)) << "no font for " << engine::enumName(style);
}

/// The cells of a table without quoting, as the game's tables are written; (line, cell) of each.
std::vector<std::pair<int, std::string>> cellsOf(const fs::path& file) {
  std::vector<std::pair<int, std::string>> out;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) out.emplace_back(number, cell);
  }
  return out;
}

TEST_F(AssetReferences, EveryResourceATableNamesExists) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(engine::Resources::root() / "Tables")) {
    if (!e.is_regular_file() || e.path().extension() != ".csv") continue;
    for (const auto& [line, cell] : cellsOf(e.path())) {
      if (!looksLikeResource(cell)) continue;
      ++checked;
      if (std::string why = unresolved(cell); !why.empty())
        ADD_FAILURE() << e.path().string() << ":" << line << ": " << why;
    }
  }
  EXPECT_GT(checked, 200) << "the scan no longer sees the catalogue's drawings and templates";
}

TEST_F(AssetReferences, OnlyPathsUnderATopFolderAreResources) {
  struct Case {
    const char* text;
    bool resource;
  };
  const Case cases[] = {
      {"Sprites/Guns/Pistol", true},   {"Sounds/thunder", true},
      {"Items/Humans/human", true},    {"Viewport/Content", false},
      {"bottomRight/newItems", false}, {"Sandbox", false},
      {"Stick to walk, hold", false},  {"/Sprites", false},
      {"Sprites/A b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(looksLikeResource(c.text), c.resource) << c.text;
  EXPECT_EQ(unresolved("Sprites/Guns/Pistol"), "");
  EXPECT_EQ(unresolved("Sounds/thunder"), "");
  EXPECT_NE(unresolved("Sprites/Guns/Pistolx"), "");
  EXPECT_NE(unresolved("Sounds/thunderx"), "");
  EXPECT_EQ(unresolved("Sprites/Humans/MetalMan,Head"), "");
  EXPECT_EQ(unresolved("UI/flags,flags_red"), "");
  EXPECT_NE(unresolved("Sprites/Humans/MetalMan,Nose"), "");
  EXPECT_NE(unresolved("Sprites/Humans/Nobody,Head"), "");
}

}  // namespace
