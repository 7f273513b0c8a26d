// The everyday settings: menu size and look, sound, language, medley, CPU use, steadiness, loudness, score
// and crowd, how songs follow each other, the program's own sound, and the song search.
#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "crowd/cheer.h"
#include "crowd/crowd_clip.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_model.h"
#include "sound/audio_io.h"
#include "sound/sound_actions.h"
#include "sound/sound_windows.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/stored_rack.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"
#include "zov_base/path.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui::settings {
namespace {

// These are private use code points, which need the icon font. The names live in an unnamed
// namespace, so the reset_glyph of another section does not clash with this one.
constexpr std::string_view sound_glyph = "\uE55E";
constexpr std::string_view search_glyph = "\uE151";
constexpr std::string_view reset_glyph = "\uE2A1";

// Works as a group of radio buttons: pressing the lit one writes the same value again, so the
// group can't be switched off. If the current value is not in the list, no button is lit. The new
// value is written during the loop, so buttons after the pressed one are already drawn against it.
template <class T>
void choices(gui::Ui& row, T& current,
             std::initializer_list<std::tuple<std::string_view, T, std::string_view>> all) {
  for (const auto& [text, value, hover] : all) {
    if (choice_button(row, text, current == value, hover)) current = value;
  }
}

void menu_size_look_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "ขนาดตัวหนังสือของเมนู",
                "ปกติ หรือ ใหญ่ขึ้น สำหรับคนที่มองตัวหนังสือเล็กไม่เห็น · ปุ่มและกรอบจะใหญ่ตามทั้งโปรแกรม "
                "(เนื้อร้องบนจอไม่เปลี่ยนขนาด)",
                [&](gui::Ui& row) {
                  // The setting is bound directly and no call follows to apply it; the rest of the
                  // program has to read it from the settings.
                  choices<bool>(row, settings.ui.large,
                                {{"ใหญ่ขึ้น", true,
                                  "ตัวหนังสือ ปุ่ม และกรอบของเมนูทั้งหมดใหญ่ขึ้นประมาณ 30% เหมาะกับคนสายตาไม่ดีหรือจอเล็ก"},
                                 {"ปกติ", false, "ขนาดมาตรฐานของโปรแกรม"}});
                });
    gui::separator(c);
    setting_row(c, "รูปแบบหน้าตา",
                "ปกติ = หน้าตาเดิมที่ใช้มา · คลาสสิก = แบบโปรแกรมวินโดวส์รุ่นเก่า พื้นเทาขาว ตัวหนังสือดำ · "
                "โมเดิร์น = แบบเมนูเกม กรมท่าและทอง ปุ่มโค้งมน · ตำแหน่งปุ่มและเมนูเหมือนเดิมทุกอย่าง "
                "เปลี่ยนแล้วเห็นผลทันที",
                [&](gui::Ui& row) {
                  using config::UiLook;
                  // A table and a loop of its own take the place of `choices` because these looks
                  // are drawn as toggle chips and not as choice buttons.
                  const std::tuple<std::string_view, UiLook, std::string_view> looks[] = {
                      {"ปกติ", UiLook::normal, "หน้าตาเดิมของโปรแกรม ตั้งแต่เวอร์ชันก่อน ๆ"},
                      {"คลาสสิก", UiLook::classic,
                       "แบบโปรแกรมวินโดวส์รุ่นเก่า พื้นสีเทาและขาว ตัวหนังสือสีดำ ปุ่มเหลี่ยมเรียบ ไม่มีสีสัน "
                       "(ปุ่มที่เปิดอยู่ยังเป็นสีเขียว) เหมาะกับคนที่คุ้นกับโปรแกรมคาราโอเกะรุ่นเก่า"},
                      {"โมเดิร์น", UiLook::modern,
                       "แบบเมนูเกม พื้นกรมท่าเข้ม ขอบและส่วนที่เลือกเป็นสีทอง ปุ่มและหน้าต่างโค้งมน "
                       "ปุ่มที่เปิดอยู่ยังเป็นสีเขียว"},
                  };
                  for (const auto& [text, look, hover] : looks) {
                    // A press on the chip already lit stores the same look again instead of
                    // clearing it, so one look is always in force.
                    if (toggle_chip(row, settings.ui.look == look, text, hover)) settings.ui.look = look;
                  }
                });
  });
}

