#include "i18n/language.h"

#include "texts.h"

namespace zov::player {

void use_language(config::Lang language) {
  i18n::use(i18n::program_texts(), static_cast<i18n::Language>(language));
}

}  // namespace zov::player
