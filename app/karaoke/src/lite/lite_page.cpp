/*
 * Draws the lite player's help page anew in each frame, straight from the app's state: the steps,
 * then updates, language, sound sets and loudness, with the way back to the stage last. Clicks on
 * language and loudness write to the settings at once, while those on updates and sound go on to
 * the update functions, the sound-set functions and the file dialog. The sound section first notes
 * what was clicked and acts after its list is drawn, once show mode has given a pass. Leaving the
 * page is a write to the caller's page variable.
 */
#include "lite/lite_page.h"

#include "app/app.h"
#include "app/dialogs.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "library/library.h"
#include "lite/sound_sets.h"
#include "lite/widgets.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "update/install.h"
#include "update/updates.h"
#include "zov_base/overloaded.h"
#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {
namespace {

using namespace update::status;

constexpr gui::Vec2 sound_set_min_size{260, 40};

constexpr std::string_view help_steps[] = {
    "1. กดปุ่ม ค้นหาเพลง พิมพ์ชื่อเพลงหรือชื่อนักร้อง แล้วกด เลือกเพลงนี้",
    "2. เพลงจะเริ่มเล่นเอง ร้องตามตัวหนังสือบนจอได้เลย",
    "3. เสียงสูงหรือต่ำไป กดปุ่ม คีย์ − หรือ คีย์ + เสียงดังหรือเบาไป กดปุ่ม เสียง",
    "4. อยากร้องเพลงต่อไป เลือกเพลงเพิ่ม มันจะเข้าคิวและเล่นต่อให้เอง",
};

void wrapped(gui::Ui& ui, std::string_view text, gui::Font font, gui::Color color) {
  gui::label(ui, text, {.font = font, .color = color, .overflow = gui::Overflow::wrap});
}

// Translates its text itself. The two helpers below take text that has already been through tr or
// trf, since a status line can hold a number or a joined label.
void section_heading(gui::Ui& ui, std::string_view thai) {
  gui::label(ui, tr(thai), gui::bold(22), look::text());
}

void explanation(gui::Ui& ui, std::string_view text) {
  wrapped(ui, text, gui::Font(16), look::dim());
}

void status_line(gui::Ui& ui, std::string_view text, gui::Color color) {
  wrapped(ui, text, gui::Font(18), color);
}

// The text is still the untranslated Thai, which update_section passes through tr; `failed` turns
// the line to the danger colour.
struct StatusText {
  std::string_view thai;
  bool failed = false;
};

// There is no catch-all case, so a status added to the variant has to get its own text here before
// this compiles.
StatusText update_status_text(const update::UpdateStatus& status) {
  return std::visit(Overloaded{
                        [](const Idle&) { return StatusText{"ยังไม่ได้ตรวจ"}; },
                        [](const Checking&) { return StatusText{"กำลังตรวจหาเวอร์ชันใหม่…"}; },
                        [](const UpToDate&) { return StatusText{"โปรแกรมเป็นรุ่นล่าสุดแล้ว"}; },
                        // Found and not fetched: the full player can switch off the downloads that
                        // come by themselves.
                        [](const Available&) { return StatusText{"มีรุ่นใหม่ กดปุ่ม ดาวน์โหลดรุ่นใหม่"}; },
                        [](const Downloading&) { return StatusText{"มีรุ่นใหม่ กำลังดาวน์โหลดให้เอง…"}; },
                        [](const Ready&) { return StatusText{"รุ่นใหม่พร้อมติดตั้งแล้ว กดปุ่ม ติดตั้งรุ่นใหม่"}; },
                        [](const Failed&) {
                          return StatusText{"ตรวจหาเวอร์ชันใหม่ไม่ได้ (อาจไม่มีอินเทอร์เน็ต) จะลองใหม่เอง", true};
                        },
                    },
                    status);
}

// The check button shows in every status. Beside it stands at most one other: download while a
// release is found but not fetched, or install once it is ready.
void lite_update_menu(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    if (lite_list_button(row, tr("ตรวจอัปเดตตอนนี้"), "ถามหารุ่นใหม่ทันที ไม่ต้องรอให้โปรแกรมตรวจเอง"))
      update::start_check(app, true);
    if (const auto* found = std::get_if<Available>(&app.updates.status)) {
      // Patch number 0 means a full installer; with any other number the hover text speaks of a
      // patch.
      const auto hover =
          found->manifest.patch == 0 ? "ดาวน์โหลดตัวติดตั้งเวอร์ชันใหม่ไว้ก่อน ยังไม่ติดตั้ง" : "ดาวน์โหลดแพตช์ไว้ก่อน ยังไม่ติดตั้ง";
      if (lite_list_button(row, tr("ดาวน์โหลดรุ่นใหม่"), hover)) update::start_download(app, found->manifest);
      return;
    }
    if (!std::holds_alternative<Ready>(app.updates.status)) return;
    // The order of the two tests matters: install_update runs only on a click, and the window is
    // told to close only when it returns true. On false the program stays open.
    if (lite_list_button(row, tr("ติดตั้งรุ่นใหม่"), "ปิดโปรแกรมและติดตั้งรุ่นใหม่ (รอให้เพลงจบก่อน)") &&
        update::install_update(app)) {
      row.ctx().send(gui::OsWindow::main, gui::command::Close{});
    }
  });
}

