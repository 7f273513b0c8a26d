/*
 * Clicks through the two menus that offer insert effects, one grouped and one flat, to check which
 * entries an instrument family is offered and what a click stores. Menu opens the list in its
 * constructor, so a test starts with the entries on the screen. From there it looks for texts,
 * clicks one, and compares the stored byte with the kind it expects.
 */
#include <gtest/gtest.h>

#include "full/gear/insert_menus.h"
#include "zov_gui/harness.h"
#include "zov_gui/widgets.h"

namespace zov::player::ui::stripdetail {
namespace {

using player::gear::InsertFamily;
using synth::InsertKind;

struct Menu {
  // The lambda copies grouped and family, because the screen still draws after these parameters
  // are gone, but reaches pick through this. A Menu must therefore stay where it was built.
  Menu(bool grouped, InsertFamily family, std::uint8_t start) : pick(start) {
    screen = std::make_unique<gui::Harness>([=, this](gui::Ui& ui) {
      gui::combo_box(ui, "kinds", "open", {.max_height = 2000}, [&](gui::Ui& list) {
        if (grouped) {
          insert_kind_menu(list, pick, family);
        } else {
          insert_kind_menu_flat(list, pick, family);
        }
      });
    });
    screen->click("open");
  }

  std::uint8_t pick;
  std::unique_ptr<gui::Harness> screen;
};

TEST(InsertMenus, TheGroupedListHeadsTheInstrumentsOwnPedalsAndPicksByClick) {
  Menu guitar(true, InsertFamily::guitar, static_cast<std::uint8_t>(InsertKind::amp_lead));
  EXPECT_TRUE(guitar.screen->shows("สำหรับกีตาร์"));
  EXPECT_TRUE(guitar.screen->shows("Wah Pedal"));
  EXPECT_FALSE(guitar.screen->shows("Guitar Amp · Lead"));  // held by the slot, but not offered
  EXPECT_FALSE(guitar.screen->shows("EQ 3 Band"));
  guitar.screen->click("Fuzz Pedal");
  EXPECT_EQ(guitar.pick, static_cast<std::uint8_t>(InsertKind::fuzz));

  Menu none(true, InsertFamily::none, no_insert);
  EXPECT_TRUE(none.screen->shows("ขั้นสูง / โปร"));
  EXPECT_FALSE(none.screen->shows("สำหรับกลอง"));
  EXPECT_FALSE(none.screen->shows("Drum Punch"));
  none.screen->click("Reverb");
  EXPECT_EQ(none.pick, static_cast<std::uint8_t>(InsertKind::reverb));
}

TEST(InsertMenus, TheFlatListEmptiesWithItsFirstEntry) {
  Menu drums(false, InsertFamily::drums, static_cast<std::uint8_t>(InsertKind::gate));
  EXPECT_TRUE(drums.screen->shows("Drum Punch"));
  EXPECT_TRUE(drums.screen->shows("EQ 3 Band"));
  EXPECT_FALSE(drums.screen->shows("Wah Pedal"));
  drums.screen->click("— ว่าง —");
  EXPECT_EQ(drums.pick, no_insert);
}

}  // namespace
}  // namespace zov::player::ui::stripdetail
