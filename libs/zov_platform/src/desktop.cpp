/*
 * Passes web and mail addresses to the platform's launcher, and reports failures on stderr and in
 * a message box.
 */
#include "zov_platform/desktop.h"

#include <cstdio>

#include "system.h"
#include "zov_base/text.h"

namespace zov::platform {

Result<> open_address(std::string_view address) {
  for (const auto* scheme : {"https://", "http://", "mailto:"}) {
    if (ascii_lower(address).starts_with(scheme)) return system::launch_address(address);
  }
  return fail("not a web address: {}", address);
}

void show_failure(std::string_view title, std::string_view text) {
  std::fputs(fmt::format("{}: {}\n", title, text).c_str(), stderr);
  system::message_box(title, text);
}

}  // namespace zov::platform
