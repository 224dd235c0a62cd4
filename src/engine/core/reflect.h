#pragma once
// Template values: a component declares them once, beside its fields, with TB_FIELDS. The template
// loader reads each from its YAML value; FieldCodec<T> says how a type is read.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Component;
class Scene;

/// Where a template value was written, for messages: a file and a line (1-based).
struct FieldSource {
  const std::string* file = nullptr;
  int line = 0;
  std::string_view owner;  // the component's type name
  std::string_view field;
  /// "file:line", or "" when unknown.
  std::string text() const;
  /// "file:line: Owner.field: " before a message about the value.
  std::string prefix() const;
};

/// Thrown by a reader for a value it cannot take; the loader adds file and line. Readers of lists and
/// maps pass on an error from inside with inItem/inKey, so that it points at the faulty entry.
class FieldError : public Fault {
 public:
  struct Step {
    std::string key;  // empty for a list item
    size_t index = 0;
  };
  explicit FieldError(const std::string& message) : Fault(message), message_(message) {}
  FieldError inItem(size_t index) const { return within({{}, index}); }
  FieldError inKey(std::string_view key) const { return within({std::string(key), 0}); }
  /// The steps from the value to the faulty part, outermost first; empty for the value itself.
  const std::vector<Step>& path() const { return path_; }
  /// The path as written after a value's name: "[2].time".
  std::string pathText() const { return pathText(path_); }
  static std::string pathText(const std::vector<Step>& path);
  const std::string& message() const { return message_; }

 private:
  FieldError(std::vector<Step> path, const std::string& message);
  FieldError within(Step outer) const;
  std::vector<Step> path_;
  std::string message_;
};

/// What a value's reader may need besides the value: the scene (for the caches of sprites, clips and
/// fonts), where the value was written, and a way to resolve references between the components of the
/// instance being built, which can only happen once the whole instance exists.
class FieldContext {
 public:
  /// Finds a node of the instance by its path from the instance's root ("." the root, "arm/hand").
  using NodeLookup = std::function<Node*(std::string_view path)>;
  using Resolver = std::function<void(const NodeLookup& find)>;

  explicit FieldContext(Scene& scene) : scene_(&scene) {}
  Scene& scene() const { return *scene_; }

  /// Where the value being read was written.
  const FieldSource& source() const { return source_; }
  void setSource(FieldSource s) { source_ = s; }
  /// The lookup of the instance whose values are being read; it must outlive resolveAll().
  void setLookup(const NodeLookup* lookup) { lookup_ = lookup; }

  /// Runs `r` once the whole instance is built, with the lookup current now.
  void defer(Resolver r) { deferred_.push_back({std::move(r), lookup_, source_}); }
  /// Runs the deferred resolvers in order. A fault in one is rethrown with its value's file and line.
  void resolveAll();

 private:
  struct Deferred {
    Resolver resolve;
    const NodeLookup* lookup;
    FieldSource source;
  };
  Scene* scene_;
  FieldSource source_;
  const NodeLookup* lookup_ = nullptr;
  std::vector<Deferred> deferred_;
};

/// The name of a class for messages: its template name when it has one.
template <class T>
std::string_view displayTypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return T::kTypeName;
  } else {
    return typeid(T).name();
  }
}

template <class T, class Enable = void>
struct FieldCodec;  // read(const nlohmann::json&, T&, FieldContext&)

/// The template values of one component class, base classes first.
class FieldList {
 public:
  using Reader = std::function<void(Component&, const nlohmann::json&, FieldContext&)>;
  struct Entry {
    std::string name;
    Reader read;
  };

  template <class C, class M>
  void add(std::string_view name, M C::*member) {
    entries_.push_back(
        {std::string(name), [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
           FieldCodec<M>::read(v, static_cast<C&>(c).*member, ctx);
         }});
  }
  const Entry* find(std::string_view name) const {
    for (auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string_view> names() const {
    std::vector<std::string_view> out;
    for (auto& e : entries_) out.push_back(e.name);
    return out;
  }

 private:
  std::vector<Entry> entries_;
};

// ---- readers of the common types

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& v, bool& out, FieldContext&) {
    if (!v.is_boolean()) throw FieldError("expected true or false");
    out = v.get<bool>();
  }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const nlohmann::json& v, T& out, FieldContext&) {
    if (!v.is_number()) throw FieldError("expected a number");
    if constexpr (std::is_integral_v<T>) {
      if (!v.is_number_integer()) throw FieldError("expected a whole number");
    }
    out = v.get<T>();
  }
};
template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& v, std::string& out, FieldContext&) {
    if (!v.is_string()) throw FieldError("expected text");
    out = v.get<std::string>();
  }
};
template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& v, Vec2& out, FieldContext&) {
    if (v.is_number()) {
      out = {v.get<float>(), v.get<float>()};
      return;
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      throw FieldError("expected [x, y]");
    out = {v[0].get<float>(), v[1].get<float>()};
  }
};
template <>
struct FieldCodec<Color> {
  /// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void read(const nlohmann::json& v, Color& out, FieldContext&);
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const nlohmann::json& v, E& out, FieldContext&) {
    if constexpr (ReflectedEnum<E>) {
      if (v.is_string()) {
        auto e = parseEnum<E>(v.get<std::string>());
        if (!e)
          throw FieldError(fmt::format("'{}' is not a member of {}", v.get<std::string>(),
                                       EnumTraits<E>::table().typeName()));
        out = *e;
        return;
      }
    }
    if (!v.is_number_integer()) throw FieldError("expected a member name");
    out = static_cast<E>(v.get<int64_t>());
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& v, std::vector<T>& out, FieldContext& ctx) {
    if (!v.is_array()) throw FieldError("expected a list");
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      try {
        FieldCodec<T>::read(v[i], out[i], ctx);
      } catch (const FieldError& e) {
        throw e.inItem(i);
      }
    }
  }
};

