// Builders for the forms of our own types. One table of fields drives both readers and both layouts:
//
//   constexpr json::Field<SongCut> song_cut_fields[] = {
//       json::field<&SongCut::uid>("uid", json::required),
//       json::field<&SongCut::start>("start"),
//   };
//   json::Form<SongCut> json_form(json::Of<SongCut>) { return json::record<"SongCut", song_cut_fields>(); }
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "zov_json/json.h"

namespace zov::json {

// A field without options is defaulted: when missing, it keeps the value that the record starts with.
enum FieldOptions : unsigned {
  required = 1 << 0,
  // An optional without a default: its key may be missing, its element in the array form may not.
  nullable = 1 << 1,
  // Not written while it is absent, or empty.
  omit_empty = 1 << 2,
  // Its texts are paths, and errors call them so.
  path = 1 << 3,
  // Any well-formed value is taken; one that does not fit gives the type's default-made value.
  lenient = 1 << 4,
  // A nested record's missing keys come from this field's default, not from the nested type's own.
  inherit_defaults = 1 << 5,
  // Read like any other, but never written.
  read_only = 1 << 6,
};

constexpr FieldOptions operator|(FieldOptions a, FieldOptions b) {
  return static_cast<FieldOptions>(unsigned{a} | unsigned{b});
}

// What an element past the last field of a record's array form is reported as: trailing characters, as after
// a document, or a wrong length that names the record expected.
enum class Surplus { trailing, wrong_length };

// A string literal as a template argument.
template <std::size_t N>
struct Name {
  constexpr Name(const char (&text)[N]) { std::copy_n(text, N, characters); }
  constexpr std::string_view view() const { return {characters, N - 1}; }
  char characters[N];
};

// One variant of an enumeration, for `read_variant`.
struct Variant {
  enum class Holds { nothing, value, fields };
  std::string_view name;
  Holds holds = Holds::nothing;
};

// Reads an enumeration up to its data. When the variant found holds some, read that and then call
// `Reader::end_single_member`.
bool read_variant(Reader& in, std::span<const Variant> variants, std::size_t& index);

// Writes a variant that holds data.
template <class T>
void write_variant(Writer& out, std::string_view name, const T& data) {
  out.begin_object();
  out.member(name, data);
  out.end_object();
}

namespace detail {

// The tables forget their record's type, so that the rules of records are compiled once.
struct AnyField {
  std::string_view name;
  FieldOptions options;
  bool (*read)(Reader&, void* record, FieldOptions);
  void (*write)(Writer&, const void* record, const AnyField&);
};

bool read_record(Reader& in, std::string_view name, std::span<const AnyField> fields, void* record,
                 Surplus surplus);
void write_record(Writer& out, std::span<const AnyField> fields, const void* record);
// The next value, written anew.
bool read_any(Reader& in, std::string& text);

template <class>
struct MemberTraits;
template <class R, class M>
struct MemberTraits<M R::*> {
  using Record = R;
};
template <auto member>
using RecordOf = typename MemberTraits<decltype(member)>::Record;

// The member that a path of members leads to, from the record of the first.
template <auto first, auto... rest, class R>
auto& member_at(R& record) {
  if constexpr (sizeof...(rest) == 0) {
    return record.*first;
  } else {
    return member_at<rest...>(record.*first);
  }
}

template <class T>
bool read_field(Reader& in, T& value, FieldOptions options) {
  if (!(options & inherit_defaults)) value = T{};
  if (!(options & lenient)) return read_value(in, value);
  std::string text;
  if (!read_any(in, text)) return false;
  Reader again(text);
  if (!read_value(again, value)) value = T{};
  return true;
}

template <class T>
bool is_empty(const T& value) {
  if constexpr (requires { value.has_value(); }) return !value.has_value();
  if constexpr (requires { value.empty(); }) return value.empty();
  return false;
}

template <class R>
const R& default_record() {
  static const R record{};
  return record;
}

template <class T>
constexpr bool is_float = std::is_floating_point_v<T>;
template <class T>
constexpr bool is_float<std::optional<T>> = std::is_floating_point_v<T>;

template <class T>
void write_unless_omitted(Writer& out, const AnyField& field, const T& value) {
  if (!(field.options & omit_empty) || !is_empty(value)) out.member(field.name, value);
}

template <auto first, auto... rest>
void write_field(Writer& out, const void* record, const AnyField& field) {
  const auto& value = member_at<first, rest...>(*static_cast<const RecordOf<first>*>(record));
  if constexpr (is_float<std::remove_cvref_t<decltype(value)>>) {
    // One NaN must not cost a whole file: the field's default stands in for it.
    if (!std::isfinite(std::optional<double>(value).value_or(0))) {
      return write_unless_omitted(out, field, member_at<first, rest...>(default_record<RecordOf<first>>()));
    }
  }
  write_unless_omitted(out, field, value);
}

}  // namespace detail

template <class R>
struct Field : detail::AnyField {
  using Record = R;
};

// A member of the record, or of a record inside it when the path has more than one: a record's keys may be
// kept in families of their own without the text changing.
template <auto first, auto... rest>
constexpr Field<detail::RecordOf<first>> field(std::string_view name, FieldOptions options = {}) {
  return {{name, options,
           [](Reader& in, void* record, FieldOptions how) {
             auto& value = detail::member_at<first, rest...>(*static_cast<detail::RecordOf<first>*>(record));
             return detail::read_field(in, value, how);
           },
           detail::write_field<first, rest...>}};
}

// An object of keys, also read from an array of values. Errors call it "struct NAME"; the fields of an
// enumeration's variant are named like "variant Location::Ncn".
template <Name name, const auto& fields, Surplus surplus = Surplus::trailing>
auto record() {
  using R = typename std::remove_cvref_t<decltype(fields[0])>::Record;
  static constexpr auto table = [] {
    std::array<detail::AnyField, std::size(fields)> untyped{};
    std::copy(std::begin(fields), std::end(fields), untyped.begin());
    return untyped;
  }();
  return Form<R>{
      [](Reader& in, R& value) { return detail::read_record(in, name.view(), table, &value, surplus); },
      [](Writer& out, const R& value) { detail::write_record(out, table, &value); },
      name.view().starts_with("variant ")};
}

// A struct stored as an array of exactly these members. Errors say that they expected `expected`.
template <Name expected, auto first, auto... others>
auto tuple() {
  using R = detail::RecordOf<first>;
  return Form<R>{
      [](Reader& in, R& value) {
        return detail::read_members(in, expected.view(), value.*first, value.*others...);
      },
      [](Writer& out, const R& value) { detail::write_members(out, value.*first, value.*others...); }};
}

// A struct stored as its only member. `path` is the one option that counts.
template <auto member, FieldOptions options = FieldOptions{}>
auto wrapper() {
  using R = detail::RecordOf<member>;
  return Form<R>{[](Reader& in, R& value) {
                   const auto outer =
                       std::exchange(in.expected_text, options & path ? "path string" : "a string");
                   const bool read = read_value(in, value.*member);
                   in.expected_text = outer;
                   return read;
                 },
                 [](Writer& out, const R& value) { write_value(out, value.*member); }};
}

// An enum numbered from 0 and stored by name; `names` is a constexpr array of texts in that order.
template <class E, const auto& names>
Form<E> enumeration() {
  static constexpr auto variants = [] {
    std::array<Variant, std::size(names)> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i].name = names[i];
    return table;
  }();
  return {[](Reader& in, E& value) {
            std::size_t index = 0;
            if (!read_variant(in, variants, index)) return false;
            value = static_cast<E>(index);
            return true;
          },
          [](Writer& out, const E& value) {
            const auto index = static_cast<std::size_t>(value);
            out.string(variants[index < variants.size() ? index : 0].name);
          }};
}

