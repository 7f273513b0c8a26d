// Channels between threads that may wait. The audio thread uses lock_free_queue.h and ring.h instead.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "zov_base/result.h"

namespace zov {

enum class SendStatus { sent, full, closed };
// `closed`: nothing is waiting and every sender is gone.
enum class RecvError { empty, closed };

inline constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

namespace detail {

template <class T>
struct ChannelState {
  explicit ChannelState(std::size_t limit) : capacity(limit) {}

  const std::size_t capacity;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<T> items;
  bool has_senders = true;
  bool has_receivers = true;
};

// Shared by all copies of one end; tells the other end when the last of them goes.
template <class T>
std::shared_ptr<ChannelState<T>> channel_end(std::shared_ptr<ChannelState<T>> state,
                                             bool ChannelState<T>::*open) {
  auto* const raw = state.get();
  return {raw, [state = std::move(state), open](ChannelState<T>*) {
            const std::lock_guard lock(state->mutex);
            (*state).*open = false;
            state->changed.notify_all();
          }};
}

}  // namespace detail

// Copyable. A send that fails leaves the item with the caller. A default-made end counts as closed.
template <class T>
class Sender {
 public:
  Sender() = default;
  explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }

  // Waits for room; false when no receiver is left.
  bool send(T&& item) const {
    return put(item, [this](auto& lock, auto ready) { state_->changed.wait(lock, ready); }) ==
           SendStatus::sent;
  }
  SendStatus try_send(T&& item) const {
    return put(item, [](auto&, auto) {});
  }
  SendStatus send_for(T&& item, std::chrono::milliseconds limit) const {
    return put(item, [&](auto& lock, auto ready) { state_->changed.wait_for(lock, limit, ready); });
  }

  // Lets a long job notice that it was abandoned.
  bool is_closed() const {
    if (!state_) return true;
    const std::lock_guard lock(state_->mutex);
    return !state_->has_receivers;
  }

 private:
  SendStatus put(T& item, auto wait) const {
    if (!state_) return SendStatus::closed;
    auto& state = *state_;
    std::unique_lock lock(state.mutex);
    wait(lock, [&] { return !state.has_receivers || state.items.size() < state.capacity; });
    if (!state.has_receivers) return SendStatus::closed;
    if (state.items.size() >= state.capacity) return SendStatus::full;
    state.items.push_back(std::move(item));
    state.changed.notify_all();
    return SendStatus::sent;
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

// Copyable; each item goes to one receiver. Dropping the last one abandons the senders' job.
template <class T>
class Receiver {
 public:
  Receiver() = default;
  explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }

  // Waits for an item; nothing once the channel is closed.
  std::optional<T> recv() const {
    auto item = get([this](auto& lock, auto ready) { state_->changed.wait(lock, ready); });
    if (!item) return std::nullopt;
    return std::move(*item);
  }
  Result<T, RecvError> try_recv() const {
    return get([](auto&, auto) {});
  }
  Result<T, RecvError> recv_for(std::chrono::milliseconds limit) const {
    return get([&](auto& lock, auto ready) { state_->changed.wait_for(lock, limit, ready); });
  }

 private:
  Result<T, RecvError> get(auto wait) const {
    if (!state_) return fail_with(RecvError::closed);
    auto& state = *state_;
    std::unique_lock lock(state.mutex);
    wait(lock, [&] { return !state.has_senders || !state.items.empty(); });
    if (state.items.empty()) return fail_with(state.has_senders ? RecvError::empty : RecvError::closed);
    Result<T, RecvError> item(tl::in_place, std::move(state.items.front()));
    state.items.pop_front();
    state.changed.notify_all();
    return item;
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
struct Channel {
  Sender<T> sender;
  Receiver<T> receiver;
};

template <class T>
Channel<T> make_channel(std::size_t capacity) {
  using State = detail::ChannelState<T>;
  const auto state = std::make_shared<State>(capacity);
  return {Sender<T>(detail::channel_end(state, &State::has_senders)),
          Receiver<T>(detail::channel_end(state, &State::has_receivers))};
}

}  // namespace zov