// These rows hold no settings of their own. Each draw copies the live state from the synth or the
// shell, and a change goes back through the function that owns it, so a change made elsewhere
// shows here at the next draw.
void sound_basics_card(gui::Ui& ui, App& app) {
  SynthControl& synth = app.synth;
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "เสียงและ SoundFont", "เลือกไฟล์เสียง (SoundFont) และเสียงเครื่องดนตรีของเพลง  ·  Ctrl F",
                [&](gui::Ui& row) {
                  if (gui::button(row, trf("{}  เปิดหน้าต่างเสียง", sound_glyph),
                                  {.tooltip = tr("เปิดหน้าต่างเลือก SoundFont และเสียงเครื่องดนตรี")})
                          .clicked()) {
                    // The button goes through the command and does not open the window itself, so
                    // it takes the same way as any other use of Command::sound_panel.
                    run_command(app, Command::sound_panel);
                  }
                });
    gui::separator(c);
    setting_row(c, "ความดังเพลง", "ระดับเสียงดนตรีทั้งหมด (เหมือนแถบ VOL ด้านล่าง)", [&](gui::Ui& row) {
      // The slider edits this double copy; the mixer's value is replaced only when the slider
      // reports a change.
      double volume = synth.mixer.volume;
      // The volume is a fraction from 0 to 1 but is shown in percent, so 0.85 reads as 85. Format
      // and parse have to be changed together, or a typed value would not match the one displayed.
      const gui::Number number{.format = [](double value) { return fmt::format("{:.0f}", value * 100); },
                               .parse = typed_percent,
                               .width = 200};
      if (slider_row(row, volume, 0, 1, number).changed()) {
        // The value is held to 0 to 1 once more before it is narrowed to float, so the mixer never
        // gets more than full volume from this row.
        set_master_volume(synth, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
      }
    });
    gui::separator(c);
    setting_row(c, "เมโลดี้ร้องนำ", "เสียงนำร้องในแชนแนล 9 ของเพลง NCN ปิดได้เมื่อร้องได้แล้ว  ·  Ctrl G",
                [&](gui::Ui& row) {
                  // The mixer stores the opposite sense, melody off, so it is inverted for a
                  // switch that means on. toggle_melody takes no target value, which is why it may
                  // run only on a change: called on every draw it would flip the melody back and
                  // forth.
                  bool on = !synth.mixer.melody_off;
                  if (toggle_switch(row, on).changed()) toggle_melody(app);
                });
    gui::separator(c);
    setting_row(c, "เต็มจอ (หน้าต่างหลัก)", "แถบควบคุม มิกเซอร์ และหน้าต่างอื่นยังใช้ได้  ·  F11", [&](gui::Ui& row) {
      // Unlike the melody, this call takes the wanted state, so the switch's new value is handed
      // on. The local copy leaves the shell's own flag for set_full_screen to change.
      bool on = app.shell.fullscreen;
      if (toggle_switch(row, on).changed()) set_full_screen(app, on);
    });
  });
}

void language_clock_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "ภาษา", "ไทย / English", [&](gui::Ui& row) { language_picker(row, app); });
    gui::separator(c);
    switch_row(c, "นาฬิกา", "แสดงเวลาตอนนี้ที่มุมขวาบนของจอเนื้อร้อง", settings.stage.show_clock);
    // Outside advanced mode the row is only hidden. show_beats keeps its value, and the switch
    // comes back as it was left.
    if (settings.ui.advanced) {
      gui::separator(c);
      switch_row(c, "จังหวะ 4 จุด", "นับ 1 2 3 4 ตามจังหวะเพลงข้างนาฬิกา เหมือนเมโทรนอม (จุดแรกคือต้นห้อง)  ·  โหมดขั้นสูง",
                 settings.stage.show_beats);
    }
  });
}

