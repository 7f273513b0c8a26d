#include "i18n/language.h"

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "i18n/lao_marks.h"
#include "texts.h"
#include "zov_base/file.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

std::atomic<bool> lao_marks_shifted = false;

// The translations with each Lao text's marks on their shifted forms; made the first time they are wanted.
class ShiftedLao {
 public:
  ShiftedLao() {
    const auto& rows = i18n::program_texts().rows();
    rows_.reserve(rows.size());
    for (const i18n::Row& row : rows) {
      i18n::Row& shifted = rows_.emplace_back(row);
      shifted.lao = texts_.emplace_back(lao_marks_to_pua(row.lao));
    }
    table_ = std::make_unique<i18n::Table>(rows_);
  }
  const i18n::Table& table() const { return *table_; }

 private:
  std::deque<std::string> texts_;  // its texts stay where they are as it grows
  std::vector<i18n::Row> rows_;
  std::unique_ptr<i18n::Table> table_;
};

const i18n::Table& table_for(config::Lang language) {
  if (language != config::Lang::lao || !lao_marks_shifted) return i18n::program_texts();
  static const ShiftedLao shifted;
  return shifted.table();
}

}  // namespace

void use_language(config::Lang language) {
  // What the readers below the player say of a named pipe, in the language in use.
  name_not_a_file([] { return std::string(tr("ไม่ใช่ไฟล์ธรรมดา")); });
  i18n::use(table_for(language), static_cast<i18n::Language>(language));
}

void shift_lao_marks(bool shifted) {
  lao_marks_shifted = shifted;
}

}  // namespace zov::player
