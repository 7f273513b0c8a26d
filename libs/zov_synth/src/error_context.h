// Errors of this library read from the outside in: "build output stream: the device is busy".
#pragma once

#include "zov_base/result.h"

namespace zov::synth {

template <class T>
Result<T> with_context(std::string_view context, Result<T> result) {
  if (!result) result.error().message = fmt::format("{}: {}", context, result.error().message);
  return result;
}

}  // namespace zov::synth
