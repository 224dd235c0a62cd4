#pragma once
// Enumerations whose member names the program knows, for files, templates and preferences that store
// them by name. Declare with TB_ENUM(Name, UnderlyingType, Member = 3, Other, ...): values as in C++.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumMember {
  std::string name;
  int64_t value;
};

/// Parses the text of an enumerator list ("A = 3, B, C = -1") into names and values, as the compiler
/// numbers them. Only integer literals may stand after '='.
std::vector<EnumMember> parseEnumerators(std::string_view text);

/// Member lookups on the table of one enumeration.
class EnumTable {
 public:
  explicit EnumTable(std::string_view typeName, std::string_view text);
  const std::string& typeName() const { return typeName_; }
  const std::vector<EnumMember>& members() const { return members_; }
  /// Exact name first, then ignoring case and surrounding white space, then a decimal number naming a
  /// member.
  std::optional<int64_t> parse(std::string_view text) const;
  /// The member's name, or the number in decimal when no member has it.
  std::string nameOf(int64_t value) const;
  bool isMember(int64_t value) const;

 private:
  std::string typeName_;
  std::vector<EnumMember> members_;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E* p) {
  tbEnumTable(p);
};

template <ReflectedEnum E>
struct EnumTraits {
  static const EnumTable& table() { return tbEnumTable(static_cast<E*>(nullptr)); }
};

template <ReflectedEnum E>
std::string enumName(E v) {
  return EnumTraits<E>::table().nameOf(static_cast<int64_t>(v));
}
template <ReflectedEnum E>
std::optional<E> parseEnum(std::string_view text) {
  auto v = EnumTraits<E>::table().parse(text);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}
template <ReflectedEnum E>
std::vector<E> enumValues() {
  std::vector<E> out;
  for (auto& m : EnumTraits<E>::table().members()) out.push_back(static_cast<E>(m.value));
  return out;
}
template <ReflectedEnum E>
bool isEnumMember(int64_t v) {
  return EnumTraits<E>::table().isMember(v);
}

}  // namespace engine

/// Declares `enum class Name : Type {...}` in the current namespace and its table of names. Use at
/// namespace scope.
#define TB_ENUM(Name, Type, ...)                                 \
  enum class Name : Type { __VA_ARGS__ };                        \
  inline const ::engine::EnumTable& tbEnumTable(Name*) {         \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__); \
    return table;                                                \
  }
