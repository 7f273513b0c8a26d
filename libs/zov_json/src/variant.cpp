/*
 * Finds which of several named variants the text holds, given as a plain string or as an object
 * with one member. The string form suits variants that hold nothing, and the object form takes all
 * of them. For a variant with content, read_variant() returns just after the colon with the object
 * still open, so the caller has to read the content and then the closing brace.
 */
#include "zov_base/text.h"
#include "zov_json/record.h"

namespace zov::json {
namespace {

using Variants = std::span<const Variant>;

std::string listed(Variants variants) {
  std::vector<std::string> names;
  for (const auto& variant : variants) names.push_back(fmt::format("`{}`", variant.name));
  // Two names give "`Cc` or `Note`", while three give "one of" and a list with commas.
  return names.size() > 2 ? "one of " + join(names, ", ") : join(names, " or ");
}

bool find_variant(Reader& in, Variants variants, std::string_view name, std::size_t& index) {
  // An unknown name leaves the index equal to the number of variants, so it must not be used after
  // a failure.
  index = std::ranges::find(variants, name, &Variant::name) - variants.begin();
  return index < variants.size() ||
         in.fail(fmt::format("unknown variant `{}`, expected {}", name, listed(variants)));
}

bool read_string_form(Reader& in, Variants variants, std::size_t& index) {
  std::string name;
  if (!in.string(name) || !find_variant(in, variants, name, index)) return false;
  switch (variants[index].holds) {
    case Variant::Holds::value: return in.fail("invalid type: unit variant, expected newtype variant");
    case Variant::Holds::fields: return in.fail("invalid type: unit variant, expected struct variant");
    default: return true;
  }
}

bool read_object_form(Reader& in, Variants variants, std::size_t& index) {
  if (!in.begin_object("a map")) return false;
  // Caught here because next_key() would take the brace as a regular end and return false without
  // an error.
  if (in.peek() == '}') return in.fail_at_next("expected value");
  Reader::Items items;
  std::string name;
  if (!in.next_key(items, name) || !find_variant(in, variants, name, index) || !in.colon()) return false;
  // A variant that holds nothing still needs a value in this form, as in `{"Light":null}`, and is
  // read to its closing brace.
  return variants[index].holds != Variant::Holds::nothing || (in.null("unit") && in.end_single_member());
}

}  // namespace

bool read_variant(Reader& in, Variants variants, std::size_t& index) {
  const auto first = in.peek();
  if (first == '"') return read_string_form(in, variants, index);
  if (first == '{') return read_object_form(in, variants, index);
  return in.fail_at_next(first ? "expected value" : "EOF while parsing a value");
}

}  // namespace zov::json
