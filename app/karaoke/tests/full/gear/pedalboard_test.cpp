/*
 * Pins how one insert slot is shown and edited as a pedal or a panel. The functions for knob
 * positions, looks and value texts are called directly with worked numbers. After them, whole
 * slots are drawn on a test screen and worked by clicks, drags and keys. The slot is captured by
 * reference, so each frame draws its present values and a test can read from it what the pointer
 * changed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "full/gear/pedalboard.h"
#include "zov_gui/harness.h"

namespace zov::player::ui::gear {
namespace {

using synth::InsertKind;
using synth::InsertParams;

TEST(Pedalboard, FrequenciesAndTimesTurnByRatioAndTheRestEvenly) {
  // On the ratio scale the position is log(value / min) / log(max / min): 350 / 20 is 17.5 and
  // 1500 / 20 is 75, which gives 0.663. An even scale would put 350 ms at only 0.223.
  EXPECT_NEAR(knob_position("ms", 20, 1500, 350), std::log(17.5) / std::log(75), 1e-5);
  EXPECT_NEAR(knob_position("ms", 20, 1500, 350), 0.663, 0.001);
  EXPECT_EQ(knob_position("Hz", 20, 1000, 20), 0);
  EXPECT_EQ(knob_position("Hz", 1000, 20000, 20000), 1);
  // This range crosses zero, where there is no ratio to take, so 0 sits at 12 / 24.
  EXPECT_NEAR(knob_position("st", -12, 12, 0), 0.5, 1e-6);
  EXPECT_NEAR(knob_position("Hz", 3000, 12000, 7500), 4500.0 / 9000, 1e-5);  // 4 to 1 is even
  EXPECT_NEAR(knob_value("ms", 20, 1500, knob_position("ms", 20, 1500, 350)), 350, 0.01);
  // An empty range would divide zero by zero, and a NaN would spread through the sum; both must
  // come out as 0.
  EXPECT_EQ(knob_position("dB", 3, 3, 3), 0);
  EXPECT_EQ(knob_position("Hz", 20, 1000, NAN), 0);
}

TEST(Pedalboard, ShowsPedalsOrPanelsByKindAndInstrument) {
  struct Case {
    InsertKind kind;
    InsertFamily family;
    Presentation shown;
  };
  // The compressor is listed for three families because its look depends on them: a pedal for
  // guitar and bass, a plain panel for drums. Overdrive stays a pedal and the bass amp an amp
  // panel even for drums.
  for (const auto& [kind, family, shown] : {
           Case{InsertKind::overdrive, InsertFamily::drums, Presentation::pedal},
           Case{InsertKind::wah, InsertFamily::none, Presentation::pedal},
           Case{InsertKind::compressor, InsertFamily::guitar, Presentation::pedal},
           Case{InsertKind::compressor, InsertFamily::bass, Presentation::pedal},
           Case{InsertKind::compressor, InsertFamily::drums, Presentation::plain_panel},
           Case{InsertKind::reverb, InsertFamily::none, Presentation::plain_panel},
           Case{InsertKind::cabinet, InsertFamily::guitar, Presentation::amp_panel},
           Case{InsertKind::amp_bass, InsertFamily::drums, Presentation::amp_panel},
           Case{InsertKind::punch, InsertFamily::guitar, Presentation::plain_panel},
       }) {
    EXPECT_EQ(presentation_of(kind, family), shown) << int(kind) << " " << int(family);
  }
  EXPECT_FALSE(pedal_face(InsertKind::punch));
  // Dark letters go on the delay's body and light ones on the reverb's. The reverb has a pedal
  // face although the table above shows it as a plain panel, so having a face does not alone
  // decide the look.
  EXPECT_EQ(pedal_text_color(pedal_face(InsertKind::delay)->body), gui::Color::rgb(20, 20, 22));
  EXPECT_EQ(pedal_text_color(pedal_face(InsertKind::reverb)->body), gui::Color::rgb(245, 245, 245));
}

TEST(Pedalboard, ValueTextsFollowTheUnit) {
  struct Case {
    std::string_view unit;
    float min, value;
    std::string_view text;
  };
  // The range's lower end shapes the text as well as the value does: 2 reads "+2.0" when the range
  // starts at -10 but "2.0" when it starts at 0.
  for (const auto& [unit, min, value, text] : {
           Case{"x12", 1, 2.0f, "2x12"},
           Case{"Hz", 1000, 6000, "6.0 kHz"},
           Case{"Hz", 0.05f, 0.8f, "0.80 Hz"},
           Case{"Hz", 20, 120, "120 Hz"},
           Case{"ms", 1, 10, "10 ms"},
           Case{"ms", 1, 9.5f, "9.5 ms"},
           Case{"dB", -12, 3, "+3.0 dB"},
           Case{"%", 0, 40.4f, "40%"},
           Case{"", -10, 2, "+2.0"},
           Case{"", 0, 2, "2.0"},
           Case{":1", 1, 4, "4.0 :1"},
       }) {
    EXPECT_EQ(pedal_value_text(unit, min, value), text) << text;
  }
}

TEST(Pedalboard, TheFootswitchLightsABypassedPedal) {
  InsertParams slot = InsertParams::of(InsertKind::chorus);
  slot.bypass = true;
  int changes = 0;
  gui::Harness screen([&](gui::Ui& ui) {
    changes += pedalboard(ui, "fx", slot, gui::Color::rgb(232, 163, 43), InsertFamily::guitar);
  });
  // The footswitch is found by its help text, which changes with the state: this one is shown
  // while the effect is off, the one looked for below while it is on.
  screen.click("เหยียบ (คลิก) เพื่อเปิดเอฟเฟกต์นี้ · ไฟแดงดับ = ปิดอยู่");
  EXPECT_FALSE(slot.bypass);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(screen.find("เหยียบ (คลิก) เพื่อปิดเอฟเฟกต์นี้ · ไฟแดงติด = เปิดอยู่"));
  // Bypass is a separate flag, so switching it must leave the knob values as they were.
  EXPECT_EQ(slot.values, InsertParams::of(InsertKind::chorus).values);
}

TEST(Pedalboard, KnobsSitEvenlyAboutTheMiddle) {
  for (const InsertKind kind : {InsertKind::width, InsertKind::chorus}) {
    InsertParams slot = InsertParams::of(kind);
    gui::Harness screen([&](gui::Ui& ui) { pedalboard(ui, "fx", slot, gui::white, InsertFamily::guitar); },
                        {185, 400});
    screen.settle();
    // Distances scale with the width: 185 / 8.8 is about 21.02, so neighbouring knobs stand 1.73
    // times that, about 36.4 points, apart. A single knob sits at 185 / 2.
    const float u = 185 / 8.8f;
    if (kind == InsertKind::width) {
      EXPECT_NEAR(screen.rect_of("WIDTH").center().x, 92.5f, 0.5f);
      continue;
    }
    EXPECT_NEAR(screen.rect_of("DEPTH").center().x - screen.rect_of("RATE").center().x, 1.73f * u, 0.5f);
    EXPECT_NEAR(screen.rect_of("MIX").center().x - screen.rect_of("DELAY").center().x, 1.73f * u, 0.5f);
  }
}

TEST(Pedalboard, APanelKnobTurnsByRatioAndKeepsUntouchedValues) {
  InsertParams slot = InsertParams::of(InsertKind::delay);
  slot.values[1] = 400;  // beyond the feedback's 90 %, from a stored file
  gui::Harness screen([&](gui::Ui& ui) { pedalboard(ui, "fx", slot, gui::white, InsertFamily::drums); });
  screen.settle();
  // Drawing must not pull a stored value into its range, nor may turning the knob next to it,
  // which is checked again after the drag.
  EXPECT_EQ(slot.values[1], 400);
  const gui::Vec2 time = screen.rect_of("TIME").center() + gui::Vec2{0, 32};
  screen.drag(time, time - gui::Vec2{0, 40});
  // 40 points upwards add a quarter of the knob's travel. From 350 ms that multiplies the time by
  // the fourth root of 75, about 2.94, and gives about 1030 ms.
  EXPECT_NEAR(slot.values[0], knob_value("ms", 20, 1500, knob_position("ms", 20, 1500, 350) + 0.25f), 2);
  EXPECT_EQ(slot.values[1], 400);
}

TEST(Pedalboard, AClickedKnobLeavesTheKeysAlone) {
  InsertParams slot = InsertParams::of(InsertKind::delay);
  const float time = slot.values[0];
  gui::Harness screen([&](gui::Ui& ui) { pedalboard(ui, "fx", slot, gui::white, InsertFamily::drums); });
  screen.settle();
  screen.click(screen.rect_of("TIME").center() + gui::Vec2{0, 32});
  for (const gui::Key key : {gui::Key::up, gui::Key::page_up, gui::Key::right}) screen.press(key);
  EXPECT_EQ(slot.values[0], time);
  EXPECT_FALSE(screen.ctx().is_adjusting());
}

}  // namespace
}  // namespace zov::player::ui::gear
