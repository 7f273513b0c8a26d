/*
 * Draws the About page anew on each call: name and version, features, updates, facts about this
 * machine, requirements, folding help sections, credits and the notice on rights. Small helpers
 * draw one row, list or section each, and about_page sets their order and the gaps between them.
 * The fixed texts are Thai and serve as the keys for their translations, which are looked up while
 * drawing. No state is kept here; what changes is read from the app, the platform and the palette.
 */
#include "full/about/about_page.h"

#include "full/about/update_section.h"

#include "app/app.h"
#include "app/host.h"
#include "app/product.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "full/bar/bar_widgets.h"
#include "library/library.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "zov_platform/desktop.h"
#include "zov_platform/system_info.h"

namespace zov::player::ui {
namespace {

// These code points lie in Unicode's private use area, so they show as icons only in a font that
// has glyphs for them.
constexpr std::string_view icon_music = "\uE55F";
constexpr std::string_view icon_screen = "\uE11D";
constexpr std::string_view icon_files = "\uE55E";
constexpr std::string_view icon_laptop = "\uE140";
constexpr std::string_view icon_warning = "\uE193";
constexpr std::string_view icon_parts = "\uE0AD";
constexpr std::string_view icon_link = "\uE0B9";

// Shared by the system and the requirements grids, so that their columns are spaced alike; the
// credits set a tighter one.
constexpr gui::Vec2 grid_spacing{16, 5};

// The label is translated; the value is shown as it is, on one line.
constexpr float value_width = 420;

void info_row(gui::Ui& grid, std::string_view label, std::string_view value) {
  grid.row([&](gui::Ui& row) {
    gui::label(row, tr(label), {.color = palette().dim});
    gui::label(row, value, {.color = palette().text, .overflow = gui::Overflow::elide, .width = value_width});
  });
}

// Unlike in info_row, the value is a text of the program itself, so it is translated too. It wraps
// rather than being cut short, because a requirement has to be readable to its end.
void requirement_row(gui::Ui& grid, std::string_view label, std::string_view value) {
  grid.row([&](gui::Ui& row) {
    gui::label(row, tr(label), {.color = palette().dim});
    gui::label(row, tr(value),
               {.color = palette().text, .overflow = gui::Overflow::wrap, .width = value_width});
  });
}

// The sound system that plays, then the device.
std::string sound_text(const SynthControl& synth) {
  const Outputs& outputs = synth.outputs;
  // An error hides the device altogether, since a name beside it would read as if that device were
  // playing.
  if (outputs.output_error) return trf("ไม่มีเสียงออก ({})", *outputs.output_error);
  // The status, when there is one, takes the place of the device's name.
  const std::string& device = outputs.status.empty() ? outputs.output_device : outputs.status;
  // Host and device are joined, as in "WASAPI · Speakers"; without a host the device stands alone,
  // with no stray dot.
  return outputs.output_host.empty() ? device : fmt::format("{} · {}", outputs.output_host, device);
}

// The values are read at each drawing, so a changed sound device or a grown library shows without
// any refresh.
void about_system_rows(gui::Ui& grid, const App& app) {
  const auto& db = app.library.db();
  info_row(grid, "การแสดงผล", app.host.renderer);
  info_row(grid, "เสียง", sound_text(app.synth));
  // The architecture is fixed text, not asked of the system; a build for another one has to change
  // it.
  info_row(grid, "ระบบ", fmt::format("{} / x86_64", platform::system_version()));
  info_row(grid, "คลังเพลง",
           trf("{} จาก {}", trn("{} เพลง", db.songs().size()), trn("{} โฟลเดอร์", db.sources().size())));
  // Counts the rack's entries that have a font in memory. An entry whose font is null is left out,
  // so the number can be smaller than the rack.
  const auto loaded = std::ranges::count_if(app.synth.rack.entries,
                                            [](const RackEntry& entry) { return entry.font != nullptr; });
  info_row(grid, "SoundFont", trn("{} ไฟล์", loaded));
}

// Both views only refer to their text, so whatever fills them must outlive the rows. String
// literals do.
struct Requirement {
  std::string_view label;
  std::string_view value;  // Thai
};

// What this build needs: the graphics and the sound it draws and plays with, and no line of a system or a
// part that it has not.
std::vector<Requirement> requirements(platform::System system) {
  // Decides three things below: the wording for the graphics card, the wording for the sound
  // device, and whether the WebView2 row is there at all.
  const bool windows = system == platform::System::windows;
  std::vector<Requirement> rows = {
      {"ระบบที่รองรับ", "Windows 10 (64 บิต) เวอร์ชัน 1809 ขึ้นไป และ Windows 11"},
      {"รุ่นของโปรแกรม", "รุ่นเต็มใช้ได้กับ Windows 10 / 11 (64 บิต) · รุ่น lite สำหรับเครื่องที่การ์ดจอเก่า"},
      {"ซีพียู", "2 แกน 2.0 GHz ขึ้นไป (แนะนำ 4 แกนขึ้นไป)"},
      {"หน่วยความจำ (แรม)", "4 GB (แนะนำ 8 GB ขึ้นไป)"},
      {"การ์ดจอ",
       windows ? "รุ่นเต็มต้องรองรับ DirectX 12 หรือ Vulkan · รุ่น lite ใช้ OpenGL 2.1 ขึ้นไป (แนะนำ 3.3) สำหรับเครื่องเก่า"
               : "ต้องรองรับ OpenGL 2.0 ขึ้นไป (แนะนำ 3.3)"},
      {"หน้าจอ", "1280 × 720 ขึ้นไป"},
      {"พื้นที่ว่าง", "2 GB สำหรับโปรแกรมและซาวด์ (ยังไม่รวมคลังเพลง)"},
      {"การ์ดเสียง", windows ? "อุปกรณ์เสียงที่ Windows รู้จัก (WASAPI)" : "อุปกรณ์เสียงที่ JACK, PulseAudio หรือ ALSA รู้จัก"},
      {"อินเทอร์เน็ต", "ไม่ต้องใช้ตอนเล่นเพลง ใช้เฉพาะตอนอัปเดตโปรแกรม ส่งรายงานปัญหา ดูสภาพอากาศ และ YouTube"},
  };
  // Elsewhere the mini browser's pages are shown by a program of the player's own.
  if (windows) rows.push_back({"มินิบราวเซอร์ YouTube", "ต้องมี Microsoft WebView2 (มีมากับ Windows 10 / 11)"});
  // Added after the optional row, so that what is not supported closes the list on each system.
  rows.push_back({"ไม่รองรับ", "Windows 7, Windows 8 / 8.1 และ Windows แบบ 32 บิต"});
  return rows;
}

void about_requirement_rows(gui::Ui& grid) {
  // The loop keeps the returned list alive until its end, which the two names need, as they refer
  // to its entries.
  for (const auto& [label, value] : requirements(platform::this_system()))
    requirement_row(grid, label, value);
}

// A comma ends a bullet, and literals with no comma between them join into one: these eight make
// five bullets. The joined text is the key for the translation, so a comma added or lost changes
// both the bullets and the keys.
constexpr std::string_view file_lines[] = {
    "เปิดได้: เพลงชุด NCN (โฟลเดอร์ Song, Lyrics, Cursor), ไฟล์ .zov, .zovG (เพลงกีต้าร์สด), .zovS "
    "(เพลงสตูดิโอแยกแทร็ก) และ .zovm (เพลงจากไฟล์เสียง)",
    "เปิดไม่ได้: ไฟล์ของโปรแกรมคาราโอเกะอื่น เช่น EMK, XMK, SIB, Sonic Karaoke และโปรแกรมอื่น ๆ",
    "เหตุผล: ไฟล์เหล่านี้เป็นรูปแบบเฉพาะของโปรแกรมนั้น และส่วนใหญ่เข้ารหัสหรือมีระบบป้องกันไว้ "
    "การจะเปิดได้ต้องแกะหรือถอดระบบป้องกันของเขา ซึ่งผิดกฎหมายลิขสิทธิ์ และละเมิดสิทธิ์ของเจ้าของเพลงและเจ้าของโปรแกรม "
    "เราจึงไม่ทำ",
    "เราไม่อยากให้ใครแกะเพลง .zov ของเรา จึงเคารพไฟล์ของผู้อื่นแบบเดียวกัน",
    "ใช้เพลงชุด NCN ที่คุณมีสิทธิ์ใช้ หรือหาเพลง .zov ได้จากร้านค้าออนไลน์ของเรา",
};

// Some of these lines name controls found elsewhere in the player, such as the setting for slow
// machines and the choice of microphone delay. When such a control is renamed, the line here and
// its translations have to follow.
constexpr std::string_view notebook_lines[] = {
    "เสียบสายชาร์จตลอดเวลาที่เล่น: ตอนใช้แบตเตอรี่ Windows จะลดความเร็วเครื่องลงเพื่อประหยัดไฟ เสียงอาจสะดุด",
    "ตั้งโหมดพลังงานเป็นประสิทธิภาพสูงสุด: Windows 11 ไปที่ Settings › System › Power & battery › Power mode › "
    "Best performance · Windows 10 คลิกไอคอนแบตเตอรี่ที่มุมขวาล่าง แล้วเลื่อนไปทาง Best performance",
    "ปิดโหมดประหยัดแบตเตอรี่ (Battery saver) ระหว่างเล่น",
    "ปิดโปรแกรมอื่นที่ไม่ได้ใช้: เบราว์เซอร์ที่เปิดหลายแท็บ เกม โปรแกรมตัดต่อ และโปรแกรมที่กำลังดาวน์โหลดไฟล์",
    "ก่อนเริ่มงาน กด \"หยุดอัปเดตชั่วคราว\" ใน Windows Update ไม่ให้เครื่องอัปเดตระหว่างร้อง",
    "เครื่องสเปคต่ำหรือการ์ดจอเก่า: เปิดตัวเล็ก (ZOV KARAOKE Lite) จากทางลัดบนเดสก์ท็อป หรือตั้ง ตั้งค่า › "
    "การใช้ CPU › เครื่องสเปคต่ำ",
    "ลำโพงและไมค์ใช้แบบมีสายดีกว่าบลูทูธ: บลูทูธทำให้เสียงช้ากว่าเนื้อร้อง",
    "ถ้าเสียงแตกหรือสะดุด: ในหน้าต่างไมค์ ตรง \"ความหน่วงไมค์\" เลือกแบบที่เสียงนิ่งที่สุด",
};

// What a problem report holds and where it is switched off: the switch in the page's head.
constexpr std::string_view problem_lines[] = {
    "ถ้าโปรแกรมเปิดไม่ขึ้น ปิดไปเอง หรือขึ้นข้อผิดพลาด โปรแกรมจะส่งรายละเอียดปัญหาให้ทีมงานเองตอนเปิดครั้งถัดไป "
    "ทีมงานแก้ได้ตรงจุดโดยไม่ต้องถามคุณทีละขั้นตอน",
    "ข้อมูลที่ส่ง: รุ่นโปรแกรม รุ่น Windows แรม ซีพียู การ์ดจอ ข้อความผิดพลาด และเลขเครื่อง ไม่ส่งเพลง เนื้อร้อง ไฟล์ "
    "หรือชื่อผู้ใช้ของคุณ",
    "ปิดการส่งได้ที่ปุ่ม \"ส่งรายงานปัญหา\" ด้านบนของหน้านี้",
};

// Only the use is translated. Name and licence are proper names and are drawn as they stand.
struct Credit {
  std::string_view name;
  std::string_view use;  // Thai
  std::string_view licence;
};

// What the player is built with, each under its own licence.
constexpr Credit credits[] = {
    {"SDL2", "หน้าต่าง แป้นพิมพ์ เมาส์ และการวาดภาพ", "zlib"},
    {"HarfBuzz", "จัดรูปตัวอักษรไทยและลาว", "MIT"},
    {"FreeType", "วาดตัวอักษร", "FreeType License"},
    {"ICU", "ตัดคำและแปลงตัวอักษร", "Unicode License"},
    {"RtAudio, RtMidi", "อุปกรณ์เสียงและพอร์ต MIDI", "MIT"},
    {"FFmpeg", "ถอดรหัสไฟล์เสียง และวิดีโอพื้นหลัง", "LGPL 2.1"},
    {"libjpeg-turbo", "รูปภาพ JPEG", "BSD"},
    {"libspng", "รูปภาพ PNG", "BSD"},
    {"giflib", "รูปภาพ GIF", "MIT"},
    {"libwebp", "รูปภาพ WebP", "BSD"},
    {"stb_image_resize, stb_image_write", "ย่อขยายและบันทึกรูปภาพ", "MIT / Public Domain"},
    {"SQLite", "คลังเพลง", "Public Domain"},
    {"libsodium", "รหัสเข้าใช้ของรีโมตมือถือ", "ISC"},
    {"QR Code generator", "คิวอาร์โค้ดของรีโมตมือถือ", "MIT"},
    {"fmt, tl::expected", "จัดรูปข้อความและผลลัพธ์", "MIT / CC0"},
    {"Noto Sans, Noto Sans Thai, Noto Sans Lao, Trirong", "ฟอนต์", "SIL Open Font License"},
    {"Lucide", "ไอคอน", "ISC"},
    {"DejaVu", "ฟอนต์สัญลักษณ์และตัวพิมพ์ดีด", "Bitstream Vera License"},
    {"MuseScore General", "เสียงดนตรีมาตรฐาน", "MIT"},
};

// The three columns take 150, 220 and 140, and with two gaps of 16 the grid is 542 wide. Text that
// does not fit its column wraps, so a long list of names makes its row taller, not wider.
void about_credits(gui::Ui& ui) {
  ui.scope("about-credits", [&](gui::Ui& scope) {
    scope.grid({.spacing = gui::Vec2{16, 4}}, [&](gui::Ui& grid) {
      for (const Credit& credit : credits) {
        grid.row([&](gui::Ui& row) {
          // A cell given no font leaves the choice to the label. The licence column alone asks for
          // a size, 11.
          const auto cell = [&](std::string_view text, gui::Color color, float width,
                                std::optional<gui::Font> font = {}) {
            gui::label(row, text,
                       {.font = font, .color = color, .overflow = gui::Overflow::wrap, .width = width});
          };
          cell(credit.name, palette().text, 150);
          cell(tr(credit.use), palette().dim, 220);
          cell(credit.licence, palette().accent, 140, 11);
        });
      }
    });
  });
  ui.space(6);
  // Names the folder licences beside the program, so a package has to carry the full texts there
  // under that name.
  gui::label(ui, tr("ส่วนประกอบแต่ละชิ้นใช้ตามสัญญาอนุญาตของตัวเอง ดูฉบับเต็มได้ในโฟลเดอร์ licences ข้างโปรแกรม"),
             {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
}

// The user's part in what is played, in the language in use, then in English as it stands when that is
// another.
void about_notice(gui::Ui& ui) {
  // The width is asked for at each paragraph, so the text wraps to the page as wide as it is now.
  const auto paragraph = [&](std::string_view text, float size) {
    gui::label(ui, text,
               {.font = size,
                .color = palette().dim,
                .overflow = gui::Overflow::wrap,
                .width = ui.available_width()});
  };
  const std::string_view notice =
      tr("ผู้ใช้ต้องรับผิดชอบสิทธิ์ในเพลง เนื้อร้อง วิดีโอ และเสียงที่นำมาใช้กับโปรแกรมนี้เอง "
         "โปรแกรมไม่รองรับไฟล์คาราโอเกะของโปรแกรมอื่นที่เข้ารหัสหรือป้องกันการคัดลอกไว้");
  const std::string_view in_english = verbatim(
      "Users are responsible for the rights to the songs, lyrics, videos and sounds they use with "
      "this program. Karaoke files of other programs that are encrypted or copy-protected are "
      "not supported.");
  paragraph(notice, 12);
  // The views are compared by their content. With English in use the two texts are equal and the
  // notice appears once, but only while the English translation matches this text to the letter; a
  // single differing full stop would show both.
  if (notice != in_english) paragraph(in_english, 11);
}

// Says nothing on success; a failure is shown to the user as a toast with the platform's message.
void open_page(App& app, std::string_view address) {
  if (auto opened = platform::open_address(address); !opened)
    notify_error(app.toasts, opened.error().message);
}

// Title and lines are translated in here, so callers pass the Thai keys and not the result of tr.
// What after draws belongs to the folding body and comes below the lines; by default it draws
// nothing.
void help_section(
    gui::Ui& ui, std::string_view icon, std::string_view title, std::span<const std::string_view> lines,
    float gap_after, gui::Body after = [](gui::Ui&) {}) {
  gui::collapsing(ui, fmt::format("{}  {}", icon, tr(title)), {}, [&](gui::Ui& body) {
    text_lines(body, lines);
    after(body);
  });
  // Outside the folding body, so the gap to the next section is there when this one is closed too.
  ui.space(gap_after);
}

void shop_button(gui::Ui& ui, App& app) {
  const std::string_view address = shop_address();
  // The tooltip is passed as the plain key, while the caption is translated first because the icon
  // is joined to it.
  if (pill_button(ui, fmt::format("{}  {}", icon_link, tr("ร้านเพลง .zov")), "เปิดร้านค้าออนไลน์ของเราในเบราว์เซอร์")
          .clicked() &&
      !address.empty()) {
    // Reached only with an address, so a click without one opens nothing.
    open_page(app, address);
  }
}

void contact_button(gui::Ui& ui, App& app) {
  const std::string_view address = contact_address();
  // An empty address turns this button off in its own look, whereas the shop button is turned off
  // by the page around it.
  const gui::Button look{.font = 12,
                         .color = palette().text,
                         .fill = palette().raised,
                         .stroke = gui::Stroke{1.5f, palette().accent},
                         .radius = 3,
                         .tooltip = tr("ติดต่อทีมงาน ZOV_KARAOKE: เปิดหน้าเว็บของเราในเบราว์เซอร์ (สอบถาม แจ้งปัญหา "
                                       "ขอความช่วยเหลือ)"),
                         .enabled = !address.empty()};
  if (gui::button(ui, fmt::format("{}  {}", icon_link, tr("ติดต่อเรา")), look).clicked())
    open_page(app, address);
}

// The icon stands to the left of a column, which has the product's name above and the version with
// the contact button below.
void header(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, icon_music, {.font = 30, .color = palette().sung});
    row.column([&](gui::Ui& column) {
      gui::label(column, product_name, {.font = 22, .color = palette().text});
      column.row([&](gui::Ui& line) {
        version_line(line, app);
        contact_button(line, app);
      });
    });
  });
}

// Built for each panel rather than kept as a constant, because the fill and the outline depend on
// the palette in use at that moment. The outline is a faint black on a light palette and a grey on
// a dark one.
gui::Frame about_panel() {
  return {.padding = {14, 14, 10, 10},
          .fill = palette().raised,
          .stroke = {1, palette().light ? gui::Color::rgba(0, 0, 0, 40) : gui::Color::rgba(60, 60, 60, 60)},
          .fill_width = true};
}

// The id names the scope around the grid, so each grid on the page needs one of its own. The rows
// can be any callable that takes the grid.
void grid_of(gui::Ui& ui, std::string_view id, auto rows) {
  ui.scope(gui::Id(id), [&](gui::Ui& scope) { scope.grid({.spacing = grid_spacing}, rows); });
}

}  // namespace