/// A value that may be absent: `null` (or `~`) leaves none, anything else is read as T.
template <class T>
struct FieldCodec<std::optional<T>> {
  static void read(const nlohmann::json& v, std::optional<T>& out, FieldContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    T value = out.value_or(T{});
    FieldCodec<T>::read(v, value, ctx);
    out = std::move(value);
  }
};

/// A node of an instance by its path from the instance's root: "." is the root, "arm/hand" a grandchild,
/// ".." climbs. nullptr when there is none.
Node* resolveNodePath(Node& root, std::string_view path);

/// A reference to a node of the same instance, written as its path from the instance's root, or to the
/// component of class or interface T on that node. Set once the whole instance is built.
template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const nlohmann::json& v, Ref<T>& out, FieldContext& ctx) {
    readThen(v, ctx, [&out](Ref<T> r) { out = r; });
  }
  /// Reads the path now and gives `set` the reference once the instance is built; null sets it at once.
  template <class Set>
  static void readThen(const nlohmann::json& v, FieldContext& ctx, Set set) {
    if (v.is_null()) {
      set(Ref<T>());
      return;
    }
    if (!v.is_string()) throw FieldError("expected the path of a node in this template");
    ctx.defer([set, path = v.get<std::string>()](const FieldContext::NodeLookup& find) {
      Node* n = find(path);
      if (!n) fault("no node '{}' in this template", path);
      if constexpr (std::is_same_v<T, Node>) {
        set(Ref<T>(n));
      } else {
        T* c = findOn(*n);
        if (!c) fault("node '{}' has no {}", path, displayTypeName<T>());
        set(Ref<T>(c));
      }
    });
  }
  static T* findOn(Node& n);
};

/// "no value 'x' (known: a, b, c)": the message for a key that a component or struct does not have.
std::string unknownValueMessage(std::string_view key, const std::vector<std::string_view>& known);

/// The values of a plain data struct (particle settings, animation keys), declared with
/// TB_STRUCT_FIELDS and written in templates as a map.
template <class S>
class StructFields {
 public:
  template <class M>
  void add(std::string_view name, M S::*member) {
    entries_.push_back({std::string(name), [member](S& s, const nlohmann::json& v, FieldContext& ctx) {
                          FieldCodec<M>::read(v, s.*member, ctx);
                        }});
  }
  void read(const nlohmann::json& v, S& out, FieldContext& ctx) const {
    if (!v.is_object()) throw FieldError("expected a map of values");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const Entry* e = find(it.key());
      if (!e) throw FieldError(unknownValueMessage(it.key(), names())).inKey(it.key());
      try {
        e->read(out, it.value(), ctx);
      } catch (const FieldError& err) {
        throw err.inKey(it.key());
      }
    }
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(S&, const nlohmann::json&, FieldContext&)> read;
  };
  const Entry* find(std::string_view name) const {
    for (auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  std::vector<std::string_view> names() const {
    std::vector<std::string_view> out;
    for (auto& e : entries_) out.push_back(e.name);
    return out;
  }
  std::vector<Entry> entries_;
};

template <class S>
concept ReflectedStruct = requires(S* p) {
  tbStructFields(p);
};

template <ReflectedStruct S>
struct FieldCodec<S> {
  static void read(const nlohmann::json& v, S& out, FieldContext& ctx) {
    tbStructFields(&out).read(v, out, ctx);
  }
};

}  // namespace engine

