// Whatever reads as a tree is written in a form that reads back the same.
#include "zov_base/bytes.h"
#include "zov_base/panic.h"
#include "zov_json/value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const auto text = text_of({data, size});
  json::Reader(text).skip();
  if (const auto tree = json::read<json::Value>(text)) {
    const auto again = json::read<json::Value>(json::write(*tree, json::Layout::pretty));
    ensure(again && json::write(*again) == json::write(*tree), "a written tree reads back differently");
  }
  return 0;
}
