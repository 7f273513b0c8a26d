/*
 * Shows seven sliders and two rows of presets for the playing feel, and keeps them in step with
 * the settings and the synth. Each frame copies the stored percentages into a working array, lets
 * the sliders change it, and writes it back as whole numbers from 0 to 100. The synth gets new
 * amounts only on a commit or a preset press, and these are worked out from the settings, so the
 * settings must be written first. Sliders, presets and settings share one order of the seven
 * values, and the index is what ties them together.
 */
#include "full/songfeel/human_window.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "full/bar/bar_panel.h"
#include "full/songfeel/feel_shell.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

// One button that sets all seven amounts at once. It is lit while the stored values equal its own
// in all seven places, so moving one slider by a single percent puts it out.
struct Preset {
  std::string_view label;
  HumanPercents values;
  std::string_view tooltip;
  std::string_view meaning = {};  // of a label that means two things
};

// The numbers stand in the order of `HumanPercents`: guitar, bass, keys, drums, strings, winds,
// synth. That differs from the order of the sliders, where the drums come before the keys.
constexpr Preset quick_settings[] = {
    {"ปิด", {0, 0, 0, 0, 0, 0, 0}, "ปิด: ทุกเครื่องเล่นตรงตามไฟล์เพลงทุกอย่าง · ใช้เมื่ออยากฟังเสียงดิบของไฟล์", "off"},
    {"พอดี",
     {60, 50, 50, 50, 40, 40, 30},
     "ค่าแนะนำ: เหลื่อมและรูดพอฟังออกว่าเป็นคนเล่น แต่ยังเข้ากับกลอง เปิดทุกกลุ่มเครื่อง · ใช้กับเพลงทั่วไป"},
    {"เต็มที่",
     {100, 100, 100, 100, 100, 100, 100},
     "เต็มที่: ความเป็นคนมากสุด ฟังชัดเจนเหมือนอัดสด · ใช้เมื่ออยากให้ต่างจากเครื่องมากที่สุด"},
};

// These follow the same order of seven. The rock preset, for example, gives guitar 75, bass 70,
// keys 40, drums 80, strings and winds 20 and synth 30.
constexpr Preset band_presets[] = {
    {"วงธรรมชาติ",
     {60, 55, 50, 50, 40, 40, 30},
     "วงธรรมชาติ (Natural Band): ทั้งวงเล่นเหมือนคนเล่นสดพอดีๆ ไม่เด่นเครื่องไหนเป็นพิเศษ · ใช้ได้กับเพลงเกือบทุกแนว"},
    {"ร็อก",
     {75, 70, 40, 80, 20, 20, 30},
     "ร็อก (Rock): กลอง กีตาร์ และเบสหนักแน่น เหลื่อมเป็นคนชัด สตริงกับเครื่องเป่าเบา · ใช้กับเพลงร็อก ป๊อปร็อก"},
    {"แจ๊ส",
     {60, 70, 80, 70, 40, 70, 40},
     "แจ๊ส (Jazz): เปียโน เบส กลอง และเครื่องเป่าเล่นหลวมและมีชีวิตมาก · ใช้กับเพลงแจ๊ส บอสซา สวิง"},
    {"ไทยสากล",
     {50, 50, 60, 45, 60, 40, 40},
     "ไทยสากล (Thai Popular): เปียโนและสตริงเด่นนุ่มนวล กลองไม่แรง · ใช้กับเพลงไทยสากล เพลงรักช้า"},
    {"ลูกทุ่ง",
     {60, 50, 55, 55, 70, 70, 50},
     "ลูกทุ่ง: เครื่องสาย เครื่องเป่า และซินธ์/ออร์แกนมีลีลาชัด กลองกลางๆ · ใช้กับเพลงลูกทุ่ง หมอลำ"},
    {"บัลลาด",
     {40, 45, 70, 35, 70, 50, 40},
     "บัลลาด (Ballad): เปียโนและสตริงอ่อนไหวเต็มที่ กลองเบาเกือบตรง · ใช้กับเพลงช้า เพลงเศร้า"},
    {"ป๊อป/แดนซ์",
     {25, 35, 30, 35, 20, 20, 30},
     "ป๊อป/แดนซ์: เล่นตรงจังหวะเกือบเหมือนเครื่อง เหลื่อมน้อยๆ พอให้ไม่แข็ง · ใช้กับเพลงเร็ว เพลงเต้น"},
};

struct Family {
  // Picks the value that the slider edits, so it must agree with `human_percents` and stay below
  // 7. The place in the list decides only where the row appears.
  std::size_t index;  // in `HumanPercents`
  std::string_view label;
  std::string_view tooltip;
};

