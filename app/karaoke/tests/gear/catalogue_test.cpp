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
  EXPECT_EQ(labels.size(), synth::insert_kind_count);
  EXPECT_EQ(insert_label(synth::InsertKind{200}), "");
}

TEST(InsertCatalogue, TheFlatListOffersEachInstrumentItsOwnPedals) {
  std::vector<InsertPick> general{std::nullopt};
  for (std::size_t kind = 0; kind <= static_cast<std::size_t>(pitch); ++kind) {
    general.push_back(static_cast<synth::InsertKind>(kind));
  }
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
  EXPECT_EQ(flat_insert_picks(InsertFamily::drums).size(), 19u);
  EXPECT_EQ(flat_insert_picks(InsertFamily::guitar).size(), 22u);
}

}  // namespace
}  // namespace zov::player::gear
