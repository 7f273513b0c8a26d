// The sound devices: the output, the input of a digital mixer with its meter and the rate, the parts muted in
// every song, the recording's file, and in advanced mode the MIDI ports and MIDI learn.
#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "midi/midi_apply.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "mix/mix_memory.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "ui/widgets/device_list.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player::ui::settings {
namespace {

constexpr std::string_view device_glyph = "\uE0F1";
constexpr std::string_view refresh_glyph = "\uE145";
constexpr std::string_view sound_glyph = "\uE55E";
constexpr std::string_view midi_glyph = "\uE560";
constexpr std::string_view engine_glyph = "\uE1AB";
constexpr std::string_view close_glyph = "\uE1B2";

// Green and yellow are the two lower bands of the input meter; the loudest takes the palette's
// danger colour.
constexpr gui::Color green = gui::Color::rgb(46, 213, 115);
constexpr gui::Color yellow = gui::Color::rgb(255, 210, 63);

// With no audio host there is nothing to ask, so the list comes back empty; it does not count as a
// failure.
std::vector<std::string> list_devices(const App& app, bool outputs) {
  if (!app.host.audio) return {};
  return outputs ? synth::audio::output_device_names(*app.host.audio)
                 : synth::audio::input_device_names(*app.host.audio);
}

// Listed when found empty as the section opens, and again by the refresh button; never on every frame.
std::vector<std::string>& devices(gui::Context& ctx, const App& app, bool outputs) {
  // Outputs and inputs have separate memories, chosen by the flag. An empty result is marked as
  // listed too, so that a computer without devices is not searched on each frame;
  // forget_empty_devices() takes that mark away. The reference returned points into the kept
  // memory, not to a copy.
  DeviceNames& kept = (outputs ? kept::output_devices : kept::input_devices).at(ctx);
  if (!kept.listed) {
    kept.names = list_devices(app, outputs);
    kept.listed = true;
  }
  return kept.names;
}

// "ค่าเริ่มต้นของระบบ" for none, then the names. True when a different one was picked.
bool device_combo(gui::Ui& ui, gui::Id id, float width, std::optional<std::string>& chosen,
                  std::span<const std::string> names) {
  // The menu works on a copy, and the caller's choice is written only when the two differ. Picking
  // the device already in use therefore returns false, and the caller does not restart the sound
  // for it. No value means the system's default, which is a choice of its own and not an error.
  std::optional<std::string> picked = chosen;
  const std::string shown = chosen ? *chosen : std::string(tr("ค่าเริ่มต้นของระบบ"));
  gui::combo_box(ui, id, shown, {.width = width}, [&](gui::Ui& list) {
    list.set_min_width(520);
    if (gui::selectable(list, tr("ค่าเริ่มต้นของระบบ"), !picked).clicked()) picked.reset();
    for (const std::string& name : names) {
      if (gui::selectable(list, name, picked == name).clicked()) picked = name;
    }
  });
  if (picked == chosen) return false;
  chosen = std::move(picked);
  return true;
}

// 96 points, or as wide as the longest choice in the language shown needs with the combo's mark beside it.
float channel_combo_width(const gui::Ui& ui) {
  float width = 96;
  // Sixteen is the highest channel number offered and has two digits, so it stands for all the
  // numbered choices. The other text measured is the one for leaving channels as they are.
  for (const std::string& choice : {std::string(tr("ช่องเดิม")), trf("ช่อง {}", 16)})
    width = std::max(width, gui::combo_width_for(ui, choice));
  return width;
}

// Chooses the output device and shows what is really in use below it. The two can differ: the
// combo shows the setting, while the line under it comes from the running output, or gives its
// error.
void audio_device_card(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  card(ui, [&](gui::Ui& c) {
    card_header(c, device_glyph, "อุปกรณ์เสียง");
    c.row([&](gui::Ui& row) {
      // Fifty points are kept for the refresh button and the gap. A row of 400 gives a combo of
      // 350, one of 600 is held at 460, and a very narrow one still gets 200.
      const float width = std::clamp(row.available_width() - 50, 200.0f, 460.0f);
      // A copy is edited, so the setting stays as it was if show_pass() gives no pass. The combo
      // then shows the old device again in the next frame.
      std::optional<std::string> device = app.settings.outputs.device;
      if (device_combo(row, "device", width, device, devices(ctx, app, true))) {
        if (const auto pass = show_pass(app, LockedButton::sound_output)) {
          app.settings.outputs.device = std::move(device);
          // Restarting needs the pass as an argument and comes after the setting is stored, so
          // that the restart finds the new device there.
          restart_audio(app, *pass);
        }
      }
      // The new names are stored as already listed; otherwise devices() would search a second
      // time.
      if (icon_button(row, refresh_glyph, "ค้นหาอุปกรณ์ใหม่"))
        kept::output_devices.set(ctx, {list_devices(app, true), true});
    });
    const Outputs& outputs = app.synth.outputs;
    if (outputs.output_error) {
      note_line(c, trf("ไม่มีเสียงออก — {}", *outputs.output_error), palette().danger);
    } else {
      const std::string host = outputs.output_host.empty() ? std::string("—") : outputs.output_host;
      note_line(c, fmt::format("{} · {}", host, outputs.output_device), palette().accent);
    }
  });
}

// Draws the level meter with a line of advice below it. The moments of the last signal and the
// last clipping are kept between frames, so that a short peak stays readable after the level has
// dropped.
void input_level(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  const synth::MicShared& mic = *app.synth.live.mic;
  std::array<float, synth::MicShared::metered_inputs> peaks{};
  // Relaxed loads are enough: each meter is a single number to be drawn, and no other data is read
  // on the strength of it. Values from slightly different moments do no harm here.
  for (std::size_t at = 0; at < peaks.size(); ++at)
    peaks[at] = mic.input_meters[at].load(std::memory_order_relaxed);
  // The namespace must be written out, since the plain name would find this very function first.
  const float level = settings::input_level(peaks);
  const double now = ui.time();
  if (level > signal_level) kept::last_signal.set(ctx, now);
  if (level > clip_level) kept::last_clip.set(ctx, now);

  const gui::Rect bar = ui.take({std::min(ui.available_width(), 460.0f), 16});
  ui.painter().fill(bar, 3, palette().ink);
  if (level > 0) {
    const gui::Color colour = level_band(level) == LevelBand::too_loud ? palette().danger
                              : level_band(level) == LevelBand::loud   ? yellow
                                                                       : green;
    // The filled part is a share of the bar: a level of 0.5 on a bar 460 wide fills 230 points.
    ui.painter().fill(bar.with_right(bar.left() + level * bar.width()), 3, colour);
  }
  ui.interact(bar, gui::Sense::hover)
      .tooltip(tr("ระดับเสียงที่เข้ามาจากมิกเซอร์ (ช่องที่ดังที่สุด) · เขียว = พอดี เหลือง = ค่อนข้างดัง แดง = ดังเกิน"));
  const double* clip = kept::last_clip.find(ctx);
  const double* signal = kept::last_signal.find(ctx);
  // The warning is tested first and wins for 1.5 seconds. If clipping and signal were both last
  // seen at 10.0, the warning shows until 11.5 and the green line until 13.0, after which the
  // advice on cables and gain returns.
  if (clip && now - *clip < 1.5) {
    gui::label(ui, tr("ดังเกินไป เสียงอาจแตก — ลดปุ่ม Gain ที่มิกเซอร์ลงนิดหนึ่ง"), 12, palette().danger);
  } else if (signal && now - *signal < 3) {
    gui::label(ui, tr("มีสัญญาณเข้าแล้ว"), 12, green);
  } else {
    note(ui,
         "ยังไม่มีสัญญาณเข้า — ลองพูดเข้าไมค์ ถ้าแถบไม่ขยับ ตรวจสายและปุ่ม Gain บนมิกเซอร์ "
         "(มิกเซอร์บางรุ่นต้องกดปุ่ม +48V สำหรับไมค์คอนเดนเซอร์)");
  }
  // About thirty frames a second, asked for because sound arriving does not itself wake the
  // window. This function runs only while the input is on, so a closed input does not keep the
  // window repainting.
  ctx.request_repaint(0.033);
}

// Finds the input that belongs to the same card as the output and makes it the microphone. When
// none is found the setting is left as it was and the user is told to choose by hand.
void same_card_input(App& app, gui::Context& ctx) {
  const std::string output =
      output_name_for_match(app.settings.outputs.device, app.synth.outputs.output_device);
  // Written with its namespace to reach the matching function and not this one, which has the same
  // name.
  const auto found = settings::same_card_input(output, devices(ctx, app, false));
  if (!found) {
    return notify_error(app.toasts, "หาขาเข้าที่เป็นการ์ดเดียวกับขาออกไม่เจอ — เลือกขาเข้าเองจากรายการด้านบน");
  }
  app.settings.mic.device = *found;
  // The input is reopened only if it was already running; choosing a device does not switch the
  // microphone on.
  if (app.synth.outputs.mic_on) open_mic(app);
  notify(app.toasts, trf("ขาเข้า: {}", *found));
}

// Sets up a mixer that carries sound both ways over one cable: the input device, the button that
// matches it to the output, the input switch with its meter, and the sample rate. The output
// device itself is chosen in the card above.
void digital_mixer_card(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    card_header(c, device_glyph, "มิกเซอร์ดิจิทัล (USB)",
                "สำหรับมิกเซอร์ที่ต่อ USB สายเดียวทั้งเสียงเข้าและเสียงออก เช่น Yamaha AG06MK2 · "
                "เลือกขาออกที่การ์ด \"อุปกรณ์เสียง\" ด้านบน แล้วเลือกขาเข้าที่นี่");
    c.space(4);
    setting_row(c, "ขาเข้า (ไมค์ / มิกเซอร์)", "อุปกรณ์รับเสียงร้องและเครื่องดนตรี", [&](gui::Ui& row) {
      if (icon_button(row, refresh_glyph, "ค้นหาอุปกรณ์รับเสียงใหม่ (เสียบมิกเซอร์แล้วกดตรงนี้)")) {
        kept::input_devices.set(ctx, {list_devices(app, false), true});
      }
      // The result is carried out of the menu and used after it, so the device is not reopened
      // while its list is still being drawn.
      bool picked = false;
      const std::string shown =
          settings.mic.device ? *settings.mic.device : std::string(tr("ค่าเริ่มต้นของระบบ"));
      gui::combo_box(row, "digital-in", shown, {.width = 260}, [&](gui::Ui& list) {
        picked = input_device_list(list, devices(ctx, app, false), settings.mic.device, 520);
      });
      if (picked && app.synth.outputs.mic_on) open_mic(app);
    });
    c.space(4);
    if (gui::button(
            c, tr("ใช้อุปกรณ์เดียวกันทั้งเข้าและออก"),
            {.color = palette().text,
             .fill = palette().raised,
             .stroke = gui::Stroke{1.5f, palette().accent},
             .tooltip = tr("เลือกขาเข้าที่เป็นการ์ดเสียงตัวเดียวกับขาออกที่เลือกไว้ให้เอง (หาจากชื่อในวงเล็บ เช่น Yamaha "
                           "AG06MK2) ใช้เมื่อมิกเซอร์ต่อ USB ตัวเดียว")})
            .clicked()) {
      same_card_input(app, ctx);
    }
    c.space(6);
    // The state is taken once, so the chip's colour, its label and what a press does all follow
    // from the same value.
    const bool running = app.synth.outputs.mic_on;
    if (toggle_chip(c, running, running ? "รับเสียงเข้า: เปิด" : "รับเสียงเข้า: ปิด",
                    "เปิด/ปิดการรับเสียงจากไมค์หรือมิกเซอร์ · ต้องเปิดก่อน จึงจะเห็นแถบระดับเสียงและใช้ไมค์ร้องได้")) {
      if (running) {
        close_mic(app);
      } else {
        open_mic(app);
      }
    }
    // Read again instead of using the earlier value, because the chip may just have opened or
    // closed the input. If opening fails to turn it on, the hint stays and no meter is drawn.
    if (app.synth.outputs.mic_on) {
      input_level(c, app);
    } else {
      note(c, "กดปุ่ม \"รับเสียงเข้า\" ให้เป็นสีเขียวก่อน แล้วลองพูดหรือร้องเข้าไมค์ แถบด้านล่างจะขยับ");
    }
    gui::separator(c);
    gui::label(c, tr("ความถี่เสียง (Sample rate)"), {.color = palette().text});
    note(c, "ตามเครื่อง = ใช้ค่าที่ตั้งไว้ใน Windows · ถ้าเลือกแล้วโปรแกรมใช้ค่านั้นไม่ได้ จะใช้ค่าของเครื่องแทน (ดูบรรทัดล่าง)");
    c.space(2);
    c.wrapping_row([&](gui::Ui& row) {
      // Zero stands for the computer's own rate; the other entries are in hertz and are stored as
      // they are.
      constexpr std::pair<std::string_view, std::uint32_t> rates[] = {
          {"ตามเครื่อง", 0}, {"44100", 44100}, {"48000", 48000}, {"96000", 96000}, {"192000", 192000}};
      for (const auto& [text, rate] : rates) {
        if (toggle_chip(row, settings.outputs.sample_rate == rate, text,
                        "ความถี่เสียงที่ใช้ตอนเล่นและอัด ยิ่งสูงยิ่งละเอียดแต่กินเครื่อง · 48000 เหมาะกับงานทั่วไป")) {
          // As with the output device, the rate is stored only with a pass and the sound is then
          // restarted to use it.
          if (const auto pass = show_pass(app, LockedButton::sound_output)) {
            settings.outputs.sample_rate = rate;
            restart_audio(app, *pass);
          }
        }
      }
    });
    // The rate asked for and the rate in use can differ. With 96000 asked and 48000 in use, the
    // line names both and tells where to set it; with zero asked there is nothing to compare, and
    // only the rate in use is shown.
    const std::uint32_t actual = rate_in_use(app.synth.outputs.rate);
    note(c, settings.outputs.sample_rate != 0 && settings.outputs.sample_rate != actual
                ? trf("ตอนนี้ใช้ {} Hz (ขอ {} Hz แต่ใช้ไม่ได้) — ตั้งความถี่ที่ Windows: แผงควบคุม › เสียง › Playback › "
                      "ดับเบิลคลิกอุปกรณ์ › Advanced",
                      actual, settings.outputs.sample_rate)
                : trf("ตอนนี้ใช้ {} Hz", actual));
  });
}

