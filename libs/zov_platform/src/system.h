// What the portable sources need from the linux/ and windows/ sides.
#pragma once

#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov::platform::system {

extern const char path_list_separator;

std::vector<std::string> arguments(int argc, char** argv);
Result<> launch_address(std::string_view address);
void message_box(std::string_view title, std::string_view text);

}  // namespace zov::platform::system
