/*
 * Finds a text's English or Lao form in the i18n table by its Thai wording.
 */
#include "core/ui_text.h"

#include "texts.h"

namespace zov::painter {

std::string_view ui_text(UiLanguage language, std::string_view thai) {
  if (language == UiLanguage::thai) return thai;
  const i18n::Row* row = i18n::program_texts().find(thai);
  // Untranslated texts appear in Thai.
  if (!row) return thai;
  return language == UiLanguage::english ? row->english : row->lao;
}

}  // namespace zov::painter
