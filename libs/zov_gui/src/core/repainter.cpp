#include "zov_gui/repainter.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace zov::gui {

struct Repainter::Shared {
  std::mutex mutex;
  std::optional<double> delay;
  std::function<void()> wake;
};

Repainter::Repainter() : shared_(std::make_shared<Shared>()) {}

void Repainter::request(double delay) const {
  const std::scoped_lock lock(shared_->mutex);
  const bool already_woken = shared_->delay.has_value();
  shared_->delay = std::min(shared_->delay.value_or(delay), delay);
  if (!already_woken && shared_->wake) shared_->wake();
}

void Repainter::on_request(std::function<void()> wake) const {
  const std::scoped_lock lock(shared_->mutex);
  shared_->wake = std::move(wake);
}

std::optional<double> Repainter::take() const {
  const std::scoped_lock lock(shared_->mutex);
  return std::exchange(shared_->delay, std::nullopt);
}

}  // namespace zov::gui