void update_section(gui::Ui& ui, App& app) {
  section_heading(ui, "อัปเดตอัตโนมัติ");
  // The setting changes only the explanation here: downloads come by themselves, or wait for the
  // button.
  explanation(ui, tr(app.settings.network.auto_update
                         ? "โปรแกรมจะหารุ่นใหม่และดาวน์โหลดให้เองทุกครั้งที่เครื่องต่ออินเทอร์เน็ต"
                         : "โปรแกรมจะหารุ่นใหม่ให้เองทุกครั้งที่เครื่องต่ออินเทอร์เน็ต แล้วดาวน์โหลดเมื่อกดปุ่ม"));
  ui.space(4);
  const StatusText status = update_status_text(app.updates.status);
  status_line(ui, fmt::format("{}: {}", tr("โปรแกรม"), tr(status.thai)),
              status.failed ? look::danger() : look::dim());
  status_line(ui, trf("เพลงในเครื่อง {} เพลง", app.library.db().songs().size()), look::dim());
  ui.space(6);
  lite_update_menu(ui, app);
  ui.space(6 + 14);
}

void language_section(gui::Ui& ui, config::Settings& settings) {
  section_heading(ui, "ภาษา");
  struct Choice {
    std::string_view label;
    config::Lang lang;
  };
  // Each language is named in its own script, so that a user who cannot read the current one still
  // finds theirs.
  static constexpr Choice choices[] = {
      {verbatim("ไทย"), config::Lang::thai}, {"English", config::Lang::english}, {"ລາວ", config::Lang::lao}};
  ui.row([&](gui::Ui& row) {
    for (const Choice& choice : choices) {
      // The setting is read again for each button, so after a click those further along already
      // see the new language, while those drawn before it catch up in the next frame.
      if (lite_big_button(row, choice.label, "เปลี่ยนภาษาของโปรแกรม", settings.ui.language == choice.lang,
                          true))
        settings.ui.language = choice.lang;
    }
  });
  ui.space(10);
}

// Playing comes first, because the buttons are disabled then and the hover text has to say why,
// whether or not the set is in use.
std::string_view sound_set_hover(bool playing, bool in_use) {
  if (playing) return "รอให้เพลงจบก่อน แล้วค่อยเปลี่ยนเสียงดนตรี";
  return in_use ? "ชุดที่ใช้อยู่ กดเพื่อเลือกไฟล์ซาวด์อื่นจากเครื่อง" : "กดเพื่อใช้เสียงดนตรีชุดนี้แทนชุดเดิม";
}

bool sound_set_button(gui::Ui& ui, std::string_view path, bool in_use, bool enabled, std::string_view hover) {
  const gui::Button button{.font = gui::Font(look::list_label_size),
                           .color = in_use ? look::chosen_text : look::text(),
                           .fill = in_use ? look::chosen_fill : look::raised(),
                           .stroke = gui::Stroke{look::border_width, look::highlight()},
                           .radius = look::list_radius,
                           .min_size = sound_set_min_size,
                           .tooltip = tr(hover),
                           .enabled = enabled};
  return gui::button(ui, sound_set_label(path), button).clicked();
}

// Opens in the folder of the last set offered.
void ask_for_sound_file(App& app, const std::vector<std::string>& offered, ShowPass) {
  // A second request is dropped while a dialog is open. The unnamed ShowPass is not read: it
  // obliges the caller to have obtained one.
  if (app.dialogs.is_open()) return;
  open_dialog(app, {.kind = DialogKind::sound_files,
                    .start = offered.empty() ? std::nullopt : std::optional<std::string>(offered.back())});
}

