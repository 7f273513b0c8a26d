/*
 * Builds the lists of strips for a mixer: what there is to show, in which order, with names, icons
 * and colours. Fixed tables hold the looks by drum piece, bus, stem role and program;
 * `channel_look` and `stem_strip_labels` choose from them by the live program or the stem.
 * `ordered_channels` and `used_drum_pieces` decide from the song what appears, and both the
 * grouped `strip_sections` and the flat `list_strips` are built on them. The app is only read, so
 * a list is a snapshot that has to be built again when the song, a program or the stems change.
 */
#include "mix/strip_list.h"

#include <fmt/format.h>

#include "app/app.h"
#include "config/settings.h"
#include "music/general_midi.h"
#include "stems/stems.h"
#include "synth/presets.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

struct PieceLook {
  std::string_view name;
  std::string_view icon;
};

// Read by drum piece number, so the rows have to keep the order of the engine's pieces.
// `piece_strip` and `list_strips` index it without a check.
constexpr std::array<PieceLook, synth::drum_piece_count> piece_looks = {{
    {"Kick", "d_kick"},
    {"Snare", "d_snare"},
    {"Hi-Hat", "d_hihat"},
    {"Tom 1", "d_tom_rack"},
    {"Crash 1", "d_crash"},
    {"Percussion", "p_conga"},
    {"Cowbell", "p_cowbell"},
    {"Tom 2", "d_tom_rack"},
    {"Tom 3", "d_tom_floor"},
    {"Ride", "d_ride"},
    {"Splash", "d_splash"},
    {"China", "p_china"},
    {"Crash 2", "d_crash"},
    {"Ride Bell", "d_ride"},
}};

struct GroupLook {
  std::string_view name;
  std::string_view icon;
  // Red, green and blue with the alpha in the lowest byte, the form that `strip_tints` builds, so
  // a colour ending in FF is opaque.
  Rgba tint;
  std::string_view description;
};

// Thai in this table is data: the strips keep it as it stands.
constexpr std::array<GroupLook, mixer_group_count> group_looks = {{
    {"กลอง", "d_drums", 0x93C5FDFF,
     "บัสกลอง · รวมเสียงกลองทุกชิ้นเข้าด้วยกัน ปรับความดัง ปิดเสียง และใส่เอฟเฟกต์ให้ทั้งชุดกลองได้ในที่เดียว"},
    {"รวมดนตรี", "d_band", 0xFBBF24FF,
     "บัสรวมดนตรี · รวมเสียงคีย์บอร์ด ออร์แกน ซินธ์ แอคคอร์เดียน เสียงประสาน และเครื่องอื่น ๆ "
     "ที่ไม่อยู่ในกลุ่มอื่น ปรับทีเดียวทั้งกลุ่ม"},
    {"ทำนอง", "p_mic", 0xF472B6FF, "บัสทำนอง · เสียงทำนองนำของเพลง (ช่อง 9) ใช้ลดหรือปิดเสียงทำนองให้นักร้องร้องเอง"},
    {"เครื่องดีด", "d_plucked", 0xFB923CFF,
     "บัสเครื่องดีด · รวมเสียงกีตาร์โปร่ง กีตาร์ไฟฟ้า เบส พิณ พิณเปี๊ยะ ฮาร์ป และเครื่องสายที่ใช้ดีดทั้งหมด "
     "ปรับทีเดียวทั้งกลุ่ม"},
    {"เครื่องเป่า", "d_winds", 0x34D399FF,
     "บัสเครื่องเป่า · รวมเสียงทรัมเป็ต ทรอมโบน เซ็กโซโฟน ฟลูต คลาริเน็ต และเครื่องเป่าทั้งหมด ปรับทีเดียวทั้งกลุ่ม"},
    {"เครื่องสี", "d_bowed", 0xC084FCFF,
     "บัสเครื่องสี · รวมเสียงไวโอลิน วิโอลา เชลโล ดับเบิลเบส และชุดเครื่องสายออร์เคสตรา ปรับทีเดียวทั้งกลุ่ม"},
}};

// The Thai texts here are keys: they go through `tr` when a strip is built, unlike those of the
// bus table.
struct RoleLook {
  std::string_view name;
  std::string_view description;
  std::string_view icon;
};

