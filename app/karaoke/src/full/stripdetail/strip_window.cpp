/*
 * Shows one mixer strip, a channel or a single drum piece, in a detail window and edits it by
 * comparison. Each frame the body copies the stored strip, passes the copy through the sound rows,
 * the effects and the reset, and sends it once at the end if it differs and the mix is not locked.
 * Tuning and decay of drum pieces live in the mixer's kit arrays instead, so the sound section
 * copies, compares and sends those itself. The punch knob has no field of its own: it is read from
 * and written to a punch effect among the strip's slots.
 */
#include "full/stripdetail/strip_window.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/gear/drum_tune.h"
#include "full/gear/instrument_tile.h"
#include "full/rhythm/drum_kit_view.h"
#include "full/stripdetail/detail_rows.h"
#include "full/stripdetail/insert_section.h"
#include "full/stripeq/eq_editor.h"
#include "full/stripeq/live_spectrum.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/readings.h"
#include "synth/send.h"
#include "ui/kit.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui {
namespace kept {
inline constexpr stripeq::SpectrumMemory strip_detail_spectrum{"strip-detail-spec"};
}  // namespace kept

namespace stripdetail {
namespace {

using player::gear::InsertFamily;
using synth::InsertKind;

constexpr float tune_limit = 600;  // cents, as far as the knob turns
constexpr float ring_top = 1500;   // ms: the knob's top, the sample's own decay
// The last 10 ms of the knob's travel count as the sample's own decay, so the top need not be hit
// exactly.
constexpr float own_decay_from = 1490;
constexpr float least_punch = 0.1f;  // dB; below it the punch is off
constexpr std::uint8_t test_velocity = 105;
constexpr int lowest_key = 36;
constexpr int highest_key = 96;

// Points into the strip's own slot, so it is good only until that slot is emptied or replaced.
// Null when no slot holds a punch.
synth::InsertParams* first_punch(synth::StripParams& strip) {
  for (synth::InsertSlot& slot : strip.fx) {
    if (slot && slot->kind == InsertKind::punch) return &*slot;
  }
  return nullptr;
}

// Clears every punch, not just the first: a second one left behind would become the value that the
// knob shows.
void remove_punch(synth::StripParams& strip) {
  for (synth::InsertSlot& slot : strip.fx) {
    if (slot && slot->kind == InsertKind::punch) slot.reset();
  }
}

MixerStripKind mixer_kind(StripRef target) {
  return target.kind == StripKind::piece ? MixerStripKind::drum_piece : MixerStripKind::channel;
}

// The limit depends on the kind, as an index counts either drum pieces or channels.
bool valid(StripRef target) {
  return target.index < (target.kind == StripKind::piece ? synth::drum_piece_count : channel_count);
}

// Sounding on the channel in any slot of the engine.
std::bitset<128> held_keys(const App& app, std::size_t channel) {
  std::bitset<128> keys;
  // A key counts as held if it is down in at least one slot, so the sets are merged with OR.
  for (const synth::SlotLive& slot : app.synth.live.slots) keys |= slot.held[channel].load();
  return keys;
}

bool is_black(int key) {
  // Position within the octave, counted from C: key 61 gives 1, C sharp, which is black.
  const int step = key % 12;
  return step == 1 || step == 3 || step == 6 || step == 8 || step == 10;
}

// Draws the keys in two passes, white and then black, because the black ones overlap their
// neighbours and must be painted on top.
void note_keyboard(gui::Ui& ui, const App& app, std::size_t channel, float width) {
  const gui::Rect rect = ui.allocate({width, 44}).rect;
  const std::bitset<128> keys = held_keys(app, channel);
  const gui::Painter& painter = ui.painter();
  const gui::Color lit = palette().dim;
  // Keys 36 to 96 are five octaves of 7 white keys plus the closing C, which makes 36. Changing
  // the key range means changing this too, or the keyboard no longer fills its width.
  constexpr int white_keys = 36;
  const float white = width / white_keys;
  int column = 0;
  for (int key = lowest_key; key <= highest_key; ++key) {
    if (is_black(key)) continue;
    const gui::Rect face =
        gui::Rect::sized({rect.left() + column * white, rect.top()}, {white, rect.height()});
    painter.box(face, 0, keys[key] ? lit : gui::Color::rgb(205, 205, 205), {1, gui::Color::rgb(90, 90, 90)});
    ++column;
  }
  column = 0;
  for (int key = lowest_key; key <= highest_key; ++key) {
    if (!is_black(key)) {
      ++column;
      continue;
    }
    // `column` counts the white keys passed so far, so this is the seam between two of them. For
    // key 37 it is 1, one white key from the left; starting 0.31 before the seam with a width of
    // 0.62 centres the black key on it.
    const float boundary = rect.left() + column * white;
    const gui::Rect face = gui::Rect::sized({boundary - 0.31f * white, rect.top()}, {0.62f * white, 26.4f});
    painter.box(face, 0, keys[key] ? lit : gui::Color::rgb(40, 40, 40), {1, gui::Color::rgb(10, 10, 10)});
  }
}

// Draws either the live spectrum or a note that says why there is none. The spectrum needs
// low-spec mode off, no group EQ window open, and the strip EQ window closed or on this same
// strip.
void spectrum_box(gui::Ui& ui, App& app, StripRef target, float width) {
  const Palette& colors = palette();
  const gui::Rect box = ui.allocate({width, 60}).rect;
  const gui::Painter& painter = ui.painter();
  painter.box(box, 6, colors.ink, {1, colors.line});
  const MixerWindow& windows = app.mixer_window;
  const bool this_strip = !windows.strip_eq_window || *windows.strip_eq_window == target;
  std::string_view note;
  if (app.settings.engine.lowspec) {
    note = tr("ปิดอยู่ในโหมดเครื่องสเปคต่ำ");
  } else if (!this_strip || windows.group_eq_window) {
    note = tr("ปิดหน้าต่างอีควอไลเซอร์ก่อน จึงจะเห็นกราฟของช่องนี้");
  }
  if (note.empty()) {
    // Channels are tapped under their own number; drum pieces get theirs from `piece_tap`.
    const std::uint32_t tap = target.kind == StripKind::piece ? stripeq::piece_tap(target.index)
                                                              : static_cast<std::uint32_t>(target.index);
    const spectrum::Bands bands = stripeq::live_spectrum(app, ui, tap, kept::strip_detail_spectrum);
    stripeq::paint_spectrum(painter.clipped(box), box.shrink(2), bands, colors.dim);
  } else {
    painter.clipped(box).text(box.center(), gui::Anchor::center, note, 12, colors.dim);
  }
  painter.text({box.left() + 6, box.bottom() - 4}, gui::Anchor::left_bottom, "20 Hz", 10, colors.dim);
  painter.text({box.right() - 6, box.bottom() - 4}, gui::Anchor::right_bottom, "20 kHz", 10, colors.dim);
}

}  // namespace

// Drum pieces and the drum channel count as drums whatever their program. Otherwise the live
// program decides, counted from 0 as in General MIDI: 24 to 31 are guitars, 32 to 39 basses. A
// channel with no live program has no family.
InsertFamily strip_family(const SynthControl& synth, StripRef target) {
  if (target.kind == StripKind::piece || target.index == drum_channel) return InsertFamily::drums;
  const auto program = channel_live_program(synth, target.index);
  if (!program) return InsertFamily::none;
  if (program->program >= 24 && program->program <= 31) return InsertFamily::guitar;
  if (program->program >= 32 && program->program <= 39) return InsertFamily::bass;
  return InsertFamily::none;
}

PieceSound piece_sound(const SynthControl& synth, const synth::StripParams& strip, std::size_t piece) {
  PieceSound sound;
  sound.tune = static_cast<float>(synth.mixer.kit_tune[piece]);
  const std::int32_t decay = synth.mixer.kit_decay[piece];
  // A stored decay below 1 means the sample's own, which the knob shows as its top, 1500.
  sound.ring = decay < 1 ? ring_top : static_cast<float>(decay);
  for (const synth::InsertSlot& slot : strip.fx) {
    if (slot && slot->kind == InsertKind::punch) {
      // The first punch slot alone sets the knob, and a negative value shows as 0.
      sound.punch = std::max(0.0f, slot->values[0]);
      break;
    }
  }
  return sound;
}

// Writes only what the knobs changed between the two sounds. An untouched knob therefore never
// rewrites its stored value, for example a decay of 0 that is shown as 1500.
void write_piece_sound(const PieceSound& before, const PieceSound& after, std::size_t piece,
                       PerPiece<std::int32_t>& tunings, PerPiece<std::int32_t>& decays,
                       synth::StripParams& strip) {
  // Held to 600 cents either way, so 650 stores 600. NaN is caught first and stores 0.
  if (after.tune != before.tune)
    tunings[piece] =
        std::isnan(after.tune) ? 0 : round_to<std::int32_t>(std::clamp(after.tune, -tune_limit, tune_limit));
  // The negated test also catches NaN. 1495 stores 0, the sample's own decay, while 800 stores
  // 800.
  if (after.ring != before.ring)
    decays[piece] = !(after.ring < own_decay_from) ? 0 : round_to<std::int32_t>(std::max(after.ring, 0.0f));
  if (after.punch == before.punch) return;
  // Written as a negation so that NaN removes the punch too, as does a value such as 0.05.
  if (!(after.punch >= least_punch)) {
    remove_punch(strip);
    return;
  }
  // An existing punch is reused and switched on; its other values stay as they were.
  if (synth::InsertParams* punch = first_punch(strip)) {
    punch->values[0] = after.punch;
    punch->bypass = false;
    return;
  }
  // The new punch goes into the first empty slot. With all slots taken the effects already there
  // are kept and none is added.
  const auto empty = std::ranges::find_if(strip.fx, [](const synth::InsertSlot& slot) { return !slot; });
  if (empty != strip.fx.end())
    *empty =
        synth::InsertParams{.kind = InsertKind::punch, .bypass = false, .values = {after.punch, 0, 0, 0}};
}

// Searches a default drum map upwards and returns the lowest key that plays the piece, or 0 if no
// key does.
std::uint8_t piece_key(std::size_t piece) {
  const synth::DrumMap map;
  for (int key = 0; key < 128; ++key) {
    if (synth::index_of(map.piece_of(key)) == piece) return static_cast<std::uint8_t>(key);
  }
  return 0;
}

void show_strip_window(gui::Context& ctx, App& app) {
  // A copy: the close button or a click on the drum picture may change the field while this frame
  // is still drawing the old target.
  const std::optional<StripRef> target = app.mixer_window.strip_detail_window;
  if (!target) return;
  // Closes the window on an index out of range, before anything looks the strip up.
  if (!valid(*target)) {
    app.mixer_window.strip_detail_window.reset();
    return;
  }
  gui::window(ctx, "strip-detail-window",
              {.frame = window_frame(), .default_pos = gui::Vec2{120, 100}, .default_size = {340, 420}},
              [&](gui::Ui& ui) { strip_window_content(ui, app, *target); });
}

void strip_window_content(gui::Ui& ui, App& app, StripRef target) {
  const float height = scroll_height(ui.ctx(), 124);
  gui::scroll_area(ui, "strip-detail-scroll", {.max_height = height}, [&](gui::Ui& inner) {
    inner.frame({.padding = 14}, [&](gui::Ui& body) {
      body.set_min_width(500);
      strip_body(body, app, target);
    });
  });
}

void strip_body(gui::Ui& ui, App& app, StripRef target) {
  const synth::StripParams* stored = find_strip(app.synth, target.kind, target.index);
  if (!stored) return;
  // Taken by value, so it still holds the state at the start of the frame when the edited copy is
  // compared with it at the end.
  const synth::StripParams before = *stored;
  synth::StripParams edited = before;

  strip_header(ui, app, target);
  // The header has just closed the window; the rest of the frame is skipped and nothing is sent.
  if (!app.mixer_window.strip_detail_window) return;
  ui.space(8);
  const bool locked = is_mix_locked(app);
  if (locked) gui::label(ui, tr("มิกซ์ล็อคอยู่ — ปลดล็อคที่มิกเซอร์ก่อนแก้ไข"), 12, palette().sung);
  // The order matters, as all three parts edit the same copy. The effects already show a punch
  // that the drum knob added above, and the reset comes last so that it overrides the rest.
  ui.enabled_if(!locked, [&](gui::Ui& below) {
    strip_columns(below, app, target, edited);
    insert_section(below, edited, strip_family(app.synth, target));
    below.space(8);
    gui::separator(below);
    below.space(4);
    strip_reset_row(below, before, edited);
  });
  // Goes to the strip this frame was drawn for, even if a click on the drum picture has meanwhile
  // put another piece in the window.
  if (!locked && !(edited == before)) set_strip(app.synth, target.kind, target.index, edited);
}

void strip_header(gui::Ui& ui, App& app, StripRef target) {
  ui.row([&](gui::Ui& row) {
    style::icon_button(row, strip_icon(app, mixer_kind(target), target.index), tr("ปรับละเอียด"),
                       stripeq::strip_title(app, target.kind, target.index));
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิด")).clicked()) app.mixer_window.strip_detail_window.reset();
    });
  });
}

