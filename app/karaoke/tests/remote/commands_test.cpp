/*
 * Checks what a phone can make the player do with its JSON commands. `parse_cmd` is tried alone
 * first, for what it reads, clamps and drops. The Phone tests then apply commands to a running
 * player without a socket: `send()` parses a body, puts the command in the list shared with the
 * server under its lock, and runs a frame that carries it out. The effects are read from the
 * player, from `remote()` and from the JSON state meant for the phone. Picks are positions in the
 * latest search results, which is why some tests change the catalogue between a search and a pick.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "mix/genre.h"
#include "remote/remote_server.h"
#include "remote/remote_steps.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

using remote::parse_cmd;
using remote::RemoteCmd;
namespace cmd = remote::cmd;

// A body that does not parse and one that parses to another command both give nullopt; the check
// of the alternative comes first because `std::get` would throw on the wrong one.
template <class Command>
std::optional<Command> parsed_as(std::string_view body) {
  const auto command = parse_cmd(body);
  if (!command || !std::holds_alternative<Command>(*command)) return std::nullopt;
  return std::get<Command>(*command);
}

TEST(RemoteCommand, IsReadOnlyWhenWholeAndWellTyped) {
  // Halves round away from zero, so 2.5 is 3 and -2.5 is -3; cutting off the fraction would give 2
  // and -2.
  EXPECT_EQ(parsed_as<cmd::Key>(R"({"cmd":"key","v":2.5})")->semitones, 3);
  EXPECT_EQ(parsed_as<cmd::Key>(R"({"cmd":"key","v":-2.5})")->semitones, -3);
  // Far outside 32 bits, where a plain conversion from double is undefined, so the value has to be
  // clamped first.
  EXPECT_EQ(parsed_as<cmd::Key>(R"({"cmd":"key","v":1e300})")->semitones,
            std::numeric_limits<std::int32_t>::max());
  // Enqueue and play share one type and differ by a flag, and an unknown member such as `x` does
  // not spoil the command.
  EXPECT_EQ(parsed_as<cmd::Play>(R"({"cmd":"enqueue","i":2,"x":[1]})")->enqueue, true);
  // The parser keeps blanks as they are; that a blank search finds nothing is settled when it is
  // applied.
  EXPECT_EQ(parsed_as<cmd::Search>(R"({"cmd":"search","q":"   "})")->query, "   ");
  // A longer query is cut to 80 characters instead of being dropped.
  EXPECT_EQ(parsed_as<cmd::Search>(R"({"cmd":"search","q":")" + std::string(100, 'a') + "\"}")->query,
            std::string(80, 'a'));
  EXPECT_EQ(parsed_as<cmd::Search>(R"({"cmd":"search","q":"เพลงไทย"})")->query, "เพลงไทย");
  EXPECT_EQ(parsed_as<cmd::Detail>(R"({"cmd":"detail","s":3})")->strip, 3u);
  // The strip is optional: missing or negative, it reads as none and the command still stands.
  EXPECT_EQ(parsed_as<cmd::Detail>(R"({"cmd":"detail"})")->strip, std::nullopt);
  EXPECT_EQ(parsed_as<cmd::Detail>(R"({"cmd":"detail","s":-1})")->strip, std::nullopt);
  EXPECT_EQ(parsed_as<cmd::View>(R"({"cmd":"view","v":1})")->on_computer, true);
  // Only the type is checked here. Style 10 does not exist, and is ignored when the command is
  // applied.
  EXPECT_EQ(parsed_as<cmd::Genre>(R"({"cmd":"genre","i":10})")->genre, 10u);
  // A `v` that is missing or no whole number from 0 up means no sound file, and the command is
  // kept. The last two rows sit on either side of the largest signed 64-bit number:
  // 9223372036854775807 is read, one more is none.
  const struct {
    std::string_view body;
    std::optional<std::uint64_t> entry;
  } fonts[] = {{R"({"cmd":"genrefont","i":3,"v":2})", 2},
               {R"({"cmd":"genrefont","i":3})", std::nullopt},
               {R"({"cmd":"genrefont","i":3,"v":-1})", std::nullopt},
               {R"({"cmd":"genrefont","i":3,"v":2.5})", std::nullopt},
               {R"({"cmd":"genrefont","i":3,"v":"2"})", std::nullopt},
               {R"({"cmd":"genrefont","i":3,"v":9223372036854775807})", 9223372036854775807u},
               {R"({"cmd":"genrefont","i":3,"v":9223372036854775808})", std::nullopt}};
  for (const auto& each : fonts) {
    const auto font = parsed_as<cmd::GenreFont>(each.body);
    ASSERT_TRUE(font) << each.body;
    EXPECT_EQ(font->genre, 3u);
    EXPECT_EQ(font->rack_entry, each.entry) << each.body;
  }
  const auto strip = parsed_as<cmd::Strip>(R"({"cmd":"strip","s":20,"f":"mute","v":1})");
  EXPECT_EQ(strip->strip, 20u);
  EXPECT_EQ(strip->field, "mute");

  // Positions must be written as whole numbers, so even `2.0` is refused. Command names are
  // matched by case, required members cannot be left out, and text after the object or a byte that
  // is not UTF-8 spoils the whole body.
  for (const std::string_view dropped : {R"({"cmd":"play","i":2.0})",
                                         R"({"cmd":"play","i":-1})",
                                         R"({"cmd":"play","i":"2"})",
                                         R"({"cmd":"play"})",
                                         R"({"cmd":"Play","i":1})",
                                         R"({"cmd":"strip","s":1,"f":"mute"})",
                                         R"({"cmd":"strip","s":1.5,"f":"mute","v":1})",
                                         R"({"cmd":"key"})",
                                         R"({"cmd":"search","q":1})",
                                         R"({"cmd":"genre"})",
                                         R"({"cmd":"genre","i":2.0})",
                                         R"({"cmd":"genrefont","v":1})",
                                         R"({"cmd":"jump"})",
                                         R"({"cmd":1})",
                                         R"({"v":1})",
                                         R"(["cmd"])",
                                         "",
                                         "{",
                                         R"({"cmd":"next"} x)",
                                         "{\"cmd\":\"search\",\"q\":\"\xff\"}"}) {
    EXPECT_EQ(parse_cmd(dropped), std::nullopt) << dropped;
  }
}

struct Phone : testing::Test {
  Phone() {
    // Two songs match "A" and one matches "B1"; the tests below count on both.
    for (const char* id : {"A1", "A2", "B1"}) player.write_song(id);
    player.scan_songs();
    remote().running = true;  // as after a start; the commands are applied without a socket
    remote().shared->running = true;
  }

  RemoteServer& remote() { return player->remote; }
  // ASSERT_TRUE needs a void function, and its failure leaves only `send()`, not the test that
  // called it.
  void send(const std::string& body) {
    const auto command = parse_cmd(body);
    ASSERT_TRUE(command) << body;
    {
      // The inner braces release the lock before `frame()`, which has to reach the same list from
      // this thread.
      const std::scoped_lock hold(remote().shared->lock);
      remote().shared->commands.push_back(*command);
    }
    player.frame();
  }
  // The pointer is followed unchecked, so ask only for strips that exist.
  const synth::StripParams& strip(StripKind kind, std::size_t index) {
    return *find_strip(player->synth, kind, index);
  }
  // Returns a copy taken under the lock, so callers can compare it at leisure.
  std::string state() {
    const std::scoped_lock hold(remote().shared->lock);
    return remote().shared->state;
  }

  TestApp player;
};

TEST_F(Phone, SearchesAndSingsOnlyWhatItSees) {
  send(R"({"cmd":"search","q":"A"})");
  ASSERT_GE(remote().results.size(), 2u);
  EXPECT_EQ(remote().query, "A");
  // One past the last result: with two results this sends position 2, and nothing may start.
  send(fmt::format(R"({{"cmd":"play","i":{}}})", remote().results.size()));
  EXPECT_FALSE(player->playing.current);

  send(R"({"cmd":"enqueue","i":1})");  // nothing plays and nothing waits: it starts at once
  ASSERT_TRUE(player->playing.current);
  EXPECT_EQ(player->playing.current->song.id, player->library.db().songs()[remote().results[1]].id);
  // A song plays by now, so the same command that started one above only adds to the queue.
  send(R"({"cmd":"enqueue","i":0})");
  EXPECT_EQ(player->queue.songs.size(), 1u);
  // The queue holds one song, at position 0, so removing position 1 must leave it alone.
  send(R"({"cmd":"qremove","i":1})");
  EXPECT_EQ(player->queue.songs.size(), 1u);
  send(R"({"cmd":"qremove","i":0})");
  EXPECT_TRUE(player->queue.songs.empty());

  for (const std::string blank : {"   ", "\u00a0\u3000\u2003"}) {  // white space of any script
    // The results are emptied, but the query stays as it was typed.
    send(fmt::format(R"({{"cmd":"search","q":"{}"}})", blank));
    EXPECT_TRUE(remote().results.empty()) << blank;
    EXPECT_EQ(remote().query, blank);
  }
}

TEST_F(Phone, ResultsFollowTheCatalogueWhenItChanges) {
  send(R"({"cmd":"search","q":"B1"})");
  ASSERT_EQ(remote().results.size(), 1u);
  // Results are positions in `songs()`, and a scan moves those, so the song is remembered by a
  // copy of its id.
  const std::string wanted = player->library.db().songs()[remote().results[0]].id;
  // A scan adds songs ahead of it: the phone's "0" must still be the song that it shows.
  for (const char* id : {"A0", "AA", "AB"}) player.write_song(id);
  player.scan_songs();
  player.frame();
  ASSERT_EQ(remote().results.size(), 1u);
  EXPECT_EQ(player->library.db().songs()[remote().results[0]].id, wanted);
  EXPECT_THAT(state(), testing::HasSubstr(R"("id":"B1")"));
}

// A pick sent before a scan lands and applied in the frame that it lands in: the catalogue's positions have
// moved under the phone's list.
TEST_F(Phone, PickHeldAcrossAScanIsTheSongThePhoneShowed) {
  send(R"({"cmd":"search","q":"A"})");
  ASSERT_GE(remote().results.size(), 2u);
  // Both ids are read before the scan; afterwards the same positions may belong to other songs.
  const std::string shown = player->library.db().songs()[remote().results[1]].id;
  const std::string first = player->library.db().songs()[remote().results[0]].id;
  const std::size_t catalogue = player->library.db().songs().size();

  remote().running = false;  // the commands wait, and the frames of the scan leave them alone
  for (const char* id : {"A0", "AA", "AB"}) player.write_song(id);
  {
    const std::scoped_lock hold(remote().shared->lock);
    // The order matters: position 1 starts at once because nothing plays, and position 0 then
    // waits in the queue.
    remote().shared->commands.push_back(*parse_cmd(R"({"cmd":"enqueue","i":1})"));
    remote().shared->commands.push_back(*parse_cmd(R"({"cmd":"enqueue","i":0})"));
  }
  player.scan_songs();
  // Makes sure that the scan really added songs; without that the picks would come out right even
  // if positions were never carried over.
  ASSERT_GT(player->library.db().songs().size(), catalogue);
  remote().running = true;
  player.frame();

  ASSERT_TRUE(player->playing.current);
  EXPECT_EQ(player->playing.current->song.id, shown);
  ASSERT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->queue.songs[0].id, first);

  // A song that the scan took away is picked as none, and the phone's list, new at once, no longer shows it.
  send(R"({"cmd":"search","q":"B1"})");
  ASSERT_EQ(remote().results.size(), 1u);
  remote().running = false;
  ASSERT_TRUE(std::filesystem::remove(player.folder / "songs/B1.zov"));
  {
    const std::scoped_lock hold(remote().shared->lock);
    remote().shared->commands.push_back(*parse_cmd(R"({"cmd":"enqueue","i":0})"));
  }
  player.scan_songs();
  remote().running = true;
  player.frame();
  // Still the one song from the first half: the vanished pick added nothing, and no neighbour was
  // taken in its place.
  EXPECT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player->playing.current->song.id, shown);
  EXPECT_THAT(state(), testing::HasSubstr(R"("query":"B1")"));
  EXPECT_THAT(state(), testing::Not(testing::HasSubstr(R"("id":"B1")")));
}

TEST_F(Phone, DrivesThePlaybackAndTheMaster) {
  queue_song(player, player.write_song("A1"));
  // The key stops at 12 semitones, so 40 becomes 12; below, the volume of 7 becomes 1 in the same
  // way.
  send(R"({"cmd":"key","v":40})");
  EXPECT_EQ(player->synth.transport.key, 12);
  send(R"({"cmd":"key","v":-2.5})");
  EXPECT_EQ(player->synth.transport.key, -3);
  send(R"({"cmd":"speed","v":0.9})");
  EXPECT_DOUBLE_EQ(player->synth.transport.speed, 0.9);
  send(R"({"cmd":"volume","v":7})");
  EXPECT_EQ(player->synth.mixer.volume, 1);
  send(R"({"cmd":"toggle"})");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::paused);
  // A position past the end lands on the end, and a negative one on the start. The song is paused
  // by now, so the position does not run on between the seek and the check.
  send(R"({"cmd":"seek","v":1e9})");
  player.frame();  // the engine tells its position in the next block
  EXPECT_NEAR(song_position(player->synth), song_length(player->synth), 0.05);
  send(R"({"cmd":"seek","v":-5})");
  player.frame();
  EXPECT_LT(song_position(player->synth), 0.05);
  send(R"({"cmd":"stop"})");
  EXPECT_EQ(player->synth.transport.play_state, PlayState::stopped);
}

TEST_F(Phone, SetsAStripByItsFieldsWithinTheirLimits) {
  // The equaliser's gain stops at 18 dB, so 30 is taken as 18, not refused.
  send(R"({"cmd":"strip","s":3,"f":"eq_low_db","v":30})");
  EXPECT_EQ(strip(StripKind::channel, 3).eq_low_db, 18);
  EXPECT_FALSE(strip(StripKind::channel, 3).eq_off);
  // Strips are numbered through the 16 channels first and then the pieces of the kit, so 20 is
  // piece 20 - 16 = 4.
  send(R"({"cmd":"strip","s":20,"f":"mute","v":1})");
  EXPECT_TRUE(strip(StripKind::piece, 4).mute);
  send(R"({"cmd":"strip","s":1,"f":"pan","v":-3})");
  EXPECT_EQ(strip(StripKind::channel, 1).pan, -1);

  // The whole mixer is copied, so a command that wrongly reached some other strip would show up
  // too. Strips 30 and 100 lie past the kit, and field names are matched by case.
  const auto before_channels = player->synth.mixer.channels;
  const auto before_kit = player->synth.mixer.kit;
  for (const char* ignored :
       {R"({"cmd":"strip","s":30,"f":"mute","v":1})", R"({"cmd":"strip","s":100,"f":"mute","v":1})",
        R"({"cmd":"strip","s":2,"f":"Gain_db","v":-10})"}) {
    send(ignored);
  }
  EXPECT_EQ(player->synth.mixer.channels, before_channels);
  EXPECT_EQ(player->synth.mixer.kit, before_kit);

  // The value is not used for a reset but has to be there, as a strip command without `v` is
  // dropped by the parser.
  send(R"({"cmd":"strip","s":3,"f":"reset","v":0})");
  EXPECT_EQ(strip(StripKind::channel, 3), synth::StripParams{});
}

TEST_F(Phone, ChoosesTheStyleAndItsSoundFile) {
  const auto bank = player.write_bank("styles/mor lam.sf2");
  ASSERT_TRUE(load_soundfonts(player->synth, bank));
  // The bank loads in the background, and its place in the rack is looked up only once that is
  // done.
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  const auto entry = find_in_rack(player->synth, bank);
  ASSERT_TRUE(entry);

  // A list shorter than the number of styles: the command has to grow it before it can write to
  // position 3.
  player->settings.style.fonts = {std::nullopt, std::nullopt};
  send(R"({"cmd":"genrefont","i":3,"v":-1})");
  ASSERT_EQ(player->settings.style.fonts.size(), genre_count);
  EXPECT_EQ(player->settings.style.fonts[3], std::nullopt);

  send(fmt::format(R"({{"cmd":"genrefont","i":6,"v":{}}})", *entry));
  // The phone names a place in the rack, but the settings keep the file's path, which stays right
  // when the rack changes.
  EXPECT_EQ(player->settings.style.fonts[6], bank);
  EXPECT_EQ(player->synth.rack.routing[0], 0u);  // another style plays
  send(R"({"cmd":"genre","i":6})");
  EXPECT_EQ(player->settings.style.genre, 6u);
  // Taking up the style sends every channel to its sound file, where the choice alone left the
  // routing as it was.
  for (const auto font : player->synth.rack.routing) EXPECT_EQ(font, *entry);
  EXPECT_THAT(state(), testing::HasSubstr(fmt::format(R"("pick":[-1,-1,-1,-1,-1,-1,{},-1,-1,-1])", *entry)));

  // Choosing the style in force picks its sound file and gives it the clean master that goes with it.
  player.take_toasts();
  send(fmt::format(R"({{"cmd":"genrefont","i":6,"v":{}}})", *entry));
  EXPECT_THAT(player.take_toasts(), testing::Contains(testing::HasSubstr("ล้างเอฟเฟกต์สำเร็จรูปแล้ว")));

  for (const char* ignored : {R"({"cmd":"genre","i":10})", R"({"cmd":"genrefont","i":10,"v":-1})"})
    send(ignored);
  EXPECT_EQ(player->settings.style.genre, 6u);
  EXPECT_EQ(player->settings.style.fonts.size(), genre_count);
  // The first position past the last entry, so it names no sound file and clears the choice made
  // above.
  send(fmt::format(R"({{"cmd":"genrefont","i":6,"v":{}}})", player->synth.rack.entries.size()));
  EXPECT_EQ(player->settings.style.fonts[6], std::nullopt);  // past the rack: the style's default sound
}

TEST_F(Phone, WaitsWhileTheServerIsOff) {
  remote().running = false;
  send(R"({"cmd":"key","v":2})");
  // The command is neither applied nor lost: it stays in the list, and the first frame after the
  // server is on again carries it out without another `send()`.
  EXPECT_EQ(player->synth.transport.key, 0);
  EXPECT_EQ(state(), "{}");
  remote().running = true;
  player.frame();
  EXPECT_EQ(player->synth.transport.key, 2);
  EXPECT_NE(state(), "{}");
}

TEST_F(Phone, ClosesTheWindowOnceWhenItConnects) {
  remote().window_open = true;
  // Stamps the time of a request under the lock, as if a phone had just been heard from.
  const auto heard = [&] {
    const std::scoped_lock hold(remote().shared->lock);
    remote().shared->last_request = platform::SocketClock::now();
  };
  heard();
  player.frame();
  EXPECT_FALSE(remote().window_open);
  // Opened again with the phone already connected, the window has to stay open; closing it at each
  // request would make it impossible to keep on screen.
  remote().window_open = true;
  heard();
  player.frame();
  EXPECT_TRUE(remote().window_open);
}

}  // namespace
}  // namespace zov::player
