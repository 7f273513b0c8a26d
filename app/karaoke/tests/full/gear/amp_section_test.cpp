/*
 * Runs amp_section on a simulated screen and checks the rig that it edits in place. A rig is a row
 * of optional parts, such as head, EQ, cabinet, spring, tremolo and loop, indexed by rig_slot. In
 * each frame the section draws the rig and returns whether it changed it; the tests count these
 * answers to tell a real edit from mere drawing. Expected rigs come mostly from rig_from_model,
 * and a part that is missing, bypassed or filled with odd values is a case of its own.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "full/gear/amp_section.h"
#include "zov_gui/harness.h"

namespace zov::player::ui::gear {
namespace {

using synth::InsertKind;
using synth::InsertParams;
namespace slot = player::gear::rig_slot;
using player::gear::AMP_MODELS;
using player::gear::BASS_AMP_MODELS;
using player::gear::rig_from_model;

// Hints that the tests click by: the first belongs to an empty rig, the second to one that has an
// amp.
constexpr std::string_view add_amp = "คลิกเพื่อใส่แอมป์";
constexpr std::string_view next_model = "คลิกเพื่อเปลี่ยนรุ่นแอมป์เป็นรุ่นถัดไป";

// One section with its rig and a count of its changes. The harness keeps a lambda that holds this,
// so a Section must stay where it was built and not be copied or moved. The screen comes last,
// after the members that its lambda draws from and writes to.
struct Section {
  explicit Section(Rig start, InsertFamily family = InsertFamily::guitar) : rig(start), family(family) {}

  Rig rig;
  InsertFamily family;
  int changes = 0;
  gui::Harness screen{[this](gui::Ui& ui) {
                        ui.scope("page",
                                 [&](gui::Ui& page) { changes += amp_section(page, "rig", rig, family); });
                      },
                      {400, 2400}};
};

TEST(AmpSection, DrawsNothingForDrumsAndOtherSources) {
  for (const auto family : {InsertFamily::drums, InsertFamily::none, InsertFamily(7)}) {
    // The rig is a full one, so the empty screen is due to the family and not to a lack of parts.
    Section section(rig_from_model(AMP_MODELS[3], false), family);
    section.screen.settle();
    EXPECT_TRUE(section.screen.texts().empty());
    EXPECT_EQ(section.changes, 0);
  }
}

TEST(AmpSection, AClickOnAnEmptyRigBuildsTheFirstModelWholeAndThenStepsOn) {
  Section section({});
  section.screen.settle();
  // An empty rig already has a picture, the crunch amp, although the click then builds the first
  // model.
  EXPECT_EQ(amp_picture_name(section.rig, InsertFamily::guitar), "amp_crunch");
  EXPECT_FALSE(section.screen.shows("ปุ่มหน้าแอมป์"));
  section.screen.click(add_amp);
  EXPECT_EQ(section.rig, rig_from_model(AMP_MODELS[0], false));
  EXPECT_TRUE(section.screen.shows("คลีนใส 2x12"));
  section.screen.click(next_model);
  EXPECT_EQ(section.rig, rig_from_model(AMP_MODELS[1], false));
}

TEST(AmpSection, ABassGetsItsAmpAloneWithoutCabinetOrMicrophone) {
  Section section({}, InsertFamily::bass);
  section.screen.click(add_amp);
  const Rig built = section.rig;
  // Head and EQ are compared one by one, because the bass model is not expected back as a whole
  // rig.
  EXPECT_EQ(built[slot::head], rig_from_model(BASS_AMP_MODELS[0], true)[slot::head]);
  EXPECT_EQ(built[slot::eq], rig_from_model(BASS_AMP_MODELS[0], true)[slot::eq]);
  EXPECT_FALSE(built[slot::cabinet]);
  EXPECT_EQ(amp_picture_name(built, InsertFamily::bass), "amp_bass");
  EXPECT_FALSE(section.screen.shows("ตู้ลำโพง"));
  EXPECT_FALSE(section.screen.shows("ตำแหน่งไมค์จ่อตู้"));
}

TEST(AmpSection, AnotherModelKeepsTheLoopAndTremoloButResetsSpringAndCabinet) {
  Rig rig = rig_from_model(AMP_MODELS[2], false);
  // Each part gets values of its own, so that a part that is kept can be told from one that the
  // next model resets.
  rig[slot::loop] = InsertParams{.kind = InsertKind::delay, .values = {500, 10, 40, 3000}};
  rig[slot::tremolo]->values = {7, 80, 0, 0};
  rig[slot::spring]->values[3] = 60;
  rig[slot::cabinet]->values = {4, 2, 2, 3};
  Section section(rig);
  section.screen.click("รุ่นถัดไป");
  EXPECT_EQ(section.rig[slot::loop], rig[slot::loop]);
  EXPECT_EQ(section.rig[slot::tremolo], rig[slot::tremolo]);
  EXPECT_EQ(section.rig[slot::spring], rig_from_model(AMP_MODELS[3], false)[slot::spring]);
  EXPECT_EQ(section.rig[slot::cabinet], rig_from_model(AMP_MODELS[3], false)[slot::cabinet]);
}

TEST(AmpSection, ATurnedKnobMakesTheModelCustomAndNextFollowsTheNearest) {
  Section section(rig_from_model(AMP_MODELS[4], false));
  section.screen.settle();
  // The knob's text holds its value, so it is looked up before the drag changes it. Dragging up,
  // which is towards smaller y, raises the value.
  const gui::Vec2 gain = section.screen.rect_of("GAIN: 6.5").center();
  section.screen.drag(gain, gain - gui::Vec2{0, 8});
  EXPECT_TRUE(section.screen.shows("ฮอตร็อดแตก 1x12 · ปรับเอง"));
  // The rig now equals no model, but it is still closest to model 4, whose name it shows, so the
  // next one is 5.
  section.screen.click("รุ่นถัดไป");
  EXPECT_EQ(section.rig[slot::head], rig_from_model(AMP_MODELS[5], false)[slot::head]);
}

TEST(AmpSection, PowerChangesNoValueAndComesBackTheSame) {
  const Rig built = rig_from_model(AMP_MODELS[6], false);
  Section section(built);
  section.screen.click("แอมป์: เปิด");
  // Power is nothing but the bypass of these three parts, which is why the values survive it.
  for (const std::size_t part : {slot::head, slot::eq, slot::cabinet}) {
    EXPECT_TRUE(section.rig[part]->bypass) << part;
    EXPECT_EQ(section.rig[part]->values, built[part]->values) << part;
  }
  EXPECT_EQ(section.rig[slot::spring], built[slot::spring]);  // still heard
  // The power light works the same switch as the button above, so the second click undoes the
  // first and the whole rig is equal again.
  section.screen.click("ไฟแอมป์: คลิกเพื่อเปิด/ปิดแอมป์และตู้ชั่วคราว (ค่าไม่หาย) · ไฟแดงติด = แอมป์เปิดอยู่");
  EXPECT_EQ(section.rig, built);
  section.screen.click("เอาออก");
  EXPECT_EQ(section.rig, Rig{});
}

TEST(AmpSection, TheSpringAndTremoloInsideTheAmpSwitchInAndOutAndKeepTheirValues) {
  const Rig built = rig_from_model(AMP_MODELS[1], false);
  Section section(built);
  for (const auto& [part, toggle] :
       {std::pair{slot::spring, "เสียงก้องสปริงในตัวแอมป์ แบบแอมป์คลีนยุค 60 · คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)"},
        std::pair{slot::tremolo,
                  "เทรโมโลในตัวแอมป์: เสียงสั่นเป็นจังหวะ ดัง-เบา (ในแอมป์รุ่นเก่าเรียกว่า Vibrato) · "
                  "คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)"}}) {
    // A model may come with the part on or off, so the test compares with the state it had and not
    // with a fixed one.
    const bool was = built[part]->bypass;
    section.screen.click(toggle);
    EXPECT_NE(section.rig[part]->bypass, was) << part;
    EXPECT_EQ(section.rig[part]->values, built[part]->values) << part;
    section.screen.click(toggle);
    EXPECT_EQ(section.rig[part], built[part]) << part;
  }
  // Two parts clicked twice each: every click counts as one change, and the frames in between as
  // none.
  EXPECT_EQ(section.changes, 4);
}

// A head without a cabinet offers the three cabinets and no microphone; a click puts one in at the popular
// microphone position, and another size keeps where the microphone stands.
TEST(AmpSection, ACabinetClickedInStandsAtTheDomesEdgeAndTakesItsSize) {
  Rig rig = rig_from_model(AMP_MODELS[0], false);
  // Without a cabinet the picture is that of the amp alone, amp_clean; with one it becomes a stack
  // named after the amp and the cabinet's size.
  rig[slot::cabinet].reset();
  Section section(rig);
  section.screen.settle();
  EXPECT_TRUE(section.screen.shows("ตู้ลำโพง"));
  EXPECT_FALSE(section.screen.shows("ตำแหน่งไมค์จ่อตู้"));
  EXPECT_EQ(amp_picture_name(section.rig, InsertFamily::guitar), "amp_clean");
  section.screen.click(CABINETS[0].hover);
  EXPECT_EQ(section.rig[slot::cabinet],
            (InsertParams{.kind = InsertKind::cabinet, .values = {1, 6.5f, 6, 0}}));
  EXPECT_EQ(amp_picture_name(section.rig, InsertFamily::guitar), "stack_clean_1x12");
  EXPECT_TRUE(section.screen.shows("ตำแหน่งไมค์จ่อตู้"));
  // This chip sets the second and third value to 3.2 and 5. The click on the third cabinet then
  // replaces only the first value, 1 by 4, and that makes three changes in all.
  section.screen.click("ขอบดอก");
  section.screen.click(CABINETS[2].hover);
  EXPECT_EQ(section.rig[slot::cabinet]->values, (synth::InsertValues{4, 3.2f, 5, 0}));
  EXPECT_EQ(section.changes, 3);
}

TEST(AmpSection, AStoredCabinetOfSizeThreeIsTheFourByTwelve) {
  Rig rig = rig_from_model(AMP_MODELS[0], false);
  // The cabinet buttons write 1 for the first size and 4 for the third. A stored 3 is read as the
  // largest as well, and so is NaN, while 1.4 further down counts as 1.
  rig[slot::cabinet]->values[0] = 3;
  EXPECT_EQ(amp_picture_name(rig, InsertFamily::guitar), "stack_clean_4x12");
  rig[slot::cabinet]->values[0] = NAN;
  EXPECT_EQ(amp_picture_name(rig, InsertFamily::guitar), "stack_clean_4x12");
  // The picture falls back to the crunch amp, the one that an empty rig shows.
  rig[slot::head]->kind = InsertKind::reverb;  // a head of another kind, from a stored file
  rig[slot::cabinet]->values[0] = 1.4f;
  EXPECT_EQ(amp_picture_name(rig, InsertFamily::guitar), "stack_crunch_1x12");
}

TEST(AmpSection, TheLoopTakesAKindWithItsDefaultsAndTheSameChoiceChangesNothing) {
  Rig rig = rig_from_model(AMP_MODELS[1], false);
  Section section(rig);
  section.screen.click("— ว่าง —");
  section.screen.click("Phaser");
  EXPECT_EQ(section.rig[slot::loop], InsertParams::of(InsertKind::phaser));
  // Written straight into the rig, so it does not count as a change. If choosing Phaser again
  // loaded the defaults, this 2 would be lost.
  section.rig[slot::loop]->values[0] = 2;
  section.screen.settle();
  const int changes = section.changes;
  section.screen.click("Phaser");
  // The first Phaser is the box that opens the list; the second is the entry in it.
  section.screen.click({"Phaser", 1});
  EXPECT_EQ(section.changes, changes);
  EXPECT_EQ(section.rig[slot::loop]->values[0], 2);
}

TEST(AmpSection, TheMicrophoneChipsSetBrightAndThump) {
  Section section(rig_from_model(AMP_MODELS[5], false));
  section.screen.click("ห่างตู้");
  EXPECT_EQ(section.rig[slot::cabinet]->values[1], 4.0f);
  EXPECT_EQ(section.rig[slot::cabinet]->values[2], 3.0f);
  // Stored values need not match a position to the last digit: 6.52 and 6.01 still count as
  // exactly 6.5 and 6, but 7 instead of 6.5 does not.
  const MicMatch near =
      mic_position(InsertParams{.kind = InsertKind::cabinet, .values = {2, 6.52f, 6.01f, 0}});
  EXPECT_EQ(near.index, 1u);
  EXPECT_TRUE(near.exact);
  EXPECT_FALSE(mic_position(InsertParams{.kind = InsertKind::cabinet, .values = {2, 7, 6, 0}}).exact);
}

// Showing a rig that lacks the EQ, the spring or the tremolo changes nothing that a host would store; the
// first real change writes the stock parts with it.
TEST(AmpSection, PartsShownAtTheirStockValuesAreWrittenOnlyWithAChange) {
  Rig rig = rig_from_model(AMP_MODELS[3], true);
  // The EQ is taken out by hand, so the section has to draw knobs for a part that is not there.
  rig[slot::eq].reset();
  Section section(rig);
  section.screen.settle();
  EXPECT_EQ(section.rig, rig);
  EXPECT_EQ(section.changes, 0);
  section.screen.click("สวิตช์ Bright: เพิ่มประกายเสียงแหลม แบบปุ่มบนแอมป์คลีนอเมริกัน · คลิกเพื่อโยกขึ้น (เปิด) / ลง (ปิด)");
  ASSERT_TRUE(section.rig[slot::eq]);
  EXPECT_EQ(section.rig[slot::eq]->values, (synth::InsertValues{0, 0, 700, 3}));
  // The spring and the tremolo are written along with the EQ, but bypassed, so a click on Bright
  // does not switch them on.
  EXPECT_TRUE(section.rig[slot::spring] && section.rig[slot::spring]->bypass);
  EXPECT_TRUE(section.rig[slot::tremolo] && section.rig[slot::tremolo]->bypass);
}

// Stored rigs with values no editor gives are drawn, and left as they are while nobody touches them.
TEST(AmpSection, ABrokenStoredRigIsDrawnAndLeftAlone) {
  std::vector<Rig> rigs;
  Rig rig = rig_from_model(AMP_MODELS[0], false);
  // Three kinds of damage follow: values that are not finite or far out of range, parts of a kind
  // that does not belong in their slot, and a cabinet alone with an unknown size.
  rig[slot::head]->values = {NAN, INFINITY, -INFINITY, 400};
  rigs.push_back(rig);
  rig = rig_from_model(AMP_MODELS[2], false);
  rig[slot::head]->kind = InsertKind::reverb;
  rig[slot::eq]->kind = InsertKind::delay;
  rig[slot::cabinet]->kind = InsertKind::amp_lead;
  rig[slot::cabinet]->values[0] = 0;
  rigs.push_back(rig);
  rig = {};
  rig[slot::cabinet] = InsertParams{.kind = InsertKind::cabinet, .values = {9, NAN, 0, 0}};
  rigs.push_back(rig);
  for (const Rig& stored : rigs) {
    for (const auto family : {InsertFamily::guitar, InsertFamily::bass}) {
      Section section(stored, family);
      section.screen.settle();
      EXPECT_FALSE(section.screen.texts().empty());
      EXPECT_EQ(section.changes, 0);
      for (std::size_t part = 0; part < stored.size(); ++part) {
        // An assertion, since the values below are read through the optional.
        ASSERT_EQ(section.rig[part].has_value(), stored[part].has_value());
        if (!stored[part]) continue;
        for (std::size_t i = 0; i < 4; ++i) {
          const float was = stored[part]->values[i];
          const float is = section.rig[part]->values[i];
          // NaN is unequal even to itself, so a plain comparison would report a change where there
          // is none.
          EXPECT_TRUE(std::isnan(was) ? std::isnan(is) : is == was);
        }
      }
    }
  }
}

// Both rigs start out equal, so each text is on the screen twice and only the ids keep the
// sections apart. With one id for both, the drag on the right knob could move the left one too.
TEST(AmpSection, TwoSectionsUnderTwoIdsKeepTheirDragsApart) {
  Rig left = rig_from_model(AMP_MODELS[0], false);
  Rig right = left;
  gui::Harness screen(
      [&](gui::Ui& ui) {
        ui.row([&](gui::Ui& row) {
          row.column({.width = 360},
                     [&](gui::Ui& column) { amp_section(column, "strip-rig", left, InsertFamily::guitar); });
          row.column({.width = 360},
                     [&](gui::Ui& column) { amp_section(column, "stem-rig", right, InsertFamily::guitar); });
        });
      },
      {800, 1600});
  screen.settle();
  // Index 1 is the second GAIN, in the right column. The drag of 32 points raises it from 3 to 5,
  // which is 16 points for each step of 1.
  const gui::Vec2 gain = screen.rect_of({"GAIN: 3.0", 1}).center();
  screen.drag(gain, gain - gui::Vec2{0, 32});
  EXPECT_EQ(left[slot::head], rig_from_model(AMP_MODELS[0], false)[slot::head]);
  EXPECT_NEAR(right[slot::head]->values[0], 5, 0.05);
}

}  // namespace
}  // namespace zov::player::ui::gear
