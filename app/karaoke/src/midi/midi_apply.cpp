/*
 * Turns what arrives from MIDI inputs into actions of the player, by the list of binds in the
 * settings. Once called, apply_midi_binds drains the events: a learned one writes a bind for the
 * action that was waiting, a fired one runs every bind of its trigger. Commands, the master volume
 * and mutes act at once, while fader moves are collected per strip and written after the last
 * event. The rest gives the texts that name triggers, actions and messages, and the list of
 * actions that can be taught.
 */
#include "midi/midi_apply.h"

#include <array>
#include <cmath>

#include "app/app.h"
#include "app/toasts.h"
#include "command/command.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "record/recording.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using config::Action;
using config::Trigger;
namespace midi = synth::midi;

// The highest value of a MIDI data byte.
constexpr double full_value = 127;
constexpr double fader_floor_db = -60;
// From the floor of -60 dB this reaches +12 dB at the top.
constexpr double fader_span_db = 72;

std::string trigger_text(Trigger trigger) {
  // Channels are stored from 0 and shown from 1; note and controller numbers are shown as they
  // are.
  const int channel = trigger.ch + 1;
  if (trigger.kind == Trigger::Kind::note) return trf("MIDI ช่อง {} · โน้ต/แพด {}", channel, trigger.num);
  return trf("MIDI ช่อง {} · ปุ่มหมุน/สไลเดอร์ CC {}", channel, trigger.num);
}

void take_learned(App& app, Trigger trigger) {
  // Taking the action also ends the learning, so a second trigger in the same batch binds nothing.
  const auto action = std::exchange(app.midi.learning, std::nullopt);
  if (!action) return;
  const config::Bind bind{trigger, *action};
  config::learn(app.settings.midi.binds, bind);
  // The input side matches triggers on its own copy of the list, so it is told after the bind is
  // in.
  app.midi.midi_in->set_triggers(app.settings.midi.binds);
  notify(app.toasts,
         fmt::format("{} {} → {}", tr("เรียนรู้แล้ว:"), trigger_text(trigger), midi_action_label(*action)));
}

std::size_t strip_of(Action action) {
  // A stored channel beyond the mixer acts on the last strip instead of reading past the end.
  return std::min<std::size_t>(action.channel, channel_count - 1);
}

// Reads the whole strip, changes the copy and writes it back, so its other values stay. A strip
// that is not found is left alone.
void change_strip(SynthControl& synth, Action action, const auto& change) {
  const std::size_t index = strip_of(action);
  const synth::StripParams* found = find_strip(synth, StripKind::channel, index);
  if (!found) return;
  synth::StripParams strip = *found;
  change(strip);
  set_strip(synth, StripKind::channel, index, strip);
}

// A burst of fader moves reaches the engine as the last of each strip's, once the frame's events are done.
using FaderMoves = PerChannel<std::optional<float>>;

// Those that act on a press only wait for the next one once they have fired.
void run_bound(App& app, Action action, std::uint8_t value, bool pressed, FaderMoves& faders) {
  // 127 gives 1 and 64 about 0.504. The byte could hold up to 255, hence the upper limit.
  const float level = std::min(1.0f, static_cast<float>(value / full_value));
  const auto on_press = [&](Command command) {
    if (pressed) run_command(app, command);
  };
  switch (action.kind) {
    case Action::Kind::master_volume: return set_master_volume(app.synth, level);
    case Action::Kind::play_pause: return on_press(Command::play_pause);
    case Action::Kind::stop: return on_press(Command::stop);
    case Action::Kind::next: return on_press(Command::next);
    case Action::Kind::key_up: return on_press(Command::key_up);
    case Action::Kind::key_down: return on_press(Command::key_down);
    case Action::Kind::melody: return on_press(Command::melody);
    case Action::Kind::record:
      if (pressed) toggle_recording(app, current_title(app));
      return;
    case Action::Kind::channel_volume:
      // Only noted here: of 40, 90 and 100 in one frame, the strip gets the gain for 100.
      faders[strip_of(action)] = static_cast<float>(midi_fader_db(value));
      return;
    case Action::Kind::channel_mute:
      if (pressed)
        change_strip(app.synth, action, [](synth::StripParams& strip) { strip.mute = !strip.mute; });
      return;
  }
}

void take_fired(App& app, Trigger trigger, std::uint8_t value, FaderMoves& faders) {
  // Asked once for the event, so that all binds of the trigger see the same answer.
  const bool pressed = app.midi.midi_in->trigger_pressed(trigger, value);
  // An action may change the list (a recording that starts saves nothing into it, but stays safe if one did).
  const std::size_t count = app.settings.midi.binds.size();
  for (std::size_t index = 0; index < count && index < app.settings.midi.binds.size(); ++index) {
    // A copy, and an index instead of an iterator, because an action that changes the list could
    // move its elements. The count taken before also keeps entries added meanwhile from running.
    const config::Bind bind = app.settings.midi.binds[index];
    if (bind.trigger == trigger) run_bound(app, bind.action, value, pressed, faders);
  }
}

}  // namespace