// Drums carry index 3 and keys index 2 although the drums are shown first. Rows may be moved
// freely as long as each keeps its index.
constexpr Family plucked[] = {
    {0, "กีตาร์", "ความเป็นคนของกีตาร์ · 0 = ตรงตามไฟล์ · มาก = เหลื่อมและรูดคอร์ดชัดขึ้น ใช้เมื่อกีตาร์ฟังแข็งเกินไป"},
    {1, "เบส",
     "ความเป็นคนของเบส · 0 = ตรงตามไฟล์ · มาก = หลังจังหวะกลองเล็กน้อยและแรงดีดมีขึ้นลง "
     "โน้ตที่ตรงกับกระเดื่องจะเล่นประกบกระเดื่อง ใช้เมื่อเบสฟังเป็นเครื่อง"},
    {3, "กลอง",
     "ความเป็นคนของกลอง · 0 = ตรงตามไฟล์ · มาก = ตีเหลื่อมนิดๆ ไฮแฮทตีหนักเบาตามจังหวะ สแนร์ตามหลังจังหวะเล็กน้อย "
     "ตีซ้ำสลับมือซ้ายขวา ใช้เมื่อกลองฟังเป็นเครื่อง"},
    {2, "เปียโน",
     "ความเป็นคนของเปียโนและคีย์บอร์ด · 0 = ตรงตามไฟล์ · มาก = คอร์ดถูกไล่นิ้วจากโน้ตต่ำขึ้นไปนิดๆ "
     "ตัวทำนองดังกว่าโน้ตข้างใน จังหวะเหลื่อมนิดๆ ใช้เมื่อเปียโนฟังเป็นเครื่อง"},
};

// Carries on with indices 4 to 6, so the two lists together cover each of the seven values once.
constexpr Family sustained[] = {
    {4, "เครื่องสาย",
     "ความเป็นคนของไวโอลิน เชลโล และสตริง · 0 = ตรงตามไฟล์ · มาก = เข้าไม่พร้อมกันเป๊ะ ดังขึ้นลงตามวลี ต่อเสียงนุ่ม "
     "และสั่นเสียงเบาๆ ในโน้ตยาว ใช้เมื่อสตริงฟังแข็งเป็นเครื่อง"},
    {5, "เครื่องเป่า",
     "ความเป็นคนของแตร แซก ฟลูต และเครื่องเป่าอื่น · 0 = ตรงตามไฟล์ · มาก = ดังขึ้นลงตามวลี หายใจท้ายวลี "
     "(โน้ตสุดท้ายสั้นลงนิดๆ) และสั่นเสียงเบาๆ ใช้เมื่อเครื่องเป่าฟังเป็นเครื่อง"},
    {6, "ซินธ์/ออร์แกน",
     "ความเป็นคนของออร์แกน ซินธ์ลีด และแพด · 0 = ตรงตามไฟล์ · มาก = เข้าจังหวะเหลื่อมนิดๆ "
     "และแรงขึ้นลงตามวลีเล็กน้อย ใช้เมื่อเสียงซินธ์ฟังตรงเกินไป"},
};

constexpr std::string_view intro_hint =
    "ทำให้กีตาร์ เบส เปียโน และกลองในเพลงฟังเหมือนคนเล่น แทนที่จะตรงเป๊ะเหมือนเครื่อง: จังหวะเหลื่อมนิดๆ "
    "แรงดีดไม่เท่ากัน กีตาร์รูดคอร์ดไล่สายและมีสไลด์สั่นสาย เปียโนไล่นิ้วคอร์ดและเน้นตัวทำนอง "
    "กลองตีหนักเบาตามจังหวะ (ใช้ได้กับทุกเพลง ไม่แก้ไฟล์เพลง) เครื่องอื่นไม่ถูกแตะ";
constexpr std::string_view sustained_hint =
    "กลุ่มเสียงต่อเนื่อง (ค่าเริ่มต้นปิด): เครื่องสาย เครื่องเป่า และซินธ์/ออร์แกน จะเข้าจังหวะเหลื่อมกันนิดๆ "
    "เหมือนนักดนตรีหลายคน เสียงดังขึ้นลงตามวลีเพลง เครื่องสายต่อเสียงนุ่มและสั่นเสียงเบาๆ เครื่องเป่าหายใจท้ายวลี "
    "ไม่แตะแทร็กร้องนำของเพลง";

// A value that is not a number, or beyond the slider, is held to 0..100.
std::uint8_t percent_of(double value) {
  // Written as a negated test because any comparison with NaN is false: NaN lands here with zero
  // and the negative values. Converting NaN to an integer would be undefined behaviour.
  if (!(value > 0)) return 0;
  // The fraction is dropped, not rounded, so 72.9 becomes 72. A value of 300, or infinity, is cut
  // to 255 and then to 100, which always fits the byte.
  return static_cast<std::uint8_t>(std::min(std::trunc(std::min(value, 255.0)), 100.0));
}

// A drag commits once, when it ends; a click or a key at once.
void slider_rows(gui::Ui& ui, std::span<const Family> families, std::array<double, 7>& working,
                 bool& commit) {
  for (const Family& family : families) {
    // The family's index serves as the scope of the row. Both lists are drawn in the same window,
    // and since no index occurs twice, their sliders do not share a scope.
    ui.scope(family.index, [&](gui::Ui& scope) {
      scope.row([&](gui::Ui& row) {
        gui::label(row, tr(family.label), {.font = 14, .color = palette().text, .width = 96});
        const auto moved = slider_row(row, working[family.index], 0, 100, {.step = 1, .suffix = " %"})
                               .tooltip(tr(family.tooltip));
        // While the slider is held nothing is committed, though the working value already moves.
        // The end of the drag is tested on its own because the value may not change in the frame
        // of the release. `commit` is only ever set here, so one row cannot cancel what another
        // has asked for.
        if (!moved.held() && (moved.changed() || moved.drag_ended() || moved.clicked())) commit = true;
      });
    });
  }
}

