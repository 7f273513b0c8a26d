// The codes that the settings file stores as plain numbers, as every older file has them.
#include "config/json/forms.h"
#include "zov_json/json.h"

namespace zov::config {
namespace {

// Goes through the enum's underlying integer, so the order of the enumerators is part of the file
// format: `Repeat::one` is written as 2, and inserting a code before it would change what older
// files mean.
template <class Code>
json::Form<Code> as_number() {
  using Number = std::underlying_type_t<Code>;
  return {[](json::Reader& in, Code& code) {
            // Read into a number of its own, so that `code` keeps its earlier value when the read
            // fails.
            Number number = 0;
            if (!json::read_value(in, number)) return false;
            // No range check: a 9 becomes a value without an enumerator and is written back as 9.
            code = static_cast<Code>(number);
            return true;
          },
          [](json::Writer& out, const Code& code) { json::write_value(out, static_cast<Number>(code)); }};
}

}  // namespace

json::Form<CpuMode> json_form(json::Of<CpuMode>) {
  return as_number<CpuMode>();
}

json::Form<AudioSteady> json_form(json::Of<AudioSteady>) {
  return as_number<AudioSteady>();
}

json::Form<AutoStop> json_form(json::Of<AutoStop>) {
  return as_number<AutoStop>();
}

json::Form<UiLook> json_form(json::Of<UiLook>) {
  return as_number<UiLook>();
}

json::Form<Repeat> json_form(json::Of<Repeat>) {
  return as_number<Repeat>();
}

json::Form<EnhanceMode> json_form(json::Of<EnhanceMode>) {
  return as_number<EnhanceMode>();
}

}  // namespace zov::config
