#pragma once
// Template values: a component declares them once, beside its fields, with TB_FIELDS. The template
// loader reads each from its YAML value; FieldCodec<T> says how a type is read.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Component;

/// What a value's reader may need besides the value: the root of the instance being built, for
/// references between its components, which are resolved once the whole instance exists.
class FieldContext {
 public:
  using Resolver = std::function<void(Node& root)>;
  void defer(Resolver r) { deferred_.push_back(std::move(r)); }
  void resolveAll(Node& root) {
    for (auto& r : deferred_) r(root);
    deferred_.clear();
  }

 private:
  std::vector<Resolver> deferred_;
};

/// Thrown by a reader for a value of the wrong kind; the loader adds file and line.
class FieldError : public Fault {
 public:
  using Fault::Fault;
};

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
        throw FieldError(fmt::format("item {}: {}", i, e.what()));
      }
    }
  }
};

/// A reference to a node of the same instance, by its path from the instance's root ("." is the root,
/// "arm/hand" a grandchild), or to the component of class T on that node.
Node* resolveNodePath(Node& root, std::string_view path);

template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const nlohmann::json& v, Ref<T>& out, FieldContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    if (!v.is_string()) throw FieldError("expected the path of a node in this template");
    std::string path = v.get<std::string>();
    Ref<T>* target = &out;
    ctx.defer([target, path](Node& root) {
      Node* n = resolveNodePath(root, path);
      if (!n) fault("no node '{}' in this template", path);
      if constexpr (std::is_same_v<T, Node>) {
        *target = Ref<T>(n);
      } else {
        T* c = findOn(*n);
        if (!c) fault("node '{}' has no {}", path, typeid(T).name());
        *target = Ref<T>(c);
      }
    });
  }
  static T* findOn(Node& n);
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