void strip_columns(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited) {
  ui.row({.align = gui::Align::start, .spacing = 14}, [&](gui::Ui& row) {
    row.column([&](gui::Ui& sound) { strip_sound_section(sound, app, target, edited); });
    row.column([&](gui::Ui& meters) { strip_meter_section(meters, app, target); });
  });
}

void strip_sound_section(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited) {
  section_heading(ui, "ปรับเสียง");
  // A drum piece is panned relative to the drum channel, as it has no song pan of its own.
  const std::size_t channel = target.kind == StripKind::piece ? drum_channel : target.index;
  ui.scope(gui::Id("strip-detail-sound"), [&](gui::Ui& scoped) {
    scoped.grid({.spacing = gui::Vec2{16, 10}}, [&](gui::Ui& grid) {
      strip_sound_rows(grid, edited.gain_db, edited.pan, channel_pan(app.synth, channel));
    });
  });
  section_heading(ui, "อีควอไลเซอร์");
  strip_eq_row(ui, app, target, edited);
  if (target.kind != StripKind::piece) return;

  const std::size_t piece = target.index;
  section_heading(ui, "จูนและเสียงกลอง");
  Mixer& mixer = app.synth.mixer;
  // The knobs and the clear button below change these copies, so each array is sent at most once
  // per frame, and only if it differs.
  PerPiece<std::int32_t> tunings = mixer.kit_tune;
  PerPiece<std::int32_t> decays = mixer.kit_decay;
  // Keeps what the knobs showed before they were turned, which `write_piece_sound` needs to tell
  // which of them moved.
  const PieceSound shown = piece_sound(app.synth, edited, piece);
  PieceSound turned = shown;
  drum_tune_knob(ui, "strip-detail-drum", 330, turned.tune, turned.ring, turned.punch);
  // Must run before the button row, which reads the new values to decide whether it can clear
  // anything, and whose clearing then wins.
  write_piece_sound(shown, turned, piece, tunings, decays, edited);
  drum_piece_row(ui, app, piece, tunings, decays, edited);
  gui::label(ui, tr("ลากปุ่มขึ้น–ลงเพื่อหมุน · Shift = ละเอียด · ดับเบิลคลิก = ค่าเดิม"), 11, palette().dim);
  if (tunings != mixer.kit_tune) set_kit_tune(app.synth, tunings);
  if (decays != mixer.kit_decay) set_kit_decay(app.synth, decays);
}

