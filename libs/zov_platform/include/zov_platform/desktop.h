// Handing things to the user's desktop.
#pragma once

#include <string_view>

#include "zov_base/result.h"

namespace zov::platform {

// These three do not wait.
Result<> open_folder(std::string_view folder);
// Opens the file's folder, with the file selected where the file manager can do that.
Result<> show_in_file_manager(std::string_view file);
// Opens a web or mail address in the user's own program. Any other kind of address is refused.
Result<> open_address(std::string_view address);

// For when there is no window to say it in: a message box, and standard error. Waits for the user.
void show_failure(std::string_view title, std::string_view text);

}  // namespace zov::platform
