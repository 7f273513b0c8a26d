/*
 * Draws the card for adding recorded layers to a song, and acts on clicks in the same pass that
 * draws the widgets. All state lives in the StemEditor: the file dialog's callbacks fill its song
 * or add a layer, the layer cards edit the stems in place, and the save button writes them out.
 * Opening, adding and saving leave their outcome in editor.status, shown at the bottom. Until a
 * save, edits exist only in memory.
 */
#include <cmath>

#include "window/studio_app.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_gui/text_field.h"
#include "zov_toolshell/widgets.h"

namespace zov::studio {
namespace {

namespace color = toolshell::color;

// The difference must exceed this: with a song of 180 seconds, a layer of 183 passes and one of
// 184 gets the warning.
constexpr double length_tolerance = 3.0;  // seconds between a layer and its song
// MIDI has 16 channels, held here as 0 to 15 and shown as 1 to 16.
constexpr std::uint8_t channel_count = 16;
constexpr gui::Vec2 wide_button{170, 32};

// The stored number is one less than the one shown, so 0 reads as channel 1, and the two special
// cases 8 and 9 read as channels 9 and 10. No channel means that the layer plays in addition to
// the MIDI.
std::string channel_text(std::optional<std::uint8_t> ch) {
  if (!ch) return "ไม่แทน (เล่นเพิ่ม)";
  if (*ch == 8) return "ช่อง 9 (เมโลดี้ร้องนำ)";
  if (*ch == 9) return "ช่อง 10 (กลอง)";
  return fmt::format("ช่อง {}", *ch + 1);
}

// Writes the choice straight into the layer's info; the list offers "no channel" first, then the
// 16 channels.
void channel_choice(gui::Ui& row, song::StemInfo& info) {
  gui::combo_box(row, row.id("stem-ch"), channel_text(info.ch),
                 [&](gui::Ui& list) {
                   if (gui::selectable(list, channel_text(std::nullopt), !info.ch).clicked()) info.ch.reset();
                   for (std::uint8_t ch = 0; ch < channel_count; ++ch) {
                     // An empty optional equals no number, so no channel is highlighted while none
                     // is chosen.
                     if (gui::selectable(list, channel_text(ch), info.ch == ch).clicked()) info.ch = ch;
                   }
                 })
      .tooltip(
          "ช่อง MIDI ที่ชั้นเสียงนี้เล่นแทน · ช่องนั้นจะเงียบตอนเสียงสดเล่น และกลับมาเองเมื่อปิดชั้นนี้ · "
          "ใช้เมื่ออัดกีตาร์จริงมาแทนกีตาร์ MIDI · เลือก \"ไม่แทน\" ถ้าเป็นเสียงเพิ่ม เช่น คอรัส");
}

// True when the layer's remove button was pressed.
bool layer_card(gui::Ui& ui, std::size_t index, song::Stem& stem, StemProbe probe, double song_seconds) {
  // Set from inside the nested row and only returned, because the caller is still going through
  // the layers and must do the erasing itself.
  bool remove = false;
  ui.frame(
      {.padding = 10,
       .fill = color::well,
       .stroke = toolshell::thin_outline,
       .radius = 10,
       .fill_width = true},
      [&](gui::Ui& card) {
        card.row([&](gui::Ui& row) {
          gui::label(row, std::to_string(index + 1), gui::bold(14), color::orange);
          gui::text_field(row, stem.info.name, {.width = 220})
              .tooltip("ชื่อของชั้นเสียงนี้ (ขึ้นในหน้าต่างเสียงสดของโปรแกรมคาราโอเกะ)");
          toolshell::muted_label(row,
                                 fmt::format("{} · {} Hz · {}", clock_text(probe.seconds), probe.sample_rate,
                                             toolshell::size_text(stem.audio.size())));
          row.row_from_right([&](gui::Ui& right) {
            remove = gui::button(right, "ลบ", {.tooltip = "เอาชั้นเสียงนี้ออกจากเพลง (มีผลเมื่อกดบันทึก)"}).clicked();
          });
        });
        // A length of 0 means unknown, for the song as for a layer whose probe failed, and then
        // there is nothing to compare. The warning is only a hint and blocks nothing.
        if (song_seconds > 0 && probe.seconds > 0 &&
            std::abs(song_seconds - probe.seconds) > length_tolerance) {
          gui::label(card,
                     fmt::format("ความยาวต่างจากเพลง ({}) เกิน 3 วินาที — ตรวจว่าเป็นเวอร์ชันเดียวกัน "
                                 "ถ้าเริ่มช้าเร็วต่างกันให้ปรับ \"เริ่มเลื่อน\"",
                                 clock_text(song_seconds)),
                     12, color::orange);
        }
        card.row({.wrap = true}, [&](gui::Ui& row) {
          toolshell::muted_label(row, "แทนช่อง MIDI");
          channel_choice(row, stem.info);
          row.space(12);
          toolshell::muted_label(row, "เริ่มเลื่อน");
          // Limited to 5 seconds either way. A positive value delays the recording: 200 makes it
          // start 0.2 seconds later against the MIDI.
          gui::drag_value(row, stem.info.offset_ms, -5000, 5000, {.speed = 0.25, .suffix = " ms"})
              .tooltip(
                  "เลื่อนเสียงอัดให้ตรงกับ MIDI · บวก = เสียงอัดเริ่มช้าลง ลบ = เริ่มเร็วขึ้น · "
                  "ใช้เมื่อเสียงอัดไม่ตรงจังหวะกับ MIDI เล็กน้อย");
          row.space(12);
          toolshell::muted_label(row, "ความดัง");
          // 0 dB keeps the recorded level, and -6 dB is about half the amplitude.
          gui::drag_value(row, stem.info.gain_db, -30, 12, {.speed = 0.1, .decimals = 1, .suffix = " dB"})
              .tooltip("ความดังเริ่มต้นของชั้นนี้ในโปรแกรมคาราโอเกะ (ผู้ใช้ปรับเองได้อีก) · 0 = ตามที่อัดมา");
        });
      });
  return remove;
}

// Draws one card for each layer and removes at most one layer in a pass.
void layer_cards(gui::Ui& ui, StemSong& song) {
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < song.doc.stems.size(); ++i) {
    // Guards against a probe list shorter than the layers; the empty probe also keeps the length
    // warning away.
    const StemProbe probe = i < song.probes.size() ? song.probes[i] : StemProbe{};
    // Every card uses the same widget names, such as "stem-ch", so each is drawn in a scope keyed
    // by its index. After a removal the later layers take over lower indexes.
    ui.scope(static_cast<int>(i), [&](gui::Ui& scoped) {
      if (layer_card(scoped, i, song.doc.stems[i], probe, song.doc.meta.duration)) removed = i;
    });
    ui.space(4);
  }
  // Erasing waits until the loop is over, since inside it the remaining layers and their probes
  // would shift under the index being drawn.
  if (removed) remove_stem(song, *removed);
}

// The song's own path is the starting place for the dialog; without an open song it is left empty.
platform::DialogRequest file_request(std::string title, std::string filter,
                                     std::vector<std::string> extensions,
                                     const std::optional<StemSong>& song) {
  return {.pick = platform::DialogRequest::Pick::file,
          .title = std::move(title),
          .filters = {{std::move(filter), std::move(extensions)}},
          .folder = song ? song->path : ""};
}

}  // namespace