// Stands outside the unnamed namespace, so other files can link to it. Lines are passed as
// untranslated keys.
void text_lines(gui::Ui& ui, std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    // The bullet is put on after the translation and is thus no part of the key.
    gui::label(ui, fmt::format("•  {}", tr(line)),
               {.font = 13, .color = palette().text, .overflow = gui::Overflow::wrap});
    // Follows the last line too, so a list ends with this small gap before whatever comes next.
    ui.space(3);
  }
}

// What the player does, in a word each.
constexpr std::string_view feature_lines[] = {
    "เล่นเพลง NCN, .zov, .zovG, .zovS, .zovm และ MIDI เนื้อร้องไล่สีทีละพยางค์ พร้อมเสียงอัดสดและกีต้าร์สด",
    "เสียงจาก SoundFont และกลอง WAV จริง พร้อมมิกเซอร์ อีคิว และเอฟเฟกต์ทุกเครื่องดนตรี",
    "เปลี่ยนคีย์และความเร็ว ดูคอร์ดและโน้ตเครื่องดนตรี ค้นหาเพลงจากชื่อหรือเนื้อร้อง",
    "เซ็ตลิสต์ เมดเลย์ โหมดแสดง จอที่สองและจอ LED สำหรับงานสด",
    "บันทึกเสียง (MP3 / WAV / FLAC) และวิดีโอหน้าจอ ควบคุมจากมือถือได้",
    "ใช้ได้ 3 ภาษา: ไทย อังกฤษ ลาว",
};

