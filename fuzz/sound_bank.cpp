// A sound bank that opens gives a payload that survives being packed again.
#include "zov_base/panic.h"
#include "zov_sfpack/sfpack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  if (const auto bank = sfpack::open(to_bytes({data, size}))) {
    const auto again = sfpack::open(sfpack::write(bank->payload, bank->info));
    ensure(again && again->payload == bank->payload, "a written bank reads back differently");
  }
  return 0;
}