void part_lock_card(gui::Ui& ui, App& app) {
  // The order is part of the settings: each row switches the entry of part_lock at its own
  // position. Moving a row without moving the stored values would make a saved lock silence
  // another part.
  constexpr std::pair<std::string_view, std::string_view> parts[] = {
      {"เบส", "ปิดแชนแนลที่เล่นเสียงเบส (ดูจากชนิดเครื่องดนตรีของแต่ละเพลง)"},
      {"กลองทั้งชุด", "ปิดกลองทั้งหมดของเพลง"},
      {"กระเดื่อง", "ปิดเฉพาะกระเดื่อง (กลองใหญ่) ส่วนอื่นของกลองยังดัง"},
      {"สแนร์", "ปิดเฉพาะสแนร์ ส่วนอื่นของกลองยังดัง"},
  };
  card(ui, [&](gui::Ui& c) {
    card_header(c, sound_glyph, "ล็อกปิดเสียงทุกเพลง",
                "ปิดเสียงส่วนนี้ไว้ทุกเพลงที่ขึ้นมา เหมาะกับคนที่อยากเล่นกลองหรือเบสเองขณะร้อง · ปิดสวิตช์ = เสียงกลับมา");
    bool changed = false;
    for (std::size_t at = 0; at < std::size(parts); ++at) {
      if (at > 0) gui::separator(c);
      c.scope(at, [&](gui::Ui& row) {
        // The row is drawn whatever was changed before it. Written as a short-circuiting "or", the
        // rows after a changed one would vanish for that frame.
        changed |= switch_row(row, parts[at].first, parts[at].second, app.settings.show.part_lock[at]);
      });
    }
    // Applied once after all the rows, and only on a change, because it reaches the mixer's
    // strips.
    if (changed) apply_strip_changes(app);
  });
}

