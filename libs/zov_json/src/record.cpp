/*
 * Reads and writes records through a table of fields, with the record itself passed as an untyped
 * pointer. The first character picks the form: an object is matched by key, an array by the order
 * of the table. Both forms hand each value to the field's own read function and then judge which
 * fields may be absent. Writing produces the object form. Because the Reader keeps its first
 * error, the checks at the end of a loop can run after a failure without hiding its cause.
 */
#include "zov_json/record.h"

#include "zov_json/value.h"

namespace zov::json::detail {
namespace {

using Fields = std::span<const AnyField>;

bool fail_length(Reader& in, std::size_t index, std::string_view expected) {
  return in.fail(fmt::format("invalid length {}, expected {}", index, expected));
}

// Reader::string() takes no wording from its caller, so it is passed through expected_text. The
// outer wording is put back even after a failure, as records can be nested.
bool read_field_of(Reader& in, const AnyField& field, void* record) {
  const auto outer = std::exchange(in.expected_text, field.options & path ? "path string" : "a string");
  const bool read = field.read(in, record, field.options);
  in.expected_text = outer;
  return read;
}

bool read_object_form(Reader& in, Fields fields, void* record) {
  // Marks fields by their place in the table, for both the duplicate and the missing check.
  // Unknown keys are not marked and may repeat.
  std::vector<bool> seen(fields.size());
  std::string key;
  for (Reader::Items items; in.next_key(items, key);) {
    const std::size_t index = std::ranges::find(fields, key, &AnyField::name) - fields.begin();
    if (index == fields.size()) {
      if (!in.colon() || !in.skip()) return false;
      continue;
    }
    if (seen[index]) {
      in.peek();  // the place named is past the white space after the key
      return in.fail(fmt::format("duplicate field `{}`", key));
    }
    seen[index] = true;
    if (!in.colon() || !read_field_of(in, fields[index], record)) return false;
  }
  // A field that is neither given nor required keeps what the record held before, which is how
  // defaults survive.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!seen[i] && fields[i].options & required)
      return in.fail(fmt::format("missing field `{}`", fields[i].name));
  }
  return !in.failed();
}

// In an array a nullable field has to be present, since its place counts; in an object it may be
// left out. With `uid` required and `key` nullable, `["a"]` is refused, while `{"uid":"a"}` is
// accepted.
bool must_be_given(const AnyField& field) {
  return field.options & (required | nullable);
}

// A record whose array may stop anywhere names no length.
std::string expected_array(std::string_view name, Fields fields) {
  const auto count = fields.size();
  if (std::ranges::none_of(fields, must_be_given)) return fmt::format("struct {}", name);
  return fmt::format("struct {} with {} element{}", name, count, count == 1 ? "" : "s");
}

// Reads the rest of an array whose fields have all been read, and fails with its whole length.
bool fail_surplus(Reader& in, Reader::Items& items, std::string_view name, Fields fields) {
  // Starts from the fields already read, so `[36,[],1]` for one field is reported with length 3.
  // When nothing follows, next_element() has closed the array and the count is unchanged.
  std::size_t count = fields.size();
  for (; in.next_element(items); ++count) {
    if (!in.skip()) return false;
  }
  return !in.failed() && (count == fields.size() || fail_length(in, count, expected_array(name, fields)));
}

bool read_array_form(Reader& in, std::string_view name, Fields fields, void* record, Surplus surplus) {
  Reader::Items items;
  std::size_t index = 0;
  // The index is tested first, so that next_element() does not look for an element beyond the last
  // field. The closing bracket is then still unread and left to the branch below.
  for (; index < fields.size() && in.next_element(items); ++index) {
    if (!read_field_of(in, fields[index], record)) return false;
  }
  if (index == fields.size()) {
    return surplus == Surplus::trailing ? in.end_array() : fail_surplus(in, items, name, fields);
  }
  // The array ended early: each field left over must be one that can be absent. The first that
  // cannot gives its index as the length found.
  for (; index < fields.size(); ++index) {
    if (must_be_given(fields[index])) return fail_length(in, index, expected_array(name, fields));
  }
  return !in.failed();
}

}  // namespace

// If next_element() failed on the syntax, that error stays and the length is not reported.
bool require_element(Reader& in, Reader::Items& items, std::size_t index, std::string_view expected) {
  return in.next_element(items) || fail_length(in, index, expected);
}

bool read_record(Reader& in, std::string_view name, Fields fields, void* record, Surplus surplus) {
  const auto first = in.peek();
  if (first == '{') return in.begin_object(name) && read_object_form(in, fields, record);
  if (first == '[') return in.begin_array(name) && read_array_form(in, name, fields, record, surplus);
  return in.fail_type(fmt::format("struct {}", name));
}

void write_record(Writer& out, Fields fields, const void* record) {
  out.begin_object();
  for (const auto& field : fields) {
    // Such a field is accepted on reading but left out here.
    if (!(field.options & read_only)) field.write(out, record, field);
  }
  out.end_object();
}

// Keeps a value of any shape as text. It is written anew from the tree, so spacing is not
// preserved and object keys come out in the map's order.
bool read_any(Reader& in, std::string& text) {
  Value value;
  if (!read_value(in, value)) return false;
  text = write(value);
  return true;
}

}  // namespace zov::json::detail
