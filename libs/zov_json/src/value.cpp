/*
 * Reads any JSON value into a tree and writes a tree back. The first character picks the
 * alternative, which is created in place and then filled; arrays and objects come back here for
 * their items through read_value().
 */
#include "zov_json/value.h"

#include "zov_base/overloaded.h"

namespace zov::json {
namespace {

bool read_tree(Reader& in, Value& value) {
  auto& data = value.data;
  // The end of the text becomes a zero character and, like any unknown character, falls to the
  // number case, which reports the error.
  switch (in.peek().value_or('\0')) {
    case 'n': data = nullptr; return in.null("any value");
    case 't':
    case 'f': return in.boolean(data.emplace<bool>());
    case '"': return in.string(data.emplace<std::string>());
    case '[': return read_value(in, data.emplace<Value::Array>());
    case '{': return read_value(in, data.emplace<Value::Object>());
    default: return in.number(data.emplace<Number>(), "any value");
  }
}

void write_tree(Writer& out, const Value& value) {
  const auto write_plain = [&](const auto& plain) { write_value(out, plain); };
  // A Number is itself a variant and needs a second visit. The exact overloads win over the
  // generic write_plain, which takes the rest.
  std::visit(Overloaded{[&](std::nullptr_t) { out.null(); },
                        [&](const Number& number) { std::visit(write_plain, number); }, write_plain},
             value.data);
}

}  // namespace

std::optional<double> Value::number() const {
  const auto* held = get<Number>();
  if (!held) return std::nullopt;
  // A whole number beyond 2^53 may be rounded here.
  return std::visit([](auto number) { return static_cast<double>(number); }, *held);
}

const Value& Value::operator[](std::string_view key) const {
  // One shared null value, so lookups can be chained through keys that are absent. A reference to
  // a found member lasts no longer than the tree.
  static const Value none;
  const auto* object = get<Object>();
  if (!object) return none;
  const auto found = object->find(key);
  return found == object->end() ? none : found->second;
}

Form<Value> json_form(Of<Value>) {
  return {read_tree, write_tree};
}

}  // namespace zov::json