// Chooses the recording's file type and, for MP3, its bit rate. It writes to the settings alone;
// nothing here starts or stops a recording.
void recording_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    card_header(c, sound_glyph, "บันทึกเสียง", "ปุ่มวงกลมแดงที่แถบล่าง บันทึกเพลง เสียงร้อง และไมค์รวมกันเป็นไฟล์");
    c.space(4);
    c.wrapping_row([&](gui::Ui& row) {
      gui::label(row, tr("ชนิดไฟล์"), {.color = palette().dim});
      using record::Format;
      // Shared by the three types, so that each card compares with the format in force and sets it
      // through the same two calls.
      const auto format_card = [&](std::string_view name, Format format, std::string_view tooltip) {
        if (choice_card(row, name, settings.recording.format() == format, tooltip).clicked())
          settings.recording.choose(format);
      };
      format_card("MP3", Format::mp3, tr("ไฟล์เล็ก เปิดได้ทุกเครื่อง เหมาะกับส่งต่อและฟังทั่วไป"));
      format_card("WAV", Format::wav,
                  tr("ไม่บีบอัด เสียงเหมือนต้นฉบับทุกอย่าง ไฟล์ใหญ่ประมาณ 7-10 เท่าของ MP3 เหมาะกับนำไปแต่งเสียงต่อ"));
      format_card("FLAC", Format::flac,
                  tr("เสียงเหมือนต้นฉบับทุกอย่างเหมือน WAV แต่ไฟล์เล็กกว่าประมาณครึ่งหนึ่ง "
                     "เปิดได้ในโปรแกรมเล่นเพลงส่วนใหญ่และมือถือรุ่นใหม่"));
    });
    c.space(4);
    // Read after the cards above, so the bit rates are enabled or greyed in the same frame in
    // which the type changes. The rate chosen is kept while another type is selected.
    const bool mp3 = settings.recording.format() == record::Format::mp3;
    c.enabled_if(mp3, [&](gui::Ui& part) {
      part.wrapping_row([&](gui::Ui& row) {
        gui::label(row, tr("คุณภาพ MP3"), {.color = palette().dim});
        constexpr std::pair<std::uint32_t, std::string_view> rates[] = {
            {128, "ไฟล์เล็กที่สุด เสียงดีพอสำหรับฟังทั่วไป"},
            {192, "ค่าแนะนำ เสียงใสและไฟล์ไม่ใหญ่"},
            {256, "เสียงละเอียดขึ้น ไฟล์ใหญ่ขึ้น"},
            {320, "คุณภาพสูงสุดของ MP3 ไฟล์ใหญ่ที่สุด"},
        };
        for (const auto& [kbps, hover] : rates) {
          if (choice_card(row, fmt::format("{} kbps", kbps), settings.recording.kbps == kbps, tr(hover))
                  .clicked())
            settings.recording.kbps = kbps;
        }
      });
    });
    c.space(4);
    // The sizes follow from the bit rate: four minutes are 240 seconds, and 128 kbps × 240 / 8
    // gives 3840 kB, about 3.8 MB. At 320 kbps it is 9600 kB.
    note(c, "เพลงยาว 4 นาที: 128 ≈ 3.8 MB · 192 ≈ 5.8 MB · 256 ≈ 7.7 MB · 320 ≈ 9.6 MB");
  });
}