// One row for each stem role, in role order; `stem_role` returns the row number. A text changed
// here has to be changed in `role_texts` as well, since `tr` is later called with a table field
// and not with the literal.
constexpr std::array<RoleLook, stem_strip_count> role_looks = {{
    {"กระเดื่อง", "กลองใหญ่ (Kick) แทรกเดี่ยว", "s_kick"},
    {"สแนร์", "สแนร์ (Snare) แทรกเดี่ยว", "s_snare"},
    {"ทอม 1", "ทอมตัวบน / ทอมเล็ก", "s_tom1"},
    {"ทอม 2", "ทอมตัวล่าง / ทอมใหญ่ (Floor)", "s_tom2"},
    {"แฉ / ไฮแฮท", "ไฮแฮท (Hi-Hat)", "s_hihat"},
    {"ฉาบ / โอเวอร์เฮด", "ฉาบและไมค์โอเวอร์เฮดของกลอง", "s_cymbals"},
    {"เบส", "เบสไฟฟ้า / เบสซินธ์", "s_bass"},
    {"กีต้าร์ไฟฟ้า", "กีต้าร์ไฟฟ้า (ถ้ามีหลายตัว ผสมเป็นแทรกเดียว)", "s_guitar1"},
    {"กีต้าร์โปร่ง", "กีต้าร์โปร่ง (Acoustic)", "s_guitar2"},
    {"คีย์บอร์ด / เปียโน", "เปียโน ออแกน ซินธ์", "s_keys"},
    {"เครื่องสาย", "ไวโอลิน เชลโล สตริง", "s_strings"},
    {"เครื่องเป่า", "แซก ทรัมเป็ต ฟลูต", "s_brass"},
    {"เพอร์คัสชัน", "คองก้า แทมโบรีน เครื่องจังหวะอื่นๆ", "s_perc"},
    {"อื่นๆ", "เสียงที่เหลือ เช่น เอฟเฟกต์ แพด", "s_other"},
    {"เสียงร้องนำ", "เสียงร้องหลักของศิลปินต้นฉบับ (เครื่องเล่นใช้ปุ่มเปิด/ปิดเสียงร้อง)", "s_lead"},
    {"เสียงประสาน / คอรัส", "เสียงร้องประสานและคอรัส", "s_backing"},
}};

// Makes the role table's texts known to the translation check.
[[maybe_unused]] void role_texts() {
  (void)tr("กระเดื่อง"), (void)tr("กลองใหญ่ (Kick) แทรกเดี่ยว"), (void)tr("สแนร์"),
      (void)tr("สแนร์ (Snare) แทรกเดี่ยว");
  (void)tr("ทอม 1"), (void)tr("ทอมตัวบน / ทอมเล็ก"), (void)tr("ทอม 2"), (void)tr("ทอมตัวล่าง / ทอมใหญ่ (Floor)");
  (void)tr("แฉ / ไฮแฮท"), (void)tr("ไฮแฮท (Hi-Hat)"), (void)tr("ฉาบ / โอเวอร์เฮด"),
      (void)tr("ฉาบและไมค์โอเวอร์เฮดของกลอง");
  (void)tr("เบส"), (void)tr("เบสไฟฟ้า / เบสซินธ์"), (void)tr("กีต้าร์ไฟฟ้า");
  (void)tr("กีต้าร์ไฟฟ้า (ถ้ามีหลายตัว ผสมเป็นแทรกเดียว)"), (void)tr("กีต้าร์โปร่ง"), (void)tr("กีต้าร์โปร่ง (Acoustic)");
  (void)tr("คีย์บอร์ด / เปียโน"), (void)tr("เปียโน ออแกน ซินธ์"), (void)tr("เครื่องสาย"),
      (void)tr("ไวโอลิน เชลโล สตริง");
  (void)tr("เครื่องเป่า"), (void)tr("แซก ทรัมเป็ต ฟลูต"), (void)tr("เพอร์คัสชัน"),
      (void)tr("คองก้า แทมโบรีน เครื่องจังหวะอื่นๆ");
  (void)tr("อื่นๆ"), (void)tr("เสียงที่เหลือ เช่น เอฟเฟกต์ แพด"), (void)tr("เสียงร้องนำ");
  (void)tr("เสียงร้องหลักของศิลปินต้นฉบับ (เครื่องเล่นใช้ปุ่มเปิด/ปิดเสียงร้อง)"), (void)tr("เสียงประสาน / คอรัส");
  (void)tr("เสียงร้องประสานและคอรัส");
}