// Nothing is started from here: the switch just stores the wish, and as its text says, it needs
// songs waiting in the queue to have an effect.
void medley_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    switch_row(c, "โหมดเมดเลย์",
               "เพลงในคิวเล่นต่อกันทันที โดยมีลูกส่งกลอง (ตึก โต๊ะ ตึกๆ ... ทอม แล้วฉาบ) คั่นระหว่างเพลง ไม่มีหน้าคะแนน  ·  "
               "ต้องมีเพลงรออยู่ในคิว",
               settings.medley.on);
  });
}

// The enumerators name the time between frames, which gives the rates in the texts: 1000 / 33 is
// about 30 frames a second and 1000 / 50 is 20. If an interval changes, its text has to follow.
void cpu_use_card(gui::Ui& ui, config::Settings& settings) {
  using config::CpuMode;
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "การใช้ CPU",
                "เลือกให้เหมาะกับเครื่อง: เต็มที่ = ภาพลื่นที่สุด · ประหยัด = ลดการวาดจอเหลือราว 30 ครั้งต่อวินาที "
                "เครื่องเย็นลงและแบตอยู่นานขึ้น · เครื่องสเปคต่ำ = เหลือราว 20 ครั้งต่อวินาที เครื่องเก่าจะไม่กระตุก "
                "เสียงดนตรีไม่ถูกลดคุณภาพ",
                [&](gui::Ui& row) {
                  choices<CpuMode>(
                      row, settings.engine.cpu_mode,
                      {{"เต็มที่", CpuMode::every_frame, "วาดจอเต็มความเร็ว ภาพลื่นที่สุด เหมาะกับเครื่องแรง"},
                       {"ประหยัด", CpuMode::every_33_ms, "ลดการวาดจอ ใช้ CPU น้อยลง เหมาะกับโน้ตบุ๊กหรือใช้แบตเตอรี่"},
                       {"เครื่องสเปคต่ำ", CpuMode::every_50_ms,
                        "ลดการวาดจอมากที่สุด เหมาะกับเครื่องเก่า ภาพอาจดูไม่ลื่นเท่าแต่เสียงไม่สะดุด"}});
                });
  });
}

