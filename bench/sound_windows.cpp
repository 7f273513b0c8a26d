// `windows`: a full-HD frame of the sound window on each of its pages over a rack of eight banks, of the
// microphone window on a 32-input capture with every section open, and of the output split window with the
// drum pieces open; each built and turned into triangles, beside the same frame with the window shut. The
// player keeps each window within 2 ms.
#include "sound/sound_windows.h"
#include "bench.h"
#include "command/command.h"
#include "config/settings.h"
#include "screen_frame.h"
#include "sound/audio_io.h"
#include "support/test_screen.h"
#include "synth/rack.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 101;
constexpr gui::Vec2 screen_size{1920, 1080};

double frame_ms(TestScreen& player) {
  return screen_frame_ms(player, screen_size, runs);
}

Result<Figures> measure_windows(Arguments) {
  // On a still background, so that only the windows differ between the frames.
  TestScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.stage.background.source.kind = config::BgSource::Kind::solid;
                         }},
                    screen_size);
  for (int bank = 1; bank < 8; ++bank) {
    const auto path = player.write_bank(fmt::format("banks/bank{}.sf2", bank));
    if (!load_soundfonts(player->synth, path)) return fail("bank {} was not taken", bank);
  }
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  player->settings.mic.feature = true;
  player.sound_card.inputs = {"Interface"};
  player.screen().settle();
  const double shut = frame_ms(player);

  Figures figures{{"shut_frame_ms", shut}};
  constexpr std::pair<SoundPage, std::string_view> pages[] = {
      {SoundPage::rack, "sound_rack_ms"},
      {SoundPage::channels, "sound_channels_ms"},
      {SoundPage::instruments, "sound_instruments_ms"},
      {SoundPage::drums, "sound_drums_ms"}};
  for (const auto& [page, name] : pages) {
    run_command(player, Command::sound_panel);
    player->sound_windows.panel->page = page;
    if (page == SoundPage::instruments) player->sound_windows.panel->search = "e";
    player.screen().settle();
    figures.push_back({std::string(name), frame_ms(player) - shut});
  }
  close_sound_panel(player);

  player->sound_windows.mic = true;
  if (!open_mic(player)) return fail("the capture did not open");
  player.screen().settle();
  figures.push_back({"mic_ms", frame_ms(player) - shut});
  player->sound_windows.mic = false;

  player->sound_windows.split = true;
  player.screen().settle();
  player.screen().click("แยกเป็นชิ้นๆ (กระเดื่อง สแนร์ ไฮแฮท ทอม ฉาบ ...)");
  player.screen().settle();
  figures.push_back({"split_ms", frame_ms(player) - shut});
  return figures;
}

const Verb verb("windows", "", measure_windows);

}  // namespace
}  // namespace zov::bench
