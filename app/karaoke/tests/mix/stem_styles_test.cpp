/*
 * Checks the mix styles for songs made of recorded stems. A style sets the gain, EQ and effects of
 * a stem by its role, counted from the gain the song itself gives the stem. An edit made under a
 * music style is remembered with that style and comes back when the genre mix is applied again.
 * The tests work on stem 0, a kick whose own gain is 11 dB.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "mix/genre.h"
#include "mix/mix_memory.h"
#include "mix/mixer_reset.h"
#include "mix/stem_styles.h"
#include "stems/stems.h"
#include "support/test_app.h"
#include "synth/stem_mixer.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"

namespace zov::player {
namespace {

using testing::FloatNear;

constexpr std::uint32_t audio_rate = 44100;

// A kick recorded 11 dB up, a bass and a lead voice, each a few seconds of a tone.
songdb::Song write_studio_song(TestApp& player, const std::string& id) {
  const auto tone =
      fixtures::wav_file(fixtures::sine_pcm(220, audio_rate, 4 * audio_rate), {.rate = audio_rate});
  auto song = fixtures::stem_song({.id = id}, tone);
  // This is a copy, because the insert below moves the tracks and would leave a reference
  // dangling. Going in at the front makes the kick stem 0.
  auto kick = song.tracks.front();
  kick.info.role = "kick";
  kick.info.name = "Kick";
  kick.info.gain_db = 11;
  song.tracks.insert(song.tracks.begin(), kick);
  auto row = player.write_song(id);
  row.location = songdb::ZovLocation{player.folder.write("songs/" + id + ".zovs", fixtures::zovs_file(song))};
  return row;
}

struct StemStyles : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(start_song(player, write_studio_song(player, "S1")));
    // The stems are prepared by a job, and their levels are counted only after it has ended.
    player.wait_for([&] { return !player->stems.job; });
    player.advance(0.2);
    ASSERT_EQ(player->synth.stems.levels.size(), 3u);
  }
  float gain(std::size_t stem) { return player->synth.stems.levels[stem].gain_db; }
  TestApp player;
};

TEST_F(StemStyles, GiveEachRoleItsRowOnTopOfTheSongsOwnGain) {
  player->synth.stems.levels[0].muted = true;
  apply_multitrack_mix_style(player, stem_style::live);
  EXPECT_EQ(gain(0), 12);  // 11 dB with 3 more, at most 12
  EXPECT_TRUE(player->synth.stems.levels[0].muted);
  EXPECT_TRUE(player->synth.stems.strips[0].fx.comp);
  EXPECT_EQ(shown_stem_style(player), stem_style::live);

  apply_multitrack_mix_style(player, stem_style::master);
  EXPECT_EQ(gain(0), 12);
  EXPECT_EQ(player->synth.stems.strips[0].eq.gains[0], 2);
  // Plain returns to the song's 11 dB after two other styles, so each style starts from the song's
  // gain and not from the result of the one before.
  apply_multitrack_mix_style(player, stem_style::plain);
  EXPECT_EQ(gain(0), 11);
  EXPECT_FALSE(player->synth.stems.strips[0].fx.on);
  EXPECT_EQ(player->synth.stems.strips[0].eq, synth::EqCurve{});
}

TEST_F(StemStyles, RememberAnEditUnderTheMusicStyleThroughAReplayAndAReset) {
  player->settings.style.genre = 5;
  apply_multitrack_mix_style(player, stem_style::genre);
  const float styled = gain(0);
  set_stem_level(player->synth, 0, {.gain_db = styled - 2});
  remember_genre_stem_mix(player);
  ASSERT_TRUE(player->settings.style.stem_genres.contains("g5"));
  // What is stored is the distance from the song's own 11 dB. If the style gave 12, the edit makes
  // it 10 and -1 is remembered.
  EXPECT_THAT(player->settings.style.stem_genres["g5"][0].gain_db, FloatNear(styled - 2 - 11, 1e-4));

  // The song again at its own gains: the remembered mix is not overwritten by them.
  ASSERT_TRUE(start_song(player, write_studio_song(player, "S1")));
  player.wait_for([&] { return !player->stems.job; });
  player.advance(0.2);
  EXPECT_EQ(shown_stem_style(player), std::nullopt);
  // No style is shown after the restart, so this call must store nothing. Otherwise the plain 11
  // dB would be remembered as 0 and the edit lost.
  remember_genre_stem_mix(player);
  apply_multitrack_mix_style(player, stem_style::genre);
  EXPECT_THAT(gain(0), FloatNear(styled - 2, 1e-4));

  // A reset under another style forgets that style's mix, and keeps this one.
  player->settings.style.stem_genres["g2"] = player->settings.style.stem_genres["g5"];
  player->settings.style.genre = 2;
  // The reset also sets the style to 0, yet the mix it forgets is that of style 2, the one in
  // force when it began.
  reset_mixer(player, show_pass(player, LockedButton::reset_mix).value());
  EXPECT_FALSE(player->settings.style.stem_genres.contains("g2"));
  EXPECT_TRUE(player->settings.style.stem_genres.contains("g5"));
  EXPECT_EQ(gain(0), 11);
  EXPECT_EQ(player->settings.style.genre, 0u);
  EXPECT_EQ(player->mix.stem_style, std::nullopt);
}

}  // namespace
}  // namespace zov::player
