// `tr`: how many heap allocations the player's translation of a text makes, over every row of its table in
// each language and over texts that have no row. The figure the player keeps to is none.
#include <array>

#include "allocations.h"
#include "bench.h"
#include "i18n/language.h"
#include "texts.h"
#include "zov_base/time.h"
#include "zov_i18n/tr.h"

namespace zov::bench {
namespace {

constexpr std::array languages = {config::Lang::thai, config::Lang::english, config::Lang::lao};
constexpr std::array<std::string_view, 3> texts_without_a_row = {"ข้อความที่ไม่มีในตารางแปล", "Volume",
                                                                 "ຂໍ້ຄວາມທີ່ບໍ່ມີ"};
constexpr int rounds = 50;

// The calls to `tr` of one round over every text, and their results' lengths, so that none is left out.
std::size_t translate_all(const i18n::Table& table, std::size_t& calls) {
  std::size_t bytes = 0;
  for (const auto language : languages) {
    player::use_language(language);
    for (const auto& row : table.rows()) bytes += tr(row.thai).size();
    for (const auto text : texts_without_a_row) bytes += tr(text).size();
    calls += table.rows().size() + texts_without_a_row.size();
  }
  return bytes;
}

Result<Figures> measure_tr(Arguments) {
  const auto& table = i18n::program_texts();
  // A hook that missed the heap would count nothing anywhere, and prove nothing.
  const auto before_probe = allocations_so_far();
  const auto* probe = new std::string(64, 'x');
  const auto probe_allocations = allocations_so_far() - before_probe;
  delete probe;
  if (probe_allocations == 0) return fail("the allocation count does not see the heap");

  std::size_t calls = 0;
  std::size_t bytes = 0;
  const auto before = allocations_so_far();
  const double start = steady_seconds();
  for (int round = 0; round < rounds; ++round) bytes += translate_all(table, calls);
  const double seconds = steady_seconds() - start;
  const auto allocations = allocations_so_far() - before;
  player::use_language(config::Lang::thai);
  return Figures{
      {"rows", table.rows().size()},
      {"calls", calls},
      {"allocations", static_cast<std::size_t>(allocations)},
      {"ns_per_call", seconds * 1e9 / static_cast<double>(calls)},
      {"bytes_translated", bytes},
  };
}

const Verb verb("tr", "", measure_tr);

}  // namespace
}  // namespace zov::bench