// Storing the level is not enough here, as the running synth has to be told as well. That is why
// this card takes the whole app while the CPU card gets by with the settings.
void steadiness_card(gui::Ui& ui, App& app) {
  using config::AudioSteady;
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "ความนิ่งของเสียง",
                "ถ้าเสียงสะดุดหรือแตกเป็นช่วงๆ (มักเกิดบนเครื่องเก่าตอนมีโน้ตพร้อมกันเยอะ) ให้เลือกระดับที่นิ่งขึ้น: "
                "ปกติ = ตอบสนองไวที่สุด · นิ่ง = เสียงสะดุดน้อยลง ตอบสนองช้าลงนิดหน่อย · นิ่งมาก = นิ่งที่สุด "
                "จำกัดจำนวนเสียงซ้อนต่อชิ้นดนตรีให้น้อยลง ตอบสนองช้าลงเล็กน้อย เหมาะกับเครื่องเก่า",
                [&](gui::Ui& row) {
                  // `choices` writes to this copy, so the block below runs only when the level
                  // really differs, and pressing the lit button does not disturb the sound.
                  AudioSteady chosen = settings.engine.audio_steady;
                  choices<AudioSteady>(
                      row, chosen,
                      {{"ปกติ", AudioSteady::normal, "ตอบสนองไวที่สุด ใช้กับเครื่องส่วนใหญ่"},
                       {"นิ่ง", AudioSteady::steady,
                        "เสียงสะดุดน้อยลง เครื่องทำงานเบาลง (คำนวณเสียงแบบเบา และเสียงซ้อนต่อชิ้นดนตรีไม่เกิน 64) "
                        "ตอบสนองช้าลงเล็กน้อย เหมาะกับเครื่องที่เสียงสะดุดเป็นช่วงๆ"},
                       {"นิ่งมาก", AudioSteady::very_steady,
                        "นิ่งที่สุด จำกัดจำนวนเสียงซ้อนต่อชิ้นดนตรี เหมาะกับเครื่องเก่ามาก เสียงยาวๆ อาจถูกตัดเร็วขึ้นเล็กน้อย"}});
                  if (chosen != settings.engine.audio_steady) {
                    settings.engine.audio_steady = chosen;
                    // The level reaches the synth as a plain number, so the values of the
                    // AudioSteady enumerators matter beyond this file and can't be reordered
                    // freely. The output is checked last, when the synth already has the new
                    // level.
                    set_audio_steady(app.synth, static_cast<std::uint8_t>(chosen));
                    check_audio_output(app);
                  }
                });
    gui::separator(c);
    // This only permits the automatic steps. The steps themselves change the same settings shown
    // on this page, so the user can set them back by hand.
    switch_row(c, "ปรับให้เบาเองเมื่อเสียงสะดุด",
               "เปิด = ถ้าเสียงสะดุดระหว่างเล่นเพลง โปรแกรมจะลดภาระเครื่องเองทีละขั้น (นิ่ง → โหมดเครื่องสเปคต่ำ → นิ่งมาก) "
               "และขึ้นข้อความบอกทุกครั้ง · ค่าที่ปรับเก็บไว้ใช้ครั้งต่อไป เปลี่ยนกลับเองได้ที่นี่ · ปิด = ไม่ปรับให้เอง",
               settings.engine.auto_light);
  });
}

// The mode is a flag of its own: the card leaves the CPU choice and the steadiness level
// untouched, so switching it off brings back whatever was chosen there.
void low_spec_card(gui::Ui& ui, App& app) {
  card(ui, [&](gui::Ui& c) {
    if (switch_row(c, "โหมดเครื่องสเปคต่ำ",
                   "ใช้คู่กับ \"ความนิ่งของเสียง\" ได้ ลดภาพและเอฟเฟกต์เพื่อให้เครื่องเก่าทำงานเบาลง: ปิดของตกแต่งตามเทศกาล "
                   "(หิมะ หัวใจ ฯลฯ) · ลดการวาดจอเหลือราว 20 ครั้งต่อวินาที · ปิดกราฟความถี่ในหน้าปรับละเอียด · "
                   "ข้ามเอฟเฟกต์ที่กินแรงเครื่อง (รีเวิร์บ ดีเลย์ คอรัส เฟลนเจอร์ เฟสเซอร์ ฯลฯ) และการปรับเสียงสมจริงของเพลง · "
                   "ค่าที่ตั้งไว้ไม่หาย ปิดโหมดนี้แล้วกลับมาเหมือนเดิม",
                   app.settings.engine.lowspec)) {
      // The switch has written the setting before it reports the change, so the synth gets the new
      // state. Without this call the stored flag would change but the synth would not hear of it
      // from here.
      set_low_spec(app.synth, app.settings.engine.lowspec);
    }
  });
}

void auto_level_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    switch_row(
        c, "ปรับเสียงเพลงให้ดังเท่ากัน",
        "เปิด = โปรแกรมปรับความดังของแต่ละเพลงให้พอ ๆ กันเอง ไม่ต้องคอยดันเฟดเดอร์ทุกเพลง (ไมค์และเสียงเอฟเฟกต์ไม่ถูกปรับ)"
        "  ·  ปิด = ปรับเองทั้งหมด",
        settings.master.auto_level);
    // With levelling off neither the target nor the present gain means anything, so the card ends
    // here. The target stays stored for the next time.
    if (!settings.master.auto_level) return;
    gui::separator(c);
    setting_row(c, "ระดับความดังที่ต้องการ", "เลื่อนไปทางขวา = เพลงดังขึ้นทุกเพลง ถ้าเสียงแตกให้ลดลง", [&](gui::Ui& row) {
      // The slider spans -26 to -10 dB with one decimal. The target is negative throughout, so
      // moving right, towards -10, makes every song louder.
      slider_row(row, settings.master.auto_level_db, -26, -10,
                 {.decimals = 1, .suffix = " dB", .parse = typed_number, .width = 200});
    });
    // The gain is read with one atomic load into a local, because it belongs to the live engine
    // and may change while the menu is being drawn.
    const double gain = app.synth.live.leveler_gain.load();
    note(c, trf("ตอนนี้โปรแกรมปรับเสียงเพลง {} dB", gain_db_text(gain)));
  });
}

