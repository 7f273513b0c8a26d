/*
 * Checks how the rack's fonts, routing, locks, pins and drum pieces become the engine's layers.
 * Most tests set fields of synth.rack or call the functions that change it, and then compare
 * layers() as short texts. In the masks bit n is channel n, so 0200 is channel 9, the drums, and
 * fdff is the other fifteen.
 */
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth_rig.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

struct Layout : SynthRig {
  // Each layer as its kind, its rack entry and its channels in hexadecimal.
  std::vector<std::string> layers() const {
    std::vector<std::string> texts;
    for (const Layer& layer : synth.rack.layers) {
      // The first match names the layer, so one with a preset is a piece even if drums is set as
      // well.
      const auto* const kind = layer.preset        ? "piece"
                               : layer.program_map ? "lock"
                               : layer.drums       ? "drums"
                                                   : "base";
      texts.push_back(fmt::format("{} {} {:04x}", kind, layer.font, layer.channels.to_ulong()));
    }
    return texts;
  }
};

TEST_F(Layout, AChannelPlaysTheFirstLoadedEntryUntilItsOwnIsThere) {
  synth.rack.entries.push_back({.path = "loading.sf2"});
  // Entry 0 has no font yet and entry 99 does not exist, so channels 0 to 4 fall to entry 1, which
  // with its own 5 to 8 makes 01ff.
  synth.rack.routing = {0, 0, 0, 0, 99, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  add_fonts(2);
  EXPECT_THAT(layers(), ElementsAre("base 1 01ff", "base 2 fc00", "drums 2 0200"));

  synth.rack.entries[0].font = synth.rack.entries[1].font;
  apply_rack(synth);
  EXPECT_THAT(layers(), ElementsAre("base 0 001f", "base 1 01e0", "base 2 fc00", "drums 2 0200"));
  forget_sent();
  // Applying an unchanged rack must send nothing.
  apply_rack(synth);
  EXPECT_TRUE(sent_nothing());
}

TEST_F(Layout, ALockReplacesAProgramInMidSongExceptWhereAPresetIsPinned) {
  add_fonts(2);
  set_song(synth, song_of(fixtures::MidiTrack().program(0, 1, 32).program(0, 2, 32).note(0, 9600, 1, 40)),
           nullptr);
  play(synth);
  play_for(0.1);
  EXPECT_EQ(channel_preset_name(synth, 1), "Bass");
  EXPECT_EQ(channel_preset_name(synth, 3), std::nullopt);
  EXPECT_EQ(channel_preset_name(synth, drum_channel), "Standard");

  const PresetRef violin{1, 0, 40};
  lock_programs(synth, 32, 39, violin);
  pick_preset(synth, 2, 0);
  play_for(0.1);
  // The pin keeps channel 2 out of the lock: fdff without bit 2 is fdfb.
  EXPECT_THAT(layers(), ElementsAre("base 0 fdff", "drums 0 0200", "lock 1 fdfb"));
  EXPECT_FALSE(synth.rack.layers[0].programs[39]);
  EXPECT_EQ(channel_preset_info(synth, 1), violin);
  EXPECT_EQ(channel_preset_name(synth, 2), "Piano");

  reset_strips(synth);
  play_for(0.1);
  EXPECT_EQ(channel_preset_info(synth, 2), violin);
  lock_programs(synth, 0, 255, std::nullopt);
  EXPECT_THAT(layers(), ElementsAre("base 0 fdff", "drums 0 0200"));
}

TEST_F(Layout, TheDrumsArePinnedByBankAndProgram) {
  add_fonts(2);
  pick_preset(synth, drum_channel, 4);
  route_all_channels(synth, 1);
  play_for(0.01);
  // Picked by its place in a list, the kit still holds after the move to entry 1, because the pin
  // is kept as bank 128, program 8.
  EXPECT_EQ(channel_preset_info(synth, drum_channel), (PresetRef{1, 128, 8}));
  pick_preset(synth, drum_channel, 99);
  EXPECT_EQ(synth.rack.drum_lock, std::nullopt);
}

TEST_F(Layout, PiecesThatChooseOnePresetShareALayer) {
  synth.rack.pieces[0] = synth.rack.pieces[6] = PresetRef{0, 128, 8};
  synth.rack.pieces[1] = PresetRef{0, 128, 77};  // which the font lacks
  add_fonts(1);
  // Pieces 0 and 6 share one layer with notes 35, 36 and 56. Piece 1 gets no layer, and its notes
  // stay with the drums.
  EXPECT_THAT(layers(), ElementsAre("base 0 fdff", "drums 0 0200", "piece 0 0200"));
  const auto kick_and_cowbell = std::bitset<128>().set(35).set(36).set(56);
  EXPECT_EQ(synth.rack.layers[2].notes, kick_and_cowbell);
  EXPECT_EQ(synth.rack.layers[1].notes, ~kick_and_cowbell);
}

TEST_F(Layout, NoDrumFallsSilentWhenTheEngineRunsOutOfSlots) {
  for (std::size_t i = 0; i < synth.rack.pieces.size(); ++i) {
    synth.rack.routing[i] = i % 8;
    synth.rack.pieces[i] = PresetRef{i % 8, 128, static_cast<std::uint8_t>(i & 8)};
  }
  add_fonts(8);
  EXPECT_EQ(synth.rack.layers.size(), 16);
  std::bitset<128> played;
  for (const Layer& layer : synth.rack.layers) {
    // Exclusive or cancels a note that two layers play, so all() fails on a doubled drum as well
    // as on a silent one.
    if (layer.drums) played ^= layer.notes;
  }
  EXPECT_TRUE(played.all());
}

TEST_F(Layout, ChoicesFollowTheirEntriesWhenOneIsRemoved) {
  synth.rack.routing = {1, 2};
  synth.rack.pins = {1, 1};
  synth.rack.instruments = {{5, {1}}, {6, {2}}};
  synth.rack.pieces = {PresetRef{1}, PresetRef{2}};
  add_fonts(3);
  remove_soundfont(synth, 1);
  // Choices of entry 1 are dropped or fall back to entry 0, and those of entry 2 now say 1.
  EXPECT_EQ(synth.rack.routing, (PerChannel<std::size_t>{0, 1}));
  EXPECT_EQ(synth.rack.pins, (decltype(synth.rack.pins){std::nullopt, 1}));
  EXPECT_THAT(synth.rack.instruments, ElementsAre(std::pair(6, PresetRef{1})));
  EXPECT_EQ(synth.rack.pieces, (decltype(synth.rack.pieces){std::nullopt, PresetRef{1}}));
  // Channel 0 lost its pin with its entry, so the lock takes it; channel 1 is still pinned, hence
  // fdfd.
  EXPECT_THAT(layers(),
              ElementsAre("base 0 fdfd", "drums 0 0200", "base 1 0002", "lock 1 fdfd", "piece 1 0200"));
}

TEST(PresetList, LabelsPresetsOfOneKindWithTheirPlacesInTheWholeList) {
  const std::vector<synth::Preset> presets = {{.name = "Violin", .program = 40},
                                              {.name = " (No Sample Name)", .bank = 128, .program = 5}};
  using testing::FieldsAre;
  EXPECT_THAT(preset_name_list(presets, PresetFilter::melodic), ElementsAre(FieldsAre(0, "000:040  Violin")));
  // The kit's number is 1, its index in the unfiltered list, and its placeholder name is left out.
  EXPECT_THAT(preset_name_list(presets, PresetFilter::drums), ElementsAre(FieldsAre(1, "128:005  ")));
}

}  // namespace
}  // namespace zov::player
