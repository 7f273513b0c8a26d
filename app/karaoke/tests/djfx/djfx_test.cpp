/*
 * Checks the sounds behind the effect pads: the built-in ones, which are computed, and the user's
 * own, which are decoded from files. Both end up as mono samples at the output rate with a peak of
 * 0.9, so most checks are a length (seconds times rate) and a peak. The slots are reached without
 * a player and so are shared by the tests; a test that depends on their contents sets them first,
 * through init_slots or a new player. The last tests follow a pad through a good file, a bad one
 * and the return to its built-in sound.
 */
#include "djfx/djfx.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "config/settings.h"
#include "djfx/fx_pads.h"
#include "support/test_app.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Takes absolute values, so a negative swing counts as much as a positive one; an empty buffer
// gives 0.
float peak_of(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(DjSounds, EachBuiltInSoundHasItsLengthAndPeak) {
  // Length times rate in single precision: 1.3 × 48000 falls just short of 62400.
  constexpr std::array<std::size_t, 7> lengths = {62399, 115200, 21600, 28800, 57600, 81600, 144000};
  // The lengths are in slot order and stand for 1.3, 2.4, 0.45, 0.6, 1.2, 1.7 and 3 seconds at
  // 48000 Hz.
  for (std::size_t slot = 0; slot < lengths.size(); ++slot) {
    const auto sound = djfx::render_builtin(slot, 48000);
    EXPECT_EQ(sound.size(), lengths[slot]) << slot;
    EXPECT_NEAR(peak_of(sound), 0.9f, 1e-5f) << slot;
    EXPECT_TRUE(std::ranges::all_of(sound, [](float sample) { return std::isfinite(sample); })) << slot;
    // The fades close both ends.
    EXPECT_LT(std::abs(sound.front()), 0.01f) << slot;
    EXPECT_LT(std::abs(sound.back()), 0.05f) << slot;
  }
}

TEST(DjSounds, ALowRateRendersAt8000AndASlotPastTheLastIsTheRiser) {
  // Slot 0 lasts 1.3 s: 10400 samples at 8000 Hz, where 6000 Hz would have given 7800.
  EXPECT_EQ(djfx::render_builtin(0, 6000).size(), 10400u);
  // Empties the slots, so that no user sound from elsewhere answers in place of the built-in ones.
  djfx::init_slots({});
  const auto riser = djfx::synth_effect(9, 48000);
  EXPECT_EQ(riser->size(), 144000u);
  EXPECT_EQ(djfx::synth_effect(6, 48000), riser);  // one shared buffer, made once
  EXPECT_NE(djfx::synth_effect(6, 44100), riser);  // another rate makes it again
}

class UserSound : public testing::Test {
 protected:
  // The samples of a stereo file are interleaved, left before right. Returns the path of the
  // written file.
  std::string wav(std::string_view name, const fixtures::Pcm& pcm, std::uint32_t rate,
                  std::uint16_t channels = 1) {
    return folder_.write(name, fixtures::wav_file(pcm, {.rate = rate, .channels = channels}));
  }

  test::TempFolder folder_;
};

TEST_F(UserSound, IsResampledToTheOutputAndNormalised) {
  // One second of tone: 24000 frames at 24000 Hz must become 48000 samples at 48000 Hz.
  const auto path = wav("tone.wav", fixtures::sine_pcm(440, 24000, 24000), 24000);
  const auto sound = djfx::decode_user_sound(path, 48000);
  ASSERT_TRUE(sound) << sound.error().message;
  EXPECT_EQ(sound->size(), 48000u);
  EXPECT_NEAR(peak_of(*sound), 0.9f, 1e-5f);
}

TEST_F(UserSound, IsCutAfterAMinuteWithoutDecodingTheRest) {
  // Ninety seconds at 8 kHz: the cut keeps the first sixty at the output rate.
  const auto path = wav("long.wav", fixtures::sine_pcm(200, 8000, 90 * 8000), 8000);
  // Uncut, the 90 seconds would give 1440000 samples at this rate; the minute that is kept gives
  // 960000.
  const auto sound = djfx::decode_user_sound(path, 16000);
  ASSERT_TRUE(sound) << sound.error().message;
  EXPECT_EQ(sound->size(), 60u * 16000);
}

TEST_F(UserSound, StereoIsMixedToMono) {
  fixtures::Pcm pcm;
  // Left and right are exact opposites, so every frame mixes to zero until the first one is
  // changed below.
  for (int i = 0; i < 8000; ++i) {
    pcm.push_back(static_cast<std::int16_t>(i % 2 ? 16000 : -16000));
    pcm.push_back(static_cast<std::int16_t>(i % 2 ? -16000 : 16000));
  }
  // The first frame is now 8000 and 16000, which no longer cancel. It is the only frame with any
  // sound, so normalising lifts it to 0.9 while the next, 16000 and -16000, stays at 0.
  pcm[0] = 8000;  // the left channel alone sounds once, at the start
  const auto sound = djfx::decode_user_sound(wav("stereo.wav", pcm, 8000, 2), 8000);
  ASSERT_TRUE(sound) << sound.error().message;
  EXPECT_NEAR((*sound)[0], 0.9f, 1e-5f);
  EXPECT_NEAR((*sound)[1], 0, 1e-5f);
}

TEST_F(UserSound, FailuresAreNamed) {
  // Silence has a peak of zero and cannot be scaled up to 0.9, so it is an error of its own, apart
  // from a file that holds no frames.
  EXPECT_EQ(djfx::decode_user_sound(wav("silent.wav", fixtures::Pcm(4000), 8000), 48000).error().message,
            "เสียงในไฟล์เงียบสนิท");
  EXPECT_EQ(djfx::decode_user_sound(wav("empty.wav", {}, 8000), 48000).error().message, "ในไฟล์ไม่มีเสียงเลย");
  // A minute of silence at 192 kHz packs into far less than a pad's sound of real sound would take.
  const auto hours = fixtures::silent_flac(200, 192000);
  // The limit grows with the file: one of 1000 bytes may hold 65536 + 256000 = 321536 frames.
  EXPECT_EQ(djfx::decode_user_sound(folder_.write("long.flac", hours), 48000).error().message,
            fmt::format("เสียงในไฟล์ยาวเกิน {} เฟรม (256 เฟรมต่อไบต์ของไฟล์) มากกว่าที่เสียงจริงจะมีได้",
                        65536 + 256 * hours.size()));
  EXPECT_FALSE(djfx::decode_user_sound(folder_.write("junk.mp3", std::string_view("not a sound")), 48000));
  EXPECT_EQ(
      djfx::decode_user_sound(folder_ / "missing.wav", 48000).error().message,
      folder_ / "missing.wav" + ": " + std::make_error_code(std::errc::no_such_file_or_directory).message());
}

TEST_F(UserSound, APadKeepsItsSoundWhenANewFileFails) {
  std::vector<std::string> reports;
  TestApp player;
  const auto tone = wav("My Horn.v2.wav", fixtures::sine_pcm(440, 48000, 4800), 48000);
  set_fx_pad_sound(player, 0, tone);
  // Only the last extension is dropped from the label; the earlier dot belongs to the name.
  EXPECT_THAT(djfx::slot_label(0), Optional(std::string("My Horn.v2")));
  // The file is already at 48000 Hz, so its 4800 frames keep their number.
  EXPECT_EQ(djfx::synth_effect(0, 48000)->size(), 4800u);
  EXPECT_THAT(player->settings.pads.dj_custom, ElementsAre(tone, "", "", "", "", "", ""));

  player.host.write_report = [&](std::string_view kind, std::string_view text) {
    reports.push_back(fmt::format("{}: {}", kind, text));
  };
  // The file opens but is silent, so decoding fails. The failure must reach both the toasts and
  // the report while label, sound and stored path stay those of the first file.
  set_fx_pad_sound(player, 0, wav("quiet.wav", fixtures::Pcm(4800), 48000));
  // The toasts were not taken before, so the one for the first, successful file comes first.
  EXPECT_THAT(player.take_toasts(), ElementsAre("ใส่เสียงของคุณที่ปุ่มแล้ว", "! เปิดไฟล์เสียงไม่ได้: เสียงในไฟล์เงียบสนิท"));
  EXPECT_THAT(reports, ElementsAre("error: เปิดไฟล์เสียงไม่ได้: เสียงในไฟล์เงียบสนิท"));
  EXPECT_THAT(djfx::slot_label(0), Optional(std::string("My Horn.v2")));
  EXPECT_EQ(player->settings.pads.dj_custom[0], tone);

  // No path means the built-in sound: the label goes, the stored path becomes empty and the length
  // is that of slot 0 again.
  set_fx_pad_sound(player, 0, std::nullopt);
  EXPECT_EQ(djfx::slot_label(0), std::nullopt);
  EXPECT_EQ(djfx::synth_effect(0, 48000)->size(), 62399u);
  EXPECT_EQ(player->settings.pads.dj_custom[0], "");
}

TEST_F(UserSound, StoredPathsFillTheSlotsAndAMissingFileFallsBack) {
  // Nine paths for seven pads: the two past the end are ignored, as the missing label of slot 7
  // shows.
  const std::vector<std::string> stored = {"", folder_ / "gone.wav", "", "", "", "", "", "x.wav", "y.wav"};
  djfx::init_slots(stored);
  EXPECT_EQ(djfx::slot_label(0), std::nullopt);
  // The label is made from the path alone, so a file that is gone still names its pad, though the
  // built-in sound plays.
  EXPECT_THAT(djfx::slot_label(1), Optional(std::string("gone")));
  EXPECT_EQ(djfx::slot_label(7), std::nullopt);
  EXPECT_EQ(djfx::synth_effect(1, 22050)->size(), djfx::render_builtin(1, 22050).size());
}

}  // namespace
}  // namespace zov::player
