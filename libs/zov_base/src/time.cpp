/*
 * Reads the steady and system clocks and spells local times, with the platform supplying the
 * zone's rules.
 */
#include "zov_base/time.h"

#include <chrono>
#include <string>

#include "zov_platform/primitives.h"

namespace zov {

double steady_seconds() {
  // Counted from an arbitrary start, so only differences between two readings mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t unix_seconds() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// Windows' own strftime spells %z as the zone's name, so the offset is written here, as ISO 8601 has it.
std::string format_local_time(const char* format, std::int64_t when) {
  std::string spelled;
  for (const char* c = format; *c; ++c) {
    if (c[0] == '%' && c[1] == 'z') {
      const auto offset = utc_offset_seconds(when);
      // Split without its sign: -12600 seconds are 210 minutes, spelled "-0330".
      const auto minutes = (offset < 0 ? -offset : offset) / 60;
      spelled += offset < 0 ? '-' : '+';
      for (const int part : {minutes / 60, minutes % 60})
        spelled += {char('0' + part / 10), char('0' + part % 10)};
      ++c;
    } else {
      // Copies both signs of "%%", so that the "z" in "%%z" stays a plain letter.
      if (c[0] == '%' && c[1] == '%') spelled += *c++;
      spelled += *c;
    }
  }
  const auto local = primitives::local_time(when);
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, spelled.c_str(), &local)};
}

std::int32_t utc_offset_seconds(std::int64_t when) {
  return primitives::utc_offset_seconds(when);
}

}  // namespace zov