void score_crowd_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    switch_row(c, "ให้คะแนนหลังจบเพลง",
               "เมื่อเพลงจบจะแสดงคะแนน 80-100 พร้อมดาว 3-5 ดวง (ถ้าเปิดไมค์และร้องจริงจะให้คะแนนตามความตรงโน้ต) "
               "ไม่แสดงถ้ากำลังต่อเมดเลย์  ·  Ctrl R",
               settings.show.score_enabled);
    gui::separator(c);
    // switch_row writes in place, so the old value has to be saved before it; afterwards a switch
    // just turned on could not be told from one that was on all along.
    const bool was_on = settings.show.crowd_fx;
    switch_row(c, "เสียงคนดูปรบมือตอนจบเพลง",
               "เปิด = เพลงจบแล้วมีเสียงปรบมือและผิวปาก (ถ้าเปิดให้คะแนน: ดาวยิ่งเยอะ คนดูยิ่งปรบมือดัง) · "
               "ดังออกลำโพงพร้อมเพลง และติดไปในไฟล์ที่บันทึกเสียง · ไม่ดังตอนต่อเมดเลย์",
               settings.show.crowd_fx);
    // Runs only on the step from off to on. Testing the setting alone would start a thread on
    // every draw. The rate handed over is the one in use by the output, not a fixed one.
    if (!was_on && settings.show.crowd_fx) crowd::spawn_thread(rate_in_use(app.synth.outputs.rate));
    // This must stay below the thread start, though the order only matters for a switch that is
    // on; while it is off, the level and the trial buttons are left out.
    if (!settings.show.crowd_fx) return;
    gui::separator(c);
    setting_row(c, "ความดังเสียงคนดู", "เลื่อนไปทางขวา = คนดูเชียร์ดังขึ้น", [&](gui::Ui& row) {
      slider_row(
          row, settings.show.crowd_level, 0, 1,
          {.format = [](double value) { return percent_text(value); }, .parse = typed_percent, .width = 200});
      // The trials hand over a star count directly, so both ends of the applause, 5 stars and 3,
      // can be heard without finishing a song, at the level set beside them.
      if (gui::button(row, tr("ลองฟัง 5 ดาว"), {.tooltip = tr("ฟังเสียงคนดูตอนได้ 5 ดาว (เชียร์ดังที่สุด)")}).clicked())
        crowd_cheer(app, 5);
      if (gui::button(row, tr("ลองฟัง 3 ดาว"), {.tooltip = tr("ฟังเสียงคนดูตอนได้ 3 ดาว (ปรบมืออบอุ่น)")}).clicked())
        crowd_cheer(app, 3);
    });
  });
}

