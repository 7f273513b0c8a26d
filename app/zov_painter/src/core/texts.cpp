/*
 * Hands back the Thai text it was given, whatever the language.
 */
#include "core/texts.h"

namespace zov::painter {
std::string_view ui_text(UiLanguage, std::string_view thai) { return thai; }
}
