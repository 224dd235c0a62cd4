/*
 * Builds the error texts for template values, runs the references postponed while an instance was
 * being built, and reads colours. A reader throws a FieldError without a location; list and map
 * readers wrap it with the step they were in, and resolveAll puts file and line in front for
 * deferred work. The colour readers fill a local first, so a refused value leaves the target
 * untouched.
 */
#include "engine/core/reflect.h"

#include <fmt/ranges.h>

#include <charconv>

#include "engine/scene/node.h"

namespace engine {

std::string FieldSource::text() const {
  if (!file) return {};
  return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

std::string FieldSource::prefix() const {
  std::string out = text();
  if (!out.empty()) out += ": ";
  if (!owner.empty()) out += fmt::format("{}.{}: ", owner, field);
  return out;
}

FieldError::FieldError(std::vector<Step> path, const std::string& message)
    : Fault(path.empty() ? message : fmt::format("{}: {}", FieldError::pathText(path), message)),
      path_(std::move(path)),
      message_(message) {}

std::string FieldError::pathText(const std::vector<Step>& path) {
  std::string out;
  for (auto& s : path) out += s.key.empty() ? fmt::format("[{}]", s.index) : "." + s.key;
  return out;
}

// Puts the new step in front because errors travel from the inside out: inKey("time") and then
// inItem(2) yield "[2].time". Rebuilding from message_ keeps the path from being written into the
// text twice.
FieldError FieldError::within(Step outer) const {
  std::vector<Step> path;
  path.reserve(path_.size() + 1);
  path.push_back(std::move(outer));
  path.insert(path.end(), path_.begin(), path_.end());
  return FieldError(std::move(path), message_);
}

void FieldContext::resolveAll() {
  // Taken out before running, so a resolver that defers more work adds to a fresh list, not the
  // one being walked; that work waits for the next call. After a throw the remaining resolvers are
  // dropped.
  auto list = std::move(deferred_);
  deferred_.clear();
  for (auto& d : list) {
    try {
      if (!d.lookup) fault("a reference outside a template");
      d.resolve(*d.lookup);
    } catch (const std::exception& e) {
      throw FieldError(d.source.prefix() + e.what());
    }
  }
}

std::string unknownValueMessage(std::string_view key, const std::vector<std::string_view>& known) {
  if (known.empty()) return fmt::format("no value '{}' (it takes none)", key);
  return fmt::format("no value '{}' (known: {})", key, fmt::join(known, ", "));
}

Node* resolveNodePath(Node& root, std::string_view path) {
  if (path.empty()) return nullptr;
  return root.find(path);
}

namespace {

constexpr float kMaxChannel = 255.0f;

bool parseHexByte(std::string_view s, float& out) {
  unsigned v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  // Both digits must be consumed: "1g" stops after the 1 and is refused.
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  out = static_cast<float>(v) / kMaxChannel;
  return true;
}

void readHexColor(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) throw FieldError("expected \"#rrggbb\" or \"#rrggbbaa\"");
  Color c;
  bool ok = parseHexByte(text.substr(1, 2), c.r) && parseHexByte(text.substr(3, 2), c.g) &&
            parseHexByte(text.substr(5, 2), c.b) &&
            (text.size() == 7 || parseHexByte(text.substr(7, 2), c.a));
  if (!ok) throw FieldError(fmt::format("'{}' is not a colour in hexadecimal", text));
  out = c;
}

}  // namespace

void FieldCodec<Color>::read(const nlohmann::json& v, Color& out, FieldContext&) {
  if (v.is_string()) {
    std::string text = v.get<std::string>();
    if (text.empty() || text[0] != '#') throw FieldError("expected [r, g, b, a] or \"#rrggbb\"");
    readHexColor(text, out);
    return;
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) throw FieldError("expected [r, g, b] or [r, g, b, a]");
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) throw FieldError("expected a number").inItem(i);
    float c = v[i].get<float>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(c >= 0 && c <= 1)) throw FieldError(fmt::format("{} is outside 0..1", c)).inItem(i);
    channels[i] = c;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
