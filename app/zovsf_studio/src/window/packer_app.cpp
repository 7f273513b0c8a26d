/*
 * Draws the converter's window afresh each frame and starts its runs. ui takes in a dropped path,
 * polls the batch and the dialog, and hands the shared converter page two callbacks, which lead
 * back to cards and start_run. The fields write straight into choices, which the settings file
 * loads and saves. A run gets a job made from choices and moved into its thread, so the window and
 * the run share no texts.
 */
#include "window/packer_app.h"

#include "zov_base/utf8.h"
#include "zov_gui/icons.h"
#include "zov_gui/text_field.h"
#include "zov_toolshell/converter_page.h"
#include "zov_toolshell/settings_file.h"

namespace zov::packer {
namespace {

using Pick = platform::DialogRequest::Pick;
using toolshell::RowKind;

const toolshell::PageTexts page_texts{
    .title = "ZOV SoundFont Dodoveroz",
    .subtitle = "แปลง SoundFont (.sf2 / .sf3) เป็นไฟล์ซาวด์ของ ZOV (.zovsf) · ใส่ชื่อผู้สร้าง",
    .badge = "SF2 / SF3  →  ZOVSF",
    .badge_tooltip = "ตัวที่แปลงได้: .sf2 และ .sf3 ผลลัพธ์: .zovsf",
    .start = "เริ่มแปลงไฟล์ .zovsf",
    .start_tooltip = "เริ่มแปลงทุกไฟล์ที่เลือก แล้วสร้างไฟล์ .zovsf",
    .stop_tooltip = "หยุดหลังจากไฟล์ที่กำลังแปลงอยู่เสร็จ",
    .success_tooltip = "แปลงและตรวจสอบแล้ว",
    .skipped_tooltip = "มีไฟล์ .zovsf อยู่แล้ว จึงไม่แปลงซ้ำ",
    .incomplete_tooltip = "ไม่ใช่ไฟล์ SoundFont 2 ที่สมบูรณ์",
    .empty_report = "ยังไม่มีรายการ — เลือกไฟล์แล้วกดปุ่มเริ่มแปลง",
    .open_folder_tooltip = "เปิดโฟลเดอร์ที่เก็บไฟล์ .zovsf",
};

// One table for loading and saving, made of pointers into choices, so it must not outlive them.
// The names are the keys of the stored values. The array's size must grow with the list, or a new
// entry does not compile.
std::array<toolshell::Setting, 8> settings_of(PackChoices& choices) {
  return {{
      {"source", &choices.source},
      {"dest", &choices.dest},
      {"author", &choices.author},
      {"copyright", &choices.copyright},
      {"version", &choices.version},
      {"note", &choices.note},
      {"skip_existing", &choices.skip_existing},
      {"recurse", &choices.recurse},
  }};
}

void labelled_field(gui::Ui& ui, std::string_view label, std::string& text, bool enabled) {
  toolshell::muted_label(ui, label);
  ui.enabled_if(enabled, [&](gui::Ui& field) { gui::text_field(field, text, {.width = gui::infinity}); });
}

}  // namespace

// choices already holds its defaults here, and the stored settings are laid over them.
SfDodoverozApp::SfDodoverozApp(toolshell::Host host) : host_(std::move(host)) {
  toolshell::load_settings(host_, settings_of(choices));
}

void SfDodoverozApp::save(gui::Store&) {
  toolshell::save_settings(host_, settings_of(choices), " ");
}

void SfDodoverozApp::ui(gui::Ui& root) {
  // A path dropped during a run is ignored, in line with the source field, which is disabled then.
  if (const auto dropped = toolshell::dropped_path(root.ctx()); dropped && !batch.is_running()) {
    choices.source = utf8::lossy(*dropped);
  }
  // Polled before drawing, so that this frame shows what the run and the dialog have brought since
  // the last one.
  batch.poll();
  dialog.poll();
  toolshell::draw_converter_page(root, {.texts = page_texts,
                                        .host = host_,
                                        .batch = batch,
                                        .cards = [&](gui::Ui& ui) { cards(ui); },
                                        .start = [&] { start_run(); }});
}

// Makes a job from the choices and hands it to the batch. A refusal is shown in the report, and
// then no thread starts and no settings are saved.
void SfDodoverozApp::start_run() {
  // Clearing the report below would wipe the rows of a run still going on.
  if (batch.is_running()) return;
  toolshell::Report& report = batch.report;
  report = {};
  auto job = prepare_job(choices);
  if (!job) return report.report_error(std::move(job.error()));

  // Must be read before the job is moved into the thread's function. Without a destination the
  // banks lie beside their sources, so the root is remembered instead.
  report.last_output = job->dest.value_or(job->root);
  report.push_row(RowKind::information, fmt::format("เริ่มแปลง {} ไฟล์", job->files.size()));
  // The function owns the job, so typing in the window cannot change a run that has begun.
  batch.start(host_, [job = std::move(*job)](const toolshell::RunLink& link) { run_job(job, link); });
  toolshell::save_settings(host_, settings_of(choices), " ");
}

void SfDodoverozApp::cards(gui::Ui& ui) {
  files_card(ui);
  ui.space(12);
  maker_card(ui);
}

// The answer comes in a later frame through dialog.poll, long after this call has returned. The
// callback keeps a reference to field, so field must live as long as the dialog; the callers pass
// members of choices. The field's present text is where the dialog is asked to start.
void SfDodoverozApp::open_dialog(Pick pick, std::string& field, std::string_view title) {
  platform::DialogRequest request{.pick = pick, .title = std::string(title), .folder = field};
  if (pick == Pick::file) request.filters = {{"SoundFont", {"sf2", "sf3"}}};
  dialog.open(host_, request, [&field](const std::string& path) { field = utf8::lossy(path); });
}

void SfDodoverozApp::files_card(gui::Ui& ui) {
  const bool idle = !batch.is_running();
  // There is one dialog object for the three buttons, so they are all off while it is open.
  const bool can_pick = idle && !dialog.is_open();
  toolshell::card(ui, "เลือกไฟล์", [&](gui::Ui& inside) {
    toolshell::muted_label(inside, "ไฟล์หรือโฟลเดอร์ SoundFont ต้นฉบับ (.sf2 / .sf3) — ลากมาวางในหน้าต่างนี้ได้เลย");
    inside.row([&](gui::Ui& row) {
      row.enabled_if(idle, [&](gui::Ui& field) {
        toolshell::path_field(field, choices.source, "C:\\...\\SoundFonts", 2);
      });
      if (toolshell::pick_button(row, toolshell::Picks::folder,
                                 "เลือกโฟลเดอร์ แล้วแปลงทุกไฟล์ .sf2 / .sf3 ที่อยู่ข้างใน", can_pick)) {
        open_dialog(Pick::folder, choices.source, "เลือกโฟลเดอร์ที่มีไฟล์ .sf2 / .sf3");
      }
      if (toolshell::pick_button(row, toolshell::Picks::file, "เลือกไฟล์ SoundFont เดียว", can_pick)) {
        open_dialog(Pick::file, choices.source, "เลือกไฟล์ SoundFont (.sf2 / .sf3)");
      }
    });
    inside.space(4);
    toolshell::muted_label(inside, "โฟลเดอร์ปลายทางสำหรับไฟล์ .zovsf (เว้นว่าง = วางไว้ข้างไฟล์ต้นฉบับ)");
    inside.row([&](gui::Ui& row) {
      row.enabled_if(
          idle, [&](gui::Ui& field) { toolshell::path_field(field, choices.dest, "C:\\...\\ZOVSF", 1); });
      if (toolshell::pick_button(row, toolshell::Picks::folder, "เลือกที่เก็บไฟล์ .zovsf ที่แปลงเสร็จ", can_pick)) {
        open_dialog(Pick::folder, choices.dest, "เลือกโฟลเดอร์ปลายทางสำหรับไฟล์ .zovsf");
      }
    });
    inside.space(6);
    // No idle flag is given here, unlike for the fields. A switch changed during a run counts from
    // the next one, as the job has its own skip_existing and its files are already listed.
    toolshell::switch_row(inside, {{"ข้ามไฟล์ที่มีอยู่แล้ว", choices.skip_existing,
                                    "เปิด: ไฟล์ .zovsf ที่มีอยู่แล้วจะไม่ถูกแปลงซ้ำ · ปิด: แปลงใหม่และเขียนทับ"},
                                   {"รวมโฟลเดอร์ย่อย", choices.recurse,
                                    "เปิด: แปลงไฟล์ในโฟลเดอร์ย่อยด้วย (ปลายทางจะมีโฟลเดอร์ย่อยตามเดิม)"}});
  });
}

void SfDodoverozApp::maker_card(gui::Ui& ui) {
  const bool idle = !batch.is_running();
  toolshell::card(ui, "ข้อมูลผู้สร้าง (ใส่ไว้ในไฟล์ และแสดงในโปรแกรมคาราโอเกะ)", [&](gui::Ui& inside) {
    // The function is called once per column: index 0 draws the author, and the other the version.
    // The return leaves after the first field.
    inside.columns(2, [&](gui::Ui& column, int index) {
      if (index == 0) return labelled_field(column, "ผู้สร้าง / แบรนด์", choices.author, idle);
      labelled_field(column, "เวอร์ชัน", choices.version, idle);
    });
    labelled_field(inside, "ลิขสิทธิ์ / เงื่อนไขการใช้งาน", choices.copyright, idle);
    labelled_field(inside, "หมายเหตุ (ไม่บังคับ)", choices.note, idle);
    inside.space(2);
    // Tells why there is no field for the name: convert_soundfont sets it from each source's file
    // name.
    gui::label(inside, toolshell::with_icon(icon::lock, "ชื่อชุดเสียงใช้ชื่อไฟล์ต้นฉบับ"), 12, toolshell::color::muted);
  });
}

}  // namespace zov::packer