void strip_eq_row(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited) {
  if (eq_switch_row(ui, edited, "เปิด / ปิดอีควอไลเซอร์ของช่องนี้ (ค่าที่ตั้งไว้ไม่หาย)",
                    "เปิดหน้าต่างกราฟอีควอไลเซอร์ของช่องนี้")) {
    app.mixer_window.strip_eq_window = target;
  }
}

void drum_piece_row(gui::Ui& ui, App& app, std::size_t piece, PerPiece<std::int32_t>& tunings,
                    PerPiece<std::int32_t>& decays, synth::StripParams& edited) {
  ui.row([&](gui::Ui& row) {
    if (detail_button(row, icon::play, "ตีทดลอง", "ตีกลองชิ้นนี้หนึ่งทีเพื่อฟังเสียงที่ตั้งไว้ (ดังตามความดังของช่อง)")
            .clicked()) {
      // The engine is played by key, so the piece is first turned into a key that strikes it.
      send(app.synth, cmd::DrumHit{.pan = 0, .key = piece_key(piece), .velocity = test_velocity});
    }
    // Read again from the edited strip, so a punch turned up in this very frame already enables
    // the button.
    const bool punched = piece_sound(app.synth, edited, piece).punch > 0;
    if (gui::button(row, fmt::format("{}  {}", icon::rotate_ccw, tr("ล้างค่า")),
                    {.tooltip = tr("คืนจูน ความก้อง และความหนักแน่นของชิ้นนี้เป็นเสียงกลองเดิม"),
                     .enabled = tunings[piece] != 0 || decays[piece] != 0 || punched})
            .clicked()) {
      // 0 is the neutral value in both arrays: no detuning, and the sample's own decay.
      tunings[piece] = 0;
      decays[piece] = 0;
      remove_punch(edited);
    }
  });
}

