// A ring of samples between one writing and one reading thread; neither ever waits.
#pragma once

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

#include "zov_base/lock_free_queue.h"

namespace zov {

template <class T>
class Ring {
 public:
  explicit Ring(std::size_t capacity) : items_(std::max<std::size_t>(capacity, 1)) {}

  std::size_t capacity() const { return items_.size(); }
  std::size_t size() const {
    const auto read = read_.load(std::memory_order_acquire);
    return written_.load(std::memory_order_acquire) - read;
  }
  std::size_t room() const { return capacity() - size(); }

  // Writer: appends what fits and tells how much that was.
  std::size_t write(std::span<const T> items) {
    const auto at = written_.load(std::memory_order_relaxed);
    const auto count = std::min(items.size(), room());
    const auto before_wrap = std::min(count, capacity() - at % capacity());
    std::copy_n(items.begin(), before_wrap, items_.begin() + at % capacity());
    std::copy_n(items.begin() + before_wrap, count - before_wrap, items_.begin());
    written_.store(at + count, std::memory_order_release);
    return count;
  }

  // Reader: takes what there is, up to the size of `out`, and tells how much that was.
  std::size_t read(std::span<T> out) {
    const auto at = read_.load(std::memory_order_relaxed);
    const auto count = std::min(out.size(), size());
    const auto before_wrap = std::min(count, capacity() - at % capacity());
    std::copy_n(items_.begin() + at % capacity(), before_wrap, out.begin());
    std::copy_n(items_.begin(), count - before_wrap, out.begin() + before_wrap);
    read_.store(at + count, std::memory_order_release);
    return count;
  }

  // Reader: drops the oldest items.
  void skip(std::size_t count) { read_.fetch_add(std::min(count, size()), std::memory_order_release); }

 private:
  std::vector<T> items_;
  alignas(cache_line) std::atomic<std::size_t> written_{0};
  alignas(cache_line) std::atomic<std::size_t> read_{0};
};

}  // namespace zov
