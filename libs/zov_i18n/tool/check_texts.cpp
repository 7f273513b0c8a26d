// Checks one program's translations against the source folders that the arguments name.
#include <fmt/core.h>

#include "texts.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_i18n/check.h"

int main(int argc, char** argv) {
  using namespace zov;
  const i18n::Table& table = i18n::program_texts();
  auto faults = i18n::table_faults(table);
  for (const std::string_view folder : std::span(argv + 1, argc - 1)) {
    if (!is_folder(folder)) faults.push_back(fmt::format("{} is not a folder", folder));
    for (const auto& file : walk_files(folder)) {
      if (!path::has_extension(file, "cpp") && !path::has_extension(file, "h")) continue;
      for (const auto& [text, line, counted, meaning] :
           i18n::texts_to_translate(read_text_file(file).value())) {
        const i18n::Row* const row = table.find(text, meaning);
        const auto shown = replace_all(text, "\n", "\\n");
        if (!row) {
          const auto as = meaning.empty() ? std::string() : fmt::format(" meaning \"{}\"", meaning);
          faults.push_back(fmt::format("{}:{}: no row for \"{}\"{}", file, line, shown, as));
        } else if (!counted && i18n::has_forms(*row)) {
          faults.push_back(fmt::format("{}:{}: \"{}\" has two forms and needs trn", file, line, shown));
        }
      }
    }
  }
  for (const auto& fault : faults) fmt::print("{}\n", fault);
  return faults.empty() ? 0 : 1;
}
