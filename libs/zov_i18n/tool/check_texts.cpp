// Checks one program's translations against the source folders that the arguments name. With --reasons
// first, a reason given to `fail` or a toast that the host could not read in the host's language is a fault
// too.
#include <fmt/core.h>

#include "texts.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_i18n/check.h"

// Gathers every fault before printing, so one run shows them all: first those of the table itself,
// then those of each folder in the order given.
int main(int argc, char** argv) {
  using namespace zov;
  const i18n::Table& table = i18n::program_texts();
  auto faults = i18n::table_faults(table);
  auto folders = std::span(argv + 1, argc - 1);
  // The option is known only as the first argument; anywhere else it is taken for a folder name.
  const bool reasons = !folders.empty() && std::string_view(folders.front()) == "--reasons";
  if (reasons) folders = folders.subspan(1);
  for (const std::string_view folder : folders) {
    if (!is_folder(folder)) faults.push_back(fmt::format("{} is not a folder", folder));
    for (const auto& file : walk_files(folder)) {
      if (!path::has_extension(file, "cpp") && !path::has_extension(file, "h")) continue;
      const auto source = read_text_file(file).value();
      for (const auto& reason :
           reasons ? i18n::untranslated_reasons(source) : std::vector<i18n::UntoldReason>()) {
        // A line break inside the text is shown as a backslash and n, so that each fault stays on
        // one line.
        const auto shown = replace_all(reason.text, "\n", "\\n");
        // Filling first changes the text, so lookup would search for the finished sentence and
        // miss the row of its pattern.
        if (reason.filled_first) {
          faults.push_back(fmt::format("{}:{}: \"{}\" is filled in before it is translated: use trf", file,
                                       reason.line, shown));
        } else {
          faults.push_back(
              fmt::format("{}:{}: a reason in English, \"{}\": write it in Thai with tr, or mark it "
                          "\"{}\" if the host never reads it",
                          file, reason.line, shown, i18n::untold_reason_mark));
        }
      }
      for (const auto& [text, line, counted, meaning] : i18n::texts_to_translate(source)) {
        // The same lookup that `tr` uses, so a text found here under its meaning is also found
        // when the program runs.
        const i18n::Row* const row = table.find(text, meaning);
        const auto shown = replace_all(text, "\n", "\\n");
        if (!row) {
          const auto as = meaning.empty() ? std::string() : fmt::format(" meaning \"{}\"", meaning);
          faults.push_back(fmt::format("{}:{}: no row for \"{}\"{}", file, line, shown, as));
        } else if (!counted && i18n::has_forms(*row)) {
          // Plain `tr` does not split forms: it would show "{} file|{} files" whole.
          faults.push_back(fmt::format("{}:{}: \"{}\" has two forms and needs trn", file, line, shown));
        }
      }
    }
  }
  for (const auto& fault : faults) fmt::print("{}\n", fault);
  // Any fault makes the exit status 1, so a build step that runs this can stop on it.
  return faults.empty() ? 0 : 1;
}
