/*
 * Holds the fixed tables behind the settings page and the plain computations it needs: which
 * sections are listed, what a search finds, how values are written and typed text is read, and how
 * input peaks become a meter. Nothing here draws or changes any state, so calls may come in any
 * order. The lookups hand out references, pointers and spans into constexpr tables, which stay
 * valid for the whole run. Several tables are read by position, so the order of their rows is part
 * of their meaning.
 */
#include "full/settings/settings_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::settings {
namespace {

// Indexed by the value of Section in section_info, so the rows must stand in the order of the
// enum. A row left out would still compile, with the last entry left blank.
constexpr SectionInfo sections[section_count] = {
    {"\uE154", "ตั้งค่าทั่วไป", "สิ่งที่ใช้บ่อยในการร้องทุกวัน"},
    {"\uE0AD", "คลังเพลง", "โฟลเดอร์ NCN (Song / Lyrics / Cursor) หรือโฟลเดอร์ที่มีไฟล์ .zov รวมกันเป็นรายการเพลงเดียว"},
    {"\uE0F1", "เสียงออก", "อุปกรณ์ที่ใช้เล่นเสียง MIDI ความดังรวม และเมโลดี้นำร้อง"},
    {"\uE198", "เนื้อร้อง", "เลือกรูปแบบ ขนาด และสีของเนื้อร้องบนจอ"},
    {"\uE0F6", "พื้นหลัง", "รูปหลังเนื้อร้อง ใช้ทั้งจอหลักและจอที่สอง  ·  Ctrl B ข้ามไปรูปถัดไป"},
    {"\uE11D", "จอแสดงผล", "ธีมสี เต็มจอ และจอที่สองสำหรับทีวีหรือโปรเจกเตอร์"},
    {"\uE284", "ปุ่มลัด",
     "ใช้ได้เมื่อไม่มีหน้าต่างอื่นเปิดอยู่  ·  คลิกขวาที่ไหนก็ได้เพื่อดูเมนูพร้อมปุ่มลัด  ·  "
     "ปุ่มของโหมดขั้นสูงแสดงเมื่อเปิดโหมดขั้นสูง"},
    {"\uE247", "ไฟล์ข้อมูล", "การตั้งค่าและคลังเพลงเก็บในโฟลเดอร์ข้อมูลของโปรแกรม"},
    {"\uE2A1", "รีเซ็ตโปรแกรม", "คืนการตั้งค่าทั้งหมดกลับเป็นค่าเริ่มต้นของโปรแกรม"},
};

using enum Section;

// The third text holds extra words to search by and is never shown by the code here. It is
// compared as written while the query is lowered, so these words must be in lower case: a capital
// letter here could never be matched. Results keep the order of this table.
constexpr SearchEntry entries[] = {
    {"ขนาดตัวหนังสือของเมนู", general, verbatim("font text size large big small zoom ใหญ่ เล็ก ตัวหนังสือ")},
    {"รูปแบบหน้าตา", general, verbatim("theme look style classic modern gold skin คลาสสิก โมเดิร์น หน้าตา ทอง")},
    {"ความดังเพลง", general, verbatim("volume loud")},
    {"เมโลดี้ร้องนำ", general, verbatim("melody vocal guide channel 9 mute")},
    {"เต็มจอ (หน้าต่างหลัก)", general, verbatim("fullscreen full screen")},
    {"นาฬิกา", general, verbatim("clock time")},
    {"จังหวะ 4 จุด", general, verbatim("beat dots metronome")},
    {"ปรับเสียงเพลงให้ดังเท่ากัน", general, verbatim("normalize loudness level auto volume leveler")},
    {"ให้คะแนนหลังจบเพลง", general, verbatim("score stars points")},
    {"ต่อเนื่องระหว่างเพลง", general,
     verbatim("gap rest between songs keep key tempo speed lead bars intro skip silence พักระหว่างเพลง ห้องนำ "
              "ตัดช่วงเงียบ คงคีย์")},
    {"เสียงดนตรีของโปรแกรม", general, verbatim("built-in sound soundfont")},
    {"ภาษา", general, verbatim("language thai english flag")},
    {"เวลาปิดหน้าต่างค้นหาเพลง", general, verbatim("search timeout close")},
    {"คลังเพลง", library, verbatim("library folder ncn zov scan songs")},
    {"อุปกรณ์เสียง", audio, verbatim("audio device output sound card")},
    {"SoundFont และเสียงเครื่องดนตรี", audio, verbatim("soundfont sf2 instrument")},
    {"MIDI Output", audio, verbatim("midi output keyboard module")},
    {"MIDI Input", audio, verbatim("midi input keyboard play along")},
    {"ขนาดตัวอักษร", lyrics, verbatim("font size lyrics")},
    {"ขอบตัวอักษร", lyrics, verbatim("outline rim border")},
    {"เลื่อนเวลาเนื้อร้อง", lyrics, verbatim("offset delay sync timing")},
    {"ฟอนต์เนื้อร้อง", lyrics, verbatim("font typeface ttf otf")},
    {"สีเนื้อร้อง", lyrics, verbatim("colour color wipe sung")},
    {"รูปพื้นหลัง", background, verbatim("background picture image folder wallpaper")},
    {"ความมืดของรูป", background, verbatim("dim dark brightness")},
    {"การวางรูป", background, verbatim("fit cover contain stretch")},
    {"เปลี่ยนรูปทุก", background, verbatim("slideshow interval change")},
    {"เปิดจอที่สอง", display, verbatim("second screen tv projector monitor")},
    {"เต็มจอบนจอที่สอง", display, verbatim("second screen fullscreen")},
    {"จอที่ใช้เต็มจอ", display, verbatim("monitor display choose")},
    {"ตำแหน่งที่จำไว้", display, verbatim("position remembered window")},
    {"ปุ่มลัด", shortcuts, verbatim("shortcuts keys hotkeys keyboard")},
    {"ไฟล์ข้อมูล", data_files, verbatim("data files config songs.dat folder")},
    {"รีเซ็ตโปรแกรม", reset, verbatim("reset factory default restore")},
};

// In each of these tables the first text is cut at whitespace by key_caps, one cap for each piece:
// "Shift ↑ ↓" becomes three caps and "Ctrl 1-9" two. A space inside a key's own name would split
// it.
constexpr ShortcutRow singing[] = {
    {"F5", "เล่น"},
    {"F6", "พัก"},
    {"F7", "หยุด กลับไปต้นเพลง"},
    {"End", "เพลงถัดไปในคิว"},
    {"Home", "ร้องใหม่ตั้งแต่ต้น"},
    {"Shift ↑ ↓", "เพิ่ม / ลดเสียงเพลง"},
    {"Insert  Delete", "เพิ่ม / ลดคีย์", true},
    {"PgUp  PgDn", "เร็วขึ้น / ช้าลง", true},
    {"Alt End", "จบหลังเพลงนี้ (กดอีกครั้งเพื่อยกเลิก)"},
};
// No key opens the whole song list by itself, so it has no row.
constexpr ShortcutRow searching[] = {
    {"พิมพ์", "ค้นหาเพลงจากชื่อ / ศิลปิน / รหัส (พิมพ์ได้เลยที่หน้าจอ)"},
    {"↵", "เล่นเพลง (ถ้ากำลังเล่นอยู่ = ต่อคิว)"},
    {"← →", "เลื่อนดูเพลงที่ค้นเจอ / ดูรายชื่อเพลง"},
    {"Space", "รายละเอียดเพลง"},
    {"↑ ↓", "ดูคิวเพลง"},
    {"Esc", "ปิดหน้าต่างค้นหา"},
    {"Ctrl P", "เซ็ตลิสต์"},
};
constexpr ShortcutRow moving[] = {
    {"Ctrl ← →", "ถอย / ข้าม 5 วินาที"},
    {"F8  F9", "ถอย / ข้ามไป 1 ห้องเพลง"},
    {"Ctrl Backspace", "ตัดเสียงที่ค้าง (เสียงดังค้าง)"},
};
constexpr ShortcutRow sound[] = {
    {"Ctrl ↑  ↓", "เปิด / ปิดมิกเซอร์และเอฟเฟกต์"},
    {"Ctrl F", "เสียงและ SoundFont", true},
    {"Ctrl G", "เปิด / ปิดเมโลดี้ร้องนำ"},
};
constexpr ShortcutRow lyrics_and_score[] = {
    {"Ctrl L", "สลับรูปแบบเนื้อร้อง"},          {"Ctrl R", "เปิด / ปิดคะแนนการร้อง"}, {"Ctrl C", "เปิด / ปิดกล่องคอร์ด"},
    {"Ctrl B", "รูปพื้นหลังถัดไป (โฟลเดอร์รูป)"}, {"ดับเบิลคลิก", "เนื้อร้อง: เต็มจอ"},
};
constexpr ShortcutRow drums[] = {
    {"F4  F10", "จังหวะกลอง / แพดกลอง", true},
    {"Ctrl 1-9", "เริ่ม / หยุดแพตเทิร์นกลอง (Ctrl Shift = ชุดที่ 2, Alt Shift = ชุดที่ 3)", true},
    {"Alt M", "เมโทรนอม เปิด / ปิด", true},
};
constexpr ShortcutRow windows[] = {
    {"Ctrl ,", "ตั้งค่า"},
    {"F11", "เต็มจอ (Esc ออก)"},
    {"Ctrl D  Ctrl E", "เปิด / ปิดจอที่สอง"},
    {"Ctrl M", "ขยาย / ย่อหน้าต่างโปรแกรม"},
    {"Ctrl Shift M", "ย่อโปรแกรมเป็นปุ่มเล็ก / เปิดกลับ"},
    {"Ctrl Shift P", "โหมดแสดง (ล็อกปุ่มอันตราย)"},
    {"Ctrl K", "คำสั่งทั้งหมด", true},
    {"คลิกขวา", "เมนูของสิ่งที่คลิก"},
};

constexpr ShortcutGroup groups[] = {
    {"ระหว่างร้อง (ใช้บ่อยที่สุด)", singing},    {"ค้นหาเพลง", searching},
    {"เลื่อนและข้ามในเพลง", moving},         {"เสียงและมิกเซอร์", sound},
    {"เนื้อร้องและคะแนน", lyrics_and_score}, {"กลองและจังหวะ", drums},
    {"หน้าต่างและโปรแกรม", windows},
};

// No colour appears twice, so each has one name. colour_named takes the first match, and a
// repeated value would leave the later name unreachable from a colour.
constexpr NamedColour colours[] = {
    {"ขาว", {0xff, 0xff, 0xff}},      {"เทาอ่อน", {0xc0, 0xc0, 0xc0}},   {"เทา", {0x80, 0x80, 0x80}},
    {"เทาเข้ม", {0x40, 0x40, 0x40}},   {"ดำ", {0x00, 0x00, 0x00}},       {"แดง", {0xff, 0x00, 0x00}},
    {"แดงเข้ม", {0x80, 0x00, 0x00}},   {"ชมพู", {0xff, 0x7e, 0xb6}},      {"ชมพูเข้ม", {0xff, 0x00, 0xaa}},
    {"ส้ม", {0xff, 0x80, 0x00}},       {"ส้มทอง", {0xff, 0xb0, 0x3b}},    {"เหลือง", {0xff, 0xff, 0x00}},
    {"เหลืองทอง", {0xff, 0xd2, 0x3f}}, {"เหลืองอ่อน", {0xff, 0xf2, 0x9a}}, {"เขียวมะนาว", {0x80, 0xff, 0x00}},
    {"เขียว", {0x00, 0xc8, 0x53}},     {"เขียวอ่อน", {0x69, 0xf0, 0xae}},  {"เขียวเข้ม", {0x00, 0x80, 0x00}},
    {"ฟ้าอมเขียว", {0x00, 0xff, 0xff}}, {"ฟ้า", {0x4f, 0xc3, 0xf7}},       {"ฟ้าเข้ม", {0x00, 0x80, 0xff}},
    {"น้ำเงิน", {0x29, 0x79, 0xff}},    {"น้ำเงินเข้ม", {0x00, 0x00, 0x80}}, {"ม่วง", {0x80, 0x00, 0xff}},
    {"ม่วงอ่อน", {0xb3, 0x88, 0xff}},   {"ม่วงอมชมพู", {0xe0, 0x40, 0xfb}}, {"น้ำตาล", {0x80, 0x40, 0x00}},
    {"ครีม", {0xff, 0xf5, 0xd6}},
};

// Indexed by the skin's number in skin_name, so a new skin goes at the end; one put in the middle
// would rename those after it.
constexpr std::string_view skin_names[] = {
    "ค่าเริ่มต้น", "โหมดมืด",   "โหมดสว่าง", "ปรับแต่งเอง", "ปีใหม่",   "สงกรานต์",
    "คริสต์มาส", "วาเลนไทน์", "ลอยกระทง", "ตรุษจีน",     "ฮาโลวีน", "รถแห่",
};

// Starts with its own space, so it is joined straight onto the number.
constexpr std::string_view seconds_unit = verbatim(" วินาที");

bool has_all(std::string_view haystack, std::span<const std::string_view> words) {
  // Words match anywhere in the text, also inside longer words: "vol" finds "volume". With no
  // words at all the answer is true, which is why find_settings returns before it gets here.
  return std::ranges::all_of(words,
                             [&](std::string_view word) { return haystack.find(word) != haystack.npos; });
}

}  // namespace

