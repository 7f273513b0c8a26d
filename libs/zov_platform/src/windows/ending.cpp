/*
 * On Windows these calls do nothing: the callback is dropped and no display number is returned.
 */
#include "zov_platform/ending.h"

namespace zov::platform {

void on_end_request(std::function<void()>) {}

std::optional<int> on_display_lost(void*, void (*)()) {
  return std::nullopt;
}

void cut_display(int) {}

}  // namespace zov::platform