void sound_section(gui::Ui& ui, App& app) {
  section_heading(ui, "เสียงดนตรี");
  // A set on a drive that is not plugged in waits for it unseen.
  std::vector<std::string> at_hand;
  // The paths are copied, so what was clicked and the dialog's starting folder do not hang on the
  // settings' list, which set_sound_set may change further down.
  for (const auto& path : app.settings.lite.fonts) {
    if (is_sound_set_at_hand(app, path)) at_hand.push_back(path);
  }
  explanation(ui, trf("พบซาวด์ในเครื่อง {} ชุด", at_hand.size()));
  explanation(ui, tr("เลือกได้ครั้งละหนึ่งชุด ปุ่มสีเขียวคือชุดที่ใช้อยู่ เปลี่ยนได้ตอนที่ไม่มีเพลงเล่นอยู่"));

  const bool playing = app.synth.transport.play_state == PlayState::playing;
  // A paused song does not block the change; only a playing one does, or a set that is still
  // pending.
  const bool enabled = !playing && !pending_sound_set();
  bool wants_dialog = false;
  std::optional<std::string> chosen;
  const std::optional<std::string> set_in_use = sound_set_in_use(app);
  for (std::size_t index = 0; index < at_hand.size(); ++index) {
    const std::string& path = at_hand[index];
    // With no set in use, no button is marked and a click on any of them chooses it.
    const bool in_use = set_in_use && path::equal(*set_in_use, path);
    // The index keeps the buttons apart, as two sets can carry the same label: files of one name
    // in two folders, for example.
    ui.scope(index, [&](gui::Ui& scoped) {
      if (!sound_set_button(scoped, path, in_use, enabled, sound_set_hover(playing, in_use))) return;
      // Choosing the set in use again would change nothing, so its button opens the file dialog
      // instead.
      if (in_use) {
        wants_dialog = true;
      } else {
        chosen = path;
      }
    });
  }
  ui.space(6);
  // Unlike the sets above, this button is not disabled while a song plays.
  if (lite_list_button(ui, tr("เพิ่มซาวด์จากเครื่อง"), "เลือกไฟล์ซาวด์ (.sf2 หรือ .sfz) ที่อยู่ในเครื่อง แล้วใช้ชุดนั้นทันที"))
    wants_dialog = true;
  // Most frames end here, so show_pass is asked only when something was clicked.
  if (!chosen && !wants_dialog) return;
  // The sound window's work, which show mode locks; after the list, which the choice may lengthen.
  const auto pass = show_pass(app, Command::sound_panel);
  if (!pass) return;
  if (chosen) set_sound_set(app, std::move(*chosen), *pass);
  if (wants_dialog) ask_for_sound_file(app, at_hand, *pass);
}

void loudness_section(gui::Ui& ui, config::Settings& settings) {
  ui.space(10);
  section_heading(ui, "เสียงเพลงดังเท่ากันทุกเพลง");
  const bool on = settings.master.auto_level;
  // The label tells the present state, not what a click will do; the click stores the opposite.
  if (lite_big_button(ui, on ? "เปิดอยู่" : "ปิดอยู่", "โปรแกรมปรับความดังให้เองทุกเพลง ไม่ต้องคอยปรับเสียง", on, true))
    settings.master.auto_level = !on;
}

}  // namespace

// The name's case does not matter for the prefix: "ZovPro2.sf2" is shown as "ZOV_live", while
// "Piano.sf2" becomes "Piano". Only the label is shortened; sets are compared by their full path.
std::string sound_set_label(std::string_view path) {
  const std::string_view name = path::file_name(path);
  if (to_lower(name).starts_with("zovpro")) return "ZOV_live";
  return std::string(path::stem(name));
}

void lite_page_ui(gui::Ui& ui, App& app, LitePage& page) {
  ui.set_min_width(ui.available_width());
  lite_heading(ui, "ช่วยเหลือ");
  for (const std::string_view step : help_steps) {
    wrapped(ui, tr(step), gui::Font(20), look::text());
    ui.space(4);
  }
  ui.space(14);
  update_section(ui, app);
  language_section(ui, app.settings);
  sound_section(ui, app);
  loudness_section(ui, app.settings);
  ui.space(18);
  // `page` is written only on this click. lite_bar_ui compares it with the page it began the frame
  // with and stores it if it differs.
  if (lite_list_button(ui, tr("กลับไปหน้าเนื้อเพลง"), "ปิดหน้านี้")) page = LitePage::stage;
}

}  // namespace zov::player::lite