// The flag `enabled` governs the buttons that choose a song, add a file and save. The dialog's
// callbacks hold a reference to the editor, so the editor must outlive any dialog opened here.
void stem_card(gui::Ui& ui, StemEditor& editor, toolshell::FileDialog& dialog, const toolshell::Host& host,
               bool enabled) {
  toolshell::card(ui, "เพิ่มเสียงสด (สเต็ม) ลงในเพลง .zov", [&](gui::Ui& inside) {
    toolshell::muted_label(inside,
                           "สเต็ม = เสียงที่อัดจริง (กีตาร์จริง เสียงนำร้อง วงทั้งวง) ใส่เข้าไปในไฟล์เพลงที่แปลงแล้ว เล่นตรงกับ "
                           "MIDI · ชั้นที่ตั้งว่า \"แทนช่อง\" จะทำให้ช่อง MIDI นั้นเงียบตอนเสียงสดเล่น · "
                           "ในโปรแกรมคาราโอเกะเปลี่ยนคีย์หรือความเร็วเมื่อไร เสียงสดจะหยุดและ MIDI เล่นแทน");
    inside.row([&](gui::Ui& row) {
      if (gui::button(row, toolshell::with_icon(icon::file_music, "เลือกเพลง .zov…"),
                      {.min_size = wide_button,
                       .tooltip = "เลือกไฟล์เพลง .zov ที่จะเพิ่มหรือลบเสียงสด · ใช้ไฟล์ที่แปลงจาก NCN แล้ว",
                       .enabled = enabled})
              .clicked()) {
        dialog.open(host, file_request("เลือกไฟล์เพลง .zov ที่จะเพิ่มเสียงสด", "ZOV song", {"zov"}, editor.song),
                    [&editor](const std::string& path) {
                      auto opened = open_stem_song(path);
                      // A failed opening changes only the status; the song that was open stays,
                      // with its edits.
                      if (!opened) {
                        editor.status = fmt::format("เปิดไฟล์ไม่ได้: {}", opened.error().message);
                        return;
                      }
                      // Replaces the whole StemSong, probes included, so unsaved edits of the
                      // former song go with it.
                      editor.song = std::move(*opened);
                      // Read from the editor's song, since `opened` has just been moved from.
                      const auto& meta = editor.song->doc.meta;
                      editor.status = fmt::format("เปิดแล้ว: {} — {} · มีเสียงสด {} ชั้น", meta.title, meta.artist,
                                                  editor.song->doc.stems.size());
                    });
      }
      // The comma with void() drops the label's result, so that this early return fits a lambda
      // that returns nothing.
      if (!editor.song) return toolshell::muted_label(row, "ยังไม่ได้เลือกเพลง"), void();
      const auto& meta = editor.song->doc.meta;
      gui::label(row, fmt::format("{} — {} · {}", meta.title, meta.artist, editor.song->path),
                 toolshell::hint_font, color::text);
    });

    if (editor.song) {
      inside.space(6);
      layer_cards(inside, *editor.song);
      inside.row([&](gui::Ui& row) {
        // Built after the layer cards, so a removal in this pass already counts and the button
        // becomes usable again below the limit.
        const gui::Button add{.min_size = wide_button,
                              .tooltip =
                                  "เพิ่มไฟล์เสียงที่อัดไว้ (mp3 wav flac ogg m4a) เป็นชั้นเสียงสดของเพลงนี้ · "
                                  "เพิ่มได้สูงสุด 8 ชั้น",
                              .enabled = enabled && editor.song->doc.stems.size() < song::max_stems};
        if (gui::button(row, toolshell::with_icon(icon::folder_open, "เพิ่มไฟล์เสียง…"), add).clicked()) {
          dialog.open(host,
                      file_request("เลือกไฟล์เสียงที่อัดไว้ (mp3 wav flac ogg m4a)", "Audio",
                                   {"mp3", "wav", "flac", "ogg", "m4a", "aac"}, editor.song),
                      [&editor](const std::string& path) {
                        // The song is tested again because this runs when a file has been picked,
                        // not at the click that opened the dialog.
                        if (editor.song) editor.status = add_stem_file(*editor.song, path);
                      });
        }
        row.space(8);
        toolshell::toggle_switch(row, {"สำรองไฟล์เดิม (.zov.bak)", editor.backup,
                                       "เปิด: ก่อนบันทึกครั้งแรกจะคัดลอกไฟล์เดิมเก็บเป็น .zov.bak ข้างๆ "
                                       "(ไม่เขียนทับสำรองเดิม) · ปิด: บันทึกทับเลย"});
      });
      inside.space(4);
      if (gui::button(inside, "บันทึกลงไฟล์เพลง",
                      {.min_size = {170, 34},
                       .tooltip = "เขียนชั้นเสียงสดทั้งหมดที่เห็นด้านบนลงในไฟล์เพลงที่เปิดอยู่ · เพลง เนื้อร้อง "
                                  "และคอร์ดยังอยู่ครบ · ใช้หลังเพิ่ม ลบ หรือแก้ชั้นเสียง",
                       .enabled = enabled})
              .clicked()) {
        // The song is present here, as the enclosing test guarantees, and the result replaces any
        // earlier status.
        editor.status = save_stem_song(*editor.song, editor.backup);
      }
    }
    // Drawn last, so the outcome of a save made in this pass shows at once. Successes and failures
    // share the same colour, and only the words tell them apart.
    if (!editor.status.empty()) {
      inside.space(4);
      gui::label(inside, editor.status, toolshell::hint_font, color::green);
    }
  });
}

}  // namespace zov::studio