void continuity_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    card_header(c, sound_glyph, "ต่อเนื่องระหว่างเพลง", "ตั้งว่าเพลงในคิวต่อกันอย่างไร และเพลงเริ่มอย่างไร");
    setting_row(c, "พักระหว่างเพลง",
                "เมื่อเพลงจบแล้วรอกี่วินาทีก่อนขึ้นเพลงถัดไปในคิว  ·  0 = ขึ้นเพลงต่อทันที "
                "(ถ้าเปิดให้คะแนนจะรอให้คะแนนแสดงก่อน อย่างน้อย 9 วินาที)",
                [&](gui::Ui& row) {
                  // The slider hands its value over as a double, and the cast cuts it to whole
                  // seconds for the text: 4.9 would read as 4. At 0 the next song follows at once.
                  slider_row(
                      row, settings.show.song_gap_secs, 0, 30,
                      {.format = [](double value) { return gap_text(static_cast<std::uint32_t>(value)); },
                       .parse = typed_number,
                       .width = 200});
                });
    gui::separator(c);
    switch_row(c, "คงคีย์และจังหวะไว้ทุกเพลง",
               "ปิด = ทุกเพลงเริ่มด้วยคีย์และจังหวะของตัวเองเสมอ (ค่าปกติ)  ·  เปิด = ถ้าปรับคีย์/จังหวะไว้ เพลงต่อไปก็ใช้ค่าเดิม "
               "เหมาะกับคนที่ร้องคีย์เดิมทั้งคืน  ·  เพลงสตูดิโอจะเริ่มตามที่อัดไว้เสมอ",
               settings.show.keep_key_speed);
    gui::separator(c);
    switch_row(c, "ตัดช่วงเงียบหน้าเพลง",
               "เปิด = เพลงที่มีช่วงเงียบก่อนโน้ตแรกยาว ๆ จะข้ามไปเริ่มก่อนโน้ตแรกตามจำนวนห้องที่ตั้งด้านล่าง  ·  "
               "ปิด = เล่นตั้งแต่ต้นเพลง",
               settings.show.start_trim);
    // The number of bars has a meaning only while the silence is trimmed. The row below is the
    // last of the card, so a plain return hides it; a row that must always show belongs above this
    // line.
    if (!settings.show.start_trim) return;
    gui::separator(c);
    setting_row(c, "ห้องนำก่อนร้อง", "จำนวนห้องที่เหลือไว้ก่อนโน้ตแรก (1 ห้อง = นับ 1-2-3-4 หนึ่งรอบ)  ·  ตั้ง 1 = เริ่มเร็วที่สุด",
                [&](gui::Ui& row) {
                  // The lowest choice is 1 and not 0, so at least one bar of lead-in is always
                  // asked for before the first note.
                  slider_row(row, settings.show.lead_bars, 1, 8,
                             {.format = bars_text, .parse = typed_number, .width = 200});
                });
  });
}

void builtin_sound_card(gui::Ui& ui, App& app) {
  // The file is looked for each time the card is drawn, so the description and the button follow
  // the folders. The result is empty when there is none, which disables the button and shows where
  // to put a file.
  const auto bank = find_default_bank(app.host.folders);
  card(ui, [&](gui::Ui& c) {
    const std::string description =
        bank ? trf("ไฟล์เสียงที่ติดมากับโปรแกรม: {}", path::file_name(*bank))
             : std::string(tr("ยังไม่มีไฟล์เสียงที่ติดมากับโปรแกรม — วางไฟล์ .sf2 ไว้ที่โฟลเดอร์ soundfonts ข้างตัวโปรแกรม "
                              "(หรือ assets/soundfonts) แล้วเปิดโปรแกรมใหม่"));
    // The description is translated already and may contain a file name, so it is passed as
    // verbatim text.
    setting_row(c, "เสียงดนตรีของโปรแกรม", verbatim(description), [&](gui::Ui& row) {
      // It changes the sound files as the sound window does, and is locked with it.
      if (!gui::button(row, with_icon(sound_glyph, tr("ใช้เสียงของโปรแกรม")), {.enabled = bank.has_value()})
               .clicked() ||
          !show_pass(app, Command::sound_panel)) {
        // The tests run in order: the pass is asked for only after a click. Turned round, it would
        // be asked for on every draw of the card.
        return;
      }
      // Looked up once more before anything is removed, so if the file has gone since the card was
      // drawn, the user gets a message and the sounds now in the rack stay.
      const auto again = find_default_bank(app.host.folders);
      if (!again) {
        return report_error(app.toasts, "ยังไม่มีไฟล์เสียงที่ติดมากับโปรแกรม (วางไว้ที่โฟลเดอร์ assets/soundfonts)");
      }
      while (!app.synth.rack.entries.empty()) remove_soundfont(app.synth, 0);
      // Runs between emptying and loading. The loop above always removes entry 0, as the others
      // move down after each removal, so the rack is empty by the time this is called.
      choose_rack_anew(app.synth);
      const auto loaded = load_soundfonts(app.synth, *again);
      // On failure the loader's own message is shown and the return skips the notice of success.
      if (!loaded) return report_error(app.toasts, loaded.error().message);
      // The Thai text is the same as on the button, so the second argument tells the translation
      // that this is the finished action and not the offer.
      notify(app.toasts, tr("ใช้เสียงของโปรแกรม", "done"));
    });
  });
}

