/*
 * Runs commands against a whole test player and checks three things: which commands a search
 * offers, what their labels promise, and what they do to the player. Offers and labels depend on
 * the player's state at that moment, so the tests change the state first (a song, a setting, a
 * lock) and then ask again. Several tests run a command twice, or once refused and once allowed,
 * to tell a real effect from a state that was there before.
 */
#include "command/command_list.h"

#include <gmock/gmock.h>

#include "app/dialogs.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "mix/mixer_window.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"
#include "support/test_app.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Commands : testing::Test {
  void run(Command command) { run_command(player, command); }
  std::string label(Command command) { return command_label(player, command); }
  std::vector<Command> find(std::string_view query) { return matching_commands(player, query); }
  // The first song queued on an idle player starts to play and leaves the queue; a second one
  // waits in it. Two calls thus give one playing song and a queue of one.
  void sing(const char* id) { queue_song(player, player.write_song(id)); }
  void speak(config::Lang language) {
    player->settings.ui.language = language;
    player.frame();
  }

  TestApp player;
};

TEST_F(Commands, AreOfferedOnlyWhenTheyCanAct) {
  EXPECT_THAT(find("key"), IsEmpty());
  sing("A1");
  // `key_reset` is missing until the key has been moved, since there is nothing to reset before
  // that.
  EXPECT_THAT(find("key"), ElementsAre(Command::key_up, Command::key_down));
  run(Command::key_up);
  EXPECT_THAT(find("key"), ElementsAre(Command::key_up, Command::key_down, Command::key_reset));
  player->settings.ui.advanced = false;
  EXPECT_THAT(find("key"), IsEmpty());
  EXPECT_THAT(find("soundfont"), IsEmpty()) << "the sound panel and the sound files are advanced";

  EXPECT_THAT(find("queue"), ElementsAre(Command::show_queue));
  sing("A2");
  EXPECT_THAT(find("queue"), ElementsAre(Command::show_queue, Command::clear_queue));
}

TEST_F(Commands, AreFoundByEveryWordInLabelSearchWordsOrCategory) {
  sing("A1");
  // Letter case and outer blanks do not count, and a no-break space parts words as a plain one
  // does. The English words match although the labels are in Thai here.
  EXPECT_THAT(find(" MIXER\u00A0vol "), ElementsAre(Command::mixer, Command::reset_mixer));
  EXPECT_THAT(find("หน้าจอ นาฬิกา"), ElementsAre(Command::clock));
  EXPECT_THAT(find("clock mixer"), IsEmpty());
}

TEST_F(Commands, OpenTheMixerForItsMasterEffects) {
  sing("A1");
  // An empty query lists all that can act, in list order, so neighbours can be compared.
  const auto listed = find("");
  const auto at = std::ranges::find(listed, Command::reset_mixer);
  ASSERT_NE(at, listed.end());
  EXPECT_THAT(std::vector(at, at + 3),
              ElementsAre(Command::reset_mixer, Command::master_effects, Command::sound_panel));
  EXPECT_THAT(find("reverb"), ElementsAre(Command::master_effects));
  EXPECT_EQ(label(Command::master_effects), "เอฟเฟกต์รวม 10 ช่องในมิกเซอร์ (EQ, คอมเพรสเซอร์, ดีเลย์, รีเวิร์บ…)");

  run(Command::master_effects);
  // The second run must leave the window open: the command opens and does not toggle.
  run(Command::master_effects);
  EXPECT_TRUE(player->mixer_window.open);

  player->settings.ui.advanced = false;
  EXPECT_THAT(find("reverb"), IsEmpty());
}

TEST_F(Commands, NameWhatTheyWillDo) {
  sing("A1");
  sing("A2");
  player->playing.current->song.key = "Am";
  speak(config::Lang::english);

  run(Command::key_up);
  // The label tells what the next press will give. The key already stands at +1, so another step
  // from Am makes Bm, at +2.
  EXPECT_EQ(label(Command::key_up), "Key up  ·  Bm (+2)");
  run(Command::faster);
  EXPECT_EQ(label(Command::faster), "Faster  ·  122 BPM");
  EXPECT_EQ(label(Command::next), "Next song: " + player->queue.songs.front().title);

  player.take_toasts();
  // The label is read before the command runs, because afterwards it would name the mode that
  // follows.
  const std::string promised = label(Command::cycle_lyric_mode);
  run(Command::cycle_lyric_mode);
  EXPECT_THAT(player.take_toasts(), ElementsAre(promised));

  for (const Command command : find("")) EXPECT_THAT(label(command), testing::Not(IsEmpty()));
}

// Typing anything on the karaoke screen searches (TypedSearch.SeeksASlashToo), so there is no key to show for
// it.
TEST_F(Commands, ShowNoKeyForTheSearchThatTypingOpens) {
  EXPECT_THAT(command_keys(Command::search_songs), IsEmpty());
}

TEST_F(Commands, RestartPlaysAFinishedSongFromItsStart) {
  sing("A1");
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  run(Command::restart);
  player.advance(0.2);
  EXPECT_TRUE(is_song_running(player));
  // Near 0.2 s means that the song began again from its start and did not go on from its end.
  EXPECT_NEAR(song_position(player->synth), 0.2, 0.1);
}

TEST_F(Commands, AddNoSongFolderAndClearNoQueueInShowMode) {
  sing("A1");
  sing("A2");
  player->shell.show_lock = true;
  // Emptied here so that the count below holds just the two refusals, one toast for each command.
  player.take_toasts();
  run(Command::add_song_folder);
  run(Command::clear_queue);
  EXPECT_FALSE(player->dialogs.is_open());
  EXPECT_EQ(player->queue.songs.size(), 1u);
  EXPECT_EQ(player.take_toasts().size(), 2u);

  // The same two commands now act, so it was the lock that held them back.
  player->shell.show_lock = false;
  run(Command::add_song_folder);
  run(Command::clear_queue);
  EXPECT_TRUE(player->dialogs.is_open());
  EXPECT_TRUE(player->queue.songs.empty());
}

TEST_F(Commands, AskForSoundFilesOverTheSoundPanel) {
  run(Command::add_sound_file);
  EXPECT_TRUE(player->sound_windows.panel.has_value());
  EXPECT_TRUE(player->dialogs.is_open());
}

TEST_F(Commands, TurnTheSoundBackOnAtTheVolumeItHad) {
  run(Command::mute);
  EXPECT_EQ(player->synth.mixer.volume, 0);
  run(Command::mute);
  EXPECT_FLOAT_EQ(player->synth.mixer.volume, unity_volume);

  // A mute that went back to a fixed full volume would pass the first round; 0.3 shows that the
  // earlier volume is kept.
  set_master_volume(player->synth, 0.3f);
  run(Command::mute);
  EXPECT_EQ(player->synth.mixer.volume, 0);
  run(Command::mute);
  EXPECT_FLOAT_EQ(player->synth.mixer.volume, 0.3f);
}

TEST_F(Commands, PlayAFinishedSongAgainAsOneUnderWay) {
  sing("A1");
  ASSERT_TRUE(player.advance_until([&] { return player->playing.song_done; }));
  // On a finished song this command has to start it afresh, as there is nothing left to resume.
  run(Command::play_pause);
  player.advance(0.2);
  EXPECT_TRUE(is_song_running(player));
}

}  // namespace
}  // namespace zov::player