// Roles 0 to 5 are the drum kit, 14 and 15 the voices, and the instruments between them share the
// last shade.
constexpr Rgba role_tint(std::size_t role) {
  if (role <= 5) return 0xE97F2AFF;
  if (role >= 14) return 0xF2C85AFF;
  return 0xE8A32BFF;
}

struct ProgramLook {
  std::uint8_t last;  // of the run of programs that begins after the row before
  std::string_view icon;
  std::string_view label;
  Rgba tint;
};

// Programs 47 and 112 to 119 take `drum_tint` instead, the colour of the drum strips.
constexpr Rgba keys_tint = 0x7DD3FCFF, guitar_tint = 0xFDBA74FF, bass_tint = 0xC4B5FDFF,
               strings_tint = 0xF9A8D4FF, winds_tint = 0xFCD34DFF, synth_tint = 0x6EE7B7FF,
               folk_tint = 0xFDA4AFFF, effects_tint = 0xCBD5E1FF;

// Runs of programs in order: each row holds up to its `last`.
constexpr ProgramLook program_looks[] = {
    {3, "p_piano_grand", "เปียโน", keys_tint},
    {7, "p_piano_digital", "เปียโนไฟฟ้า", keys_tint},
    {15, "p_ranad", "เพอร์คัชชันมีระดับเสียง (ระนาด/ไซโลโฟน)", keys_tint},
    {20, "p_piano_digital", "ออร์แกน", keys_tint},
    {21, "p_accordion", "แอคคอร์เดียน", keys_tint},
    {22, "p_harmonica", "ฮาร์โมนิกา", keys_tint},
    {23, "p_accordion", "แอคคอร์เดียน", keys_tint},
    {25, "p_guitar_acoustic", "กีตาร์โปร่ง", guitar_tint},
    {26, "p_guitar_hollow", "กีตาร์แจ๊ส", guitar_tint},
    {28, "p_guitar_tele", "กีตาร์ไฟฟ้าเสียงใส", guitar_tint},
    {31, "p_guitar_rock", "กีตาร์ไฟฟ้าเสียงแตก", guitar_tint},
    {39, "p_bass", "เบส", bass_tint},
    {40, "p_violin", "ไวโอลิน", strings_tint},
    {46, "p_violin_old", "เครื่องสาย", strings_tint},
    {47, "p_bassdrum", "ทิมปานี", drum_tint},
    {51, "p_violin", "วงเครื่องสาย", strings_tint},
    {54, "p_mic", "เสียงคอรัส", strings_tint},
    {55, "p_violin", "ออร์เคสตรา", strings_tint},
    {57, "p_flugel", "เครื่องทองเหลือง", winds_tint},
    {58, "p_euphonium", "ทูบา", winds_tint},
    {63, "p_flugel", "เครื่องทองเหลือง", winds_tint},
    {71, "p_sax", "แซกโซโฟนและเครื่องลิ้น", winds_tint},
    {74, "p_flute_native", "ขลุ่ยและเครื่องเป่า", winds_tint},
    {75, "p_khaen", "แพนฟลุต", winds_tint},
    {76, "p_bottle", "เป่าขวด", winds_tint},
    {79, "p_flute_native", "ขลุ่ยและเครื่องเป่า", winds_tint},
    {103, "p_synth", "ซินธ์", synth_tint},
    {104, "p_guitar_carved", "ซีตาร์", folk_tint},
    {106, "p_banjo", "เครื่องสายพื้นเมือง", folk_tint},
    {107, "p_ranad", "โคโตะ", folk_tint},
    {108, "r_bell", "คาลิมบา", folk_tint},
    {109, "p_accordion", "แบ็กไปป์", folk_tint},
    {110, "p_violin_old", "ฟิดเดิล", folk_tint},
    {111, "p_khaen", "ชาไนย์", folk_tint},
    {112, "p_ching", "ระฆังเล็ก (ฉิ่ง)", drum_tint},
    {113, "p_cowbell", "อะโกโก", drum_tint},
    {114, "p_conga", "สตีลดรัม", drum_tint},
    {115, "d_sticks", "กลองไม้", drum_tint},
    {116, "p_bassdrum", "ไทโกะ", drum_tint},
    {118, "p_tom_mid", "ทอมและกลองซินธ์", drum_tint},
    {119, "p_cymbal", "ฉาบย้อนกลับ", drum_tint},
    {127, "r_cabinet", "เสียงประกอบ", effects_tint},
};

