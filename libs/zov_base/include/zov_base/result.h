// Failures as values: `Result<T>`, `fail(...)` to make one and `ZOV_TRY(...)` to pass one on.
#pragma once

#include <fmt/core.h>

#include <string>
#include <system_error>
#include <tl/expected.hpp>
#include <type_traits>
#include <utility>

namespace zov {

struct Error {
  std::string message;     // a sentence fit to show to the user
  std::error_code code{};  // set when the operating system refused

  bool operator==(const Error&) const = default;
};

template <class T = void, class E = Error>
using Result = tl::expected<T, E>;

[[nodiscard]] inline tl::unexpected<Error> fail(std::string message) {
  return tl::unexpected(Error{std::move(message)});
}

template <class First, class... Rest>
[[nodiscard]] tl::unexpected<Error> fail(fmt::format_string<First, Rest...> format, First&& first,
                                         Rest&&... rest) {
  return fail(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

[[nodiscard]] inline tl::unexpected<Error> fail(std::error_code code) {
  return tl::unexpected(Error{code.message(), code});
}

// Fails with an error that already exists, of any type.
template <class E>
[[nodiscard]] tl::unexpected<E> fail_with(E error) {
  return tl::unexpected<E>(std::move(error));
}

namespace detail {
template <class T, class E>
T unwrap(Result<T, E>&& result) {
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}
}  // namespace detail

}  // namespace zov

// The value of a Result; on failure the enclosing function returns its error.
#define ZOV_TRY(...)                                                       \
  ({                                                                       \
    auto zov_tried = (__VA_ARGS__);                                        \
    if (!zov_tried) return ::zov::fail_with(std::move(zov_tried.error())); \
    ::zov::detail::unwrap(std::move(zov_tried));                           \
  })
