/*
 * Turns UTF-8 text into the byte offsets where its clusters, words or line pieces end. Each thread
 * keeps its own ICU iterators, opened on first use and then pointed at one text after another.
 */
#include "text/boundaries.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <array>
#include <memory>

#include "zov_base/panic.h"

namespace zov::gui {
namespace {

struct CloseIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Opening one reads its rules, which takes far longer than using it.
UBreakIterator* iterator_for(Boundary kind) {
  // The order must match the enumerators of Boundary, whose values serve as indexes here.
  constexpr std::array types{UBRK_CHARACTER, UBRK_WORD, UBRK_LINE};
  thread_local std::array<std::unique_ptr<UBreakIterator, CloseIterator>, types.size()> iterators;
  const auto index = static_cast<std::size_t>(kind);
  if (!iterators[index]) {
    UErrorCode status = U_ZERO_ERROR;
    iterators[index].reset(ubrk_open(types[index], "", nullptr, 0, &status));
    ensure(U_SUCCESS(status), "ICU's break rules are missing");
  }
  return iterators[index].get();
}

}  // namespace

std::vector<std::uint32_t> boundaries(std::string_view text, Boundary kind) {
  if (text.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  UText source = UTEXT_INITIALIZER;
  utext_openUTF8(&source, text.data(), static_cast<std::int64_t>(text.size()), &status);
  auto* const iterator = iterator_for(kind);
  ubrk_setUText(iterator, &source, &status);
  std::vector<std::uint32_t> ends;
  // ICU starts at 0 and steps past it before the first result, so "ab cd" cut by word gives 2, 3,
  // 5.
  for (auto end = ubrk_next(iterator); end != UBRK_DONE; end = ubrk_next(iterator)) ends.push_back(end);
  utext_close(&source);
  return ends;
}

}  // namespace zov::gui
