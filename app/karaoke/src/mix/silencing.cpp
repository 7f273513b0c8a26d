/*
 * Asks `show_pass` only when a switch goes from off to on; the other three combinations of before
 * and after return true before the lock is consulted.
 */
#include "mix/silencing.h"

#include "command/show_pass.h"

namespace zov::player {

bool may_silence(App& app, bool before, bool after) {
  return before || !after || show_pass(app, LockedButton::silence_others).has_value();
}

bool may_change(App& app, const synth::StripParams& before, const synth::StripParams& after) {
  return may_silence(app, before.solo, after.solo);
}

bool may_change(App& app, const synth::GroupParams& before, const synth::GroupParams& after) {
  return may_silence(app, before.mute, after.mute);
}

}  // namespace zov::player
