#pragma once
// The parameter strings that objects write into map files, and the one reader that takes them back.
// Written with a point whatever the device's region; read with a point or a comma, so files written by
// older builds in a comma region still load. A number that is not finite never gets through.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

namespace PyxenFramework {

/// One value of an object's parameter list, as it goes into a map file.
using ParaValue = std::variant<bool, int, float, std::string>;

/// "True" or "False"; decimal digits; the shortest text that reads back as the same float, with a point;
/// a text as it is.
std::string ParaText(const ParaValue& value);
std::vector<std::string> ParaTexts(const std::vector<ParaValue>& values);

/// Reads a parameter list front to back. A read that fails (the list is too short, or an entry does not
/// read as the type asked for) changes none of its outputs, and the reader stays failed with a message that
/// names the entry, so that the caller keeps its defaults for everything it reads from then on.
///   ParasReader in(paras);
///   if (!in.read(length, isBroken, endName)) engine::logWarning("rope: {}", in.error());
class ParasReader {
 public:
  explicit ParasReader(const std::vector<std::string>& paras) : paras_(paras) {}

  /// The next entries, one per output: bool, int, float, std::string or a named enumeration.
  template <class... T>
  bool read(T&... out) {
    if (failed_) return false;
    if (position_ + sizeof...(T) > paras_.size()) {
      fail(paras_.size(), "the list ends early");
      return false;
    }
    std::tuple<T...> values;
    size_t at = position_;
    bool good = std::apply([&](auto&... v) { return (readOne(at++, v) && ...); }, values);
    if (!good) return false;
    std::tie(out...) = std::move(values);
    position_ += sizeof...(T);
    return true;
  }

  bool ok() const { return !failed_; }
  /// Empty while nothing failed.
  const std::string& error() const { return error_; }
  size_t position() const { return position_; }
  size_t remaining() const { return paras_.size() - position_; }

  // ---- single texts, for everything that reads numbers typed or stored as text
  /// "True" or "False", in any case, blanks around allowed.
  static std::optional<bool> parseBool(std::string_view text);
  /// A whole number that fits an int, blanks around allowed.
  static std::optional<int> parseInt(std::string_view text);
  /// A finite float with a point or a comma as decimal separator (one of them at most), blanks around
  /// allowed; an exponent is read too. No thousands separators, no "NaN" or infinities.
  static std::optional<float> parseFloat(std::string_view text);

 private:
  bool readOne(size_t at, bool& out) { return take(at, parseBool(paras_[at]), out, "True or False"); }
  bool readOne(size_t at, int& out) { return take(at, parseInt(paras_[at]), out, "a whole number"); }
  bool readOne(size_t at, float& out) { return take(at, parseFloat(paras_[at]), out, "a finite number"); }
  bool readOne(size_t at, std::string& out) {
    out = paras_[at];
    return true;
  }
  template <engine::ReflectedEnum E>
  bool readOne(size_t at, E& out) {
    return take(at, engine::parseEnum<E>(paras_[at]), out, "a member of an enumeration");
  }
  template <class V, class T>
  bool take(size_t at, const std::optional<V>& v, T& out, const char* expected) {
    if (!v) {
      fail(at, std::string("'") + paras_[at] + "' is not " + expected);
      return false;
    }
    out = static_cast<T>(*v);
    return true;
  }
  void fail(size_t at, const std::string& why);

  const std::vector<std::string>& paras_;
  size_t position_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace PyxenFramework