// Lists the ports the first time they are needed and keeps them. An empty list is kept as well, so
// a device plugged in later appears after the refresh button is pressed.
MidiPortNames& midi_ports(gui::Context& ctx, App& app) {
  auto& kept = kept::midi_ports.at(ctx);
  if (!kept) kept = midi_port_refresh(app.midi);
  return *kept;
}

// Chooses where the song's MIDI goes and which devices are listened to. Ports are opened through
// open_midi_out() and open_midi_in(), which are handed the new choice; the card does not write
// these settings itself.
void midi_ports_card(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  config::Settings& settings = app.settings;
  const MidiPortNames& ports = midi_ports(ctx, app);
  card(ui, [&](gui::Ui& c) {
    c.row([&](gui::Ui& row) {
      gui::label(row, fmt::format("{}  MIDI", midi_glyph), 14, palette().text);
      if (icon_button(row, refresh_glyph, "ค้นหาอุปกรณ์ MIDI ใหม่"))
        kept::midi_ports.set(ctx, midi_port_refresh(app.midi));
    });
    note(c,
         "คีย์ ความดัง (VOL) ปิดเสียง / โซโล และเมโลดี้ร้องนำใช้ได้กับทุกทาง ส่วน SoundFont เฟดเดอร์ "
         "และเอฟเฟกต์ใช้กับ ZOV Engine เท่านั้น");
    c.space(2);
    setting_row(c, "MIDI Output", "เพลงเล่นออกทาง: เสียงในโปรแกรม หรือคีย์บอร์ด / ซาวด์โมดูลที่ต่อไว้",
                [&](gui::Ui& row) {
                  // The port named in the settings counts only while an output is open. If it
                  // could not be opened, the combo shows the built-in engine, which is what is
                  // heard, and picking the port again counts as a change and tries it once more.
                  const std::optional<std::string> current =
                      app.midi.midi_out ? settings.midi.out : std::optional<std::string>{};
                  std::optional<std::string> picked = current;
                  gui::combo_box(
                      row, "midi-out", current ? *current : std::string("ZOV Engine"), {.width = 260},
                      [&](gui::Ui& list) {
                        if (gui::selectable(list, with_icon(engine_glyph, "ZOV Engine"), !picked).clicked())
                          picked.reset();
                        for (const std::string& name : ports.outputs) {
                          if (gui::selectable(list, with_icon(midi_glyph, name), picked == name).clicked())
                            picked = name;
                        }
                      });
                  // Without this, the port would be opened again on each frame in which the card
                  // is drawn.
                  if (picked == current) return;
                  if (const auto pass = show_pass(app, LockedButton::sound_output))
                    open_midi_out(app, std::move(picked), *pass);
                });
    gui::separator(c);
    setting_row(c, "MIDI Input",
                "คีย์บอร์ด กลองไฟฟ้า หรือโปรแกรมอื่น (ผ่าน loopMIDI) ที่ส่งเข้ามาเล่นตามเพลง เสียงออกทางเดียวกับเพลง",
                [&](gui::Ui& row) {
                  // Channels are stored from 0 and shown from 1, so a stored 9 reads as channel
                  // 10. No value leaves each note on the channel it came in on.
                  std::optional<std::uint8_t> channel = settings.midi.in_channel;
                  const std::string shown = channel ? trf("ช่อง {}", *channel + 1) : std::string(tr("ช่องเดิม"));
                  gui::combo_box(
                      row, "midi-in-ch", shown, {.width = channel_combo_width(row)},
                      [&](gui::Ui& list) {
                        if (gui::selectable(list, tr("ช่องเดิม"), !channel).clicked()) channel.reset();
                        for (std::uint8_t at = 0; at < 16; ++at) {
                          if (gui::selectable(list, trf("ช่อง {}", at + 1), channel == at).clicked())
                            channel = at;
                        }
                      })
                      .tooltip(tr("ย้ายทุกโน้ตจากอุปกรณ์ที่ฟังอยู่ไปช่องเดียว เช่น ช่อง 16 ที่เพลงมักไม่ใช้ "
                                  "(กลองไฟฟ้าส่วนใหญ่ใช้ช่อง 10 อยู่แล้ว เลือก ช่องเดิม)"));
                  // The devices stay the same; they are passed again because channel and devices
                  // are set by one call.
                  if (channel != settings.midi.in_channel) open_midi_in(app, settings.midi.ins, channel);
                });
    for (std::size_t at = 0; at < ports.inputs.size(); ++at) {
      const std::string& name = ports.inputs[at];
      // A copy that the switch turns over. The settings are the truth, so if the change does not
      // take, the switch is drawn in its old place in the next frame.
      bool on = std::ranges::find(settings.midi.ins, name) != settings.midi.ins.end();
      bool flipped = false;
      c.scope(at, [&](gui::Ui& scoped) {
        scoped.row([&](gui::Ui& row) {
          flipped = toggle_switch(row, on)
                        .tooltip(tr("เปิดเพื่อให้โปรแกรมฟังอุปกรณ์นี้ เปิดได้หลายอันพร้อมกัน เช่น กลองไฟฟ้า + พอร์ต loopMIDI "
                                    "จากโปรแกรมอื่น"))
                        .changed();
          gui::label(row, name, {.color = on ? palette().text : palette().dim});
        });
      });
      if (flipped) {
        // The change is made on a copy of the names and handed over whole, so the list in the
        // settings is not altered while it is being searched. Switching off erases every equal
        // name, which also clears a duplicate.
        std::vector<std::string> names = settings.midi.ins;
        if (on) {
          names.push_back(name);
        } else {
          std::erase(names, name);
        }
        open_midi_in(app, std::move(names), settings.midi.in_channel);
        break;  // one change a frame
      }
    }
    if (ports.inputs.empty()) {
      note(c,
           "ยังไม่พบอุปกรณ์รับสัญญาณ MIDI เสียบกลองหรือคีย์บอร์ดแล้วกด ค้นหาใหม่ (ลูกศรวนมุมขวาบน)  ·  "
           "จะรับจากโปรแกรมอื่น: ติดตั้ง loopMIDI สร้างพอร์ต แล้วกดค้นหาใหม่");
    }
    // One line is enough for both directions, and the output's error goes first. The line about
    // finding no device appears only when neither direction failed, so a broken MIDI system is not
    // reported as an unplugged cable.
    const std::string& failure = ports.output_error.empty() ? ports.input_error : ports.output_error;
    if (!failure.empty()) {
      note_line(c, trf("ระบบ MIDI ใช้ไม่ได้ — {}", failure), palette().dim);
    } else if (ports.inputs.empty() && ports.outputs.empty()) {
      note_line(c, tr("ไม่พบอุปกรณ์ MIDI — เสียบแล้วกดค้นหาใหม่"), palette().dim);
    }
  });
}