// Does for the program labels what `role_texts` does for the roles. The labels of the bass row and
// of the row ending at 46 are absent because the same texts already stand there.
[[maybe_unused]] void family_texts() {
  (void)tr("เปียโน"), (void)tr("เปียโนไฟฟ้า"), (void)tr("เพอร์คัชชันมีระดับเสียง (ระนาด/ไซโลโฟน)"), (void)tr("ออร์แกน");
  (void)tr("แอคคอร์เดียน"), (void)tr("ฮาร์โมนิกา"), (void)tr("กีตาร์โปร่ง"), (void)tr("กีตาร์แจ๊ส");
  (void)tr("กีตาร์ไฟฟ้าเสียงใส"), (void)tr("กีตาร์ไฟฟ้าเสียงแตก"), (void)tr("ไวโอลิน"), (void)tr("ทิมปานี");
  (void)tr("วงเครื่องสาย"), (void)tr("เสียงคอรัส"), (void)tr("ออร์เคสตรา"), (void)tr("เครื่องทองเหลือง"),
      (void)tr("ทูบา");
  (void)tr("แซกโซโฟนและเครื่องลิ้น"), (void)tr("ขลุ่ยและเครื่องเป่า"), (void)tr("แพนฟลุต"), (void)tr("เป่าขวด");
  (void)tr("ซินธ์"), (void)tr("ซีตาร์"), (void)tr("เครื่องสายพื้นเมือง"), (void)tr("โคโตะ"), (void)tr("คาลิมบา");
  (void)tr("แบ็กไปป์"), (void)tr("ฟิดเดิล"), (void)tr("ชาไนย์"), (void)tr("ระฆังเล็ก (ฉิ่ง)"), (void)tr("อะโกโก");
  (void)tr("สตีลดรัม"), (void)tr("กลองไม้"), (void)tr("ไทโกะ"), (void)tr("ทอมและกลองซินธ์"), (void)tr("ฉาบย้อนกลับ");
  (void)tr("เสียงประกอบ");
}

// The first row whose `last` is not below the program wins: 22 passes the rows ending at 3, 7, 15,
// 20 and 21. The mask keeps the value at 127 or less, which the final row covers.
const ProgramLook& program_look(std::uint8_t program) {
  for (const auto& look : program_looks)
    if ((program & 0x7F) <= look.last) return look;
  return program_looks[std::size(program_looks) - 1];
}

// The result is a view into `text`, so it must not outlive the string behind it. Text of blanks
// alone has to leave early, because `npos` is no valid start for `substr`.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

constexpr std::string_view replacement = "\xEF\xBF\xBD";

bool has_non_ascii(std::string_view text) {
  // `unsigned char` matters: where plain `char` is signed, bytes from 0x80 up are negative and
  // would never pass the test.
  for (const unsigned char c : text)
    if (c >= 0x80) return true;
  return false;
}

// After an erase the search goes on at the same place, where the following text has moved in, so
// neighbours are caught too. `what` must not be empty, or the loop would not end.
std::string remove_all(std::string text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
  return text;
}

// One bit for each channel with notes, and 0 without a song, which leaves the channel and drum
// lists empty.
std::uint16_t song_channels(const App& app) {
  const auto& song = app.synth.transport.song;
  return song ? song->note_channels : 0;
}

std::optional<std::uint8_t> live_program(const App& app, std::size_t channel) {
  const auto live = channel_live_program(app.synth, channel);
  if (!live) return std::nullopt;
  return live->program;
}

// Anything but a bass gets one of eight pictures by its place among the stems, starting again
// after the eighth: stem number 9 takes the second one.
std::string_view recorded_stem_icon(std::string_view name, std::size_t stem_number) {
  static constexpr std::array<std::string_view, 8> live = {"live_g1", "live_g2", "live_g3", "live_g4",
                                                           "live_g5", "live_g6", "live_g7", "live_g8"};
  const auto trimmed = trim(name);
  if (trimmed == verbatim("เบส") || trimmed == "Bass") return "s_bass";
  return live[stem_number % live.size()];
}

// Null when no audio is loaded or it has too few stems, so callers test the result. The pointer
// reaches into the app's audio and is good only while that stays loaded.
const synth::Stem* loaded_stem(const App& app, std::size_t stem) {
  const auto& audio = app.synth.stems.audio;
  if (!audio || stem >= audio->size()) return nullptr;
  return &(*audio)[stem];
}