// Everything is drawn from top to bottom in the order of the calls, so moving a call moves its
// part of the page. The spaces between them are set by hand and have to move along.
void about_page(gui::Ui& ui, App& app) {
  ui.frame({.padding = {22, 22, 18, 18}}, [&](gui::Ui& page) {
    page.set_spacing({8, 6});
    header(page, app);
    // Together with the next line this makes 10, the same space that follows each of the two
    // panels below.
    page.space(4);
    page.space(6);
    page.frame(about_panel(), [&](gui::Ui& panel) { text_lines(panel, feature_lines); });
    page.space(10);
    page.frame(about_panel(), [&](gui::Ui& panel) { about_update_section(panel, app); });
    page.space(10);
    section_row(page, icon_screen, tr("เครื่องนี้"));
    grid_of(page, "about-system", [&](gui::Ui& grid) { about_system_rows(grid, app); });
    page.space(12);
    section_row(page, icon_screen, tr("ระบบที่รองรับ"));
    grid_of(page, "about-requirements", [&](gui::Ui& grid) { about_requirement_rows(grid); });
    page.space(12);
    // The help sections are set 4 apart and the last is followed by 12, so they read as one group.
    help_section(page, icon_files, "ไฟล์เพลงที่โปรแกรมเปิดได้ และทำไมเปิดไฟล์ของโปรแกรมอื่นไม่ได้", file_lines, 4,
                 [&](gui::Ui& body) {
                   // Sits below the lines, the last of which sends the reader to the online shop.
                   // Without an address the button is still drawn, but disabled.
                   body.enabled_if(!shop_address().empty(), [&](gui::Ui& shop) { shop_button(shop, app); });
                 });
    help_section(page, icon_laptop, "เล่นบนโน้ตบุ๊กให้ลื่น", notebook_lines, 4);
    help_section(page, icon_warning, "ถ้าโปรแกรมมีปัญหา", problem_lines, 12);
    // Not a help_section, since the body is a grid of credits and a closing sentence instead of
    // bullets.
    gui::collapsing(page, fmt::format("{}  {}", icon_parts, tr("สร้างด้วย")), {},
                    [&](gui::Ui& body) { about_credits(body); });
    page.space(12);
    // Drawn straight on the page and not in a folding section, so the notice cannot be folded
    // away.
    about_notice(page);
  });
}

}  // namespace zov::player::ui
