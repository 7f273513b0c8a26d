// A tree of values, for documents whose shape is not known beforehand.
#pragma once

#include "zov_json/json.h"

namespace zov::json {

struct Value {
  using Array = std::vector<Value>;
  using Object = std::map<std::string, Value, std::less<>>;

  std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

  // Null when the value is of another type.
  template <class T>
  const T* get() const {
    return std::get_if<T>(&data);
  }
  std::optional<double> number() const;
  // A null value when this is no object or lacks the key.
  const Value& operator[](std::string_view key) const;
};

Form<Value> json_form(Of<Value>);

}  // namespace zov::json
