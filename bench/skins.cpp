// The look around the stage. `skin-fx`: a full-HD frame of the main window with the Christmas skin, three
// open windows with their ornaments and 90 sparkles, beside the same frame with the effects off; then the LED
// sign at 220 points with 60 Thai characters, beside the same frame without it. `theme FILE`: reading and
// installing a theme file, beside `base64 -d` of its picture's text.
#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "app/app.h"
#include "app/shell.h"
#include "bench.h"
#include "config/settings.h"
#include "full/skinfx/skin_fx.h"
#include "full/skinfx/skin_fx_ids.h"
#include "lights/lights_state.h"
#include "rhythm/practice_windows.h"
#include "skin/theme_file.h"
#include "skin/theme_install.h"
#include "support/test_screen.h"
#include "zov_base/file.h"
#include "zov_base/utf8.h"
#include "zov_gui/draw_list.h"
#include "zov_json/value.h"
#include "zov_test/temp_folder.h"

namespace zov::bench {
namespace {

constexpr gui::Vec2 full_hd{1920, 1080};
constexpr int runs = 200;

// Ninety sparkles of the pointer's trail, just born, so that none ages away while the frames are timed.
void fill_trail(player::TestScreen& player) {
  // Called before each timed step: clearing first keeps the count at ninety, and ctx.time() makes
  // every birth current again. The sparkles lie on the line y = 500, from x = 200 to 1090, and
  // spawned_at is the point where measure_skin_fx hovers the pointer.
  gui::Context& ctx = player.screen().ctx();
  auto& trail = player::ui::kept::skin_trail.at(ctx);
  trail.spawned_at = gui::Vec2{900, 500};
  trail.sparkles.clear();
  for (std::uint32_t n = 0; n < 90; ++n) {
    trail.sparkles.push_back({.start = {200.0f + 10 * static_cast<float>(n), 500},
                              .velocity = {0, -12},
                              .birth = ctx.time(),
                              .seed = n});
  }
}

// Median over the runs. With sparkles on, refilling the trail happens inside the timed function,
// so its small cost counts towards the frame.
double frame_ms(player::TestScreen& player, bool sparkles) {
  auto& screen = player.screen();
  return median_ms(runs, [&] {
    if (sparkles) fill_trail(player);
    screen.ctx().request_repaint();
    screen.step();
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), full_hd, 1);
  });
}

Result<Figures> measure_skin_fx(Arguments) {
  player::TestScreen player(
      {.settings =
           [](config::Settings& settings) {
             // The skin stays the same in both timings and only fx is toggled, so that their
             // difference is the effects alone.
             settings.skins.skin = config::Skin::christmas;
             settings.skins.fx = true;
             settings.stage.background = {.source = {.kind = config::BgSource::Kind::plain}};
           }},
      full_hd);
  player->practice.rhythm = true;
  player->lights.window_open = true;
  player->shell.led_window_open = true;
  player.screen().settle();
  player.screen().hover(gui::Vec2{900, 500});
  player->settings.skins.fx = false;
  const double without_fx = frame_ms(player, false);
  player->settings.skins.fx = true;
  const double with_fx = frame_ms(player, true);

  // The three windows are shut before the sign is timed. The effects stay on from here, in the
  // frames with the sign and without it, so they cancel out in the difference.
  player->shell.led_window_open = false;
  player->lights.window_open = false;
  player->practice.rhythm = false;
  player.screen().settle();
  const double no_sign = frame_ms(player, false);
  // The phrase with its trailing space is 20 code points, so three rounds reach 60. A Thai letter
  // takes three bytes in UTF-8, so size() would stop the loop too early.
  std::string text;
  while (utf8::count(text) < 60) text += "สุขสันต์วันสงกรานต์ ";
  player->settings.stage.led = {.on = true, .text = std::string(utf8::prefix(text, 60)), .height_pct = 22};
  const double sign = frame_ms(player, false);
  // The extras are differences of two medians, so noise can turn a very small one negative.
  return Figures{
      {"fx_frame_ms", with_fx}, {"plain_frame_ms", without_fx}, {"fx_extra_ms", with_fx - without_fx},
      {"sign_frame_ms", sign},  {"no_sign_frame_ms", no_sign},  {"sign_extra_ms", sign - no_sign}};
}

// Times three things in turn: the external decoder on the picture's text, the theme reader on
// bytes in memory, and the whole installation from a path.
Result<Figures> measure_theme(Arguments args) {
  if (args.empty()) return fail("give a theme file");
  const std::string& file = args[0];
  using Clock = std::chrono::steady_clock;
  const auto read = ZOV_TRY(read_text_file(file));
  const auto parsed = ZOV_TRY(json::read<json::Value>(read));
  // Null when the background is not a string; there is then nothing to compare with.
  const auto* picture = parsed["background"].get<std::string>();
  if (!picture) return fail("the theme has no picture");
  test::TempFolder scratch;
  // Written before the clock starts, so that the baseline holds no disk write.
  const std::string text_file = scratch.write("picture.b64", *picture);
  const auto base64_begun = Clock::now();
  // The time includes starting a shell and the base64 process; the decoded picture goes to
  // /dev/null.
  if (std::system(fmt::format("base64 -di '{}' >/dev/null", text_file).c_str()) != 0) {
    return fail("base64 -d refused the picture");
  }
  const double base64_s = std::chrono::duration<double>(Clock::now() - base64_begun).count();

  // Loaded ahead of the clock: read_s covers work in memory only, while install_s starts from the
  // file's path.
  const auto bytes = ZOV_TRY(read_file(file));
  const auto read_begun = Clock::now();
  const auto theme = player::skin::read_theme_file(bytes);
  const double read_s = std::chrono::duration<double>(Clock::now() - read_begun).count();
  if (!theme) return fail(theme.error().message);

  // Built before the clock starts, so that setting up the player is not counted as installing.
  player::TestApp player;
  const auto begun = Clock::now();
  const std::vector<std::string> files{file};
  player::skin::import_dropped_themes(player, files);
  const double install_s = std::chrono::duration<double>(Clock::now() - begun).count();
  // The import's outcome is judged by the list of themes in the settings.
  if (player->settings.skins.my_themes.empty()) return fail("the theme was not installed");
  // The picture's size is that of its base64 text, about four thirds of the decoded bytes. The
  // last figure is a ratio: 0.3 s to install against 0.1 s to decode gives 3.
  return Figures{{"picture_text_bytes", picture->size()},
                 {"read_s", read_s},
                 {"install_s", install_s},
                 {"base64_d_s", base64_s},
                 {"install_to_base64_d", install_s / base64_s}};
}

}  // namespace

const Verb skin_fx_verb("skin-fx", "", measure_skin_fx);
const Verb theme_verb("theme", "FILE", measure_theme);

}  // namespace zov::bench