std::string stem_name(const App& app, std::size_t stem) {
  return stem < app.stems.names.size() ? app.stems.names[stem] : std::string{};
}

// Goes from a strip id back to the stem's place in the song, the first one if an id occurs twice.
// An empty role matches no id.
std::optional<std::size_t> slot_of(const App& app, std::size_t strip_id) {
  const auto& roles = app.stems.roles;
  for (std::size_t n = 0; n < roles.size(); ++n)
    if (roles[n] == strip_id) return n;
  return std::nullopt;
}

MixerStrip piece_strip(std::size_t piece) {
  return {.kind = MixerStripKind::drum_piece,
          .index = piece,
          .name = std::string(piece_looks[piece].name),
          .description = trf("ชุดกลอง · {}", piece_looks[piece].name),
          .icon = piece_looks[piece].icon,
          .tint = drum_tint};
}

bool is_painted(const App& app) {
  return app.stems.guide_vocal.has_value();
}

}  // namespace

// Program 75 is left out of the winds and caught by the folk line. Programs from 113 up fall
// through to `other`, as does a channel whose program is not known yet. The family's number also
// decides the order in `ordered_channels`, so moving a program to another family can move its
// strip.
InstrumentFamily channel_family(const App& app, std::size_t channel) {
  if (channel == melody_channel) return InstrumentFamily::melody;
  const auto program = live_program(app, channel);
  if (!program) return InstrumentFamily::other;
  const int p = *program;
  if (p <= 7 || (p >= 16 && p <= 23)) return InstrumentFamily::keys;
  if (p >= 24 && p <= 31) return InstrumentFamily::guitar;
  if (p >= 32 && p <= 39) return InstrumentFamily::bass;
  if (p >= 40 && p <= 55) return InstrumentFamily::strings;
  if ((p >= 56 && p <= 74) || (p >= 76 && p <= 79)) return InstrumentFamily::winds;
  if (p >= 80 && p <= 103) return InstrumentFamily::synth;
  if ((p >= 8 && p <= 15) || p == 75 || (p >= 104 && p <= 112)) return InstrumentFamily::folk;
  return InstrumentFamily::other;
}

// Tidies a preset's name for display, and falls back to the General MIDI name and then to a dash
// when nothing is left of it.
std::string channel_instrument_name(std::optional<std::string_view> preset,
                                    std::optional<LiveProgram> program) {
  std::string name(trim(preset.value_or("")));
  if (const auto bracket = name.find('('); bracket != std::string::npos) {
    // The name is cut at its first bracket if anything but ASCII follows from there, or if a
    // replacement character stands anywhere in it: "Piano (เปียโน)" becomes "Piano", while "Piano
    // (Bright)" stays whole. A name that starts with such a bracket ends up empty and takes the
    // fallback.
    if (has_non_ascii(std::string_view(name).substr(bracket)) || name.find(replacement) != std::string::npos)
      name = std::string(trim(std::string_view(name).substr(0, bracket)));
  }
  // The new string is made before the temporary that `trim` looks into is gone.
  name = std::string(trim(remove_all(std::move(name), replacement)));
  if (!name.empty()) return name;
  if (program) return std::string(general_midi_name(program->program));
  return "—";
}

std::string channel_instrument_name(const App& app, std::size_t channel) {
  const auto preset = channel_preset_name(app.synth, channel);
  return channel_instrument_name(preset ? std::optional<std::string_view>(*preset) : std::nullopt,
                                 channel_live_program(app.synth, channel));
}

StripTints strip_tints(std::uint32_t accent_rgb, std::uint32_t dim_rgb) {
  const StripTints defaults;
  const auto opaque = [](std::uint32_t rgb, Rgba fallback) {
    // Black counts as not given and takes the default. Otherwise the colour moves up a byte to
    // make room for a full alpha: 0x102030 becomes 0x102030FF.
    return (rgb & 0xFFFFFF) == 0 ? fallback : (rgb & 0xFFFFFF) << 8 | 0xFF;
  };
  return {.accent = opaque(accent_rgb, defaults.accent), .dim = opaque(dim_rgb, defaults.dim)};
}

