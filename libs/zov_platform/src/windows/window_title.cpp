#include "zov_platform/window_title.h"

namespace zov::platform {

// Windows takes the title in UTF-16, into which SDL converts it.
void show_title(void*, std::uintptr_t, std::string_view) {}

}  // namespace zov::platform