// The channel is shown from 1 and the note or controller number as it is stored: channel 9 with
// note 36 reads as channel 10, pad 36.
std::string trigger_text(const config::Trigger& trigger) {
  return trigger.kind == config::Trigger::Kind::note
             ? trf("MIDI ช่อง {} · โน้ต/แพด {}", trigger.ch + 1, trigger.num)
             : trf("MIDI ช่อง {} · ปุ่มหมุน/สไลเดอร์ CC {}", trigger.ch + 1, trigger.num);
}

// One button starts and cancels the teaching, and the combo beside it chooses the action. While
// waiting, two things are set together: the action to be bound in MidiIo, and the flag that tells
// the input to catch the next message. They must be cleared together as well.
void learn_control(gui::Ui& row, App& app, bool any_input) {
  gui::Context& ctx = row.ctx();
  MidiIo& midi = app.midi;
  // The chosen action lives in the context's memory, so it survives between frames without being a
  // setting.
  config::Action& chosen = kept::midi_action.at(ctx);
  if (midi.learning) {
    if (gui::button(row, tr("กำลังรอสัญญาณ… (กดเพื่อยกเลิก)"),
                    {.color = chosen_text(),
                     .stroke = gui::Stroke{1.5f, on_green},
                     .tooltip = tr("รอรับสัญญาณจากอุปกรณ์อยู่ หมุนปุ่มหรือกดแพดที่ต้องการ 1 ครั้ง หรือกดอีกครั้งเพื่อยกเลิก")})
            .clicked()) {
      midi.learning.reset();
      midi.midi_in->learning = false;
    }
  } else if (gui::button(row, tr("สอน"),
                         {.tooltip = tr("เริ่มสอน: จากนั้นหมุนปุ่มหรือกดแพดบนอุปกรณ์ MIDI 1 ครั้ง "
                                        "โปรแกรมจะจำว่าปุ่มนั้นสั่งงานที่เลือกไว้")})
                 .clicked()) {
    // With no input open the wait could not end by itself, so the user is told what to switch on
    // and nothing is set.
    if (!any_input) {
      notify_error(app.toasts, "ยังไม่ได้เปิดอุปกรณ์ MIDI Input — เปิดสวิตช์ของอุปกรณ์ด้านบนก่อน");
    } else {
      // The action is copied when the button is pressed; picking another in the combo during the
      // wait does not change the one being taught.
      midi.learning = chosen;
      midi.midi_in->learning = true;
    }
  }
  gui::combo_box(row, "midi-action", midi_action_label(chosen), {.width = 250}, [&](gui::Ui& list) {
    for (const config::Action& action : learn_actions()) {
      // Kind and channel together make an action the same: the volume of two channels shares a
      // kind but counts as two entries.
      const bool same = action.kind == chosen.kind && action.channel == chosen.channel;
      if (gui::selectable(list, midi_action_label(action), same).clicked()) chosen = action;
    }
  }).tooltip(tr("สิ่งที่ปุ่มจะสั่ง: ความดัง ต้องใช้ปุ่มหมุนหรือสไลเดอร์ ส่วนเล่น/พัก เพลงถัดไป ปิดเสียง ใช้ปุ่มกดหรือแพดก็ได้"));
}