ChannelLook channel_look(std::size_t channel, std::optional<std::uint8_t> program, std::string_view name,
                         const StripTints& tints) {
  // The melody and drum channels are settled by number before the program is looked at, so they
  // keep their look whatever the song selects there.
  if (channel == melody_channel) return {"p_mic", 0xF472B6FF, trf("เมโลดี้ร้องนำ (ช่อง 9) · {}", name)};
  if (channel == drum_channel) return {"p_snare", drum_tint, trf("ชุดกลอง (ช่อง 10) · {}", name)};
  // Without a known program there is no family to show, so the strip gets the plain note icon and
  // the dim tint.
  if (!program) return {"notes", tints.dim, std::string(name)};
  // No program has a picture of its own in the set, so each shows its family's.
  const auto& look = program_look(*program);
  return {look.icon, look.tint,
          fmt::format("{}\n{} · {}", general_midi_name(*program), tr(look.label), name)};
}

MixerStrip MixerStrip::for_channel(const App& app, std::size_t channel, const StripTints& tints) {
  const auto name = channel_instrument_name(app, channel);
  auto look = channel_look(channel, live_program(app, channel), name, tints);
  return {.kind = MixerStripKind::channel,
          .index = channel,
          .number = std::to_string(channel + 1),
          .name = name,
          .description = std::move(look.description),
          .icon = look.icon,
          .tint = look.tint};
}

StripRow StripRow::for_channel(const App& app, std::size_t channel, const StripTints& tints) {
  const auto name = channel_instrument_name(app, channel);
  const auto look = channel_look(channel, live_program(app, channel), name, tints);
  // `kind` and `group` are 0 for channels; `list_strips` gives the drum pieces 1 and the master 2.
  return {.kind = 0,
          .index = channel,
          .number = std::to_string(channel + 1),
          .name = name,
          .icon = look.icon,
          .group = 0,
          .tint = look.tint};
}

std::string_view group_name(std::size_t group) {
  // A number past the end gives an empty text rather than a read outside the table. The three
  // lookups below are guarded in the same way, the last with a snare icon instead of an empty
  // text.
  return group < group_looks.size() ? group_looks[group].name : std::string_view{};
}

std::string_view group_description(std::size_t group) {
  return group < group_looks.size() ? group_looks[group].description : std::string_view{};
}

std::string_view drum_piece_name(std::size_t piece) {
  return piece < piece_looks.size() ? piece_looks[piece].name : std::string_view{};
}

std::string_view drum_piece_icon(std::size_t piece) {
  return piece < piece_looks.size() ? piece_looks[piece].icon : "p_snare";
}

std::string_view strip_icon(const App& app, MixerStripKind kind, std::size_t index) {
  if (kind == MixerStripKind::drum_piece) return drum_piece_icon(index);
  // Every kind but a drum piece is taken as a channel number. Name and tints can be left empty
  // because the icon depends on neither.
  return channel_look(index, live_program(app, index), {}, {}).icon;
}

// Puts one channel of each family first, in the order of the families, and the rest behind them in
// channel order. With keys on channels 0 and 2 and a bass on 1, channels 0 and 1 lead and 2 comes
// last. The drum channel is left out, as its pieces are listed one by one.
std::vector<std::size_t> ordered_channels(const App& app) {
  const auto mask = song_channels(app);
  // Relies on `other` being the last family; one added after it would index past the end of
  // `leaders`.
  constexpr std::size_t families = static_cast<std::size_t>(InstrumentFamily::other) + 1;
  std::array<std::optional<std::size_t>, families> leaders{};
  std::vector<std::size_t> overflow;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (channel == drum_channel || !(mask & (1u << channel))) continue;
    auto& leader = leaders[static_cast<std::size_t>(channel_family(app, channel))];
    if (leader)
      overflow.push_back(channel);
    else
      leader = channel;
  }
  std::vector<std::size_t> order;
  for (const auto& leader : leaders)
    if (leader) order.push_back(*leader);
  order.insert(order.end(), overflow.begin(), overflow.end());
  return order;
}

std::vector<std::size_t> used_drum_pieces(const App& app) {
  if (!(song_channels(app) & (1u << drum_channel))) return {};
  // Several keys can belong to one piece, so the keys set flags first and a piece is not listed
  // once for each key.
  std::array<bool, synth::drum_piece_count> played{};
  const auto& notes = app.synth.transport.drum_notes;
  for (std::size_t key = 0; key < notes.size(); ++key)
    if (notes[key]) played[synth::index_of(synth::general_midi_drum_pieces[key])] = true;
  std::vector<std::size_t> pieces;
  // The result follows the display order and not the piece numbers; a piece missing from
  // `drum_display_order` would not be shown.
  for (const auto piece : drum_display_order)
    if (played[piece]) pieces.push_back(piece);
  return pieces;
}

