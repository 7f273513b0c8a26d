// Stacked marks at the smallest and at a large size, in a label, a button and a field.
#include "pages.h"

namespace zov::gallery {

using namespace gui;

void text_page(Ui& ui, Values& values) {
  const auto sample = fmt::format("{} {}", thai_sample, lao_sample);
  card(ui, "12 points", [&](Ui& inside) {
    inside.row([&](Ui& row) {
      for (const Font font : {Font(12), bold(12), monospace(12)}) label(row, sample, {.font = font});
      button(row, sample, {.font = 12});
      text_field(row, values.title, {.width = infinity, .font = 12});
    });
  });
  for (auto* large : {&values.thai, &values.lao}) {
    card(ui, "120 points", [&](Ui& inside) {
      inside.space(8);
      label(inside, *large, {.font = 120, .overflow = Overflow::elide});
      button(inside, *large, {.font = 120, .min_size = {0, 190}, .max_width = inside.available_width()});
      text_field(inside, *large, {.width = infinity, .font = 120, .padding = 12});
    });
  }
}

}  // namespace zov::gallery