// Shows the last message received, teaches new controls and lists the ones already taught. Whether
// an input is open is found once and decides both the hint here and what the teach button does.
void midi_learn_card(gui::Ui& ui, App& app) {
  const bool any_input = any_input_open(app.midi);
  card(ui, [&](gui::Ui& c) {
    card_header(c, midi_glyph, "สั่งงานด้วย MIDI (MIDI Learn)",
                "สอนโปรแกรมให้ปุ่มหมุน สไลเดอร์ ปุ่มกด หรือแพดกลองบนอุปกรณ์ MIDI ไปสั่งงานโปรแกรม เช่น ปรับความดัง "
                "เลื่อนเฟดเดอร์ในมิกเซอร์ เล่น / พัก เพลงถัดไป ปุ่มที่สอนไว้แล้วจะไม่ส่งเสียงโน้ตออกมา");
    c.space(4);
    if (!any_input) {
      note_line(c, tr("ยังไม่ได้เปิดอุปกรณ์ MIDI Input ด้านบน (เปิดสวิตช์ของอุปกรณ์ก่อน)"), palette().dim);
    } else if (const auto last = app.midi.midi_in->last()) {
      note_line(c, fmt::format("{} {}", tr("สัญญาณล่าสุด:"), midi_message_text(*last)), palette().accent);
      // Messages come from the device and not from the window's own input, so a frame is asked for
      // ten times a second to show them. With no input open there is nothing to wait for and no
      // repaint is asked for.
      c.ctx().request_repaint(0.1);
    } else {
      note_line(c, tr("ยังไม่ได้รับสัญญาณ — ลองตีแพดหรือหมุนปุ่มบนอุปกรณ์"), palette().dim);
      c.ctx().request_repaint(0.1);
    }
    c.space(2);
    setting_row(c, "เพิ่มปุ่มสั่งงาน", "เลือกว่าจะให้ทำอะไร กด สอน แล้วหมุนปุ่มหรือกดแพดบนอุปกรณ์ 1 ครั้ง (สอนซ้ำเพื่อเปลี่ยนปุ่ม)",
                [&](gui::Ui& row) { learn_control(row, app, any_input); });
    c.space(2);
    // A copy is drawn, so the loop does not depend on the stored list staying unchanged.
    const std::vector<config::Bind> binds = app.settings.midi.binds;
    if (binds.empty()) note(c, "ยังไม่ได้สอนปุ่มไหนเลย");
    std::optional<config::Trigger> forget;
    for (std::size_t at = 0; at < binds.size(); ++at) {
      c.scope(at, [&](gui::Ui& scoped) {
        scoped.row([&](gui::Ui& row) {
          gui::label(row, midi_action_label(binds[at].action), {.color = palette().text});
          gui::label(row, fmt::format("←  {}", trigger_text(binds[at].trigger)), 12, palette().dim);
          // At the end of the row, however long its texts.
          constexpr float forget_width = 32;
          // Fills what is left so the button ends at the right edge: with 200 points left it skips
          // 168. When the texts have used up the row, the space is held at zero instead of turning
          // negative.
          row.space(std::max(0.0f, row.available_width() - forget_width));
          if (icon_button(row, close_glyph, "เลิกใช้ปุ่มนี้ (ปุ่มจะกลับไปส่งเสียงโน้ตตามปกติ)"))
            forget = binds[at].trigger;
        });
      });
    }
    if (forget) {
      // Removed by its trigger and not by its position, so any other bind with an equal trigger
      // goes with it.
      std::erase_if(app.settings.midi.binds,
                    [&](const config::Bind& bind) { return bind.trigger == *forget; });
      // The input keeps triggers of its own and must be given the shortened list; otherwise it
      // would go on treating the control as taught.
      app.midi.midi_in->set_triggers(app.settings.midi.binds);
    }
  });
}

