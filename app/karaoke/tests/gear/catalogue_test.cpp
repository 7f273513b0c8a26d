/*
 * Pins down what the insert catalogue says of each kind (label, hint and colour) and what the two
 * pickers offer for an instrument family, one as a flat list and one in titled groups.
 * insert_kind_in_category tells which kinds are a family's own, the ones that the grouped list
 * puts last. Numbers outside the enums get empty answers or the list of no family.
 */
#include "gear/insert_catalogue.h"

#include <gmock/gmock.h>

#include <set>

namespace zov::player::gear {
namespace {

using enum synth::InsertKind;

TEST(InsertCatalogue, NamesEveryKind) {
  EXPECT_EQ(insert_label(eq), "EQ 3 Band");
  EXPECT_EQ(insert_label(tremolo), "Tremolo / Auto-pan");
  EXPECT_EQ(insert_label(amp_crunch), "Guitar Amp · Crunch");
  EXPECT_EQ(insert_label(cabinet), "Guitar Cabinet");
  EXPECT_EQ(insert_label(punch), "Drum Punch");
  std::set<std::string_view> labels;
  for (const InsertEntry& entry : INSERT_CATALOGUE) labels.insert(entry.label);
  // A set drops repeats, so two kinds with the same label would make it too small.
  EXPECT_EQ(labels.size(), synth::insert_kind_count);
  EXPECT_EQ(insert_label(synth::InsertKind{200}), "");
}

TEST(InsertCatalogue, TheFlatListOffersEachInstrumentItsOwnPedals) {
  std::vector<InsertPick> general{std::nullopt};
  // Relies on the order of the enum: the kinds up to pitch are offered to every family. A kind
  // added before pitch therefore joins all the expected lists below.
  for (std::size_t kind = 0; kind <= static_cast<std::size_t>(pitch); ++kind) {
    general.push_back(static_cast<synth::InsertKind>(kind));
  }
  // Works on a copy, so each expected list starts again from the general picks. The order counts
  // in the comparison: tape comes before punch for drums, but after the guitar's pedals.
  const auto with = [&](std::vector<InsertPick> more) {
    auto picks = general;
    picks.insert(picks.end(), more.begin(), more.end());
    return picks;
  };

  EXPECT_EQ(flat_insert_picks(InsertFamily::drums), with({tape, punch}));
  EXPECT_EQ(flat_insert_picks(InsertFamily::guitar), with({overdrive, distortion, fuzz, wah, tape}));
  EXPECT_EQ(flat_insert_picks(InsertFamily::bass), with({overdrive, distortion, fuzz, tape}));
  EXPECT_EQ(flat_insert_picks(InsertFamily::none), with({tape}));
  EXPECT_EQ(flat_insert_picks(InsertFamily{255}), with({tape}));
  // The empty pick and the 16 kinds up to pitch make 17; drums add two to reach 19, and guitar
  // adds five to reach 22.
  EXPECT_EQ(flat_insert_picks(InsertFamily::drums).size(), 19u);
  EXPECT_EQ(flat_insert_picks(InsertFamily::guitar).size(), 22u);
}

TEST(InsertCatalogue, DescribesAndColoursEveryKind) {
  for (std::size_t kind = 0; kind < synth::insert_kind_count; ++kind) {
    EXPECT_FALSE(insert_hint(static_cast<synth::InsertKind>(kind)).empty()) << kind;
  }
  EXPECT_EQ(insert_tint(eq), (config::Rgb{90, 170, 230}));
  EXPECT_EQ(insert_tint(punch), (config::Rgb{90, 150, 240}));
  EXPECT_EQ(insert_tint(synth::InsertKind{200}), (config::Rgb{}));
  EXPECT_EQ(insert_hint(synth::InsertKind{200}), "");
}

TEST(InsertCatalogue, OnlyTheDrivePedalsAndThePunchBelongToAnInstrumentsOwnGroup) {
  EXPECT_TRUE(insert_kind_in_category(InsertFamily::guitar, wah));
  EXPECT_TRUE(insert_kind_in_category(InsertFamily::bass, fuzz));
  // The wah is the one drive pedal that a guitar has and a bass does not.
  EXPECT_FALSE(insert_kind_in_category(InsertFamily::bass, wah));
  EXPECT_TRUE(insert_kind_in_category(InsertFamily::drums, punch));
  EXPECT_FALSE(insert_kind_in_category(InsertFamily::bass, amp_bass));
  EXPECT_FALSE(insert_kind_in_category(InsertFamily::guitar, cabinet));
  // Tape is in every flat list, yet it is no family's own kind; the grouped list has it under the
  // advanced ones.
  for (const auto family :
       {InsertFamily::guitar, InsertFamily::bass, InsertFamily::drums, InsertFamily::none}) {
    EXPECT_FALSE(insert_kind_in_category(family, tape));
  }
}

TEST(InsertCatalogue, TheGroupedListEndsWithTheInstrumentsOwnKinds) {
  // The first group has no title and holds just the empty pick. EQ, amps and cabinet are in none
  // of the groups.
  const std::vector<InsertGroup> common{
      {{}, {std::nullopt}},
      {"พื้นฐาน", {compressor, gate, reverb, delay, chorus}},
      {"ขั้นสูง / โปร",
       {tape, de_esser, limiter, drive, exciter, flanger, phaser, tremolo, pitch, filter, width}},
  };
  const auto with = [&](InsertGroup own) {
    auto groups = common;
    groups.push_back(std::move(own));
    return groups;
  };
  EXPECT_EQ(grouped_insert_picks(InsertFamily::guitar),
            with({"สำหรับกีตาร์", {overdrive, distortion, fuzz, wah}}));
  EXPECT_EQ(grouped_insert_picks(InsertFamily::bass), with({"สำหรับเบส", {overdrive, distortion, fuzz}}));
  EXPECT_EQ(grouped_insert_picks(InsertFamily::drums), with({"สำหรับกลอง", {punch}}));
  EXPECT_EQ(grouped_insert_picks(InsertFamily::none), common);
  // An unknown family gets no group of its own, not even an empty one with a title.
  EXPECT_EQ(grouped_insert_picks(InsertFamily{9}), common);
}

}  // namespace
}  // namespace zov::player::gear