double midi_fader_db(std::uint8_t value) {
  const double level = std::min(1.0, value / full_value);
  const double db = std::sqrt(level) * fader_span_db + fader_floor_db;
  if (db <= fader_floor_db + 0.5) return fader_floor_db;
  return std::round(db * 10) / 10;
}

void apply_midi_binds(App& app) {
  MidiIo& midi = app.midi;
  // Without an open input there is nothing to drain, and midi_in is not touched.
  if (midi.midi_inputs.empty()) return;
  midi.midi_in->drain_events(midi.arrived);
  FaderMoves faders{};
  // Events run in order, so a trigger learned here already works for those after it in the batch.
  for (const MidiInEvent& event : midi.arrived) {
    if (event.kind == MidiInEvent::Kind::learned) {
      take_learned(app, event.trigger);
    } else {
      take_fired(app, event.trigger, event.value, faders);
    }
  }
  for (std::uint8_t channel = 0; channel < channel_count; ++channel) {
    const auto db = faders[channel];
    // An untouched strip has no value and keeps its gain.
    if (!db) continue;
    change_strip(app.synth, {Action::Kind::channel_volume, channel},
                 [&](synth::StripParams& strip) { strip.gain_db = *db; });
  }
}

std::string midi_action_label(Action action) {
  switch (action.kind) {
    case Action::Kind::master_volume: return std::string(tr("ความดังเพลงรวม (VOL)"));
    case Action::Kind::play_pause: return std::string(tr("เล่น / พัก"));
    case Action::Kind::stop: return std::string(tr("หยุดและกลับไปต้นเพลง"));
    case Action::Kind::next: return std::string(tr("เพลงถัดไปในคิว"));
    case Action::Kind::key_up: return std::string(tr("ขึ้นคีย์ 1 เสียง"));
    case Action::Kind::key_down: return std::string(tr("ลงคีย์ 1 เสียง"));
    case Action::Kind::melody: return std::string(tr("เปิด / ปิดเมโลดี้ร้องนำ"));
    case Action::Kind::record: return std::string(tr("เริ่ม / หยุดบันทึกเสียง MP3"));
    case Action::Kind::channel_volume: return trf("เฟดเดอร์มิกเซอร์ ช่อง {}", action.channel + 1);
    case Action::Kind::channel_mute: return trf("ปิดเสียงมิกเซอร์ ช่อง {}", action.channel + 1);
  }
  // Reached only by a kind outside the list, which gets an empty label.
  return {};
}

std::string midi_message_text(synth::MidiMessage message) {
  const int channel = message.channel() + 1;
  switch (message.kind()) {
    case midi::note_on:
      // By the MIDI standard, a note-on of velocity 0 is a release, so it falls through to the
      // text for one.
      if (message.data2 > 0) return trf("ช่อง {} · กดโน้ต {} · แรง {}", channel, message.data1, message.data2);
      [[fallthrough]];
    case midi::note_off: return trf("ช่อง {} · ปล่อยโน้ต {}", channel, message.data1);
    case midi::control_change:
      return trf("ช่อง {} · ปุ่มหมุน/สไลเดอร์ CC {} · ค่า {}", channel, message.data1, message.data2);
    case midi::program_change: return trf("ช่อง {} · เปลี่ยนเสียง (โปรแกรม) {}", channel, message.data1);
    case midi::pitch_bend: return trf("ช่อง {} · พิตช์เบนด์", channel);
    default: return trf("ช่อง {} · แรงกดหลังกดโน้ต", channel);
  }
}

namespace {

// Eight actions without a channel, then 16 faders, then 16 mutes, 40 in all: channel 2 has its
// fader at 10 and its mute at 26. The first loop needs the enum's values 0 to 7 to be the kinds
// without a channel.
constexpr auto make_learn_actions() {
  using Kind = config::Action::Kind;
  std::array<config::Action, 40> actions{};
  for (std::uint8_t kind = 0; kind < 8; ++kind) actions[kind] = {static_cast<Kind>(kind), 0};
  for (std::uint8_t channel = 0; channel < 16; ++channel) {
    actions[8 + channel] = {Kind::channel_volume, channel};
    actions[24 + channel] = {Kind::channel_mute, channel};
  }
  return actions;
}

constexpr auto taught_actions = make_learn_actions();

}  // namespace

// The span looks into a constant that lives as long as the program, so callers may keep it.
std::span<const config::Action> learn_actions() {
  return taught_actions;
}

}  // namespace zov::player
