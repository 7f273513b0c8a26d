#include "zov_base/time.h"

#include <chrono>

#include "zov_platform/primitives.h"

namespace zov {

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t unix_seconds() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::string format_local_time(const char* format, std::int64_t when) {
  const auto local = primitives::local_time(when);
  char text[128];
  return {text, std::strftime(text, sizeof text, format, &local)};
}

std::int32_t utc_offset_seconds(std::int64_t when) {
  return primitives::utc_offset_seconds(when);
}

}  // namespace zov
