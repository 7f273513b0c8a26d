/*
 * Checks how a music style reaches the sound: the channel and drum levels, the master's insert
 * chain, the sound font that channels are routed to, and the way back through the mixer reset. The
 * Genre tests act on a song in play and read the mixer, rack and settings afterwards, while the
 * preset tests mostly call the preset functions directly. Levels left behind are kept in the
 * style's level memory, under "g" and the number for a music style and "d" and the number for a
 * drum style, which is what makes a later return possible.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "config/settings.h"
#include "flow/start_song.h"
#include "i18n/language.h"
#include "mix/drum_locks.h"
#include "mix/genre.h"
#include "mix/genre_presets.h"
#include "mix/mix_memory.h"
#include "mix/mixer_reset.h"
#include "mix/stage_layout.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "zov_fixtures/midi.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using synth::InsertKind;
using testing::ElementsAre;
using testing::FloatNear;

// A guitar on channel 4, a violin on 5, the melody and the drums.
Bytes guitar_music() {
  fixtures::MidiTrack band;
  // The pairs count channels from 0, so 3 is the guitar that the comment above puts on channel 4.
  // The melody on 8 plays a guitar program too, which shows whether it is wrongly moved along with
  // the guitar family.
  for (const auto& [channel, program] : {std::pair{3, 27}, {4, 40}, {8, 25}})
    band.program(0, channel, program).note(0, 9600, channel, 60);
  band.note(0, 480, 9, 36);
  return fixtures::midi_file({band});
}

// GoogleTest builds a new fixture for each test, so a style or strip changed in one test does not
// carry over into the next.
struct Genre : testing::Test {
  void SetUp() override {
    start_song(player, player.write_song("band", guitar_music()));
    player.advance(0.5);
  }
  float gain(std::size_t channel) { return player->synth.mixer.channels[channel].gain_db; }
  TestApp player;
};

TEST_F(Genre, MovesEachFamilyByTheDifferenceOfTheStylesOffsets) {
  player->settings.style.preset = true;
  choose_genre(player, 5);
  EXPECT_THAT(gain(3), FloatNear(1.5, 1e-4));
  EXPECT_THAT(gain(4), FloatNear(-1.5, 1e-4));
  // Style 9 replaces the offsets of style 5 and does not pile up on them: the guitar goes down 2.5
  // dB, from 1.5 to -1, and the violin up 3 dB, from -1.5 to 1.5.
  choose_genre(player, 9);
  EXPECT_THAT(gain(3), FloatNear(-1, 1e-4));
  EXPECT_THAT(gain(4), FloatNear(1.5, 1e-4));
  // The melody keeps its level although it plays a guitar program, and the drum channel is not
  // moved either; the drums change through their kit strips.
  EXPECT_EQ(gain(8), 0);
  EXPECT_EQ(gain(9), 0);
  // The drums took style 9's levels, and style 5's were kept for coming back.
  EXPECT_THAT(player->synth.mixer.kit[0].gain_db, FloatNear(-1.5, 1e-4));
  ASSERT_TRUE(player->settings.style.level_memory.contains("g5"));
  EXPECT_THAT(player->settings.style.level_memory["g5"][0], FloatNear(3, 1e-4));
}

TEST_F(Genre, ChoosingTheStyleInForceOrALockedMixChangesNoLevels) {
  // A stored 12 is read as 9, so choosing 9 is no change and files no levels. Comparing with the
  // raw 12 would count as a move and fill the memory.
  player->settings.style.genre = 12;
  EXPECT_EQ(current_genre(player), 9u);
  choose_genre(player, 9);
  EXPECT_TRUE(player->settings.style.level_memory.empty());

  lock_song_mix(player);
  const auto master = player->synth.mixer.inserts;
  // With the song's mix locked the choice is still stored, but the gains and the master chain stay
  // as they were.
  choose_genre(player, 5);
  EXPECT_EQ(player->settings.style.genre, 5u);
  EXPECT_EQ(gain(3), 0);
  EXPECT_EQ(player->synth.mixer.inserts, master);
}

TEST_F(Genre, GivesTheMasterTheStylesChainUnlessTheStyleHasItsOwnSound) {
  apply_genre_preset(player, 2);
  EXPECT_EQ(player->synth.mixer.inserts[0]->kind, InsertKind::eq);
  EXPECT_EQ(player->synth.mixer.inserts[5]->kind, InsertKind::limiter);
  EXPECT_FALSE(player->synth.mixer.inserts[6].has_value());
  EXPECT_FALSE(player->synth.mixer.kit[1].eq_off);

  // Channel 3 is the guitar and 4 the violin. Both get a drive, so the end of the test can tell
  // that only the guitar's is taken away.
  set_strip(player->synth, StripKind::channel, 3, {.fx = {synth::InsertParams::of(InsertKind::drive)}});
  set_strip(player->synth, StripKind::channel, 4, {.fx = {synth::InsertParams::of(InsertKind::drive)}});
  // The list is indexed by style, so the third entry gives style 2 its own sound file.
  player->settings.style.fonts = {std::nullopt, std::nullopt, "own.sf2"};
  apply_genre_preset(player, 2);
  // A style with its own sound gets no shaping on top: the chain applied above is emptied and the
  // snare's EQ is switched off again.
  for (const auto& slot : player->synth.mixer.inserts) EXPECT_FALSE(slot.has_value());
  EXPECT_TRUE(player->synth.mixer.kit[1].eq_off);
  EXPECT_FALSE(player->synth.mixer.channels[3].fx[0].has_value());
  EXPECT_TRUE(player->synth.mixer.channels[4].fx[0].has_value());
}

TEST_F(Genre, RoutesEveryChannelToTheStylesFontOrGenerals) {
  const auto fonts = player->synth.rack.entries.size();
  ASSERT_GE(fonts, 1u);
  player->settings.style.fonts = {player->synth.rack.entries[0].path, std::nullopt, std::nullopt};
  // The list has three entries and style 7 lies beyond them, so the routing must fall back to the
  // general font in entry 0 without reading past the end.
  player->settings.style.genre = 7;
  apply_genre_font(player);
  for (const auto entry : player->synth.rack.routing) EXPECT_EQ(entry, 0u);
  set_genre_font(player, 7, "missing.sf2");
  // Storing a font for style 7 grows the three-entry list to one slot per style. A file that is
  // not in the rack leaves the channels on the general font.
  EXPECT_EQ(player->settings.style.fonts.size(), genre_count);
  for (const auto entry : player->synth.rack.routing) EXPECT_EQ(entry, 0u);
}

std::vector<float> values_of(const synth::InsertParams& insert) {
  return {insert.values.begin(), insert.values.end()};
}

TEST(GenrePresets, FitTheChainToTheVenueAndSoftenItForTheMaster) {
  // The first argument is the style and the second the venue.
  const auto pop_diner = genre_presets::master_inserts(2, 5);
  std::vector<InsertKind> kinds;
  for (const auto& each : pop_diner) kinds.push_back(each.kind);
  EXPECT_THAT(kinds, ElementsAre(InsertKind::eq, InsertKind::compressor, InsertKind::exciter,
                                 InsertKind::reverb, InsertKind::width, InsertKind::limiter));
  EXPECT_THAT(values_of(pop_diner[0]), ElementsAre(-1, -1, 800, 2));
  EXPECT_THAT(pop_diner[3].values[3], FloatNear(6.5, 1e-4));
  EXPECT_THAT(pop_diner[4].values[0], FloatNear(94, 1e-4));

  const auto thai_hall = genre_presets::master_inserts(7, 3);
  ASSERT_EQ(thai_hall.size(), 6u);
  // Here the delay comes straight before the limiter. The limiter closes both chains, so it also
  // holds the peaks that the inserts before it add.
  EXPECT_EQ(thai_hall[4].kind, InsertKind::delay);
  EXPECT_THAT(thai_hall[4].values[1], FloatNear(18.7, 1e-4));
  EXPECT_THAT(thai_hall[4].values[2], FloatNear(6.5, 1e-4));
  EXPECT_EQ(thai_hall[5].kind, InsertKind::limiter);

  // An unknown style such as 99 gets the chain of style 0.
  EXPECT_EQ(genre_presets::master_inserts(0, 0), genre_presets::master_inserts(99, 0));
  EXPECT_EQ(genre_presets::master_inserts(10, 0).size(), 4u);
}

TEST(DrumStyles, ShapeEachPieceAndKeepItsLevel) {
  // Drum style 12 shapes the snare just as style 9 does, so a number past the last style is still
  // usable.
  EXPECT_EQ(genre_presets::piece_strip({}, 1, genre_presets::drum_style(9)),
            genre_presets::piece_strip({}, 1, genre_presets::drum_style(12)));
  // Gain, pan and drive are all set so that the test can tell them apart: the style clears the
  // drive but leaves the user's -4 dB and the pan at 0.5.
  synth::StripParams snare{.gain_db = -4, .pan = 0.5f, .fx = {synth::InsertParams::of(InsertKind::drive)}};
  const auto dry = genre_presets::piece_strip(snare, 1, genre_presets::drum_style(9));
  EXPECT_FALSE(dry.fx[0].has_value());
  EXPECT_EQ(dry.gain_db, -4);
  EXPECT_EQ(dry.pan, 0.5f);
  const auto kick = genre_presets::piece_strip({}, 0, genre_presets::drum_style(4));
  EXPECT_EQ(kick.eq_hmid_db, 7);
  EXPECT_EQ(kick.fx[0]->kind, InsertKind::compressor);
  EXPECT_EQ(genre_presets::group_levels(15), genre_presets::group_levels(9));
  EXPECT_EQ(genre_presets::group_levels(0)[7], 0);  // the mid tom takes the toms' level
  EXPECT_EQ(genre_presets::group_levels(0)[13], 0);
  EXPECT_EQ(genre_presets::group_levels(0)[6], 5);
}

// The styles' names and hover texts, as an English screen shows them.
TEST(DrumStyles, ReadInEnglishAsWritten) {
  use_language(config::Lang::english);
  const std::pair<std::string_view, std::string_view> english[] = {
      {"Mor lam", "Bright, tight drums with a sharp snare and shining cymbals; good for fast mor lam"},
      {"Luk thung", "Warm, soft drums with a fitting room and no harsh top; good for luk thung"},
      {"String / Pop", "Clean drums, clear snare, solid kick; fits string and pop songs"},
      {"Rock", "Heavy kick, full snare with room, booming toms; good for rock"},
      {"Metal", "A kick with a sharp click for fast double beats, hard snare, little room; good for metal"},
      {"Jazz", "Soft drums, light cymbals, ringing toms; natural like a jazz band"},
      {"Ballad", "Soft drums with a long room; good for slow songs and ballads"},
      {"80s", "Big snare room and long tom reverb: the drum sound of the 80s-90s"},
      {"Concert", "A big concert-stage kit with a wide room and a solid kick"},
      {"Dry studio", "Dry, clear studio drums with no room; good for mixing on your own"},
  };
  // The table above is read by style number, so its rows must stay in the order of
  // drum_style_names and there must be no fewer than drum_style_count of them.
  for (std::size_t style = 0; style < genre_presets::drum_style_count; ++style) {
    EXPECT_EQ(tr(genre_presets::drum_style_names[style].name), english[style].first) << style;
    EXPECT_EQ(tr(genre_presets::drum_style_names[style].description), english[style].second) << style;
  }
  EXPECT_EQ(tr("— ไม่เลือก —"), "— none —");
  // The language is not part of a fixture, so Thai is put back for the tests that run later in the
  // same process. The checks above are EXPECTs, which let the test reach this line even when one
  // fails.
  use_language(config::Lang::thai);
}

TEST(DrumStyles, RestoreOnlyAsFarAsTheListReaches) {
  TestApp player;
  auto& mixer = player->synth.mixer;
  // Fourteen values reach kit strips 0 to 13 and end there, so the first group keeps its 0 dB.
  genre_presets::restore_groups(player->synth, std::vector<float>(14, 2.0f));
  EXPECT_EQ(mixer.kit[13].gain_db, 2);
  EXPECT_EQ(mixer.groups[0].gain_db, 0);
  // Twenty values go on past the kit into the groups. Group 5 takes its 3 dB, but group 2 is
  // passed over and stays at 0.
  genre_presets::restore_groups(player->synth, std::vector<float>(20, 3.0f));
  EXPECT_EQ(mixer.groups[5].gain_db, 3);
  EXPECT_EQ(mixer.groups[2].gain_db, 0);
  EXPECT_EQ(genre_presets::snapshot_groups(player->synth).size(), genre_presets::level_count);

  // The reset switches the strip's EQ and effects off but leaves the 3 dB restored above, so
  // shaping and level are separate things.
  genre_presets::reset_groups(player->synth);
  EXPECT_TRUE(mixer.kit[0].eq_off && mixer.kit[0].fx_off);
  EXPECT_EQ(mixer.kit[0].gain_db, 3);
  // Applying a style here switches the EQ back on and leaves the effects off.
  genre_presets::apply_group_style(player->synth, 3);
  EXPECT_FALSE(mixer.kit[0].eq_off);
  EXPECT_TRUE(mixer.kit[0].fx_off);
}

}  // namespace
}  // namespace zov::player

namespace zov::player {
namespace {

TEST_F(Genre, TheResetPutsEveryStripGroupAndStyleBack) {
  choose_genre(player, 6);
  player->settings.style.room = 3;
  set_strip(player->synth, StripKind::channel, 3, {.gain_db = 4, .pan = 0.5f});
  set_group(player->synth, 2, {.gain_db = -6, .mute = true});
  set_master_volume(player->synth, 0.3f);
  set_kit_tune(player->synth, {50});
  // This fills programs 32 to 38, seven of the eight basses. That is one short of a bass lock, so
  // the first reset must leave these entries alone.
  for (std::uint8_t program = 32; program < 39; ++program) player->synth.rack.instruments[program] = {};
  player->synth.rack.pieces[2] = PresetRef{};
  player->settings.show.part_lock = {false, false, false, true};

  // The pass is made by show_pass for this button, and value() throws if there is none, which
  // would fail the test before the reset.
  reset_mixer(player, show_pass(player, LockedButton::reset_mix).value());
  const auto& mixer = player->synth.mixer;
  EXPECT_EQ(mixer.channels[3], synth::StripParams{});
  EXPECT_EQ(mixer.kit[0], synth::StripParams{});
  EXPECT_TRUE(mixer.kit[1].mute) << "the snare, locked in the settings";
  EXPECT_EQ(mixer.groups[2], synth::GroupParams{}.clamp());
  EXPECT_EQ(mixer.volume, 0.8f);
  EXPECT_EQ(mixer.kit_tune[0], 0);
  for (const auto& slot : mixer.inserts) EXPECT_FALSE(slot.has_value());
  EXPECT_EQ(player->settings.style.genre, 0u);
  EXPECT_EQ(player->settings.style.room, 0u);
  EXPECT_TRUE(player->settings.style.level_memory.empty());
  EXPECT_TRUE(player->settings.style.chan_offsets.empty());
  EXPECT_EQ(player->synth.rack.instruments.size(), 7u);  // a bass lock is all eight basses
  EXPECT_FALSE(player->synth.rack.pieces[2].has_value());

  // Program 39 completes the eight basses. They now count as a lock, and the second reset clears
  // them all.
  player->synth.rack.instruments[39] = {};
  reset_mixer(player, show_pass(player, LockedButton::reset_mix).value());
  EXPECT_TRUE(player->synth.rack.instruments.empty());
}

}  // namespace
}  // namespace zov::player

namespace zov::player {
namespace {

TEST_F(Genre, StoredValuesOutOfRangeAreReadWithinIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The lists are tried empty, shorter than the 16 channels and longer than them, so both reading
  // past the end and leftover values would show.
  for (const std::size_t length : {0, 3, 40}) {
    auto& settings = player->settings;
    settings.style.genre = 12;
    settings.style.room = 9;
    settings.stage.layout = 9;
    settings.style.drum_preset = 40;
    // The first key matches the style that a stored 12 is read as, and "g2" the style chosen
    // below. NaN is the hard case: any sum with it is NaN again, so a single one let through would
    // stay in a gain.
    settings.style.level_memory = {{"g9", std::vector<float>(length, nan)},
                                   {"g2", std::vector<float>(length, 1e9f)},
                                   {"d40", std::vector<float>(length, -1e9f)}};
    settings.style.chan_offsets = std::vector<float>(length, nan);
    // The remainder gives lists of 0, 3 and 5 names, whose files do not exist.
    settings.style.fonts = std::vector<std::optional<std::string>>(length % 7, "nowhere.sf2");
    set_genre_sound(player, true);
    choose_genre(player, 2);
    choose_drum_style(player, 12);
    choose_room(player, 40);
    player.advance(0.3);
    for (const auto& strip : player->synth.mixer.channels)
      EXPECT_TRUE(std::isfinite(strip.gain_db)) << length;
    for (const auto& strip : player->synth.mixer.kit) EXPECT_TRUE(std::isfinite(strip.gain_db)) << length;
    EXPECT_EQ(current_genre(player), 2u);
    // Whatever its stored length, the list of channel offsets ends up with one entry for each of
    // the 16 channels.
    EXPECT_EQ(settings.style.chan_offsets.size(), 16u) << length;
    apply_stage_layout(player, settings.stage.layout);
    EXPECT_EQ(settings.stage.layout, 5u);
  }
}

}  // namespace
}  // namespace zov::player

namespace zov::player {
namespace {

TEST_F(Genre, ASoundFilePickedForAStyleBecomesItsOwnAndPlaysEveryChannel) {
  const auto bank = player.write_bank("picked/luk thung.sf2");
  use_genre_font(player, 1, bank);
  // The font is loaded in the background, so the rack and its routing can only be checked once the
  // loading has ended.
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  EXPECT_EQ(player->settings.style.genre, 1u);
  ASSERT_EQ(player->settings.style.fonts.size(), genre_count);
  EXPECT_EQ(player->settings.style.fonts[1], bank);
  const auto entry = find_in_rack(player->synth, bank);
  ASSERT_TRUE(entry.has_value());
  for (const auto font : player->synth.rack.routing) EXPECT_EQ(font, *entry);

  player.take_toasts();
  // A file that is not there changes nothing: style 1 stays in force and slot 4 stays empty.
  use_genre_font(player, 4, player.folder / "nothing.sf2");
  EXPECT_EQ(player->settings.style.genre, 1u);
  EXPECT_FALSE(player->settings.style.fonts[4].has_value());
}

}  // namespace
}  // namespace zov::player
