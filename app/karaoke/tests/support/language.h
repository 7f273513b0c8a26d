// A language in force for one scope, and Thai again after it, so that no test leaves another for the next.
#pragma once

#include "i18n/language.h"

namespace zov::player {

class InLanguage {
 public:
  explicit InLanguage(config::Lang language) { use_language(language); }
  ~InLanguage() { use_language(config::Lang::thai); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace zov::player
