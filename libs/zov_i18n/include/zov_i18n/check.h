// Finds the faults of a translation table, and the texts in a program's sources that it lacks.
#pragma once

#include <string>
#include <vector>

#include "zov_i18n/table.h"

namespace zov::i18n {

// Missing columns, Thai left in a translation, placeholders that differ, and rows that contradict each other.
std::vector<std::string> table_faults(const Table& table);

// Whether a row's translation gives two forms, for one and for many. Only a text with a placeholder to
// count in has forms; in any other text "|" is a character like the rest.
bool has_forms(const Row& row);

struct SourceText {
  std::string text;
  int line = 0;
  bool counted = false;  // passed to `trn`, which alone picks one of a translation's forms
  std::string meaning;   // the second literal of a call of `tr`, when it has one
};

// The string literals of a C++ source that need a row: those passed to `tr`, `trf` or `trn`, and all others
// with Thai letters, unless they are passed to `verbatim` or the file holds `verbatim_file_mark` in a
// comment.
std::vector<SourceText> texts_to_translate(std::string_view source);
inline constexpr std::string_view verbatim_file_mark = "Thai in this file is data";

// A reason that a player gives its host, who reads it in a toast, and so reads it in the host's language:
// a literal within the brackets of a call of `fail`, or of one that pushes a toast (`notify`, `notify_error`,
// `report_error`, `report_failure`), that is in English and not looked up itself, or a Thai one that is
// filled in (`fail` with arguments, `fmt::format`) before it is translated, so that no row can match it. A
// reason that never reaches the host (one for the terminal, or one that nothing shows) has
// `untold_reason_mark` in a comment on its line, or above it with no blank line between.
struct UntoldReason {
  std::string text;
  int line = 0;
  bool filled_first = false;  // else in English
};
std::vector<UntoldReason> untranslated_reasons(std::string_view source);
inline constexpr std::string_view untold_reason_mark = "not told to the host";

}  // namespace zov::i18n
