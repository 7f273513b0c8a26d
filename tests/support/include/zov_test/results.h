// Results in tests: `must(r)` for the value, `error_of(r)` for the message, `outcome_of(r)` for whether it
// worked.
#pragma once

#include <stdexcept>

#include "zov_base/result.h"

namespace zov::test {

// The value; a failure fails the test with its message.
template <class T, class E>
T must(Result<T, E> result) {
  if (!result) {
    if constexpr (requires { result.error().message + ""; }) throw std::runtime_error(result.error().message);
    throw std::runtime_error("the operation failed");
  }
  return detail::unwrap(std::move(result));
}

template <class T, class E>
std::string error_of(const Result<T, E>& result) {
  return result ? "(no error)" : result.error().message;
}

// The result without its value, so that readers of different values can stand in one table.
template <class T, class E>
Result<> outcome_of(const Result<T, E>& result) {
  if (!result) return fail_with(result.error());
  return {};
}

}  // namespace zov::test
