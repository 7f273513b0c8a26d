// One visitor out of several lambdas, for std::visit.
#pragma once

namespace zov {

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace zov