void preset_row(gui::Ui& ui, std::span<const Preset> presets, App& app) {
  // Read after this frame's slider values have been stored, so the buttons light by what the
  // sliders show now. A press made in the loop below shows in the lights the next time the row is
  // drawn.
  const HumanPercents now = human_percents(app.settings);
  ui.wrapping_row([&](gui::Ui& row) {
    for (const Preset& preset : presets) {
      if (choice_button(row, now == preset.values, preset.label, preset.tooltip, 13, preset.meaning)) {
        // The settings come first because `human_amounts` reads them; the other way round, the
        // synth would get the amounts from before the press.
        set_human_percents(app.settings, preset.values);
        set_human_feel(app.synth, human_amounts(app.settings));
      }
    }
  });
}

void human_content(gui::Ui& ui, App& app) {
  // The sliders work on doubles while the settings hold bytes, so the values are edited in this
  // copy and turned back by `percent_of`.
  std::array<double, 7> working{};
  std::ranges::copy(human_percents(app.settings), working.begin());
  bool commit = false;

  ui.space(4);
  hint_text(ui, intro_hint);
  ui.space(8);
  slider_rows(ui, plucked, working, commit);
  ui.space(4);
  hint_text(ui, sustained_hint);
  slider_rows(ui, sustained, working, commit);

  // Every frame, so that a setting edited by hand beyond 100 is held to 100 once the window shows it.
  HumanPercents stored{};
  std::ranges::transform(working, stored.begin(), percent_of);
  // This has to run before the preset rows. Run after them, it would overwrite a preset just
  // pressed with the slider values copied at the start of the frame.
  set_human_percents(app.settings, stored);
  // Both slider lists share the one flag, so the synth is told at most once here, and after the
  // new values are stored.
  if (commit) set_human_feel(app.synth, human_amounts(app.settings));

  ui.space(8);
  preset_row(ui, quick_settings, app);
  ui.space(6);
  gui::label(ui, tr("พรีเซ็ตวง"), 13, palette().text);
  ui.space(2);
  preset_row(ui, band_presets, app);
  ui.space(2);
  hint_text(ui, "กดพรีเซ็ตวงแล้วยังปรับสไลเดอร์ต่อเองได้ · ปุ่มสว่างเขียวเมื่อค่าตรงกับพรีเซ็ตนั้นพอดี");
  ui.space(6);
  hint_text(ui, "เสียงสไลด์ เสียงนิ้วสไลด์สาย และเสียงปิ๊กกระทบสาย ยังไม่มี เพราะต้องใช้เสียงตัวอย่างที่อัดไว้ในชุดเสียง");
}

}  // namespace

// Fixes which setting stands at which index. `set_human_percents`, the presets and the family
// lists depend on this order, so a change here must be made in all of them.
HumanPercents human_percents(const config::Settings& settings) {
  return {settings.feel.guitar,  settings.feel.bass,  settings.feel.keys, settings.feel.drums,
          settings.feel.strings, settings.feel.winds, settings.feel.synth};
}

// The reverse of `human_percents`, index by index. It writes the settings only; a caller that
// wants the change heard must also call `set_human_feel`.
void set_human_percents(config::Settings& settings, const HumanPercents& percents) {
  settings.feel.guitar = percents[0];
  settings.feel.bass = percents[1];
  settings.feel.keys = percents[2];
  settings.feel.drums = percents[3];
  settings.feel.strings = percents[4];
  settings.feel.winds = percents[5];
  settings.feel.synth = percents[6];
}

// It opens below the key, tempo and volume box and scrolls what does not fit above the bar, so that it is
// never pushed up over that box, nor down over Play and Stop.
void human_window(gui::Context& ctx, App& app) {
  // The frame's bottom padding lies below the scrolled content, so it is taken off the room first;
  // otherwise the window would reach past that limit by the padding.
  const float room_bottom = window_room_bottom(ctx, app) - panel_frame().padding.bottom;
  feel_window(ctx, "human-window", app.feel.human,
              {.title = tr("เล่นเหมือนคนจริง"),
               .offset = {-420, below_live_box()},
               .size = {380, 420},
               .min_width = 350},
              [&](gui::Ui& ui) {
                // Measured inside the window, where the header has already taken its space. With
                // the room ending at 700 and the content starting at 300, the list may be 400
                // high. With the room ending at 350 it would get 50, so the floor of 120 applies.
                const float most_height = std::max(room_bottom - ui.available_rect().top(), 120.0f);
                gui::scroll_area(ui, "human-scroll", {.max_height = most_height},
                                 [&](gui::Ui& scroll) { human_content(scroll, app); });
              });
}

}  // namespace zov::player::ui
