// The painter's texts in Thai, English and Lao. The Thai text is the key under which the others are found.
#pragma once

#include <string_view>

namespace zov::painter {

enum class UiLanguage : std::uint8_t { thai, english, lao };

// The Thai text itself when it has no row.
std::string_view ui_text(UiLanguage language, std::string_view thai);

}  // namespace zov::painter
