// The mixer's body: the title row with its controls, the header, and the strips in their sections.
#include <algorithm>

#include "app/app.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "full/mixer/mixer.h"
#include "full/mixer/mixer_ids.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_column.h"
#include "full/mixer/strip_widgets.h"
#include "full/stemwin/stem_fx_panel.h"
#include "full/stripeq/stem_eq.h"
#include "midi/midi_io.h"
#include "mix/mix_memory.h"
#include "mix/mixer_reset.h"
#include "mix/mixer_window.h"
#include "sound/sound_actions.h"
#include "stems/stems.h"
#include "synth/rack.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "ui/menus/menu_item.h"
#include "ui/root/window_ids.h"
#include "zov_base/numeric.h"
#include "zov_gui/chip.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/midi/smf.h"

namespace zov::player::ui::mixer {
namespace {

// The same amber is written out again in real_recording_toggle, and as rgb(253, 186, 116) around
// that button in title_controls, so a new shade has to be set in all three places for the switch
// and its section to keep matching.
constexpr gui::Color recorded_outline = gui::Color::hex(0xFDBA74);
constexpr gui::Color studio_outline = gui::Color::hex(0xE8A32B);

// One frame's measurements, filled by strip_area and only read afterwards. The two pointers refer
// to objects that strip_area holds while the body runs, and strip_body dereferences them without a
// test, so both must be set before mixer_body is called. The band and the strip height lie one
// above the other and together make the full height of a strip's column.
struct Geometry {
  float header_width = 260;
  float strip_height = 250;
  float band = 26;
  const StripList* list = nullptr;
  const InstrumentIcons* icons = nullptr;
  bool studio = false;
};

// A note in the section's band: at most 11 points, smaller where the section is narrow.
float note_size(const gui::Painter& painter, std::string_view note, float width) {
  // Measured at 11 points and then scaled in proportion. A note 110 points wide in a section of
  // 100 gets (100 - 10) * 11 / 110 = 9 points. The floor of 7.5 wins over fitting, so a long note
  // in a very narrow section can still run past its end. The lower limit of 1 on the measured
  // width keeps an empty note from dividing by zero.
  const float natural = painter.measure(note, 11).x;
  return bounded((width - 10) * 11 / std::max(natural, 1.0f), 7.5f, 11);
}

// Returns the right end of what the band holds beyond a note, such as the drums' chips; else 0.
float section_note(App& app, gui::Ui& ui, const StripSection& section, float x, float top, float width,
                   float band) {
  const gui::Painter& painter = ui.painter();
  const gui::Color sung = palette().sung;
  const auto left_note = [&](std::string_view note) {
    const float size = note_size(painter, note, width);
    return painter.text({x + 6, top + 13}, gui::Anchor::left_center, note, size, sung).width();
  };
  const std::string_view title = section.title;
  if (title == section::instruments) {
    left_note(tr("ใช้เสียงจาก SoundFont"));
  } else if (title == section::drums) {
    // The source chips show whenever the advanced controls do, whatever plays the drums now.
    if (app.settings.ui.advanced) {
      const float drawn = left_note(tr("ใช้เสียงจาก"));
      // The chips start 14 points after the drawn note, whose own width depends on how far it was
      // shrunk. Their right end goes back to strip_body, which widens the section when the strips
      // below are narrower than the chips.
      return drum_source_row(app, ui, x + 7 + drawn + 14, top + 3);
    } else if (!uses_wav_drums(app)) {
      left_note(tr("ใช้เสียงจาก SoundFont"));
    } else {
      left_note(app.synth.rack.kit_free ? tr("ใช้เสียงจากไฟล์ WAV ที่เลือกเอง") : tr("ใช้เสียงจากไฟล์ WAV โปรแกรม"));
    }
  } else if (title == section::recorded_stems) {
    // The order of the tests matters: the key is looked at only once the stems are known not to
    // fit. A mismatch with the key at 0 is then put down to the speed, and the note says that the
    // adjustment is under way.
    left_note(stem_rate_matches(app.synth) ? tr("กีต้าร์สด · เสียงอัดจริง")
              : app.synth.transport.key != 0 ? tr("เปลี่ยนคีย์ · MIDI เล่นแทน")
                                             : tr("กำลังปรับความเร็ว…"));
  } else if (title == section::groups) {
    left_note(tr("บัสกรุ๊ป: รวมเสียงเป็นกลุ่ม"));
  } else if (title == section::mic) {
    left_note(tr("ไมค์และเครื่องดนตรีที่ต่อเพิ่มเข้ามา"));
  } else if (title == section::painted) {
    left_note(tr("เพลง MP3 · เสียงตรงไม่ผ่านเอฟเฟกต์ ปรับได้เฉพาะความดังกับอีคิว"));
  } else if (title == section::master) {
    const std::string_view note = tr("ระดับเสียงรวม");
    const float natural = painter.measure(note, 11).x;
    // The total level's title grows with its section, between 11 and 17 points, and fills at most
    // 88 percent of the usable width while it is above the lower limit. With a width of 150 and a
    // measured 100, it is 142 * 11 * 0.88 / 100, about 13.7 points.
    const float size = bounded((width - 8) * 11 * 0.88f / std::max(natural, 1.0f), 11, 17);
    painter.text({x + width / 2, top + band / 2}, gui::Anchor::center, note, size, sung);
  } else if (title == section::studio_stems) {
    constexpr std::string_view name = "ZOV Session MultiTrack";
    const std::string_view note = tr("เพลงแยก 16 แทรก มิกซ์เองเหมือนซาวด์หน้างาน");
    const float tw = painter.measure(name, 14).x;
    const float nw = painter.measure(note, 11).x;
    // Name and note shrink by one common factor, so their proportions hold and the gap between
    // them shrinks too. If they measure 160 and 230 in a section 322 wide, the factor is 300 / 400
    // = 0.75, which draws them at 10.5 and 8.25 points. Below 0.6 they stop shrinking.
    const float k = bounded((width - 22) / std::max(tw + 10 + nw, 1.0f), 0.6f, 1);
    const gui::Rect drawn =
        painter.text({x + 6, top + 13}, gui::Anchor::left_center, name, 14 * k, studio_outline);
    painter.text({drawn.max.x + 10 * k, top + 13}, gui::Anchor::left_center, note, 11 * k, sung);
    ui.interact(drawn, ui.id("stem-mixer-name"), gui::Sense::hover)
        .tooltip(tr("ZOV Session MultiTrack: เพลงที่แยกเครื่องดนตรีมาเป็น 16 แทรก (กลองแยกชิ้น เบส กีตาร์ คีย์บอร์ด "
                    "เครื่องเป่า เสียงร้อง …) ปรับความดัง แพน EQ และเอฟเฟกต์ของแต่ละแทรกได้เอง "
                    "เหมือนเป็นซาวด์เอนจิเนียร์หน้างาน"));
  }
  return 0;
}

// Whether a recorded stem plays this channel's part now.
bool replaced_by_stem(const App& app, std::size_t channel) {
  const SynthControl& synth = app.synth;
  // All three must hold: the song's stems are switched on, their audio is loaded, and it fits the
  // present key and speed. If one fails, MIDI plays the part and the strip gets no badge.
  if (!app.stems.song_stems_on || !synth.stems.audio || !stem_rate_matches(synth)) return false;
  const auto& stems = *synth.stems.audio;
  for (std::size_t n = 0; n < stems.size(); ++n) {
    if (stems[n].replaces_channel != channel) continue;
    // A muted stem doesn't count, but the search goes on, since another stem may replace the same
    // channel. The index is checked because the list of levels can be shorter than the list of
    // audio stems.
    if (n < synth.stems.levels.size() && !synth.stems.levels[n].muted) return true;
  }
  return false;
}

// Takes one rectangle for the whole row first and then places everything in it by hand, moving x
// from left to right. Each section is measured, its band is drawn, its strips follow, and the
// outline comes last, when the section's real end is known.
void strip_body(App& app, gui::Ui& ui, const Geometry& geometry, const StripWidths& widths) {
  const StripList& list = *geometry.list;
  const float S = widths.strip;
  const gui::Rect whole =
      ui.take({std::max(widths.content, ui.available_width()), geometry.strip_height + geometry.band});
  const float top = whole.min.y;
  const float band = geometry.band;
  const bool folder_kit = uses_wav_drums(app);
  const gui::Painter& painter = ui.painter();
  float x = whole.min.x;
  for (std::size_t s = 0; s < list.sections.size(); ++s) {
    const StripSection& section = list.sections[s];
    const auto width_of = [&](std::size_t i) {
      // The wide cells are whole multiples of the strip pitch, S + 3, less the last gap, so they
      // line up with ordinary strips. With S = 64 the master takes 1.5 * 67 - 3 = 97.5 points and
      // the painted song's equalizer 3 * 67 - 3 = 198.
      if (section.title == section::master && !geometry.studio) return 1.5f * S + 1.5f;
      if (section.title == section::painted && i == 1) return 3 * S + 6;
      return S;
    };
    float w = 0;
    // The gap of 3 is counted only between strips, so three strips of 64 give 198. The sum is
    // needed before any strip is drawn, because the band's note is fitted to it.
    for (std::size_t i = 0; i < section.strips.size(); ++i) w += width_of(i) + (i ? 3 : 0);
    const float start = x;
    const float band_end = section_note(app, ui, section, x, top, w, band);
    for (std::size_t i = 0; i < section.strips.size(); ++i) {
      const MixerStrip& strip = section.strips[i];
      const float sw = width_of(i);
      const gui::Rect rect = {{x, top + band}, {x + sw, top + band + geometry.strip_height}};
      // The section's title and the position within it make the scope's id, so strips at the same
      // position in different sections don't share the state of their controls.
      ui.scope(gui::Id(section.title).with(i), [&](gui::Ui& cell) {
        // Its whole column, where the checks outside the program find the strip's controls.
        const gui::Rect column = gui::Rect{{x, top}, rect.max}.intersect(cell.painter().clip());
        // Cut to the visible part, so a strip that is scrolled out of view leaves no mark and one
        // at the edge is marked only as far as it shows.
        if (column.has_area()) cell.mark("mixer-strip", column);
        // The box lies 29 to 46 points below the top, under the source chips. That fits only in
        // the band of 48 points, which strip_area chooses under the same two conditions, so the
        // two tests have to change together.
        if (strip.kind == MixerStripKind::drum_piece && app.settings.ui.advanced && folder_kit)
          drum_piece_file_box(app, cell, strip.index, {{x, top + 29}, {x + sw, top + 46}});
        // In this section the position alone decides what is drawn: first the song's own strip,
        // then the equalizer in the triple width given by width_of, then the remaining controls. A
        // new strip added ahead of these would shift both the contents and the widths.
        if (section.title == section::painted) {
          if (i == 0) {
            mp3_strip(app, cell, rect);
          } else if (i == 1) {
            painted_song_eq(app, cell, rect);
          } else {
            painted_song_controls(app, cell, rect);
          }
        } else if (strip.kind == MixerStripKind::master && geometry.studio) {
          master_strip(app, cell, strip, rect, *geometry.icons);
        } else if (section.title == section::mic) {
          input_column(app, cell, i, rect, *geometry.icons);
        } else if (section.title == section::studio_stems) {
          stem_strip(app, cell, i, strip, rect, *geometry.icons);
        } else if (section.title == section::recorded_stems) {
          // The ids run parallel to the section's strips and translate a position into the stem's
          // own number. Studio stems need no such list, as their position is passed on directly. A
          // strip without an id leaves its place empty.
          if (i < list.recorded_stem_ids.size())
            stem_strip(app, cell, list.recorded_stem_ids[i], strip, rect, *geometry.icons);
        } else {
          strip_column(app, cell, strip, rect, *geometry.icons);
          // Painted after the strip so that the badge lies on top of it. The kind is tested first
          // because only a channel's index can be compared with the channel that a stem replaces.
          if (strip.kind == MixerStripKind::channel && replaced_by_stem(app, strip.index))
            replaced_badge(cell.painter(), rect);
        }
      });
      x += sw + 3;
    }
    // A section of few strips is widened to hold its band's chips, rather than let them run into the next.
    x = std::max(x, band_end + 1);
    // Takes back the gap that follows the last strip. Neighbouring sections end up 3 + 7 = 10
    // points apart, and as each outline reaches 4 points out, 2 points remain between two
    // outlines.
    const float end = x - 3;
    const gui::Color outline = section.title == section::recorded_stems ? recorded_outline
                               : section.title == section::studio_stems ? studio_outline
                                                                        : palette().text.faded(0.45f);
    painter.outline({{start - 4, whole.min.y}, {end + 4, whole.max.y}}, 2, {1.5f, outline});
    x += 7;
  }
  // What the widened sections took beyond the strips' own width, so that the strips scroll that far too.
  const float reach = x - 7 + 4;
  // Kept for the next frame: mixer_body has to decide on horizontal scrolling before this function
  // runs, so it reads the value stored here one frame earlier. Nothing is stored below zero, which
  // also covers an empty list.
  kept::strips_overrun.set(ui.ctx(), std::max(reach - (whole.min.x + widths.content), 0.0f));
  // Claims a strip of space one point high beyond the row, which extends the used width to the
  // overrun without adding height.
  if (reach > whole.max.x) ui.allocate_rect({{whole.max.x, top}, {reach, top + 1}});
}

// The recorded guitar and bass of a live-guitar song, on or off; while off, MIDI plays the parts they
// replace. The engine hears them only while they also fit the song's key and speed.
void real_recording_toggle(gui::Ui& ui, SynthControl& synth) {
  // Read once, so the caption, the colours and the value sent on a click all start from the same
  // state. A click therefore asks for the opposite of what the button was showing.
  const bool on = synth.stems.on;
  constexpr gui::Color amber = gui::Color::hex(0xFDBA74);
  const gui::Button look = {
      .color = on ? on_text() : amber,
      .fill = on ? on_tint : palette().raised,
      .stroke = gui::Stroke{1.5f, on ? on_green : amber},
      .tooltip = tr("เสียงอัดจริง (ไฟล์กีต้าร์สด .zovG): เปิด/ปิดเสียงกีต้าร์ที่อัดจากคนเล่นจริงของเพลงนี้ · "
                    "เปิด (ไฟเขียว) = ได้ยินกีต้าร์ที่อัดจริง ช่อง \"กีต้าร์สด\" (กรอบส้ม) โผล่ต่อท้ายเครื่องดนตรี "
                    "และช่องกีต้าร์ MIDI ที่ถูกแทนจะเงียบ (มีป้าย \"สดแทน\") · ปิด = กลับไปเล่นกีต้าร์ MIDI ทั้งหมด · "
                    "คนละอย่างกับปุ่ม \"กีต้าร์สมจริง\" ที่ทำให้กีต้าร์ MIDI ฟังเหมือนจริง · เปลี่ยนความเร็วได้ "
                    "เสียงอัดปรับตามเอง (รอแป๊บเดียว ระหว่างนั้น MIDI เล่นแทน) · เปลี่ยนคีย์แล้ว เสียงอัดหยุดและ MIDI "
                    "เล่นแทน กลับคีย์เดิมแล้วเสียงอัดกลับมาเอง")};
  const std::string text =
      i18n::fill(verbatim("{}  เสียงอัดจริง: {}"),
                 {std::string(icon::headphones), std::string(on ? tr("เปิด") : tr("ปิด", "off"))});
  if (gui::button(ui, text, look).clicked()) set_stems_on(synth, !on);
}

// The mixer's rarely used switches. Every button closes the menu after it acted.
void options_menu(gui::Ui& menu, App& app) {
  config::Settings& settings = app.settings;
  menu.set_min_width(200);
  // Flips the setting in place through the reference. The caption was picked from the old value
  // before the call, so the new wording appears with the next frame. Text and hover come in
  // untranslated and are translated here.
  const auto chip = [&](std::string_view text, bool& on, std::string_view hover) {
    if (gui::chip(menu, tr(text), on, {.tooltip = tr(hover)}).clicked()) on = !on;
  };
  chip(settings.mixer.compact ? "ย่อขนาดมิกเซอร์: เปิด" : "ย่อขนาดมิกเซอร์", settings.mixer.compact,
       "ย่อมิกเซอร์ให้เตี้ยลง: ซ่อนแถบเลือกแนวเพลง โหมดห้อง และปรับกลอง (กรอบแดงด้านบน) "
       "เหลือแถบหัวกับก้านเลื่อนเสียง เหมาะเวลาอยากเห็นเนื้อเพลงมากขึ้น · ค่าที่เลือกไว้ยังทำงานอยู่ · "
       "กดอีกครั้งเพื่อขยายกลับ");
  chip(settings.mixer.keep ? "ค้างไว้: เปิด" : "ค้างไว้: ปิด", settings.mixer.keep,
       "เปิดมิกเซอร์ค้างไว้เสมอ: เปิดโปรแกรมมาก็เห็นมิกเซอร์ และไม่หลบเวลาค้นหาเพลง");
  const bool docked = settings.mixer.docked;
  const std::string place = fmt::format("{}  {}", docked ? icon::arrow_up : icon::arrow_down,
                                        tr(docked ? "ลอยเป็นหน้าต่าง" : "ปักไว้ด้านล่าง"));
  if (gui::button(menu, place,
                  {.tooltip = docked ? tr("ให้มิกเซอร์ลอยทับหน้าจอเป็นหน้าต่าง ลากย้ายได้")
                                     : tr("ปักมิกเซอร์ไว้ล่างจอ หน้าจอเนื้อร้องย่อขึ้นไปอยู่ด้านบน ไม่ถูกบัง")})
          .clicked()) {
    settings.mixer.docked = !docked;
  }
  // A song that plays from its recorded stems has no notes to hang.
  if (app.stems.stem_song_on && app.synth.stems.mode) return;
  const std::string hover = fmt::format(
      "{}\n{}\n{}\n{}", tr("ใช้เฉพาะตอนมีปัญหาเท่านั้น: เสียงค้างไม่หยุด (โน้ตลากยาวไม่ยอมจบ) หรือซาวด์ฟอนต์เพี้ยนผิดปกติ"),
      tr("คลิกซ้าย = ตัดเสียงที่ค้างอยู่ทั้งหมดทันที (Ctrl+Backspace)"),
      tr("คลิกขวา = โหลดเครื่องดนตรีใหม่ทั้งชุด ใช้เมื่อคลิกซ้ายแล้วยังเพี้ยน (Ctrl+Alt+Backspace)"),
      tr("เพลงที่กำลังเล่นไม่หยุด ไม่ต้องกดในยามปกติ"));
  const gui::Response stuck = gui::button(menu, tr("รีเซ็ตเสียงค้าง"), {.tooltip = hover});
  if (stuck.clicked()) run_command(app, Command::cut_hanging_notes);
  // The right click is the heavier remedy, reloading the instruments, where the left click only
  // cuts the notes that hang. This branch closes the menu itself.
  if (stuck.secondary_clicked()) {
    run_command(app, Command::reload_instruments);
    menu.close_menu();
  }
}

// mixer_body calls this inside a row that is filled from the right, so the first control added
// here is the rightmost, and moving a call moves its button the other way on the screen.
void title_controls(App& app, gui::Ui& row) {
  const bool locked = is_mix_locked(app);
  const bool has_song = app.playing.current.has_value();
  if (gui::button(row, icon::close, {.tooltip = tr("ปิดมิกเซอร์ (Ctrl+↓)")}).clicked()) close_mixer(app);
  gui::button(row, fmt::format("{}  {}", icon::settings, tr("เพิ่มเติม")),
              {.tooltip = tr("ปุ่มที่ใช้นาน ๆ ครั้ง: ย่อขนาดมิกเซอร์ ค้างไว้ ปักไว้ด้านล่าง และรีเซ็ตเสียงค้าง")})
      .menu([&](gui::Ui& menu) { options_menu(menu, app); });
  if (gui::button(row, trf("{}  รีเซ็ตค่าเริ่มต้น", icon::rotate_ccw),
                  {.tooltip = tr("คืนทุกอย่างในมิกเซอร์เป็นค่าเริ่มต้น: ทุกช่อง (ความดัง แพน EQ เอฟเฟกต์ของช่อง) "
                                 "เอฟเฟกต์รวม พรีเซ็ตแนวเพลง โหมดห้อง พรีเซ็ตกลอง ตำแหน่งยืน ล็อกต่างๆ "
                                 "การจูนหนังกลอง และระดับเสียงรวม"),
                   .enabled = !locked})
          .clicked()) {
    // The reset runs only with the pass that show_pass hands back for this button; without one the
    // click changes nothing. A locked mix is kept out earlier, since the button is disabled then.
    if (const auto pass = show_pass(app, LockedButton::reset_mix)) reset_mixer(app, *pass);
  }
  const gui::Response lock = lock_button(row, locked, has_song);
  lock.tooltip(!has_song ? tr("เปิดเพลงก่อน")
               : locked ? tr("ล็อคอยู่ — กดเพื่อปลดล็อคก่อนแก้ไข")
                        : tr("ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น"));
  // A lock belongs to the current song, so without one the click is ignored even though the button
  // is still drawn for its tooltip. Locking happens at once, while unlocking first needs a pass,
  // as it gives up the mix kept for the song.
  if (has_song && lock.clicked()) {
    if (locked) {
      if (const auto pass = show_pass(app, LockedButton::forget_song_mix)) unlock_song_mix(app, *pass);
    } else {
      lock_song_mix(app);
    }
  }
  if (app.stems.song_stems_on && !painted_song(app)) {
    row.space(6);
    row.frame({.padding = {4, 2}, .stroke = {1.5f, gui::Color::rgb(253, 186, 116)}, .radius = 4},
              [&](gui::Ui& framed) { real_recording_toggle(framed, app.synth); });
    row.space(6);
  }
  row.space(14);
  if (studio_song(app)) multitrack_mix_box(app, row);
}

// What the strips can do with the song: beside the title, where the row has room for it.
void title_hint(const App& app, gui::Ui& row, float width) {
  std::string text;
  if (app.midi.midi_out) {
    text = trf("{}  เพลงเล่นออก MIDI: {} — ใช้ได้เฉพาะ M / S", icon::keyboard_music,
               app.settings.midi.out.value_or(std::string{}));
  } else {
    // An absent song and a song without note channels get the same invitation to open one, because
    // in neither case are there instrument channels to explain.
    const auto& song = app.synth.transport.song;
    text = song && song->note_channels != 0
               ? std::string(tr("ลากเพื่อปรับความดัง · EQ / FX = เปิด/ปิด · ปรับ FX = ปรับเอฟเฟกต์และค่าอื่นๆ ของช่อง"))
               : std::string(tr("เปิดเพลงเพื่อดูเครื่องดนตรีของเพลงนั้น"));
  }
  // A hint too long for the row keeps the parts that fit whole, and the hover text has it all.
  const gui::Painter& painter = row.painter();
  std::string_view shown = text;
  // Drops one part after another from the end, at the separators, until the rest fits within 6
  // points of margin on both sides. "A · B · C" becomes "A · B" and then "A". If the last part is
  // still too wide, nothing is drawn and no space is taken. The view points into text, which must
  // stay unchanged meanwhile.
  while (painter.measure(shown, 11).x > width - 12) {
    const std::size_t part = shown.rfind(" · ");
    if (part == std::string_view::npos) return;
    shown = shown.substr(0, part);
  }
  const gui::Response hint = row.allocate({width, 18}, gui::Sense::hover);
  painter.box(hint.rect, 3, palette().raised, {1, palette().line});
  painter.text({hint.rect.min.x + 6, hint.rect.center().y}, gui::Anchor::left_center, shown, 11,
               palette().dim);
  if (shown.size() < text.size()) hint.tooltip(text);
}

void mixer_body(App& app, gui::Ui& ui, const Geometry& geometry) {
  ui.set_spacing({ui.spacing().x, 3});
  ui.row([&](gui::Ui& row) {
    const float room = row.available_width();
    row.set_spacing({8, row.spacing().y});
    gui::label(row, fmt::format("{}  {}", icon::sliders, tr("มิกเซอร์")), gui::bold(15), palette().text);
    // The hint never reaches the controls at the row's end, which take as much room as they did last frame.
    const float hint_width =
        std::min(room - 640, row.available_width() - kept::title_controls_width.get(row.ctx()) - 16);
    // With a row of 1200 points, 1090 left after the title and controls of 600, the hint gets
    // min(560, 1090 - 600 - 16) = 474 points. At 60 or less it is left out. The width of the
    // controls is stored after they are drawn, just below, so a change in them reaches the hint
    // one frame later.
    if (room - 640 > 60 && hint_width > 60) title_hint(app, row, hint_width);
    row.row_from_right([&](gui::Ui& right) {
      title_controls(app, right);
      kept::title_controls_width.set(right.ctx(), right.used_rect().width());
    });
  });
  // A studio song has no header. strip_height counts on this and reserves no room for it, so both
  // have to follow the same flag.
  if (!geometry.studio) header(app, ui, geometry.header_width);
  ui.mark("mixer-header", ui.used_rect());
  // Stored before the strips are added, so the rectangle covers only the title row and the header.
  kept::mixer_header.set(ui.ctx(), ui.used_rect());

  const StripList& list = *geometry.list;
  // The count is unsigned, so taking one from an empty list would wrap round to a huge number of
  // gaps.
  const std::size_t gaps = list.sections.empty() ? 0 : list.sections.size() - 1;
  const StripWidths widths =
      strip_widths(geometry.header_width, gaps, list.units, app.settings.mixer.slim, geometry.studio);
  const bool locked = is_mix_locked(app);
  const float overrun = kept::strips_overrun.get(ui.ctx());
  // The half point of tolerance keeps a scroll bar from appearing over mere rounding, since strips
  // that fill the width exactly have a content width equal to it on paper.
  gui::scroll_area(ui, "mixer-strips",
                   {.horizontal = widths.content + overrun > geometry.header_width + 0.5f,
                    .vertical = false,
                    .solid_bars = gui::SolidBars{}},
                   [&](gui::Ui& inner) {
                     // A locked mix disables the strips but not the scroll area around them, nor
                     // the lock button in the title row, through which the mix is unlocked.
                     inner.enabled_if(!locked,
                                      [&](gui::Ui& strips) { strip_body(app, strips, geometry, widths); });
                   });
}

}  // namespace

// Shares the width among the strips, each with 3 points of gap, after taking 10 for every gap
// between sections. For 1000 points, 3 gaps and 16 units this gives 970 / 16.5 - 3, about 55.8,
// which is raised to 64. The content is then 30 + 16.5 * 67 = 1135.5 and has to scroll. Without
// clamping the content equals the width. The extra half unit also keeps the divisor above zero
// when there are no strips.
StripWidths strip_widths(float width, std::size_t gaps, std::size_t units, bool slim, bool studio) {
  const float lo = slim ? 44 : 64;
  // Slim comes before studio, so a slim studio mix is held to 56 points as well.
  const float hi = slim ? 56 : studio ? 150 : 84;
  const float g = static_cast<float>(gaps);
  const float n = static_cast<float>(units);
  const float strip = bounded((width - 10 * g) / (n + 0.5f) - 3, lo, hi);
  return {.strip = strip, .content = 10 * g + (n + 0.5f) * (strip + 3)};
}

// What remains of the window's height after the title, the band, the header and the bottom edge. A
// height of 500 with a band of 26 gives 500 - 56 - 26 - 22 - 58 = 338, or 368 when compact. The
// minimum falls as the band grows, 250 for a band of 26 and 228 for 48, so both together take at
// least 276 points.
float strip_height(float height, float band, bool studio, bool compact) {
  const float bottom = studio ? 8 : 22;
  const float header_room = studio ? 0 : compact ? 28 : 58;
  const float extra = studio ? 18 : 0;
  return bounded(height - 56 - band - bottom - header_room + extra, 250 - (band - 26), 900);
}

gui::Response lock_button(gui::Ui& ui, bool locked, bool enabled) {
  // Without a song the button senses only the pointer over it, so the caller's tooltip can still
  // explain why it is faded.
  const gui::Response response = ui.allocate({32, 24}, enabled ? gui::Sense::click : gui::Sense::hover);
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const gui::Rect rect = response.rect;
  if (locked) {
    painter.fill(rect, colors.sung.faded(0.2f));
  } else if (enabled && response.hovered()) {
    painter.fill(rect, colors.light ? gui::Color::black_alpha(12) : gui::Color::white_alpha(18));
  }
  painter.outline(rect, 0, {1, locked ? colors.sung : colors.line});
  // Being disabled outranks being locked, and locked outranks hovered, so the colour of the sign
  // tells the strongest reason first.
  const gui::Color ink = !enabled             ? colors.dim.faded(0.4f)
                         : locked             ? colors.sung
                         : response.hovered() ? colors.text
                                              : colors.dim;
  const gui::Vec2 c = rect.center();
  painter.fill({{c.x - 6, c.y - 1}, {c.x + 6, c.y + 8}}, ink);
  const gui::Stroke shackle{1.8f, ink};
  painter.vline(c.x - 3.5f, c.y - 6.5f, c.y - 1, shackle);
  painter.hline(c.x - 3.5f, c.x + 3.5f, c.y - 6.5f, shackle);
  // The right leg tells the two states apart: closed it reaches the body at c.y - 1, open it ends
  // 3 points above it.
  painter.vline(c.x + 3.5f, c.y - 6.5f, locked ? c.y - 1 : c.y - 4, shackle);
  // The radius is almost nothing, so the stroke of 2.2 points fills in and leaves a small dot in
  // the upper right corner.
  if (locked)
    painter.ring({rect.max.x - 4.5f, rect.min.y + 4.5f}, 0.01f, {2.2f, gui::Color::rgb(255, 176, 59)});
  return enabled ? response.cursor(gui::Cursor::pointing_hand) : response;
}

// Packs each colour as 0xRRGGBB, so the parts 0x12, 0x34 and 0x56 become 0x123456. The parts are
// taken in straight form, and the alpha is dropped. Each is widened to 32 bits before it is
// shifted.
StripTints palette_tints(const Palette& colors) {
  const auto rgb = [](gui::Color color) {
    const auto plain = color.straight();
    return std::uint32_t{plain[0]} << 16 | std::uint32_t{plain[1]} << 8 | plain[2];
  };
  return strip_tints(rgb(colors.accent), rgb(colors.dim));
}

void strip_area(App& app, gui::Ui& ui, float width, float height) {
  const InstrumentIcons& icons = load_instrument_icons(ui.ctx());
  const StripList list = strip_sections(app, palette_tints(palette()));
  Geometry geometry{.list = &list, .icons = &icons, .studio = studio_song(app)};
  // The taller band makes room for a second line, the drum pieces' file boxes. It must be set
  // before strip_height is called, which subtracts it.
  geometry.band = app.settings.ui.advanced && uses_wav_drums(app) ? 48 : 26;
  // The 32 points are the frame's padding of 16 on the left and the right. Below 260 the width
  // stops shrinking.
  geometry.header_width = std::max(width - 32, 260.0f);
  geometry.strip_height = strip_height(height, geometry.band, geometry.studio, app.settings.mixer.compact);
  ui.frame({.padding = {16, 16, 4, 10}}, [&](gui::Ui& body) { mixer_body(app, body, geometry); });
  stripeq::stem_eq_window(ui.ctx(), app);
  stemwin::stem_fx_window(ui.ctx(), app);
  // Asks for another frame each time, so the meters keep moving and the sizes stored for the next
  // frame, such as the strips' overrun, take effect without any input.
  ui.ctx().request_repaint();
}

void floating_window_body(App& app, gui::Ui& ui) {
  strip_area(app, ui, ui.available_width(), ui.available_height());
}

}  // namespace zov::player::ui::mixer
