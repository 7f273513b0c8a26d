// A bounded queue for any number of threads on either side that never allocates, locks or waits.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <memory>
#include <optional>

namespace zov {

inline constexpr std::size_t cache_line = 64;

// Each cell carries the ticket whose turn it is: n for the n-th push, n + 1 for the n-th pop.
template <class T>
class LockFreeQueue {
 public:
  // The capacity is rounded up to a power of two, and is at least 2.
  explicit LockFreeQueue(std::size_t capacity)
      : capacity_(std::bit_ceil(std::max<std::size_t>(capacity, 2))), cells_(new Cell[capacity_]) {
    for (std::size_t i = 0; i < capacity_; ++i) cells_[i].turn.store(i, std::memory_order_relaxed);
  }

  std::size_t capacity() const { return capacity_; }

  // False when the queue is full; the item then stays with the caller.
  bool try_push(T&& item) {
    const auto ticket = claim(pushed_, 0);
    if (!ticket) return false;
    cell(*ticket).item.emplace(std::move(item));
    cell(*ticket).turn.store(*ticket + 1, std::memory_order_release);
    return true;
  }

  std::optional<T> try_pop() {
    const auto ticket = claim(popped_, 1);
    if (!ticket) return std::nullopt;
    std::optional<T> item = std::move(cell(*ticket).item);
    cell(*ticket).item.reset();
    cell(*ticket).turn.store(*ticket + capacity_, std::memory_order_release);
    return item;
  }

 private:
  struct Cell {
    std::atomic<std::size_t> turn;
    std::optional<T> item;
  };

  Cell& cell(std::size_t ticket) { return cells_[ticket & (capacity_ - 1)]; }

  std::optional<std::size_t> claim(std::atomic<std::size_t>& counter, std::size_t turn_offset) {
    auto ticket = counter.load(std::memory_order_relaxed);
    while (true) {
      const auto turn = cell(ticket).turn.load(std::memory_order_acquire);
      const auto lead = static_cast<std::ptrdiff_t>(turn - (ticket + turn_offset));
      if (lead < 0) return std::nullopt;
      if (lead > 0) {
        ticket = counter.load(std::memory_order_relaxed);
      } else if (counter.compare_exchange_weak(ticket, ticket + 1, std::memory_order_relaxed)) {
        return ticket;
      }
    }
  }

  const std::size_t capacity_;
  const std::unique_ptr<Cell[]> cells_;
  alignas(cache_line) std::atomic<std::size_t> pushed_{0};
  alignas(cache_line) std::atomic<std::size_t> popped_{0};
};

}  // namespace zov