// A value past the last section gives the last row instead of reading outside the table.
const SectionInfo& section_info(Section section) {
  return sections[std::min(static_cast<std::size_t>(section), section_count - 1)];
}

// Walks the enum by number, so the list follows its order. Without the advanced mode data_files is
// left out; find_settings leaves it out by the same rule, and the two must agree or a search would
// lead to a section that is not listed.
std::vector<Section> listed_sections(bool advanced) {
  std::vector<Section> listed;
  for (std::size_t at = 0; at < section_count; ++at) {
    const auto section = static_cast<Section>(at);
    if (section != Section::data_files || advanced) listed.push_back(section);
  }
  return listed;
}

std::span<const SearchEntry> search_entries() {
  return entries;
}

// Text of spaces alone is not a search, by the same splitting that find_settings uses, so the two
// agree on what is blank.
bool is_search(std::string_view text) {
  return !split_whitespace(text).empty();
}

std::vector<const SearchEntry*> find_settings(std::string_view query, bool advanced) {
  // Kept in a variable of its own because the words are views into it; splitting a temporary would
  // leave them dangling.
  const std::string lowered = to_lower(query);
  const auto words = split_whitespace(lowered);
  std::vector<const SearchEntry*> found;
  if (words.empty()) return found;
  for (const SearchEntry& entry : entries) {
    if (entry.section == Section::data_files && !advanced) continue;
    // The label is added both as written and translated, so a setting is found by either name
    // whatever the language shown. Query words hold no whitespace and the parts are joined by
    // spaces, so no match can run from one part into the next. "midi key" finds both "MIDI Output"
    // and "MIDI Input": "midi" is in each and "key" is inside "keyboard".
    const std::string haystack = fmt::format("{} {} {} {}", to_lower(entry.label), to_lower(tr(entry.label)),
                                             entry.keywords, section_info(entry.section).name);
    if (has_all(haystack, words)) found.push_back(&entry);
  }
  return found;
}

