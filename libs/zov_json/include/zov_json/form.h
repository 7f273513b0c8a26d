// How a type says that it has a JSON form. This is all that the header of a stored type needs:
//
//   json::Form<SongCut> json_form(json::Of<SongCut>);
//
// declared in the type's namespace or in zov::json, and defined with the builders of record.h.
#pragma once

namespace zov::json {

class Reader;
class Writer;

template <class T>
struct Of {};

template <class T>
struct Form {
  // Reads over a default-made value; false leaves the error in the reader.
  bool (*read)(Reader&, T&);
  void (*write)(Writer&, const T&);
  bool is_variant_fields = false;  // the named fields of a variant, which errors tell from a single value
};

template <class T>
bool read_value(Reader& in, T& value) {
  return json_form(Of<T>{}).read(in, value);
}

template <class T>
void write_value(Writer& out, const T& value) {
  json_form(Of<T>{}).write(out, value);
}

}  // namespace zov::json