// ---- TB_FIELDS(a, b, c): declares the listed members as template values, after those of the base.
#define TB_FIELDS_EXPAND(x) x
#define TB_FIELDS_ADD(m) list.add(#m, &Self::m);
#define TB_FIELDS_FE_1(a) TB_FIELDS_ADD(a)
#define TB_FIELDS_FE_2(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_1(__VA_ARGS__))
#define TB_FIELDS_FE_3(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_2(__VA_ARGS__))
#define TB_FIELDS_FE_4(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_3(__VA_ARGS__))
#define TB_FIELDS_FE_5(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_4(__VA_ARGS__))
#define TB_FIELDS_FE_6(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_5(__VA_ARGS__))
#define TB_FIELDS_FE_7(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_6(__VA_ARGS__))
#define TB_FIELDS_FE_8(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_7(__VA_ARGS__))
#define TB_FIELDS_FE_9(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_8(__VA_ARGS__))
#define TB_FIELDS_FE_10(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_9(__VA_ARGS__))
#define TB_FIELDS_FE_11(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_10(__VA_ARGS__))
#define TB_FIELDS_FE_12(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_11(__VA_ARGS__))
#define TB_FIELDS_FE_13(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_12(__VA_ARGS__))
#define TB_FIELDS_FE_14(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_13(__VA_ARGS__))
#define TB_FIELDS_FE_15(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_14(__VA_ARGS__))
#define TB_FIELDS_FE_16(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_15(__VA_ARGS__))
#define TB_FIELDS_FE_17(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_16(__VA_ARGS__))
#define TB_FIELDS_FE_18(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_17(__VA_ARGS__))
#define TB_FIELDS_FE_19(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_18(__VA_ARGS__))
#define TB_FIELDS_FE_20(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_19(__VA_ARGS__))
#define TB_FIELDS_FE_21(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_20(__VA_ARGS__))
#define TB_FIELDS_FE_22(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_21(__VA_ARGS__))
#define TB_FIELDS_FE_23(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_22(__VA_ARGS__))
#define TB_FIELDS_FE_24(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_23(__VA_ARGS__))
#define TB_FIELDS_FE_25(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_24(__VA_ARGS__))
#define TB_FIELDS_FE_26(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_25(__VA_ARGS__))
#define TB_FIELDS_FE_27(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_26(__VA_ARGS__))
#define TB_FIELDS_FE_28(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_27(__VA_ARGS__))
#define TB_FIELDS_FE_29(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_28(__VA_ARGS__))
#define TB_FIELDS_FE_30(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_29(__VA_ARGS__))
#define TB_FIELDS_FE_31(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_30(__VA_ARGS__))
#define TB_FIELDS_FE_32(a, ...) TB_FIELDS_ADD(a) TB_FIELDS_EXPAND(TB_FIELDS_FE_31(__VA_ARGS__))
#define TB_FIELDS_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                       _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...)           \
  NAME
#define TB_FIELDS_FOR_EACH(...)                                                                             \
  TB_FIELDS_EXPAND(TB_FIELDS_PICK(                                                                          \
      __VA_ARGS__, TB_FIELDS_FE_32, TB_FIELDS_FE_31, TB_FIELDS_FE_30, TB_FIELDS_FE_29, TB_FIELDS_FE_28,     \
      TB_FIELDS_FE_27, TB_FIELDS_FE_26, TB_FIELDS_FE_25, TB_FIELDS_FE_24, TB_FIELDS_FE_23, TB_FIELDS_FE_22, \
      TB_FIELDS_FE_21, TB_FIELDS_FE_20, TB_FIELDS_FE_19, TB_FIELDS_FE_18, TB_FIELDS_FE_17, TB_FIELDS_FE_16, \
      TB_FIELDS_FE_15, TB_FIELDS_FE_14, TB_FIELDS_FE_13, TB_FIELDS_FE_12, TB_FIELDS_FE_11, TB_FIELDS_FE_10, \
      TB_FIELDS_FE_9, TB_FIELDS_FE_8, TB_FIELDS_FE_7, TB_FIELDS_FE_6, TB_FIELDS_FE_5, TB_FIELDS_FE_4,       \
      TB_FIELDS_FE_3, TB_FIELDS_FE_2, TB_FIELDS_FE_1)(__VA_ARGS__))

#define TB_FIELDS(...)                                    \
 public:                                                  \
  static void describeFields(::engine::FieldList& list) { \
    Super::describeFields(list);                          \
    TB_FIELDS_FOR_EACH(__VA_ARGS__)                       \
  }

/// Declares the listed members of a plain struct as values that templates write as a map, with the same
/// errors as for components. Use at namespace scope, after the struct:
///   struct Burst { float time = 0; int count = 10; };
///   TB_STRUCT_FIELDS(Burst, time, count)
#define TB_STRUCT_FIELDS(Struct, ...)                                    \
  inline const ::engine::StructFields<Struct>& tbStructFields(Struct*) { \
    static const ::engine::StructFields<Struct> fields = [] {            \
      using Self = Struct;                                               \
      ::engine::StructFields<Struct> list;                               \
      TB_FIELDS_FOR_EACH(__VA_ARGS__)                                    \
      return list;                                                       \
    }();                                                                 \
    return fields;                                                       \
  }