void sound_window_card(gui::Ui& ui, App& app) {
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "SoundFont และเสียงเครื่องดนตรี", "เลือกไฟล์เสียง เสียงของแต่ละแชนแนล เครื่องดนตรี และชุดกลอง",
                [&](gui::Ui& row) {
                  if (gui::button(row, trf("{}  เปิดหน้าต่างเสียง  ·  Ctrl F", sound_glyph)).clicked()) {
                    // Goes through the command instead of opening the window directly, so the
                    // button takes the same path as other callers of that command.
                    run_command(app, Command::sound_panel);
                  }
                });
  });
}

}  // namespace

// The first four cards are shown to everyone. The MIDI cards and the way to the sound window
// follow in advanced mode only; leaving that mode hides them but does not close any port.
void audio_section(gui::Ui& ui, App& app) {
  audio_device_card(ui, app);
  digital_mixer_card(ui, app);
  part_lock_card(ui, app);
  recording_card(ui, app.settings);
  if (!app.settings.ui.advanced) return;
  midi_ports_card(ui, app);
  midi_learn_card(ui, app);
  sound_window_card(ui, app);
}

// An empty list is listed again the next time the section opens.
void forget_empty_devices(gui::Context& ctx) {
  for (const auto& id : {kept::output_devices, kept::input_devices}) {
    // A list never asked for has no memory yet and is passed over. Only the mark is cleared, not
    // the names, and a list with devices in it is kept until the refresh button is pressed.
    if (DeviceNames* kept = id.find(ctx); kept && kept->names.empty()) kept->listed = false;
  }
}

}  // namespace zov::player::ui::settings