std::span<const ShortcutGroup> shortcut_groups() {
  return groups;
}

// The caps are views into `keys`, whose characters must outlive them.
std::vector<std::string_view> key_caps(std::string_view keys) {
  return split_whitespace(keys);
}

std::span<const NamedColour> named_colours() {
  return colours;
}

// Exact match only: a colour one step away from a named one gives nullptr.
const NamedColour* colour_named(Rgb rgb) {
  const auto found = std::ranges::find(colours, rgb, &NamedColour::rgb);
  return found == std::end(colours) ? nullptr : &*found;
}

std::string percent_text(double value) {
  // nearbyint follows the current rounding mode, by default halves to the even number: 0.125 gives
  // "12%". lround, used for seconds and bars, takes halves away from zero: 2.5 seconds become 3.
  return fmt::format("{}%", static_cast<long long>(std::nearbyint(value * 100)));
}

std::string seconds_text(double seconds) {
  return fmt::format("{}{}", std::lround(seconds), seconds_unit);
}

std::string gap_text(std::uint32_t seconds) {
  return seconds == 0 ? fmt::format("{}{}", verbatim("ทันที"), seconds_unit) : seconds_text(seconds);
}

std::string timeout_text(std::uint32_t seconds) {
  return seconds == 0 ? fmt::format("{}{}", verbatim("ไม่ปิดเอง"), seconds_unit) : seconds_text(seconds);
}

