/*
 * Drives a whole test player through sound and screen recordings, and checks the toasts it shows,
 * the state left in `player->recording` and the files in its folder. A test toggles a recording
 * on, lets time pass with `advance()` or `frame()`, then toggles again or brings about an event
 * that should end it. Toasts are taken between steps, so that a later check sees only what its own
 * step said. Finished files are also decoded or probed where the tools for it are on the path.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/song_end.h"
#include "flow/start_song.h"
#include "record/audio_recorder.h"
#include "record/recording.h"
#include "record/screen_recorder.h"
#include "support/test_app.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using test::must;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A player whose recordings go to its own folder.
class Recorded : public TestApp {
 public:
  // The path hangs on the base's own folder, so it can be set only once TestApp is built.
  explicit Recorded(const TestAppOptions& options = {}) : TestApp(options) {
    host.folders.recordings = folder / "recordings";
  }

  std::vector<std::string> recordings() {
    std::vector<std::string> names;
    // A folder that was never made counts as no recordings, so it must not reach `must()`, which
    // is for results that have to succeed.
    if (!is_folder(folder / "recordings")) return names;
    for (const auto& entry : must(list_folder(folder / "recordings")))
      names.emplace_back(path::file_name(entry.path));
    return names;
  }
};

// What ffmpeg makes of a file: its complaints, and the seconds of sound it decoded.
struct Decoded {
  std::string complaints;
  double seconds = 0;
};

// Without ffmpeg this gives no complaints and 0 seconds, the same as a flawless file with no
// sound, so look for the tool before relying on the answer.
Decoded decode(const std::string& path) {
  const auto ffmpeg = platform::find_on_path("ffmpeg");
  if (!ffmpeg) return {};
  // Whatever the file holds comes out as raw 32-bit floats, two channels at 48000, on the standard
  // output, which leaves the error stream to the warnings alone.
  const auto run = must(platform::run_to_end({*ffmpeg,
                                              {"-v", "warning", "-err_detect", "crccheck+bitstream+buffer",
                                               "-i", path, "-ac", "2", "-ar", "48000", "-f", "f32le", "-"}}));
  // A WAV file names no channel layout, and ffmpeg says which one it assumed.
  auto complaints = run.errors;
  if (complaints.starts_with("Guessed Channel Layout")) complaints.clear();
  // One second is 2 channels x 4 bytes x 48000 = 384000 bytes, so 768000 bytes of output make 2
  // seconds.
  return {complaints, static_cast<double>(run.output.size()) / (2 * 4 * 48000)};
}

TEST(Recording, RecordsTheShowInTheChosenFormat) {
  struct Case {
    record::Format format;
    std::string_view extension;
  };
  for (const auto& [format, extension] : {Case{record::Format::mp3, "mp3"}, Case{record::Format::wav, "wav"},
                                          Case{record::Format::flac, "flac"}}) {
    // Each format gets a fresh player with an empty folder; the count of exactly one file below
    // depends on that.
    Recorded player({.settings = [&](config::Settings& s) { s.recording.choose(format); }});
    start_song(player, player.write_song("A1"));
    toggle_recording(player, current_title(player));
    EXPECT_THAT(player.take_toasts(), Contains("เริ่มบันทึกเสียงแล้ว"));
    ASSERT_TRUE(player->recording.audio);
    player.advance(2);
    toggle_recording(player, current_title(player));

    EXPECT_FALSE(player->recording.audio);
    const auto names = player.recordings();
    ASSERT_EQ(names.size(), 1u) << extension;
    EXPECT_THAT(names[0], StartsWith("Song A1 - ZOVELTA KARAOKE 20"));
    EXPECT_EQ(path::extension(names[0]), extension);
    EXPECT_THAT(player.take_toasts(), Contains("บันทึกเสียงแล้ว: " + names[0]));
    EXPECT_EQ(player->recording.last_audio, player.folder / ("recordings/" + names[0]));

    // Only the decoding is left out without ffmpeg; the checks on name, toast and state above have
    // already counted.
    if (!platform::find_on_path("ffmpeg")) continue;
    const auto decoded = decode(*player->recording.last_audio);
    EXPECT_EQ(decoded.complaints, "") << extension;
    // MP3 comes in whole frames that the encoder pads, so the length can only be near the two
    // seconds played.
    EXPECT_NEAR(decoded.seconds, 2, 0.15) << extension;
  }
}

TEST(Recording, RefusesWhileTheScreenIsRecordedOrNothingSounds) {
  Recorded player;
  toggle_screen_recording(player, current_title(player));
  EXPECT_THAT(player.take_toasts(), ElementsAre("เริ่มบันทึกวิดีโอหน้าจอแล้ว"));
  toggle_recording(player, current_title(player));
  EXPECT_THAT(player.take_toasts(),
              ElementsAre("! หยุดบันทึกวิดีโอก่อน แล้วค่อยบันทึกเสียง MP3 (สองอย่างใช้เสียงชุดเดียวกัน)"));
  EXPECT_FALSE(player->recording.audio);
  // No picture was ever handed over, so stopping has nothing to save: it reports that, and the
  // folder must hold no file afterwards.
  toggle_screen_recording(player, current_title(player));
  EXPECT_THAT(player.take_toasts(), ElementsAre("! บันทึกวิดีโอไม่ได้: ยังไม่ได้ถ่ายภาพหน้าจอเลย จึงไม่มีวิดีโอ"));
  EXPECT_THAT(player.recordings(), IsEmpty());

  // Built without starting, so that the outputs are already gone when `start()` looks for one.
  Recorded silent({.started = false});
  silent.sound_card.outputs.clear();
  silent.start();
  silent.finish_starting();
  for (auto* toggle : {toggle_recording, toggle_screen_recording}) {
    toggle(silent, current_title(silent));
    EXPECT_THAT(silent.take_toasts(), ElementsAre("! ไม่มีอุปกรณ์เสียงที่เปิดอยู่ จึงไม่มีเสียงให้บันทึก"));
  }
  EXPECT_FALSE(silent->recording.audio || silent->recording.screen);
}

TEST(Recording, EndsWhenTheOutputChangesItsRate) {
  Recorded player({.settings = [](config::Settings& s) { s.recording.choose(record::Format::wav); }});
  toggle_recording(player, current_title(player));
  player.advance(0.5);
  player.take_toasts();
  player->synth.outputs.rate = 44100;  // as when the output was opened again at another rate
  // A WAV header names one sample rate for the whole file, so the sound cannot go on in it at
  // 44100. A single frame has to notice the change, and the toast is the one for a saved file, not
  // for a failure.
  player.frame();
  EXPECT_FALSE(player->recording.audio);
  EXPECT_THAT(player.take_toasts(), ElementsAre(StartsWith("บันทึกเสียงแล้ว: ")));
}

TEST(Recording, StopsAtTheEndOfASongAsTheSettingSays) {
  struct Case {
    config::AutoStop rule;
    bool songs_left;
    bool stops;
  };
  // `after_song` stops even with a song waiting, `after_queue` only once none is left, and `never`
  // goes on even with an empty queue.
  for (const auto& [rule, songs_left, stops] :
       {Case{config::AutoStop::never, false, false}, Case{config::AutoStop::after_song, true, true},
        Case{config::AutoStop::after_queue, true, false}, Case{config::AutoStop::after_queue, false, true}}) {
    Recorded player({.settings = [&](config::Settings& s) { s.recording.auto_stop = rule; }});
    start_song(player, player.write_song("A1"));
    // Queued after A1 has started, so B2 is still waiting when the song ends.
    if (songs_left) player->queue.songs = {player.write_song("B2")};
    toggle_recording(player, current_title(player));
    on_song_end(player);
    EXPECT_EQ(!player->recording.audio, stops) << static_cast<int>(rule) << songs_left;
  }
}

TEST(Recording, TellsOfAFolderThatVanishedWhileItWasWritten) {
  if (platform::this_system() == platform::System::windows)
    GTEST_SKIP() << "Windows keeps a folder that holds an open file";
  Recorded player;
  toggle_recording(player, current_title(player));
  player.advance(0.5);
  player.take_toasts();
  // An open file can be unlinked here while its writer carries on, so the loss comes to light only
  // at the stop below.
  test::must(remove_folder(player.folder / "recordings"));
  toggle_recording(player, current_title(player));
  EXPECT_THAT(player.take_toasts(),
              ElementsAre(StartsWith("! บันทึกเสียงไม่ได้: " + player.folder / "recordings/")));
  // Nothing was saved before in this player, so a path here would point to a file that is gone.
  EXPECT_FALSE(player->recording.last_audio);
  player.advance(0.5);  // and the show goes on
  EXPECT_FALSE(player->recording.audio);
}

// A picture of the window in a colour that changes with each frame.
WindowPicture picture(int width, int height, std::uint8_t shade) {
  // `rgba` is only a view of these bytes; `owner` keeps them alive for as long as the picture is
  // passed around.
  auto pixels =
      std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) * height * 4, shade);
  return {.width = width, .height = height, .rgba = *pixels, .owner = pixels};
}

// With `p=0` a line starts at the codec's name, and ffprobe prints the fields in its own order,
// not the one asked for: `mjpeg,1280,718,12/1,` and then the duration. Its errors are appended, so
// a failed check shows them in the trace.
std::string probe(const std::string& path) {
  const auto ffprobe = platform::find_on_path("ffprobe");
  if (!ffprobe) return {};
  const auto run = must(platform::run_to_end(
      {*ffprobe,
       {"-v", "error", "-show_entries", "stream=codec_name,r_frame_rate,width,height,duration", "-of",
        "csv=p=0", path}}));
  return run.output + run.errors;
}

TEST(ScreenRecording, SavesTheWindowAsMotionJpegWithTheSound) {
  Recorded player;
  start_song(player, player.write_song("A1"));
  // Read before the recording starts and again after it stops, so `wall` is never shorter than the
  // time the recorder ran.
  const double started = steady_seconds();
  toggle_screen_recording(player, current_title(player));
  player.take_toasts();
  std::uint8_t shade = 0;
  for (int i = 0; i < 200; ++i) {  // two seconds of frames, with a picture whenever one is asked for
    const bool asked = screenrec_tick(player, std::nullopt);
    player.frame();
    // The width 1281 is odd and becomes 1280; the height shrinks with it to 719.4 and goes down to
    // the even 718. The shade wraps past 255, from 240 to 4, and still differs from the one
    // before.
    if (asked) screenrec_tick(player, picture(1281, 720, shade += 20));
  }
  toggle_screen_recording(player, current_title(player));
  const double wall = steady_seconds() - started;

  const auto names = player.recordings();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(path::extension(names[0]), "avi");
  EXPECT_THAT(player.take_toasts(), Contains("บันทึกวิดีโอแล้ว: " + names[0]));
  if (!platform::find_on_path("ffprobe")) return;
  const auto streams = probe(player.folder / ("recordings/" + names[0]));
  SCOPED_TRACE(streams);
  EXPECT_THAT(streams, testing::ContainsRegex("^mjpeg,1280,718,12/1,"));
  EXPECT_THAT(streams, testing::ContainsRegex("\npcm_s16le,"));
  // The picture lasts as long as the sound, to within a frame, and longer only where the recorder, paced by
  // the machine's clock, took longer than the test's two seconds.
  double video = 0;
  // If the line does not match, `video` stays 0 and the comparison with the sound fails.
  std::sscanf(streams.c_str(), "mjpeg,1280,718,12/1,%lf", &video);
  // The raw float format holds sound only, so the picture stream adds nothing to the count of
  // bytes.
  const double audio = decode(player.folder / ("recordings/" + names[0])).seconds;
  const double frame = 1.0 / 12 + 0.01;
  EXPECT_GT(audio, 1.9);
  EXPECT_GE(video, audio - frame);
  EXPECT_LE(video, std::max(audio, wall) + frame);
}

}  // namespace
}  // namespace zov::player
