/*
 * Writes the user's drum choices into the shared `RhythmState` and confirms each with a toast. The
 * two shortcut helpers change nothing: they turn a digit and its modifiers into the zero-based
 * index that `select_style` takes.
 */
#include "rhythm/control.h"

#include <algorithm>

#include "app/app.h"
#include "app/toasts.h"
#include "rhythm/rhythm.h"
#include "rhythm/styles.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

constexpr std::uint32_t slowest_bpm = 30;
constexpr std::uint32_t fastest_bpm = 300;

// Needs a digit from 1 to 9, as 0 would land one place before the group. Digit 3 in group 1 gives
// 1 * 9 + 2 = 11.
std::size_t in_group(std::size_t group, int digit) {
  return group * styles_per_group + static_cast<std::size_t>(digit - 1);
}

}  // namespace

void select_style(App& app, std::size_t index) {
  RhythmState& state = app.rhythm.state;
  // The state holds the index plus 1, so that 0 can mean no style.
  if (state.style != 0 && state.style == index + 1) {
    state.style = 0;
    notify(app.toasts, "หยุดจังหวะกลอง");
    return;
  }
  const RhythmStyle& style = rhythm_styles()[index];
  state.style = index + 1;
  state.tempo_x100 = std::clamp(style.bpm, slowest_bpm, fastest_bpm) * 100;
  notify(app.toasts, trf("จังหวะ{} ({} bpm)", tr(style.name), style.bpm));
}

void toggle_metronome(App& app) {
  const bool on = !app.rhythm.state.metronome_on;
  app.rhythm.state.metronome_on = on;
  notify(app.toasts, on ? "เปิดเมโทรนอม" : "ปิดเมโทรนอม");
}

void stop_rhythm(App& app) {
  app.rhythm.state.style = 0;
  app.rhythm.state.metronome_on = false;
  notify(app.toasts, "หยุดกลองและเมโทรนอม");
}

std::size_t style_with_f12(int digit, bool ctrl, bool shift) {
  return in_group(ctrl ? 2 : shift ? 1 : 0, digit);
}

std::optional<std::size_t> style_with_modifiers(int digit, bool ctrl, bool shift, bool alt) {
  if (ctrl) return in_group(shift ? 1 : 0, digit);
  if (alt && shift) return in_group(2, digit);
  return std::nullopt;
}

}  // namespace zov::player