std::string bars_text(double bars) {
  return fmt::format("{}{}", std::lround(bars), verbatim(" ห้อง"));
}

// Reads only the first word and ignores what follows, so "12 วินาที" and "50%" give 12 and 50. The
// text is cut at the first character that cannot belong to a number, and the rest must then parse
// to its very end: "1-2" passes the cut but is refused, as from_chars stops at the "-". A word
// with no number in front is cut to nothing and refused too.
std::optional<double> typed_number(std::string_view text) {
  const auto words = split_whitespace(text);
  if (words.empty()) return std::nullopt;
  std::string_view number = words.front();
  // The unit may follow the number, with or without a space.
  const auto unit = number.find_first_not_of("+-.0123456789eE");
  if (unit != number.npos) number = number.substr(0, unit);
  // from_chars does not accept a leading plus sign, though it does accept a minus.
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Numbers too large for a double, such as "1e999", come back as an error and are refused.
  if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The reverse of percent_text: "75%" gives 0.75. The range is not checked, so "250" gives 2.5 and
// any limit is the caller's to apply.
std::optional<double> typed_percent(std::string_view text) {
  const auto typed = typed_number(text);
  return typed ? std::optional(*typed / 100) : std::nullopt;
}

std::optional<std::string> same_card_input(std::string_view output, std::span<const std::string> inputs) {
  // The card's name between the parentheses, or after the first one where a name cut short lost its ")";
  // an output without one is searched for whole.
  std::string_view card = output;
  if (const auto open = output.find('('); open != output.npos) {
    card = output.substr(open + 1);
    // With no ")" find gives npos, and substr then keeps everything to the end, which is how a
    // name cut short still works. "Speakers (Studio Mixer 6)" leaves "Studio Mixer 6".
    card = card.substr(0, card.find(')'));
  }
  // A card may name its two sides in different cases: "Speakers (Studio Mixer 6)", "Line (STUDIO MIXER 6)".
  const std::string wanted = to_lower(card);
  // The card's name may stand anywhere in the input's name. The first match in list order wins and
  // is returned in its own spelling, not the lowered one.
  for (const std::string& input : inputs) {
    if (to_lower(input).find(wanted) != std::string::npos) return input;
  }
  return std::nullopt;
}

// A chosen device is taken whole. Otherwise the name is what stands before the first " · " in
// `playing`, or all of it when there is no such mark.
std::string output_name_for_match(const std::optional<std::string>& chosen, std::string_view playing) {
  if (chosen) return *chosen;
  return std::string(playing.substr(0, playing.find(" · ")));
}

// Turns the loudest of at most the first 32 channels into a meter position from 0 to 1, even in
// decibels: -48 dB is 0 and +6 dB is 1. A peak of 0.1 is -20 dB, so 28 / 54 = 0.52; a full-scale
// peak of 1.0 gives 48 / 54 = 0.89, which leaves room above it for overload.
float input_level(std::span<const float> peaks) {
  float peak = 0;
  for (const float channel : peaks.first(std::min<std::size_t>(peaks.size(), 32))) {
    if (!std::isnan(channel)) peak = std::max(peak, channel);
  }
  // Silence, and an empty span, end here, before the logarithm of zero is taken.
  if (peak <= 0.00001f) return 0;
  return std::clamp((20 * std::log10(peak) + 48) / 54, 0.0f, 1.0f);
}

// Works on the meter position from input_level, not on a raw peak: 0.667 is about -12 dB. The
// louder band is tested first, and a level exactly on a limit falls in the band below it.
LevelBand level_band(float level) {
  if (level > clip_level) return LevelBand::too_loud;
  if (level > 0.667f) return LevelBand::loud;
  return LevelBand::right;
}

std::uint32_t rate_in_use(double rate) {
  // Written as a negation so that NaN, which fails every comparison, gives 0 as well. Together
  // with the cap below it keeps the cast in range, since converting a double that does not fit is
  // undefined. Fractions are dropped: 44100.7 gives 44100.
  if (!(rate > 0)) return 0;
  if (rate >= 4294967295.0) return 4294967295U;
  return static_cast<std::uint32_t>(rate);
}

std::string gain_db_text(double gain) {
  // The floor of 0.001 makes a gain of zero read "-60.0" instead of minus infinity. The sign is
  // always written: 1 gives "+0.0" and 2 gives "+6.0".
  return fmt::format("{:+.1f}", 20 * std::log10(std::max(gain, 0.001)));
}

// A number past the table, as from a setting this build has no name for, is shown under the first
// name.
std::string_view skin_name(std::uint8_t skin) {
  return skin < std::size(skin_names) ? skin_names[skin] : skin_names[0];
}

Size thumbnail_size(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // The smaller ratio wins, so the whole picture fits in 320 × 180 with its shape kept: 4000 ×
  // 1000 has ratios 0.08 and 0.18 and becomes 320 × 80. Small pictures are enlarged to the box by
  // the same rule: 160 × 90 becomes 320 × 180.
  const double factor = std::min(320.0 / width, 180.0 / height);
  // At least one pixel each way: 10000 × 10 would otherwise round to a height of 0.
  return {std::max(1, static_cast<int>(std::lround(width * factor))),
          std::max(1, static_cast<int>(std::lround(height * factor)))};
}

bool is_gallery_picture(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  // Takes a bare file name. A name that is only ".jpg" is refused, as is any ending that is not a
  // dot and three bytes, so "a.jpeg" is left out while "a.JPG" passes.
  if (dot == file_name.npos || dot == 0 || file_name.size() - dot != 4) return false;
  return to_lower(file_name.substr(dot + 1)) == "jpg";
}

}  // namespace zov::player::ui::settings