// Edits the caller's seconds in place for both search and queue windows. The reset value and its
// hover text come in separately, so a caller that changes one must change the other.
void timeout_row(gui::Ui& ui, std::string_view label, std::string_view description, std::uint32_t& seconds,
                 std::uint32_t reset_to, std::string_view reset_hover) {
  setting_row(ui, label, description, [&](gui::Ui& row) {
    // The reset comes before the slider, so the slider is drawn with the restored value in the
    // same pass. The button is enabled only while the value differs from the default.
    if (icon_button(row, reset_glyph, reset_hover, seconds != reset_to)) seconds = reset_to;
    // The range includes 0, which is not a very short time but means the window never closes by
    // itself; the format turns the number into text that can say so.
    slider_row(row, seconds, 0, 120,
               {.format = [](double value) { return timeout_text(static_cast<std::uint32_t>(value)); },
                .parse = typed_number,
                .width = 200});
  });
}

void song_search_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    card_header(c, search_glyph, "การค้นหาเพลง");
    switch_row(
        c, "แสดงเนื้อเพลงท่อนแรกตอนค้นหา",
        "พิมพ์ชื่อเพลงหรือรหัสแล้ว เนื้อร้องท่อนแรกของเพลงที่เลือกอยู่จะวิ่งข้างตัวหนังสือที่พิมพ์ "
        "ให้เห็นว่าเป็นเพลงที่ต้องการจริง",
        settings.library.lyric_preview,
        "เปิด: ตอนค้นหาเพลง แสดงเนื้อร้องท่อนแรกของเพลงที่เลือกอยู่ · ปิด: แสดงปุ่มก่อนหน้า / ถัดไป / จองคิว แทน แบบเดิม");
    gui::separator(c);
    // The 5 here and the 5 in the hover text are the same default written twice, as are the 15s of
    // the queue row below.
    timeout_row(c, "เวลาปิดหน้าต่างค้นหาเพลง", "ปิดเองเมื่อไม่ได้พิมพ์หรือกดอะไรตามเวลาที่ตั้ง  ·  0 = ไม่ปิดเอง",
                settings.library.search_timeout_secs, 5, "กลับเป็น 5 วินาที");
    gui::separator(c);
    timeout_row(c, "เวลาปิดหน้าต่างคิวเพลง", "ปิดเองเมื่อไม่ได้กดอะไรตามเวลาที่ตั้ง  ·  0 = ไม่ปิดเอง",
                settings.library.queue_timeout_secs, 15, "กลับเป็น 15 วินาที");
  });
}

}  // namespace

// The order of the calls is the order on the page. Cards given only the settings store values and
// do no more; those given the app may also act at once on the synth, the shell or the toasts, so a
// new card that must take effect in the running sound needs the app.
void general_section(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  menu_size_look_card(ui, settings);
  sound_basics_card(ui, app);
  language_clock_card(ui, app);
  medley_card(ui, settings);
  cpu_use_card(ui, settings);
  steadiness_card(ui, app);
  low_spec_card(ui, app);
  auto_level_card(ui, app);
  score_crowd_card(ui, app);
  continuity_card(ui, settings);
  builtin_sound_card(ui, app);
  song_search_card(ui, settings);
}

}  // namespace zov::player::ui::settings