std::string stem_strip_name(std::string_view stem_name, std::size_t stem_number) {
  const auto name = trim(stem_name);
  if (name == "Guitar") return std::string(tr("กีต้าร์"));
  if (name == "Bass") return std::string(tr("เบส"));
  // Stem numbers count from 0 and the name from 1, so a nameless stem number 2 gets the number 3.
  if (name.empty()) return fmt::format("{} {}", std::string(tr("กีต้าร์")), stem_number + 1);
  return std::string(utf8::prefix(name, 12));
}

// An id below `stem_strip_count` is itself the role. A higher one is judged by the stem's name: 8
// for the solo name, 6 for a bass, and 7 for any other, also when no slot has the id. The result
// is therefore always a valid row of `role_looks`.
std::size_t stem_role(const App& app, std::size_t strip_id) {
  if (strip_id < stem_strip_count) return strip_id;
  const auto slot = slot_of(app, strip_id);
  const std::string name(trim(slot ? stem_name(app, *slot) : std::string{}));
  if (name == verbatim("โซโล่")) return 8;
  if (name == verbatim("เบส") || name == "Bass") return 6;
  return 7;
}

StemStripLabels stem_strip_labels(const App& app, std::size_t strip_id) {
  // Ids from 32 are looked up as recorded stems. If the slot or its audio is not there, the labels
  // fall through to those of the role that `stem_role` gives.
  if (strip_id >= 32) {
    if (const auto slot = slot_of(app, strip_id)) {
      if (const auto* stem = loaded_stem(app, *slot)) {
        const auto name = stem_name(app, *slot);
        return {stem_strip_name(name, *slot), recorded_stem_icon(name, *slot),
                stem->replaces_channel ? trf("กีต้าร์ที่อัดจริง · เล่นแทนช่อง MIDI {}", *stem->replaces_channel + 1)
                                       : std::string(tr("เล่นทับ MIDI (ไม่ได้แทนช่องไหน)"))};
      }
    }
  }
  const auto& role = role_looks[stem_role(app, strip_id)];
  return {std::string(tr(role.name)), role.icon, std::string(tr(role.description))};
}

