/*
 * Drives the insert section of a strip through a gui::Harness and checks what its buttons do to
 * the strip. A Section owns the StripParams that insert_section draws and edits, so a test clicks
 * a label and then reads the strip, or writes to the strip and lets the screen settle before it
 * looks at the labels. Labels are found by their Thai text, and an index picks one among equal
 * texts.
 */
#include <gmock/gmock.h>

#include "full/gear/insert_menus.h"
#include "full/stripdetail/insert_presets.h"
#include "full/stripdetail/insert_section.h"
#include "zov_gui/harness.h"

namespace zov::player::ui::stripdetail {
namespace {

using synth::InsertKind;
using synth::InsertParams;
using synth::StripParams;

// Reduces the slots to their kinds so that a whole chain can be compared at once. An empty slot
// stays in the list as nullopt, which keeps the positions.
std::vector<std::optional<InsertKind>> kinds(const FxSlots& slots) {
  std::vector<std::optional<InsertKind>> out;
  for (const auto& slot : slots) out.push_back(slot ? std::optional(slot->kind) : std::nullopt);
  return out;
}

// The draw function captures this, so a Section must stay where it was built. The screen is
// declared last because its function reads family and strip, which have to exist before it.
struct Section {
  explicit Section(InsertFamily family) : family(family) {}
  InsertFamily family;
  StripParams strip;
  gui::Harness screen{[this](gui::Ui& ui) { insert_section(ui, strip, family); }, {1100, 1400}};
};

TEST(InsertSection, AChainReplacesAllFiveSlotsAndSwitchesTheEffectsOn) {
  Section guitar(InsertFamily::guitar);
  // The flanger and the bypass are there to be overwritten, while the overdrive in the rig must
  // survive, since a chain touches the fx slots alone.
  guitar.strip.fx[4] = InsertParams::of(InsertKind::flanger);
  guitar.strip.fx_bypass = true;
  guitar.strip.rig[0] = InsertParams::of(InsertKind::overdrive);
  guitar.screen.click("ร็อก");
  EXPECT_THAT(kinds(guitar.strip.fx),
              testing::ElementsAre(InsertKind::compressor, InsertKind::amp_crunch, InsertKind::cabinet,
                                   InsertKind::delay, InsertKind::reverb));
  EXPECT_EQ(guitar.strip.fx[3]->values, (synth::InsertValues{320, 25, 14, 6000}));
  EXPECT_FALSE(guitar.strip.fx_bypass);
  EXPECT_EQ(guitar.strip.rig[0]->kind, InsertKind::overdrive);

  Section bass(InsertFamily::bass);
  // With five full slots beforehand, a chain of three has to empty the last two itself.
  bass.strip.fx.fill(InsertParams::of(InsertKind::chorus));
  bass.screen.click("เบสหนา");
  EXPECT_THAT(kinds(bass.strip.fx), testing::ElementsAre(InsertKind::compressor, InsertKind::amp_bass,
                                                         InsertKind::tape, std::nullopt, std::nullopt));
  EXPECT_EQ(insert_presets(InsertFamily::drums).size(), 2u);
  EXPECT_TRUE(insert_presets(InsertFamily::none).empty());
}

TEST(InsertSection, TheMasterChipKeepsTheSlotsAndTheCountFollowsTheirOwnSwitches) {
  Section drums(InsertFamily::drums);
  drums.strip.fx[0] = InsertParams::of(InsertKind::punch);
  drums.strip.fx[2] = InsertParams::of(InsertKind::reverb);
  // Two slots are filled but one is switched off, so the count reads 1 of 5.
  drums.strip.fx[2]->bypass = true;
  drums.screen.settle();
  EXPECT_TRUE(drums.screen.shows("ใช้อยู่ 1/5"));
  drums.screen.click("เอฟเฟกต์ เปิด");
  EXPECT_TRUE(drums.strip.fx_bypass);
  EXPECT_TRUE(drums.strip.fx[0] && drums.strip.fx[2]);
  EXPECT_TRUE(drums.screen.shows("ใช้อยู่ 1/5"));
  // A slot that is switched off still has its panel.
  EXPECT_TRUE(drums.screen.shows(player::gear::insert_hint(InsertKind::reverb)));
  // This switches the reverb's own slot back on. The count rises to 2 although fx_bypass is still
  // set, as it ignores the master switch.
  drums.screen.click("ปิด");
  EXPECT_FALSE(drums.strip.fx[2]->bypass);
  EXPECT_TRUE(drums.screen.shows("ใช้อยู่ 2/5"));
}

TEST(InsertSection, ASlotIsChosenEmptiedAndResetFromItsRow) {
  Section none(InsertFamily::none);
  none.screen.settle();
  // No chains and no amp for a bus or a keyboard.
  EXPECT_FALSE(none.screen.shows("เสียงสำเร็จรูป:"));
  EXPECT_FALSE(none.screen.find("คลีน"));
  // The slots are all empty and show the same text; index 2 takes the third, which is fx[2].
  none.screen.click({"— ว่าง —", 2});
  none.screen.click("Compressor");
  ASSERT_TRUE(none.strip.fx[2]);
  EXPECT_EQ(none.strip.fx[2]->kind, InsertKind::compressor);
  none.strip.fx[2]->values[0] = -40;
  none.strip.fx[2]->bypass = true;
  none.screen.settle();
  // The kind it holds again keeps what was set; another kind starts afresh, switched on.
  none.screen.click("Compressor");
  // The open list shows the name twice, on the row and as an entry, so index 1 is needed to reach
  // the entry.
  none.screen.click({"Compressor", 1});
  EXPECT_EQ(none.strip.fx[2]->values[0], -40);
  none.screen.click("Compressor");
  none.screen.click("Gate");
  // Comparing the whole slot also proves that the old -40 and the bypass did not carry over to the
  // gate.
  EXPECT_EQ(none.strip.fx[2], InsertParams::of(InsertKind::gate));
  none.screen.click("Gate");
  none.screen.click("Compressor");
  none.strip.fx[2]->values[0] = -40;
  none.screen.settle();
  none.screen.click("ค่าเริ่มต้น");
  EXPECT_EQ(none.strip.fx[2]->values, InsertParams::of(InsertKind::compressor).values);
  none.screen.click("เอาออก");
  EXPECT_FALSE(none.strip.fx[2]);
}

}  // namespace
}  // namespace zov::player::ui::stripdetail