// Below the meters, the last picture depends on the strip: a keyboard for a channel with no
// instrument family, the drum kit for a piece, and nothing for guitars, basses and the drum
// channel.
void strip_meter_section(gui::Ui& ui, App& app, StripRef target) {
  const bool piece = target.kind == StripKind::piece;
  const float width = piece ? 400 : 250;
  section_heading(ui, "มิเตอร์และกราฟเสียงสด");
  const synth::Frame peaks = strip_peaks(app.synth, target.kind, target.index);
  draw_db_meter(ui, width, "L", peaks.left);
  draw_db_meter(ui, width, "R", peaks.right);
  ui.space(6);
  spectrum_box(ui, app, target, width);
  ui.space(6);
  if (!piece && target.index != drum_channel && strip_family(app.synth, target) == InsertFamily::none) {
    note_keyboard(ui, app, target.index, width);
    return;
  }
  if (!piece) return;
  if (const auto clicked = drum_kit_view(ui, app, width, true, target.index))
    app.mixer_window.strip_detail_window = StripRef{StripKind::piece, *clicked};
}

// The button compares the edited strip with a default one, so it greys out once there is nothing
// to reset. The notes read the strip as it was at the start of the frame.
void strip_reset_row(gui::Ui& ui, const synth::StripParams& before, synth::StripParams& edited) {
  ui.row([&](gui::Ui& row) {
    if (gui::button(row, fmt::format("{}  {}", icon::rotate_ccw, tr("รีเซ็ตช่องนี้ทั้งหมด")),
                    {.tooltip = tr("คืนทุกอย่างของช่องนี้ (ความดัง แพน อีควอไลเซอร์ เอฟเฟกต์) เป็นค่าเริ่มต้น"),
                     .enabled = !(edited == synth::StripParams{})})
            .clicked()) {
      // Mute and solo belong to the same record and return to their defaults as well. Tuning and
      // decay of a drum piece are stored outside it and stay.
      edited = synth::StripParams{};
    }
    // Mute is tested first: a strip that is both muted and soloed shows only the mute note.
    if (before.mute) {
      gui::label(row, tr("ช่องนี้ถูกปิดเสียงอยู่"), 12, palette().sung);
    } else if (before.solo) {
      gui::label(row, tr("ช่องนี้เปิดโซโล่อยู่"), 12, palette().sung);
    }
  });
}

}  // namespace stripdetail
}  // namespace zov::player::ui
