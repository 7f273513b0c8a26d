/*
 * Runs the converter window frame by frame: a dropped folder is taken in first, then the batch and
 * the dialog are polled, and then the shared page is drawn with this window's texts, cards and
 * start action. The cards edit `choices` in place, and a start turns them into a job of its own
 * that the batch works through while frames go on. Choices are loaded on construction and written
 * back on save and after a start that passed its checks.
 */
#include "window/studio_app.h"

#include "zov_base/file.h"
#include "zov_base/utf8.h"
#include "zov_toolshell/converter_page.h"
#include "zov_toolshell/settings_file.h"

namespace zov::studio {
namespace {

using toolshell::RowKind;

// The window tests find the start button by the exact `.start` text, so a new wording has to be
// carried over there.
const toolshell::PageTexts page_texts{
    .title = "ZOV Song Dodoveroz v5.5.5",
    .subtitle =
        "แปลงโฟลเดอร์ NCN ทั้งโฟลเดอร์เป็นไฟล์เพลง .zov · ใส่คอร์ด ท่อนเพลง และข้อมูลชิ้นดนตรีให้เอง · "
        "โฟลเดอร์ย่อยเหมือนต้นฉบับ",
    .badge = "NCN  →  ZOV",
    .badge_tooltip = "ต้นฉบับ: โฟลเดอร์ NCN ที่มีไฟล์ .mid .lyr .cur · ผลลัพธ์: ไฟล์เพลง .zov สำหรับโปรแกรมคาราโอเกะ",
    .start = "เริ่มแปลงเป็นไฟล์ .zov",
    .start_tooltip = "เริ่มแปลงทุกเพลงในโฟลเดอร์ แล้วสร้างไฟล์ .zov",
    .stop_tooltip = "หยุดหลังจากเพลงที่กำลังแปลงอยู่เสร็จ (กดเริ่มใหม่แล้วแปลงต่อได้ เพราะข้ามเพลงที่แปลงแล้ว)",
    .success_tooltip = "แปลงและตรวจสอบแล้ว",
    .skipped_tooltip = "มีไฟล์ .zov อยู่แล้ว จึงไม่แปลงซ้ำ",
    .incomplete_tooltip = "เพลงที่ขาดไฟล์ .mid / .lyr / .cur อย่างใดอย่างหนึ่ง",
    .empty_report = "ยังไม่มีรายการ — เลือกโฟลเดอร์แล้วกดปุ่มเริ่มแปลง",
    .open_folder_tooltip = "เปิดโฟลเดอร์ที่เก็บไฟล์ .zov",
};

// Loading and saving both go through this table, so a name changed here no longer matches settings
// stored under the old one. The pointers lead into the caller's `choices`, which must outlive the
// returned array.
std::array<toolshell::Setting, 8> settings_of(RunChoices& choices) {
  return {{
      {"source", &choices.source},
      {"dest", &choices.dest},
      {"skip_existing", &choices.skip_existing},
      {"mirror_dirs", &choices.mirror_dirs},
      {"verify", &choices.verify},
      {"with_chords", &choices.with_chords},
      {"with_sections", &choices.with_sections},
      {"with_mix", &choices.with_mix},
  }};
}

}  // namespace

// The body must use host_, since the parameter has been moved from by then.
DodoverozApp::DodoverozApp(toolshell::Host host) : host_(std::move(host)) {
  toolshell::load_settings(host_, settings_of(choices));
}

void DodoverozApp::save(gui::Store&) {
  toolshell::save_settings(host_, settings_of(choices), "");
}

// A drop counts while no run is on and if it names a folder; a dropped file leaves the source as
// it was.
void DodoverozApp::take_dropped_folder(gui::Context& ctx) {
  const auto dropped = toolshell::dropped_path(ctx);
  if (dropped && !batch.is_running() && is_folder(*dropped)) choices.source = utf8::lossy(*dropped);
}

void DodoverozApp::ui(gui::Ui& root) {
  take_dropped_folder(root.ctx());
  // Polling comes before drawing, so what the run or the dialog has delivered can show in this
  // same frame.
  batch.poll();
  dialog.poll();
  toolshell::draw_converter_page(root, {.texts = page_texts,
                                        .host = host_,
                                        .batch = batch,
                                        .cards = [&](gui::Ui& ui) { cards(ui); },
                                        .start = [&] { start_run(); }});
}

void DodoverozApp::start_run() {
  // Without this a second start would wipe the report of the run in progress.
  if (batch.is_running()) return;
  toolshell::Report& report = batch.report;
  // Cleared before the checks, so a refused start shows its own error and no rows of the last run.
  report = {};
  auto job = prepare_run(choices);
  if (!job) return report.report_error(std::move(job.error()));

  // The job is read here and for the two rows below before it is moved into the run's closure. The
  // rows go in ahead of batch.start, so they head the report.
  report.last_output = job->dest;
  report.push_row(RowKind::information, fmt::format("ต้นฉบับ: {}", job->source));
  report.push_row(RowKind::information, fmt::format("ปลายทาง: {}", job->dest));
  // The closure owns the job, so later edits to `choices` do not reach the run.
  batch.start(host_, [job = std::move(*job)](const toolshell::RunLink& link) { run_batch(job, link); });
  save_settings(host_, settings_of(choices), "");
}

void DodoverozApp::cards(gui::Ui& ui) {
  // Every pick button of a frame shows the dialog as it stood when the frame began, also in the frame that
  // opens it.
  const bool no_dialog = !dialog.is_open();
  folders_card(ui, no_dialog);
  ui.space(12);
  stem_card(ui, stems, dialog, host_, no_dialog);
}

// `field` serves twice: its present text goes into the request as the folder, and the answer
// replaces it. The callback keeps a reference to it beyond this call, until a later poll brings
// the answer, so pass a member such as choices.source and never a local.
void DodoverozApp::pick_folder(std::string& field, std::string_view title) {
  const platform::DialogRequest request{
      .pick = platform::DialogRequest::Pick::folder, .title = std::string(title), .folder = field};
  dialog.open(host_, request, [&field](const std::string& path) { field = utf8::lossy(path); });
}

void DodoverozApp::folders_card(gui::Ui& ui, bool no_dialog) {
  const bool idle = !batch.is_running();
  // Typing needs just an idle batch, while a pick button needs a closed dialog too.
  const bool can_pick = idle && no_dialog;
  toolshell::card(ui, "เลือกโฟลเดอร์", [&](gui::Ui& inside) {
    toolshell::muted_label(inside,
                           "โฟลเดอร์ NCN ต้นฉบับ (ที่มี Song / Lyrics / Cursor) — ลากโฟลเดอร์มาวางในหน้าต่างนี้ได้เลย");
    inside.row([&](gui::Ui& row) {
      row.enabled_if(
          idle, [&](gui::Ui& field) { toolshell::path_field(field, choices.source, "C:\\...\\NCN", 1); });
      if (toolshell::pick_button(row, toolshell::Picks::folder,
                                 "เลือกโฟลเดอร์ NCN แล้วแปลงทุกเพลงที่อยู่ข้างใน (รวมโฟลเดอร์ย่อยทั้งหมด)", can_pick)) {
        pick_folder(choices.source, "เลือกโฟลเดอร์ NCN (ที่มี Song / Lyrics / Cursor)");
      }
    });
    inside.space(4);
    toolshell::muted_label(inside,
                           "โฟลเดอร์ปลายทางสำหรับไฟล์ .zov (เว้นว่าง = สร้างข้างโฟลเดอร์ต้นฉบับ ชื่อ …_ZOV) — "
                           "ต้องอยู่นอกโฟลเดอร์ต้นฉบับ");
    inside.row([&](gui::Ui& row) {
      row.enabled_if(
          idle, [&](gui::Ui& field) { toolshell::path_field(field, choices.dest, "C:\\...\\NCN_ZOV", 1); });
      if (toolshell::pick_button(row, toolshell::Picks::folder, "เลือกที่เก็บไฟล์ .zov ที่แปลงเสร็จ", can_pick)) {
        pick_folder(choices.dest, "เลือกโฟลเดอร์ปลายทางสำหรับไฟล์ .zov");
      }
    });
    // A destination typed in is shown as it stands; an empty one gets the default beside the
    // source, for example /songs/NCN gives /songs/NCN_ZOV. A source of / has no default, and then
    // no line is drawn.
    const auto output = choices.dest.empty() ? default_dest_folder(toolshell::clean_path(choices.source))
                                             : std::optional<std::string>(choices.dest);
    if (output && !choices.source.empty()) {
      toolshell::muted_label(inside, fmt::format("ผลลัพธ์จะอยู่ที่:  {}", *output));
    }
    inside.space(6);
    // The switches have no idle check here: flipped during a run, they change `choices` for the
    // next start and not the job under way.
    toolshell::switch_row(
        inside, {{"ข้ามเพลงที่แปลงแล้ว", choices.skip_existing,
                  "เปิด: เพลงที่มีไฟล์ .zov อยู่แล้วจะไม่ถูกแปลงซ้ำ (แปลงต่อจากครั้งก่อนได้) · ปิด: แปลงใหม่และเขียนทับ"},
                 {"สร้างโฟลเดอร์ย่อยให้ครบเหมือนต้นฉบับ", choices.mirror_dirs,
                  "เปิด: สร้างโฟลเดอร์ย่อยทุกอันให้เหมือนต้นฉบับ (รวม Lyrics / Cursor ที่ไม่มีไฟล์ .zov) · ปิด: "
                  "สร้างเฉพาะโฟลเดอร์ที่มีเพลง · ไฟล์ .zov วางในโฟลเดอร์เดียวกับไฟล์เพลง (Song) ของต้นฉบับเสมอ"},
                 {"ตรวจทุกไฟล์หลังแปลง", choices.verify,
                  "เปิด: เปิดไฟล์ที่เพิ่งเขียนขึ้นมาอ่านซ้ำแล้วเทียบกับต้นฉบับทุกไฟล์ (ช้าลงเล็กน้อยแต่แน่ใจ) · ปิด: ไม่ตรวจเทียบ"}});
    inside.space(6);
    toolshell::muted_label(inside,
                           "ข้อมูลเพิ่มในไฟล์ .zov รุ่นใหม่ (โปรแกรมคาราโอเกะอ่านแล้วนำไปใช้เอง · "
                           "เพลงเก่าที่ไม่มีข้อมูลเหล่านี้ยังเปิดได้ตามปกติ)");
    toolshell::switch_row(
        inside, {{"คอร์ด", choices.with_chords,
                  "คืออะไร: คอร์ดของเพลง (เช่น C G Am F) ที่โปรแกรมคำนวณจากโน้ตตอนแปลงแล้วเก็บไว้ในไฟล์ · เปิดไว้: "
                  "เปิดเพลงแล้วขึ้นคอร์ดทันที ถูกต้องเท่ากันทุกครั้ง ไม่ต้องคำนวณใหม่ · ใช้เมื่อ: "
                  "อยากให้ผู้เล่นกีตาร์/คีย์บอร์ดเล่นตามได้"},
                 {"ท่อนเพลง", choices.with_sections,
                  "คืออะไร: ตำแหน่งของอินโทร ท่อนร้อง ท่อนฮุค โซโล่ และท่อนจบ ที่โปรแกรมแบ่งจากเนื้อร้อง · เปิดไว้: "
                  "ในโปรแกรมกดข้ามไปท่อนที่ต้องการได้ · ใช้เมื่อ: ต้องการข้ามอินโทร วนไปท่อนฮุค หรือเตรียมโชว์"},
                 {"ชิ้นดนตรี/มิกซ์", choices.with_mix,
                  "คืออะไร: บอกว่าแต่ละช่องของเพลงเป็นเครื่องดนตรีอะไร (กีตาร์ เบส กลอง เมโลดี้ ฯลฯ) · เปิดไว้: "
                  "ไฟล์พร้อมรับการปรับมิกซ์ประจำเพลงในอนาคต · ใช้เมื่อ: อยากเก็บข้อมูลชิ้นดนตรีไว้กับเพลง"}});
  });
}

}  // namespace zov::studio
