#include <gtest/gtest.h>

#include "full/settings/settings_controls.h"
#include "support/test_screen.h"
#include "zov_gui/widgets.h"

namespace zov::player {
namespace {

// A setting's description hangs 2 points under its label, as one card of text beside the control.
TEST(SettingRow, HangsTheDescriptionJustUnderTheLabel) {
  TestScreen player;
  gui::Harness page(
      [&](gui::Ui& ui) {
        ui::settings::setting_row(ui, "Label", "Description",
                                  [](gui::Ui& row) { gui::label(row, "Control"); });
      },
      {1000, 200});
  page.settle();
  EXPECT_NEAR(page.rect_of("Description").top() - page.rect_of("Label").bottom(), 2, 0.5f);
}

}  // namespace
}  // namespace zov::player