// Sections appear in the order in which they are added: the studio stems, or else the channels,
// drums, recorded stems and buses, then the inputs, the painted parts and the master. Channels,
// drums and recorded stems are added only when they have strips.
StripList strip_sections(const App& app, const StripTints& tints) {
  StripList list;
  const bool painted = is_painted(app);
  // A painted song is not treated as a studio song even with its stems on: it gets the channel and
  // bus sections as well as its own parts.
  const bool studio = app.stems.stem_song_on && !painted;
  if (studio) {
    StripSection stems{section::studio_stems, {}};
    for (std::size_t role = 0; role < stem_strip_count; ++role)
      stems.strips.push_back({.kind = MixerStripKind::group,
                              .number = std::to_string(role + 1),
                              .name = std::string(tr(role_looks[role].name)),
                              .description = std::string(tr(role_looks[role].description)),
                              .icon = role_looks[role].icon,
                              .tint = role_tint(role)});
    list.sections.push_back(std::move(stems));
  } else {
    StripSection channels{section::instruments, {}};
    for (const auto channel : ordered_channels(app))
      channels.strips.push_back(MixerStrip::for_channel(app, channel, tints));
    if (!channels.strips.empty()) list.sections.push_back(std::move(channels));

    StripSection drums{section::drums, {}};
    for (const auto piece : used_drum_pieces(app)) drums.strips.push_back(piece_strip(piece));
    if (!drums.strips.empty()) list.sections.push_back(std::move(drums));

    if (app.stems.song_stems_on && !painted && app.synth.stems.on && app.synth.stems.audio) {
      StripSection recorded{section::recorded_stems, {}};
      const auto& roles = app.stems.roles;
      for (std::size_t n = 0; n < roles.size(); ++n) {
        const auto* stem = roles[n] ? loaded_stem(app, n) : nullptr;
        if (!stem) continue;
        const auto name = stem_name(app, n);
        std::string channel_text = std::string(tr("เล่นทับ MIDI (ไม่ได้แทนช่องไหน)"));
        if (stem->replaces_channel) {
          // Counted from 0 in the data and from 1 in the text, so 4 reads as channel 5. The
          // program's name is added only once the program is known.
          const auto ch = *stem->replaces_channel;
          channel_text = trf("เล่นแทนช่อง MIDI {}", ch + 1);
          if (const auto program = live_program(app, ch))
            channel_text += fmt::format(" ({})", general_midi_name(*program));
        }
        recorded.strips.push_back(
            {.kind = MixerStripKind::group,
             .number = stem->replaces_channel ? std::to_string(*stem->replaces_channel + 1) : "—",
             .name = stem_strip_name(name, n),
             .description = fmt::format("{} · {} · {} · {}", stem_strip_name(name, n),
                                        std::string(tr("กีต้าร์ที่อัดจริง")), channel_text,
                                        tr("เลขใต้ช่อง = ช่อง MIDI ที่จับคู่กัน · กด Mute แล้วกีต้าร์ MIDI "
                                           "ช่องนั้นกลับมาเล่นเอง")),
             .icon = recorded_stem_icon(name, n),
             .tint = 0xFDBA74FF});
        // Pushed in step with the strips, so the nth id belongs to the nth recorded strip; leaving
        // the loop's pass between the two would break that.
        list.recorded_stem_ids.push_back(*roles[n]);
      }
      if (!recorded.strips.empty()) list.sections.push_back(std::move(recorded));
    }
  }
  if (!studio) {
    StripSection groups{section::groups, {}};
    for (std::size_t group = 0; group < mixer_group_count; ++group) {
      const auto& look = group_looks[group];
      groups.strips.push_back({.kind = MixerStripKind::group,
                               .index = group,
                               .name = std::string(look.name),
                               .description = std::string(look.description),
                               .icon = look.icon,
                               .tint = look.tint});
    }
    list.sections.push_back(std::move(groups));
  }
  // Over a studio song's sixteen stems the inputs show only while one of them is switched on.
  const auto& inputs_live = *app.synth.live.mic;
  // These switches are read as floats, and above 0.5 counts as on.
  const bool input_on = inputs_live.param(synth::voice_strip, synth::MicParam::on) > 0.5f ||
                        inputs_live.param(synth::instrument_strip, synth::MicParam::on) > 0.5f;
  if (app.settings.mic.feature && (!studio || input_on)) {
    StripSection inputs{section::mic, {}};
    inputs.strips.push_back({.kind = MixerStripKind::group, .icon = std::nullopt, .tint = 0xF472B6FF});
    inputs.strips.push_back({.kind = MixerStripKind::group, .icon = std::nullopt, .tint = 0xFDBA74FF});
    list.sections.push_back(std::move(inputs));
  }
  if (painted) {
    StripSection parts{section::painted, {}};
    for (int part = 0; part < 3; ++part)
      parts.strips.push_back({.kind = MixerStripKind::group, .icon = std::nullopt, .tint = tints.accent});
    list.sections.push_back(std::move(parts));
  }
  list.sections.push_back({section::master,
                           {{.kind = MixerStripKind::master,
                             .name = "Master",
                             .description = std::string(tr("ระดับเสียงรวม")),
                             .icon = "d_speaker",
                             .tint = tints.accent}}});
  for (const auto& each : list.sections) list.units += each.strips.size();
  // A painted song takes two units beyond its strips, so its three parts and these make five.
  if (painted) list.units += 2;
  return list;
}

// The flat list holds channels, then drum pieces, then the master, and leaves out stems, buses and
// inputs. Without a song the master is its only row.
std::vector<StripRow> list_strips(const App& app, const StripTints& tints) {
  std::vector<StripRow> rows;
  for (const auto channel : ordered_channels(app)) rows.push_back(StripRow::for_channel(app, channel, tints));
  for (const auto piece : used_drum_pieces(app))
    rows.push_back({.kind = 1,
                    .index = piece,
                    .name = std::string(piece_looks[piece].name),
                    .icon = piece_looks[piece].icon,
                    .group = 1,
                    .tint = drum_tint});
  rows.push_back({.kind = 2, .name = "Master", .icon = "d_speaker", .group = 2, .tint = tints.accent});
  return rows;
}

}  // namespace zov::player
