/*
 * Changes the switches in the settings and the shell state that decide what the screens show, and
 * mostly answers with a toast. Nothing is drawn here: the functions only leave state behind for
 * other code to read.
 */
#include "app/screen_actions.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "search/overlay.h"
#include "sound/sound_windows.h"
#include "zov_i18n/tr.h"

namespace zov::player {

using config::LyricMode;

void set_show_lock(App& app, bool on) {
  app.shell.show_lock = on;
  // Switching off reopens nothing that switching on had closed.
  if (!on) return notify(app.toasts, "โหมดแสดงปิดแล้ว");
  close_sound_panel(app);
  app.medley.window_open = false;
  // An overlay stays open if its page is not among the locked ones.
  if (const auto& overlay = app.overlay.open; overlay && locked_in_show(overlay->page)) close_overlay(app);
  notify(app.toasts, app.edition.texts().show_lock_on);
}

std::string_view lyric_mode_name(LyricMode mode) {
  if (mode == LyricMode::scroll) return "เลื่อนขึ้นแล้วปาด";
  return mode == LyricMode::classic ? "ปาดตรงกลาง 2 บรรทัด" : "ปาด 2 บรรทัดยาว";
}

// The cycle runs scroll, classic, wide and back to scroll.
LyricMode next_lyric_mode(LyricMode mode) {
  if (mode == LyricMode::scroll) return LyricMode::classic;
  return mode == LyricMode::classic ? LyricMode::wide : LyricMode::scroll;
}

void set_lyric_mode(App& app, LyricMode mode) {
  app.settings.lyrics.mode = mode;
  notify(app.toasts, trf("เนื้อร้อง: {}", tr(lyric_mode_name(mode))));
}

void cycle_lyric_mode(App& app) {
  set_lyric_mode(app, next_lyric_mode(app.settings.lyrics.mode));
}

void toggle_chords(App& app) {
  auto& settings = app.settings;
  const bool has_a_place = settings.chords.show || settings.chords.over_lyrics;
  // With a place chosen this flips `hidden`. With none, a left-over `hidden` is cleared and the
  // chords go over the lyrics, so the first press always shows them.
  settings.chords.hidden = has_a_place && !settings.chords.hidden;
  if (!has_a_place) settings.chords.over_lyrics = true;
}

// The `extern` declaration in the header gives this external linkage; a `const` at namespace level
// would otherwise be private to this file.
const std::string_view second_screen_opened = "เปิดจอที่สอง — ลากไปที่จอทีวีแล้วกด F หรือดับเบิลคลิกให้เต็มจอ";

void toggle_second_screen(App& app) {
  bool& open = app.settings.stage.second_screen.open;
  open = !open;
  notify(app.toasts, open ? second_screen_opened : "ปิดจอที่สอง");
}

void skip_background_picture(App& app) {
  if (app.settings.stage.background.source.kind == config::BgSource::Kind::folder) {
    // Makes the next picture due at once; the slideshow itself does the change.
    app.shell.background_next_at = 0;
  } else {
    notify(app.toasts, app.edition.texts().no_pictures_to_skip);
  }
}

}  // namespace zov::player
