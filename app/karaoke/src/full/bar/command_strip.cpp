// The bar's strip of commands, and the popups of its four groups.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "full/bar/bar_commands.h"
#include "full/bar/bar_ids.h"
#include "full/bar/bar_widgets.h"
#include "full/bar/bottom_bar.h"
#include "full/bar/intermission_menu.h"
#include "full/bar/record_buttons.h"
#include "media/media.h"
#include "mix/mixer_window.h"
#include "planner/planner.h"
#include "record/recording.h"
#include "remote/remote_server.h"
#include "rhythm/practice_windows.h"
#include "rhythm/rhythm.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "setlist/set_list_panel.h"
#include "sound/sound_actions.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"
#include "ui/root/window_ids.h"
#include "ui/window/full_screen.h"
#include "ui/window/mini_mode.h"

namespace zov::player::ui {
namespace bar {

// The strip is sorted by this value in descending order and laid leftwards from the right edge, so
// a larger section stands further right: "full" {5, 2} is placed before "settings" {4, 4}, and
// "queue" {0, 0} ends up near the left end. Where the group number changes between two neighbours,
// command_strip draws a dividing line.
Section section_key(std::string_view key) {
  struct Row {
    std::string_view key;
    Section section;
  };
  // Buttons that live in a group's popup, such as "mp3", need no row, because arrange takes them
  // out before any lookup; their group's own key, "media", has one. The array size has to follow
  // the number of rows: a size too large leaves rows with an empty key.
  static constexpr std::array<Row, 19> table{{
      {"queue", {0, 0}},   {"setlist", {0, 1}}, {"medley", {0, 2}},   {"melody", {1, 0}},
      {"chords", {1, 1}},  {"notes", {1, 2}},   {"score", {1, 3}},    {"pads", {2, 0}},
      {"mixer", {2, 1}},   {"audio", {2, 2}},   {"media", {3, 0}},    {"tools", {3, 1}},
      {"perform", {4, 1}}, {"remote", {4, 2}},  {"commands", {4, 3}}, {"settings", {4, 4}},
      {"recs", {5, 0}},    {"mini", {5, 1}},    {"full", {5, 2}},
  }};
  for (const Row& row : table) {
    if (row.key == key) return row.section;
  }
  // A key without a row sorts ahead of the whole table and so lands at the right end of the strip,
  // in a section of its own. A new strip button therefore needs a row to stand anywhere else.
  return {6, 0};
}

// The order of the keys here is the order of the buttons in the popup, whatever order the items
// were built in. The arrays are static so that the returned span stays valid after the call. An
// unknown group gives an empty span.
std::span<const std::string_view> group_members(std::string_view group) {
  static constexpr std::array<std::string_view, 2> recs{"rec", "vrec"};
  static constexpr std::array<std::string_view, 3> media{"mp3", "vplayer", "video"};
  static constexpr std::array<std::string_view, 3> audio{"level", "inter", "drums"};
  static constexpr std::array<std::string_view, 3> tools{"game", "planner", "led"};
  if (group == "recs") return recs;
  if (group == "tools") return tools;
  if (group == "media") return media;
  if (group == "audio") return audio;
  return {};
}

// Says whether a button belongs behind a group button; nullopt means it stands in the strip
// itself. The groups' own keys, such as "media", also give nullopt since they are no group's
// member, and folded_keys relies on the same answer to recognise folded buttons.
std::optional<std::string_view> group_of(std::string_view key) {
  for (const std::string_view group : {"recs", "media", "tools", "audio"}) {
    // The iterator and the end come from two separate calls, which is sound because both spans
    // view the same static array.
    if (std::ranges::find(group_members(group), key) != group_members(group).end()) return group;
  }
  return std::nullopt;
}

// Splits the items into the popups' members, which keep their incoming order, and the strip's own
// buttons, sorted so that the first is the rightmost. The group buttons are not made here:
// command_strip derives them from the members that this leaves.
Strip arrange(std::vector<BarItem> items, bool advanced) {
  if (!advanced) {
    // Without the advanced setting these four go before the split. "drums" is a member of "audio",
    // so that group's popup then holds just "level" and "inter".
    std::erase_if(items, [](const BarItem& item) {
      return item.key == "pads" || item.key == "commands" || item.key == "mixer" || item.key == "drums";
    });
  }
  Strip strip;
  strip.members.reserve(items.size());
  // Each button's section is looked up once, rather than at every comparison of the sort.
  std::vector<std::pair<Section, BarItem>> buttons;
  buttons.reserve(items.size());
  for (BarItem& item : items) {
    if (group_of(item.key)) {
      strip.members.push_back(std::move(item));
    } else {
      // std::move is only a cast here, and the item is emptied when the pair is built, after
      // section_key has read its key.
      buttons.emplace_back(section_key(item.key), std::move(item));
    }
  }
  // Stable, so buttons with equal sections keep the order in which they came in.
  std::ranges::stable_sort(buttons, std::greater{}, &std::pair<Section, BarItem>::first);
  strip.buttons.reserve(buttons.size());
  for (auto& button : buttons) strip.buttons.push_back(std::move(button.second));
  return strip;
}

}  // namespace bar

namespace {

using bar::BarItem;
using gui::Vec2;

// Distance between the centres of neighbouring strip buttons. strip_width and the loop in
// command_strip both build on it and must stay in step.
constexpr float item_step = 36;
// Space on each side of a dividing line, so a change of section costs twice this: centres 36 apart
// within a section are 52 apart across one.
constexpr float section_gap = 8;
// Distance between the centres of neighbouring buttons in a group's popup, wider than in the
// strip.
constexpr float member_step = 44;

// The rhythm window is open, a drum style plays or the metronome ticks.
bool drums_going(const App& app) {
  return app.practice.rhythm || app.rhythm.state.style != 0 || app.rhythm.state.metronome_on;
}

// Builds the buttons anew from the current settings and window states, so faces, lit states and
// tooltips follow the app without being updated anywhere else. The order of the list does not
// decide the layout: section_key orders the strip and group_members the popups.
std::vector<BarItem> command_items(const App& app) {
  const auto& settings = app.settings;
  const bool full = app.shell.fullscreen;
  const bool locked = app.shell.show_lock;
  const bool melody_off = app.synth.mixer.melody_off;
  // The hidden flag wins over both ways of showing chords, and with neither way chosen they count
  // as off too. With hidden false, show false and over_lyrics true, chords are on.
  const bool chords_off = settings.chords.hidden || !(settings.chords.show || settings.chords.over_lyrics);
  // The state does not mean "on" throughout: for "melody", "chords" and "medley" it is true when
  // the feature is off, and picture_highlight allows for that. A nonzero command makes act go by
  // that number instead of the key. "game", "planner" and "led" set no face because command_face
  // draws them with functions of their own.
  return {
      {.key = "full",
       .face = full ? bar::glyph::leave_full_screen : bar::glyph::full_screen,
       .state = full,
       .tooltip = full ? "ออกจากเต็มจอ (F11 / Esc)" : "เต็มจอ (F11)"},
      {.key = "mini",
       .face = bar::glyph::mini,
       .tooltip = "ย่อโปรแกรมเหลือปุ่มเล็กๆ ไว้บนสุดของจอ เพลงเล่นต่อ เอาไว้เปิดโปรแกรมอื่นแล้วกลับมาได้เร็ว (Ctrl Shift M)"},
      {.key = "settings", .face = icon::settings, .command = 3, .tooltip = "ตั้งค่า (Ctrl+,)"},
      {.key = "commands", .face = bar::glyph::commands, .command = 2, .tooltip = "คำสั่งทั้งหมด (Ctrl+K)"},
      {.key = "pads", .face = bar::glyph::drum, .pictured = true, .tooltip = "แพดกลองชุด (F10)"},
      {.key = "drums",
       .face = bar::glyph::drum,
       .state = drums_going(app),
       .tooltip = "จังหวะกลองและเมโทรนอม (F4)"},
      {.key = "melody",
       .face = bar::glyph::singer,
       .state = melody_off,
       .pictured = true,
       .tooltip = melody_off ? "เมโลดี้ร้องนำปิดอยู่ — คลิกเพื่อเปิด (Ctrl G)" : "ปิดเมโลดี้ร้องนำ ช่อง 9 (Ctrl G)"},
      {.key = "chords",
       .face = bar::glyph::guitar,
       .state = chords_off,
       .pictured = true,
       .tooltip = chords_off ? "คอร์ด: ปิดอยู่ — คลิกเพื่อเปิดคอร์ดกลับมา (เลือกได้ว่าจะแสดงแบบไหนที่คลิกขวาบนจอ › "
                               "คอร์ดและโน้ตเครื่องดนตรี)"
                             : "คอร์ด: เปิดอยู่ — คลิกเพื่อปิดคอร์ดทั้งหมด (กล่องคอร์ดมุมซ้ายล่าง และคอร์ดเหนือเนื้อร้อง)"},
      {.key = "notes",
       .face = icon::keyboard_music,
       .state = app.practice.notes,
       .tooltip = app.practice.notes ? "โน้ตเครื่องดนตรี: เปิดอยู่ — คลิกเพื่อปิด"
                                     : "โน้ตเครื่องดนตรี: ปิดอยู่ — คลิกเพื่อเปิด (ดูโน้ตกีตาร์ เบส เปียโน กลอง บนคอ แป้น "
                                       "ชิ้นกลอง และบรรทัดห้าเส้น)"},
      {.key = "score",
       .face = settings.show.score_enabled ? bar::glyph::score_on : bar::glyph::score_off,
       .state = settings.show.score_enabled,
       .tooltip =
           settings.show.score_enabled ? "ให้คะแนนร้อง: เปิดอยู่ — คลิกเพื่อปิด" : "ให้คะแนนร้อง: ปิดอยู่ — คลิกเพื่อเปิด"},
      {.key = "level",
       .face = bar::glyph::speaker,
       .state = settings.master.auto_level,
       .tooltip = settings.master.auto_level
                      ? "ปรับเสียงเพลงให้ดังเท่ากัน: เปิดอยู่ — โปรแกรมปรับความดังให้เองทุกเพลง (คลิกเพื่อปิดแล้วปรับเอง · "
                        "คลิกขวา: เลือกระดับ)"
                      : "ปรับเสียงเพลงให้ดังเท่ากัน: ปิดอยู่ — คลิกเพื่อให้โปรแกรมปรับความดังให้เองทุกเพลง (คลิกขวา: "
                        "เลือกระดับ)"},
      {.key = "inter",
       .face = bar::glyph::intermission,
       .state = settings.intermission.on,
       .tooltip = settings.intermission.on
                      ? "โหมดคั่นเวลา: เปิดอยู่ — เปิดเพลงพื้นหลังเองเมื่อไม่มีเพลงในคิว หยุดเองเมื่อมีเพลงเล่น (คลิกเพื่อปิด · "
                        "คลิกขวา: เลือกเพลงและความดัง)"
                      : "โหมดคั่นเวลา: ปิดอยู่ — คลิกเพื่อเปิด เปิดเพลงพื้นหลังจากไฟล์ MP3 ที่เลือกเมื่อไม่มีเพลงในคิว (คลิกขวา: "
                        "เลือกเพลงและความดัง)"},
      {.key = "medley",
       .face = bar::glyph::medley,
       .state = !settings.medley.on,
       .pictured = true,
       .tooltip = settings.medley.on ? "เมดเลย์: เปิดอยู่ — เพลงในคิวต่อกันด้วยลูกส่งกลอง (คลิกเพื่อปิด)"
                                     : "เมดเลย์: ปิดอยู่ — คลิกเพื่อเปิด (ต่อเพลงในคิวด้วยลูกส่งกลอง)"},
      {.key = "perform",
       .face = bar::glyph::lock,
       .state = locked,
       .tooltip =
           locked ? "โหมดแสดง: เปิดอยู่ — ปุ่มอันตรายถูกล็อก คลิกเพื่อปิดโหมด"
                  : "โหมดแสดง: ปิดอยู่ — คลิกเพื่อเปิด ล็อกตั้งค่า ล้างคิว ปิดโปรแกรม กันกดพลาดระหว่างโชว์ (Ctrl Shift P)"},
      {.key = "game",
       .state = app.practice.games,
       .tooltip = "เกมเบาสมอง 5 เกม (ไม่มีเสียง): โน้ตวิ่ง งู 2048 จำสี ปัดอิฐ — เล่นตอนรอคนขอเพลงหรือตอนพิธีกรพูดนาน "
                  "คลิกเพื่อเปิด/ปิด แล้วเลือกเกมที่ต้องการ"},
      {.key = "queue", .face = bar::glyph::queue, .command = 1, .tooltip = "คิวเพลง (↑)"},
      {.key = "setlist",
       .face = icon::list_plus,
       .state = app.setlist.open,
       .tooltip = "เซ็ตลิสต์ — รายการเพลงที่เตรียมไว้ก่อนโชว์ พร้อมคีย์และความเร็วของแต่ละเพลง (Ctrl P)"},
      {.key = "mixer",
       .face = icon::sliders,
       .state = app.mixer_window.open || any_strip_muted_or_soloed(app.synth) ||
                std::ranges::any_of(app.synth.mixer.inserts,
                                    [](const auto& slot) { return slot.has_value() && !slot->bypass; }),
       .tooltip = "มิกเซอร์และเอฟเฟกต์ (Ctrl ↑)"},
      {.key = "mp3",
       .face = icon::headphones,
       .state = app.media.mp3_window.open,
       .tooltip = "เครื่องเล่น MP3 (มินิวินแอมป์) — เปิดเพลงจากในเครื่อง"},
      {.key = "vplayer",
       .face = icon::play,
       .state = app.media.video.open,
       .tooltip = "เครื่องเล่นวิดีโอ — เปิดไฟล์วิดีโอจากในเครื่อง ส่งเต็มจอไปจอที่ 2 ได้"},
      {.key = "video",
       .face = icon::monitor,
       .state = app.media.browser.open,
       .tooltip = "มินิบราวเซอร์ YouTube"},
      {.key = "planner",
       .state = app.planner.open,
       .tooltip = "ปฏิทิน โน้ตงาน และสภาพอากาศ — จดคิวงาน (วันที่ ใครว่าจ้าง ต้องทำอะไร) และดูพยากรณ์อากาศล่วงหน้าก่อนวันงาน "
                  "ตัวเลขที่มุมคือจำนวนงานของวันนี้ คลิกเพื่อเปิด/ปิด"},
      {.key = "remote",
       .face = bar::glyph::remote,
       .state = phone_connected(app.remote) || app.remote.window_open,
       .tooltip = "ควบคุมผ่านมือถือ / แท็บเล็ต"},
      {.key = "led",
       .state = settings.stage.led.on,
       .tooltip = "ป้าย LED — พิมพ์ข้อความแจ้งข้อมูลให้คนหน้าเวทีเห็นบนจอ 1 / จอ 2 (เลื่อน นิ่ง หรือกะพริบ) "
                  "คลิกเพื่อเปิดหน้าต่างตั้งค่าป้าย · สีเขียว = ป้ายกำลังขึ้นจอ"},
  };
}

// The groups' own buttons, for the members that are there.
std::vector<BarItem> group_items(const App& app, std::span<const BarItem> members) {
  // Looks at the members that survived arrange, so a group with nothing left to show gets no
  // button.
  const auto present = [&](std::string_view group) {
    return std::ranges::any_of(members,
                               [&](const BarItem& item) { return bar::group_of(item.key) == group; });
  };
  // Each group's state is the union of its members' states, so something running inside a closed
  // group still shows on the strip. A new member's state has to be added here as well. The "recs"
  // button is not among these; command_strip gets it from bar::recording_group.
  std::vector<BarItem> groups;
  if (present("media")) {
    const Media& media = app.media;
    groups.push_back({.key = "media",
                      .face = icon::headphones,
                      .state = media.mp3_window.open || media.video.open || media.browser.open,
                      .tooltip = "เครื่องเล่นอื่น — คลิกเพื่อเลือก มินิวินแอมป์ (MP3) เครื่องเล่นวิดีโอ หรือ YouTube"});
  }
  if (present("tools")) {
    groups.push_back({.key = "tools",
                      .state = app.practice.games || app.settings.stage.led.on || app.planner.open,
                      .tooltip = "เครื่องมือเสริม — คลิกเพื่อเลือก มินิเกม ปฏิทิน/สภาพอากาศ หรือป้าย LED"});
  }
  if (present("audio")) {
    groups.push_back(
        {.key = "audio",
         .face = bar::glyph::sound_aids,
         .state = app.settings.master.auto_level || app.settings.intermission.on || drums_going(app),
         .tooltip = "เสียงช่วยร้อง — คลิกเพื่อเลือก ปรับเสียงเพลงให้ดังเท่ากัน · โหมดคั่นเวลา · "
                    "เมโทรนอมและจังหวะกลอง"});
  }
  return groups;
}

// Tells which pictures are drawn highlighted. "chords" negates its state because that state means
// off, while "medley" and "pads" read the app directly. "melody" falls through to false and is
// never highlighted.
bool picture_highlight(const App& app, const BarItem& item) {
  if (item.key == "medley") return app.settings.medley.on;
  if (item.key == "chords") return !item.state;
  if (item.key == "pads") return app.practice.pads;
  return false;
}

// Carries out a click. The numbered commands are tried first, then the keys that flip a window or
// a flag directly, and last the table of keys that map straight to a Command. A key found in none
// of them does nothing. The void casts allow a one-line return from a function without a result.
void act(gui::Ui& ui, App& app, const BarItem& item) {
  gui::Context& ctx = ui.ctx();
  // The queue button is a toggle: with the queue already open, a click closes it by clearing the
  // search.
  if (item.command == 1)
    return app.search.queue_open ? clear_search(app) : open_overlay(app, OverlayPage::queue);
  if (item.command == 2) return void(run_command(app, Command::list_commands));
  if (item.command == 3) return void(run_command(app, Command::show_settings));
  const std::string_view key = item.key;
  if (key == "mini") return toggle_mini_mode(app, ctx);
  if (key == "mixer") {
    toggle_mixer(app);
    return;
  }
  if (key == "mp3") return void(app.media.mp3_window.open = !app.media.mp3_window.open);
  if (key == "vplayer") return void(app.media.video.open = !app.media.video.open);
  if (key == "video") return void(app.media.browser.open = !app.media.browser.open);
  if (key == "remote") {
    app.remote.window_open = !app.remote.window_open;
    return;
  }
  // Opens or closes the window with the sign's settings, not the sign itself. The button's lit
  // state follows settings.stage.led.on, so it need not change with this click.
  if (key == "led") return void(app.shell.led_window_open = !app.shell.led_window_open);
  if (key == "planner") return zov::planner::toggle_window(app.planner, app.now);
  if (key == "game") {
    app.practice.games = !app.practice.games;
    return;
  }
  if (key == "notes") {
    app.practice.notes = !app.practice.notes;
    return;
  }
  constexpr std::pair<std::string_view, Command> commands[] = {
      {"full", Command::full_screen},   {"melody", Command::melody},     {"chords", Command::chords},
      {"score", Command::score},        {"level", Command::auto_level},  {"medley", Command::medley},
      {"inter", Command::intermission}, {"perform", Command::show_lock}, {"drums", Command::rhythm_window},
      {"pads", Command::drum_pads},     {"setlist", Command::setlist},
  };
  const auto* found = std::ranges::find(commands, key, &std::pair<std::string_view, Command>::first);
  // The search gives a pointer into the array, equal to its end when the key has no entry.
  if (found != std::end(commands)) run_command(app, found->second);
}

// The centre of the open group's button, as command_strip last stored it while drawing that
// button.
Vec2 group_anchor(gui::Context& ctx) {
  return kept::bar_group_at.get(ctx);
}

// Called for pictured items only. The last line serves "pads", so a new pictured item without a
// branch here would also show the snare.
std::string_view picture_of(std::string_view key) {
  if (key == "melody") return "p_mic";
  if (key == "chords") return "p_guitar_acoustic";
  if (key == "medley") return "p_medley";
  return "p_snare";  // the drum pads
}

// The face that the key stands for: an instrument picture or a glyph of the icon font. The recordings draw
// their own.
gui::Response command_face(gui::Ui& ui, const App& app, Vec2 center, const BarItem& item) {
  // These three are told by key before the pictured flag and the face are looked at, since their
  // drawings take neither.
  if (item.key == "led") return bar::led_button(ui, item.key, center, item.state);
  if (item.key == "planner") return bar::calendar_button(ui, item.key, center, item.state);
  if (item.key == "game") return bar::gamepad_button(ui, item.key, center, item.state);
  if (item.pictured)
    return bar::picture_button(ui, item.key, center, picture_of(item.key), item.state,
                               picture_highlight(app, item));
  return bar::button(ui, item.key, center, item.face, item.state);
}

}  // namespace

// Draws one command, handles its click and reports whether it was clicked. The strip and the
// popups share it, so a button behaves the same in either place; group_popup uses the result to
// close itself, while the strip ignores it.
bool bar_command(gui::Ui& ui, App& app, Vec2 center, const BarItem& item) {
  // Recordings are handled completely by recording_command. For any other item it gives an empty
  // result and the rest of this function takes over.
  if (const auto recording = bar::recording_command(ui, app, center, item)) return recording->clicked();
  const gui::Response response = command_face(ui, app, center, item);
  if (item.key == "level") response.context_menu([&](gui::Ui& menu) { auto_level_menu(menu, app); });
  if (item.key == "inter") response.context_menu([&](gui::Ui& menu) { bar::intermission_menu(menu, app); });
  response.tooltip(tr(item.tooltip));
  if (response.clicked()) act(ui, app, item);
  // An empty queue gets no badge rather than a zero, and the same goes for a day without jobs
  // below. The badge sits 12 right of the button's centre and 14 above it.
  if (item.key == "queue" && !app.queue.songs.empty()) {
    bar::count_badge(ui.painter(), center + Vec2{12, -14}, static_cast<int>(app.queue.songs.size()));
  }
  if (item.key == "planner") {
    if (const std::size_t today = zov::planner::jobs_today(app.planner); today > 0)
      bar::count_badge(ui.painter(), center + Vec2{12, -14}, static_cast<int>(today));
  }
  return response.clicked();
}

namespace {

// The words under the buttons that a newcomer looks for first.
std::string_view caption_of(std::string_view key) {
  // An empty text means no caption, and command_strip then draws none.
  if (key == "queue") return "คิว";
  if (key == "mixer") return "มิกเซอร์";
  if (key == "settings") return "ตั้งค่า";
  return {};
}

// The room that these buttons take, laid out from the right; a running recording's timer stands beside its
// button and is reckoned at its widest.
float strip_width(std::span<const BarItem> buttons, const App& app) {
  // Counted only while audio or the screen is being recorded, so starting a recording can push
  // buttons behind the "more" button and stopping it can bring them back.
  constexpr float recording_timer = 150;
  float width = 0;
  std::optional<int> last_group;
  for (const BarItem& item : buttons) {
    const int group = bar::section_key(item.key).group;
    // Has to mirror the steps that command_strip takes with its cursor, or buttons would be folded
    // too early or too late. Three buttons in groups 5, 5 and 4 take 3 * 36 + 2 * 8 = 124.
    if (last_group && *last_group != group) width += 2 * section_gap;
    last_group = group;
    width += item_step;
    if (item.key == "recs" && (app.recording.audio || app.recording.screen)) width += recording_timer;
  }
  return width;
}

// What does not fit in `room` goes, from the left end on, behind a button of its own at that end, so that the
// strip never covers the time and the transport beside it. The group buttons stay, since their popups cannot
// open from within another.
void fold_to_fit(bar::Strip& strip, const App& app, float room) {
  // The buttons must already be sorted and include the group buttons, because the back of the
  // vector is taken as the left end of the strip.
  std::vector<BarItem>& buttons = strip.buttons;
  if (strip_width(buttons, app) <= room) return;
  // The "more" button needs room too, a step and the gaps around its dividing line, 52 in all. It
  // is left out of the first test, as a strip that fits whole has no such button.
  const float more = item_step + 2 * section_gap;
  std::vector<BarItem> folded;
  // With room for 200 and six plain buttons of one section, 216 is too wide. Folding then goes on
  // while the rest plus 52 exceeds 200: 268, then 232, and stops at 196 with two buttons folded
  // and four left.
  while (!buttons.empty() && strip_width(buttons, app) + more > room) {
    // Searching backwards finds the leftmost button that is not a group button.
    const auto last = std::ranges::find_if(buttons.rbegin(), buttons.rend(), [](const BarItem& item) {
      return !bar::group_of_button(item.key);
    });
    // With nothing but group buttons left there is nothing more to fold, whatever the width.
    if (last == buttons.rend()) break;
    folded.push_back(std::move(*last));
    // A reverse iterator's base lies one element past the one it refers to, so stepping on once
    // before taking the base gives the very element to erase.
    buttons.erase(std::next(last).base());
  }
  if (folded.empty()) return;
  // They were gathered from the left end inwards and so read from left to right in the popup as
  // they did in the strip. Joining the members lets group_popup find them like any other.
  for (BarItem& item : folded) strip.members.push_back(std::move(item));
  // Added at the back, after the sort, so that it is drawn last, at the left end.
  buttons.push_back(
      {.key = bar::more_key, .face = "\u2026", .tooltip = "ปุ่มที่เหลือ ซึ่งแถบกว้างไม่พอ — คลิกเพื่อเลือก"});
}

}  // namespace

namespace bar {

// Picks out the members that belong to no group, which are those that fold_to_fit put there. The
// results are views of the items' keys and copy no text.
std::vector<std::string_view> folded_keys(std::span<const BarItem> members) {
  std::vector<std::string_view> keys;
  for (const BarItem& item : members) {
    if (!group_of(item.key)) keys.push_back(item.key);
  }
  return keys;
}

}  // namespace bar

// Assembles and draws the strip in one pass, then leaves the popup's members, the open group and
// its button's position in the context for group_popup. That one must therefore run after this in
// the frame to work from current values.
float command_strip(gui::Ui& ui, App& app, float right, float row_y, float least) {
  gui::Context& ctx = ui.ctx();
  auto items = command_items(app);
  std::ranges::move(bar::recording_items(app), std::back_inserter(items));
  bar::Strip strip = bar::arrange(std::move(items), app.settings.ui.advanced);
  // Follows arrange because the members it leaves decide which groups exist.
  for (BarItem& group : group_items(app, strip.members)) strip.buttons.push_back(std::move(group));
  if (auto recordings = bar::recording_group(app, strip.members))
    strip.buttons.push_back(std::move(*recordings));
  // The group buttons were appended at the end, so a second sort brings them to their sections.
  // Folding comes after it, since it takes buttons from the left end.
  std::ranges::stable_sort(strip.buttons, std::greater{},
                           [](const BarItem& item) { return bar::section_key(item.key); });
  fold_to_fit(strip, app, right - least);

  // A reference to the stored key of the open group, empty when none is open. Changes made below
  // are seen by group_popup.
  auto& open = kept::bar_group.at(ctx);
  bool open_drawn = false;
  // The right edge of the space still free. From 1000 the first centre is at 986 and the cursor
  // moves to 964; a new section draws its line at 956.5, moves on to 948 and puts the next centre
  // at 934.
  float cursor = right;
  std::optional<int> last_group;
  for (const BarItem& item : strip.buttons) {
    const int group = bar::section_key(item.key).group;
    if (last_group && *last_group != group) {
      cursor -= section_gap;
      ui.painter().vline(cursor + 0.5f, row_y - 14, row_y + 14, {1, palette().line});
      cursor -= section_gap;
    }
    last_group = group;
    const Vec2 center{cursor - 14, row_y};
    // Group buttons only open or close a popup and do not pass through bar_command.
    if (bar::group_of_button(item.key)) {
      const gui::Response button =
          item.key == "recs"    ? bar::recording_group_button(ui, app, center, item, cursor)
          : item.key == "tools" ? bar::four_squares_button(ui, item.key, center, item.state)
                                : bar::button(ui, item.key, center, item.face, item.state);
      // Its popup stands where the tooltip would.
      if (open != item.key) button.tooltip(tr(item.tooltip));
      // A click on the open group's button closes it, and a click on another group's switches
      // straight to that one, so at most one popup is open.
      if (button.clicked()) open = open == item.key ? std::string() : std::string(item.key);
      if (open == item.key) {
        open_drawn = true;
        // Stored on each pass while the group is open, so the popup follows its button when the
        // strip shifts.
        kept::bar_group_at.set(ctx, center);
      }
    } else {
      bar_command(ui, app, center, item);
    }
    if (const std::string_view text = caption_of(item.key); !text.empty()) bar::caption(ui, center, tr(text));
    cursor -= item_step;
  }
  // If the open group's button was not drawn, for instance because the window grew and nothing is
  // folded any longer, the popup closes instead of hanging over an old position.
  if (!open_drawn) open.clear();
  // The members are moved out here, so this has to come after the last use of strip.members.
  kept::bar_members.set(ctx, std::move(strip.members));
  return cursor;
}

// Draws the open group's members in a row above the bar, using what command_strip stored, and
// closes the popup after a choice or a press elsewhere.
void group_popup(gui::Ui& ui, App& app, gui::Rect bar_area, float row_y) {
  gui::Context& ctx = ui.ctx();
  std::string& open = kept::bar_group.at(ctx);
  if (open.empty()) return;
  const auto& members = kept::bar_members.at(ctx);
  // Holds pointers into the stored members, so that vector must not change before the buttons are
  // drawn.
  std::vector<const BarItem*> shown;
  const std::vector<std::string_view> folded = bar::folded_keys(members);
  const std::span<const std::string_view> keys =
      open == bar::more_key ? std::span<const std::string_view>(folded) : bar::group_members(open);
  for (const std::string_view key : keys) {
    // A key whose button was dropped, such as "drums" without the advanced setting, is skipped and
    // leaves no hole in the row.
    const auto found = std::ranges::find(members, key, &BarItem::key);
    if (found != members.end()) shown.push_back(&*found);
  }
  const Vec2 anchor = group_anchor(ctx);
  // Three members give 3 * 44 + 12 = 144. The first centre is 28 from the left and the last, at
  // 116, is 28 from the right.
  const float width = static_cast<float>(shown.size()) * member_step + 12;
  const float screen_right = ctx.screen().right();
  // Centred over the button but kept 4 from the screen's edges: with the screen ending at 1000, a
  // width of 144 and the button at 980, left is 852 instead of 908. The inner max keeps the upper
  // bound from falling below 4 on a narrow screen, since std::clamp is undefined when its bounds
  // are reversed.
  const float left = std::clamp(anchor.x - width / 2, 4.0f, std::max(screen_right - width - 4, 4.0f));
  // Starts 58 above the bar and is 52 high, which leaves a gap of 6 between them.
  const gui::Rect popup = gui::Rect::sized({left, bar_area.top() - 58}, {width, 52});
  kept::bar_popup_reach.set(ctx, bar_area.top() - popup.top());
  bool chosen = false;
  gui::area(ctx, "bar-group", {.order = gui::Order::foreground, .pos = popup.min}, [&](gui::Ui& inside) {
    inside.take(popup.size());
    paint_panel(inside.painter(), popup, 8);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // The compound assignment calls bar_command for each member even after one was clicked. A
      // short-circuiting "or" would leave out the buttons that follow it for that frame.
      chosen |=
          bar_command(inside, app,
                      {popup.left() + 28 + member_step * static_cast<float>(i), popup.center().y}, *shown[i]);
    }
  });
  const auto& pointer = ctx.input().pointer;
  // A press on the group's own button is left to command_strip, which toggles the popup on a
  // click. If the press closed it here, that click would find it closed and open it again.
  const gui::Rect own_button = gui::Rect::centered({anchor.x, row_y}, {36, 44});
  // A press in a member's own menu, which may stand beyond the popup, is that menu's to take.
  const bool pressed_outside = pointer.any_pressed() && pointer.pos && !popup.contains(*pointer.pos) &&
                               !own_button.contains(*pointer.pos) && !ctx.is_menu_open();
  // A choice closes the popup as it would a menu, so that it covers neither the stage nor the toast that
  // tells of the choice.
  if (chosen || pressed_outside) open.clear();
}

}  // namespace zov::player::ui
