/*
 * Checks the lists of strips behind the mixer desk and the phone, and the name, picture and colour
 * a strip is shown with. strip_sections gives the desk its titled sections, and list_strips gives
 * the phone one flat list without groups or inputs. Both follow the song in play: channels with
 * notes, drum pieces it uses, or the recorded stems of a studio song. The StripLooks tests need no
 * player and call the naming and look functions directly.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/strip_list.h"
#include "music/general_midi.h"
#include "stems/stems.h"
#include "support/test_app.h"
#include "synth/output.h"
#include "zov_fixtures/midi.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// Channels 1 and 2 piano, 3 bass, 4 guitar, 9 the melody (counted from 1), and drums playing a kick and a
// conga.
Bytes band_music() {
  fixtures::MidiTrack band;
  // Channels and programs count from 0 here, so 8 is the melody shown as number 9.
  for (const auto& [channel, program] : {std::pair{0, 0}, {1, 1}, {2, 33}, {3, 25}, {8, 73}})
    band.program(0, channel, program).note(0, 9600, channel, 60);
  band.note(0, 480, 9, 36).note(480, 480, 9, 63);
  return fixtures::midi_file({band});
}

struct StripList_ : testing::Test {
  void SetUp() override {
    start_song(player, player.write_song("band", band_music()));
    player.advance(0.5);
  }
  TestApp player;
};

TEST_F(StripList_, PutsTheFamilyLeadersFirstAndShowsOnlyThePlayedPieces) {
  // The melody comes first, then one channel each of piano, guitar and bass. Channel 1 is a second
  // piano, so it waits until those leaders are placed.
  EXPECT_THAT(ordered_channels(player), ElementsAre(8, 0, 3, 2, 1));
  // Note 36 is piece 0, the kick, and the conga on note 63 falls under piece 5, shown as
  // Percussion.
  EXPECT_THAT(used_drum_pieces(player), ElementsAre(0, 5));

  const auto list = strip_sections(player, {});
  std::vector<std::string_view> titles;
  for (const auto& each : list.sections) titles.push_back(each.title);
  EXPECT_THAT(titles, ElementsAre(section::instruments, section::drums, section::groups, section::mic,
                                  section::master));
  const auto& melody = list.sections[0].strips[0];
  EXPECT_EQ(melody.number, "9");
  EXPECT_EQ(melody.icon, "p_mic");
  const auto& bass = list.sections[0].strips[3];
  EXPECT_EQ(bass.icon, "p_bass");
  EXPECT_EQ(bass.tint, 0xC4B5FDFFu);
  EXPECT_EQ(list.sections[1].strips[1].name, "Percussion");
  // The units are the strips of all five sections: 5 channels, 2 drum pieces, 6 groups, 2 inputs
  // and the master, 16 together.
  EXPECT_EQ(list.units, 5u + 2 + 6 + 2 + 1);
}

TEST_F(StripList_, GivesThePhoneTheChannelsPiecesAndMasterAlone) {
  const auto rows = list_strips(player, {});
  ASSERT_EQ(rows.size(), 5u + 2 + 1);
  // Rows 0 to 4 are the channels in the desk's order, so row 5 is the first drum piece and the
  // last row is the master.
  EXPECT_EQ(rows[0].index, 8u);
  EXPECT_EQ(rows[5].kind, 1);
  EXPECT_EQ(rows[5].group, 1);
  EXPECT_EQ(rows[5].icon, "d_kick");
  EXPECT_EQ(rows.back().kind, 2);
  EXPECT_EQ(rows.back().icon, "d_speaker");
  for (const auto& row : rows) EXPECT_TRUE(row.used);
}

// The master, on the desk and on the phone, and a channel that plays no program take the palette's colours.
TEST_F(StripList_, TakeThePaletteColoursTheyAreGiven) {
  const StripTints skin{.accent = 0x3EE0FFFF, .dim = 0x8899AAFF};
  EXPECT_EQ(strip_sections(player, skin).sections.back().strips[0].tint, skin.accent);
  EXPECT_EQ(list_strips(player, skin).back().tint, skin.accent);
  EXPECT_EQ(channel_look(4, std::nullopt, "—", skin).tint, skin.dim);
  EXPECT_EQ(channel_look(4, 0, "x", skin).tint, 0x7DD3FCFFu) << "a family's tint is its own";

  // The colours come in without an alpha byte and get a full one: 0x3EE0FF becomes 0x3EE0FFFF.
  // Zero stands for a colour that is not set, so black cannot be asked for this way.
  const auto tints = strip_tints(0x3EE0FF, 0);
  EXPECT_EQ(tints.accent, 0x3EE0FFFFu);
  EXPECT_EQ(tints.dim, StripTints{}.dim) << "an unset colour keeps its default";
}

TEST_F(StripList_, ShowsTheInputsOverAStudioSongOnlyWhileOneIsSwitchedOn) {
  // The list is built anew at every call, so it shows the switches as they are at that moment.
  const auto titles = [&] {
    std::vector<std::string_view> out;
    for (const auto& each : strip_sections(player, {}).sections) out.push_back(each.title);
    return out;
  };
  player->settings.mic.feature = true;
  player->stems.stem_song_on = true;
  // An open input device with both inputs switched off is not enough.
  player->synth.outputs.mic_on = true;
  EXPECT_THAT(titles(), ElementsAre(section::studio_stems, section::master));
  auto& inputs = *player->synth.live.mic;
  for (const auto strip : {synth::voice_strip, synth::instrument_strip}) {
    inputs.set_param(strip, synth::MicParam::on, 1);
    EXPECT_THAT(titles(), ElementsAre(section::studio_stems, section::mic, section::master)) << strip;
    // Switched off again, so that the second input is tested alone and not helped by the first.
    inputs.set_param(strip, synth::MicParam::on, 0);
  }
}

TEST(StripLooks, NameTheInstrumentFromItsPresetOrTheStandard) {
  const LiveProgram bright{.program = 1};
  struct Case {
    std::optional<std::string_view> preset;
    std::optional<LiveProgram> program;
    std::string_view name;
  };
  // Outer blanks go, and a bracket in Latin letters stays. A Thai bracket or the replacement
  // character U+FFFD, written as its three UTF-8 bytes, ends the name. If nothing is left, the
  // standard name of the program is used, and without a program a dash.
  const Case cases[] = {
      {"  Grand (Stereo) ", bright, "Grand (Stereo)"},
      {"Grand (เปียโน)", bright, "Grand"},
      {"Grand \xEF\xBF\xBD (x)", bright, "Grand"},
      {"\xEF\xBF\xBD", bright, "Bright Acoustic Piano"},
      {std::nullopt, std::nullopt, "—"},
  };
  for (const auto& each : cases) EXPECT_EQ(channel_instrument_name(each.preset, each.program), each.name);
  EXPECT_EQ(general_midi_name(127), "Gunshot");
}

TEST(StripLooks, ShowTheFamilyPictureForEveryProgram) {
  // Program 5 would take a picture of its own, which the set does not have.
  const auto look = channel_look(2, 5, "EP", {});
  EXPECT_EQ(look.icon, "p_piano_digital");
  EXPECT_EQ(look.description, "Electric Piano 2\nเปียโนไฟฟ้า · EP");
  // Program 0 is a piano, but channel 9 is the drum channel and gets a drum picture whatever its
  // program.
  EXPECT_EQ(channel_look(9, 0, "Kit", {}).icon, "p_snare");
  EXPECT_EQ(channel_look(4, std::nullopt, "—", {}).icon, "notes");
  EXPECT_EQ(channel_look(4, 75, "x", {}).icon, "p_khaen");
  EXPECT_EQ(channel_look(4, 126, "x", {}).icon, "r_cabinet");
}

TEST(StripLooks, NameRecordedStemsInAtMostTwelveCharacters) {
  EXPECT_EQ(stem_strip_name(" Guitar ", 0), "กีต้าร์");
  // A stem without a name is numbered by its index, counted from 1, so index 2 reads 3.
  EXPECT_EQ(stem_strip_name("", 2), "กีต้าร์ 3");
  // The limit counts characters, vowel and tone marks included. Twelve bytes would hold only four
  // Thai characters, as each takes three in UTF-8.
  EXPECT_EQ(stem_strip_name("กีตาร์โซโล่ตัวที่สอง", 0), "กีตาร์โซโล่ต");
}

}  // namespace
}  // namespace zov::player
