// Whatever is typed into a slider's value is no number, or a finite one in every unit.
#include <cmath>
#include <string_view>

#include "sound/slider_text.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player;
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  if (const auto number = slider_parse_number(typed); number && !std::isfinite(*number)) {
    zov::panic("a typed number is not finite");
  }
  for (const SliderUnit unit : {SliderUnit::plain, SliderUnit::percent, SliderUnit::ms, SliderUnit::pan,
                                SliderUnit::pan64, SliderUnit::speed}) {
    if (const auto value = slider_parse(unit, typed); value && !std::isfinite(*value)) {
      zov::panic("a typed value is not finite");
    }
  }
  return 0;
}
