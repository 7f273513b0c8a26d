/*
 * Checks the equalizer window of a stem, a recorded layer that plays along with a MIDI song, in
 * the docked mixer. The tests open it with the button on the stem's strip, then look at the
 * strip's curve, at the scope's source and at stem_eq_open, which holds the id of the open stem or
 * nothing.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/start_song.h"
#include "full/mixer/mixer_ids.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "stems/stems.h"
#include "support/test_screen.h"
#include "synth/send.h"
#include "synth/stem_mixer.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_song/song_doc.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

// Used both to make the tone and as the rate of its WAV file, so the layer lasts 20 seconds at its
// true pitch.
constexpr std::uint32_t audio_rate = 48000;
// The strip's EQ button is found by this text, which must match the interface exactly.
constexpr std::string_view eq_tip = "ปรับเสียงทุ้ม กลาง แหลม ของแทรกนี้ด้วยกราฟ (ไฟเขียว = มีการปรับอยู่)";

// A MIDI song with a recorded guitar that plays a steady tone.
Bytes live_guitar_song() {
  song::SongDoc doc = fixtures::song_doc({.id = "G1"});
  doc.stems.push_back({.info = {.name = "Guitar", .ch = 3},
                       .audio = fixtures::wav_file(fixtures::sine_pcm(330, audio_rate, 20 * audio_rate),
                                                   {.rate = audio_rate})});
  return fixtures::zov_file(doc);
}

// The stems load in a job after the song starts, so the setup waits until the job is gone before
// it opens the mixer. Otherwise the strip might not be there to click.
struct StemEq : testing::Test {
  void SetUp() override {
    auto song = player.write_song("G1");
    song.location = songdb::ZovLocation{player.folder.write("songs/G1.zov", live_guitar_song())};
    ASSERT_TRUE(start_song(player, song));
    player.wait_for([&] { return !player->stems.job; });
    player->settings.mixer.docked = true;
    open_mixer(player);
    screen().settle();
  }
  gui::Harness& screen() { return player.screen(); }
  std::optional<std::size_t> open_id() { return ui::kept::stem_eq_open.get(screen().ctx()); }

  TestScreen player{{}, {1280, 900}};
};

TEST_F(StemEq, TheStripOpensItsEqOverTheLayersSoundAndADefaultFlattensIt) {
  screen().click(eq_tip);
  ASSERT_TRUE(screen().shows("EQ · "));
  EXPECT_EQ(player->synth.live.scope.source.load(), synth::ScopeLive::first_stem);
  // Changes a copy and hands it over with set_stem_fx, so that the default button has a curve to
  // flatten.
  StemStripParams shaped = player->synth.stems.strips[0];
  shaped.eq.gains[3] = 4;
  set_stem_fx(player->synth, 0, shaped);
  screen().click("ค่าเริ่มต้น (ไม่ปรับ)");
  EXPECT_EQ(player->synth.stems.strips[0].eq, synth::EqCurve{});
  // A second click on the strip's button closes the window.
  screen().click(eq_tip);
  EXPECT_FALSE(open_id());
  EXPECT_FALSE(screen().shows("EQ · "));
}

TEST_F(StemEq, TheWindowClosesWhenTheMixLocksOrTheStemIsGone) {
  screen().click(eq_tip);
  ASSERT_TRUE(open_id());
  lock_song_mix(player);
  screen().settle();
  EXPECT_FALSE(open_id());
  // The lock has to be off again, or it would close the window by itself and hide the case of the
  // stem that is gone.
  unlock_song_mix(player, show_pass(player, LockedButton::forget_song_mix).value());
  // No stem has the id 99, so the window has to notice that and clear the id.
  ui::kept::stem_eq_open.set(screen().ctx(), 99);
  screen().settle();
  EXPECT_FALSE(open_id());
  EXPECT_FALSE(screen().shows("EQ · "));
}

}  // namespace
}  // namespace zov::player
