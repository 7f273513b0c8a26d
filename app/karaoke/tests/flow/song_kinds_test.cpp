/*
 * Plays a song of each of four kinds through a player of its own and checks that sound comes out,
 * that the position moves at the expected rate and that no toast appears. The table gives each
 * kind a function that puts its song in the player's folder, so the test body knows nothing of the
 * formats; one flag marks the recordings, whose key and speed must stay as made.
 */
#include <gmock/gmock.h>

#include "flow_player.h"
#include "library/library.h"
#include "stems/stems.h"
#include "synth/transport.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"

namespace zov::player {
namespace {

constexpr std::uint32_t audio_rate = 44100;

// Twelve seconds of a tone, as a painted song's or a stem's recording.
Bytes recording() {
  // Long enough that the 2.5 seconds the test plays cannot run into its end.
  return fixtures::wav_file(fixtures::sine_pcm(220, audio_rate, 12 * audio_rate), {.rate = audio_rate});
}

// The record comes from write_song under the name's stem, "P1" for "P1.zovm"; its location is then
// replaced, so the song that opens is the one in these bytes.
songdb::Song write_as(FlowPlayer& player, const std::string& file_name, const Bytes& bytes) {
  auto song = player.write_song(std::string(path::stem(file_name)));
  song.location = songdb::ZovLocation{player.folder.write("songs/" + file_name, bytes)};
  return song;
}

struct SongKind {
  std::string_view name;
  songdb::Song (*write)(FlowPlayer& player);
  bool takes_key_and_speed = true;  // a recording plays as it was made
};

constexpr SongKind song_kinds[] = {
    {"NCN",
     [](FlowPlayer& player) {
       fixtures::write_ncn_song(player.folder / "songs", {.id = "N1"});
       player.scan_songs();
       return *player->library.song_by_uid("N1");
     }},
    {".zov", [](FlowPlayer& player) { return player.write_song("Z1"); }},
    {"painted",
     [](FlowPlayer& player) {
       return write_as(player, "P1.zovm",
                       fixtures::zovm_file(fixtures::painted_song({.id = "P1"}, recording())));
     },
     false},
    {"stems",
     [](FlowPlayer& player) {
       return write_as(player, "S1.zovs",
                       fixtures::zovs_file(fixtures::stem_song({.id = "S1"}, recording())));
     },
     false},
};

TEST(SongKinds, EachPlaysAndAMidiSongTakesTheChosenKeyAndSpeed) {
  for (const auto& kind : song_kinds) {
    FlowPlayer player;
    ASSERT_TRUE(start_song(player, kind.write(player))) << kind.name;
    player.wait_for([&] { return !player->stems.job; });  // the recording is decoded on a worker
    ASSERT_EQ(player->synth.transport.play_state, PlayState::playing) << kind.name;
    set_key(player->synth, 2);
    set_speed(player->synth, 1.25);
    player.advance(0.5);

    const double from = player.position();
    // Forgets the sound of the half second before, so that a peak found below belongs to the
    // measured stretch.
    player.sound_card.peak = 0;
    player.advance(2);
    EXPECT_GT(player.sound_card.peak, 0.01) << kind.name;
    // Two seconds of clock move a MIDI song by 2 * 1.25 = 2.5 s, and a recording by 2 s.
    const auto [key, speed] = kind.takes_key_and_speed ? std::pair(2, 1.25) : std::pair(0, 1.0);
    EXPECT_NEAR(player.position() - from, 2 * speed, 0.05) << kind.name;
    EXPECT_EQ(player->synth.transport.key, key) << kind.name;
    EXPECT_THAT(player.take_toasts(), testing::IsEmpty()) << kind.name;
  }
}

}  // namespace
}  // namespace zov::player