namespace detail {

template <class T>
Variant::Holds holds() {
  if constexpr (std::is_empty_v<T>) {
    return Variant::Holds::nothing;
  } else {
    return json_form(Of<T>{}).is_variant_fields ? Variant::Holds::fields : Variant::Holds::value;
  }
}

template <class T>
bool read_alternative(Reader& in, T& data) {
  if constexpr (std::is_empty_v<T>) {
    return true;
  } else {
    return read_value(in, data) && in.end_single_member();
  }
}

template <class T>
void write_alternative(Writer& out, std::string_view name, const T& data) {
  if constexpr (std::is_empty_v<T>) {
    out.string(name);
  } else {
    write_variant(out, name, data);
  }
}

template <class V, const auto& names, std::size_t... i>
Form<V> variant_form(std::index_sequence<i...>) {
  return {[](Reader& in, V& value) {
            const Variant variants[] = {{names[i], holds<std::variant_alternative_t<i, V>>()}...};
            std::size_t index = 0;
            return read_variant(in, variants, index) &&
                   ((index == i && read_alternative(in, value.template emplace<i>())) || ...);
          },
          [](Writer& out, const V& value) {
            std::visit([&](const auto& data) { write_alternative(out, names[value.index()], data); }, value);
          }};
}

}  // namespace detail

// A std::variant stored as {"NAME": data}, or as "NAME" alone when the alternative is an empty struct.
template <class V, const auto& names>
Form<V> variant() {
  static_assert(std::size(names) == std::variant_size_v<V>);
  return detail::variant_form<V, names>(std::make_index_sequence<std::variant_size_v<V>>{});
}

}  // namespace zov::json
