/*
 * Turns YAML text into ordered JSON together with a matching tree of line numbers. parseYaml loads
 * the text with yaml-cpp, then Converter walks the nodes once, recursively, filling the value and
 * its YamlLines in step. Errors found during the walk and those yaml-cpp raises both leave through
 * templateError, so they carry the file and, where known, the line.
 */
#include "engine/templates/yaml_document.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool isNull(const std::string& s) {
  return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
}

std::optional<bool> asBool(const std::string& s) {
  if (s == "true" || s == "True" || s == "TRUE") return true;
  if (s == "false" || s == "False" || s == "FALSE") return false;
  return std::nullopt;
}

// Strips the sign and parses the magnitude as unsigned. The whole text must be used up: "12px"
// stops at "p" and is no integer. Leading zeros stay decimal, so "010" is 10.
std::optional<int64_t> asInteger(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  int base = 10;
  bool negative = false;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (!s.empty() && s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (s.empty() || s[0] == '-' || s[0] == '+') return std::nullopt;
  uint64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // The negative range reaches one further, so -9223372036854775808 is accepted. Anything beyond
  // returns nothing, and scalarValue then tries it as a decimal.
  if (v > kMax + (negative ? 1 : 0)) return std::nullopt;
  // Negating while still unsigned avoids signed overflow for the lowest int64_t.
  return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

std::optional<double> asDecimal(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  // Only plain decimal notation: "inf" and "nan" stay text, so that no template can hand a
  // non-finite number to the simulation.
  if (s.empty() || s.find_first_not_of("0123456789.-eE+") != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // "1.2.3" stops at the second dot and "1e999" is out of range; both remain text.
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The order decides the type: integer comes before decimal, so 5 stays whole while 5.0 becomes a
// double.
nlohmann::ordered_json scalarValue(const YAML::Node& node) {
  const std::string& s = node.Scalar();
  if (node.Tag() == "!") return s;  // quoted
  if (isNull(s)) return nullptr;
  if (auto b = asBool(s)) return *b;
  if (auto i = asInteger(s)) return *i;
  if (auto d = asDecimal(s)) return *d;
  return s;
}

class Converter {
 public:
  explicit Converter(const std::string& file) : file_(file) {}

  nlohmann::ordered_json convert(const YAML::Node& node, YamlLines& lines) {
    // The root is depth 1, so level 201 throws. This bounds the recursion.
    if (++depth_ > kMaxDepth) templateError(file_, lineOf(node), "nested too deeply");
    nlohmann::ordered_json out;
    switch (node.Type()) {
      case YAML::NodeType::Undefined:
      case YAML::NodeType::Null:
        out = nullptr;
        break;
      case YAML::NodeType::Scalar:
        out = scalarValue(node);
        break;
      case YAML::NodeType::Sequence:
        out = nlohmann::ordered_json::array();
        for (const auto& item : node) {
          // The reference stays valid during the recursion, because the nested call grows only
          // this entry's own vectors.
          YamlLines& l = lines.items.emplace_back();
          l.line = lineOf(item);
          out.push_back(convert(item, l));
        }
        break;
      case YAML::NodeType::Map:
        out = nlohmann::ordered_json::object();
        for (const auto& entry : node) {
          if (!entry.first.IsScalar()) templateError(file_, lineOf(entry.first), "a key must be plain text");
          const std::string& key = entry.first.Scalar();
          // Checked before the assignment below, which would otherwise overwrite the first value
          // silently.
          if (out.contains(key))
            templateError(file_, lineOf(entry.first), fmt::format("'{}' is given twice", key));
          YamlLines& l = lines.keys.emplace_back(YamlLines::Key{key, {}}).lines;
          l.line = lineOf(entry.first);
          out[key] = convert(entry.second, l);
        }
        break;
    }
    --depth_;
    return out;
  }

  // yaml-cpp counts lines from zero. 0 here means the position is unknown, and templateError then
  // leaves the line out.
  static int lineOf(const YAML::Node& node) { return node.Mark().is_null() ? 0 : node.Mark().line + 1; }

 private:
  static constexpr int kMaxDepth = 200;
  const std::string& file_;
  int depth_ = 0;
};

}  // namespace

const YamlLines* YamlLines::key(std::string_view name) const {
  for (auto& [k, l] : keys)
    if (k == name) return &l;
  return nullptr;
}

void templateError(const std::string& file, int line, std::string_view what) {
  if (line > 0) throw TemplateError(fmt::format("{}:{}: {}", file, line, what));
  throw TemplateError(fmt::format("{}: {}", file, what));
}

// `file` must not be null, since it is dereferenced for messages. Empty text gives a null value.
YamlDocument parseYaml(std::string_view text, std::shared_ptr<const std::string> file) {
  YamlDocument doc;
  doc.file = std::move(file);
  auto lines = std::make_shared<YamlLines>();
  try {
    YAML::Node root = YAML::Load(std::string(text));
    lines->line = Converter::lineOf(root);
    doc.value = Converter(*doc.file).convert(root, *lines);
  } catch (const YAML::Exception& e) {
    templateError(*doc.file, e.mark.is_null() ? 0 : e.mark.line + 1, e.msg);
  }
  doc.lines = std::move(lines);
  return doc;
}

}  // namespace engine
