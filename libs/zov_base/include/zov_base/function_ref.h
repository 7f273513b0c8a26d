// A callable that is borrowed for the length of one call: no allocation, no copy, no <functional>.
#pragma once

#include <type_traits>
#include <utility>

namespace zov {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  FunctionRef() = default;

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& callable) {  // NOLINT: implicit, so that a lambda can be written in place
    using Callable = std::remove_reference_t<F>;
    if constexpr (std::is_function_v<Callable>) {
      target_.function = reinterpret_cast<void (*)()>(&callable);
      call_ = [](Target target, Args... args) {
        return static_cast<R>(reinterpret_cast<Callable*>(target.function)(std::forward<Args>(args)...));
      };
    } else {
      target_.object = const_cast<void*>(static_cast<const void*>(&callable));
      call_ = [](Target target, Args... args) {
        return static_cast<R>((*static_cast<Callable*>(target.object))(std::forward<Args>(args)...));
      };
    }
  }

  R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  union Target {
    void* object;
    void (*function)();
  };

  Target target_{};
  R (*call_)(Target, Args...) = nullptr;
};

}  // namespace zov
