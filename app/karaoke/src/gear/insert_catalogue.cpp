/*
 * Describes the insert kinds in one table and builds the lists from which a user picks one. A
 * kind's number is its row, so the accessors are lookups through `insert_entry`. The table's
 * `families` bits decide what suits an instrument: no bits means any of them.
 * `grouped_insert_picks` combines hand-written groups with one taken from those bits, while
 * `flat_insert_picks` filters the whole table.
 */
#include "gear/insert_catalogue.h"

namespace zov::player::gear {
namespace {

// One bit for each family, so that a row can name several, as the overdrive does with `guitar |
// bass`.
constexpr Families guitar = family_bit(InsertFamily::guitar);
constexpr Families bass = family_bit(InsertFamily::bass);
constexpr Families drums = family_bit(InsertFamily::drums);

// Relies on the amp kinds and the cabinet standing together in the enum, from `amp_clean` to
// `cabinet`. A kind inserted between them would count as part of the rig and vanish from the flat
// list.
bool belongs_to_rig(synth::InsertKind kind) {
  return kind >= synth::InsertKind::amp_clean && kind <= synth::InsertKind::cabinet;
}

}  // namespace

// Thai in this table is data: each hint is shown through `tr`.
constexpr std::array<InsertEntry, synth::insert_kind_count> INSERT_CATALOGUE = {{
    {"EQ 3 Band", 0, "ปรับเสียงทุ้ม กลาง แหลม แบบเร็ว ๆ 3 ย่าน", {90, 170, 230}},
    {"Compressor",
     0,
     "คุมเสียงให้สม่ำเสมอ ส่วนที่ดังเกินจะถูกกดลง ใช้กับเสียงที่ดังเบาไม่เท่ากัน เช่น เบส กลอง เสียงร้อง",
     {230, 120, 60}},
    {"Limiter", 0, "กั้นเพดานเสียง ไม่ให้ดังเกินระดับที่ตั้ง กันเสียงแตก", {220, 80, 130}},
    {"Delay", 0, "เสียงสะท้อนซ้ำ ๆ แบบเอคโค่ ใช้เติมความกว้างหรือเป็นลูกเล่นท้ายประโยค", {60, 190, 190}},
    {"Reverb", 0, "เสียงก้อง เหมือนอยู่ในห้องโถง ทำให้เสียงมีมิติ ไม่แห้ง", {110, 130, 240}},
    {"Chorus", 0, "ทำให้เสียงหนาและกว้างขึ้น เหมือนหลายคนเล่นพร้อมกัน เหมาะกับกีตาร์ เครื่องสาย พาด", {80, 200, 140}},
    {"Drive", 0, "ใส่ความอบอุ่นหรือความแตกพร่าแบบแอมป์หลอด ทำให้เสียงดุดัน", {240, 90, 40}},
    {"Filter", 0, "ตัดเสียงทุ้ม (Low cut) หรือเสียงแหลม (High cut) ที่ไม่ต้องการ", {150, 160, 180}},
    {"Stereo Width", 0, "ปรับความกว้างซ้าย-ขวา 0% = โมโน, 200% = กว้างมาก", {100, 210, 220}},
    {"Gate", 0, "ตัดเสียงเบา ๆ ที่ไม่ต้องการ (เสียงรบกวน เสียงค้างท้ายโน้ต) ให้เงียบ", {200, 80, 80}},
    {"De-esser", 0, "ลดเสียงเสียดแทรก (ซ ส ช) ที่แสบหู ใช้กับเสียงร้องหรือเครื่องที่แหลมแสบ", {225, 170, 60}},
    {"Flanger", 0, "เสียงหมุนวนแบบเครื่องบินเจ็ท ใช้เป็นลูกเล่น", {170, 110, 230}},
    {"Phaser", 0, "เสียงกวาดนุ่ม ๆ เหมือนคลื่นหมุน ใช้กับคีย์บอร์ดและกีตาร์", {210, 110, 210}},
    {"Tremolo / Auto-pan", 0, "ทำให้เสียงสั่นดังเบาเป็นจังหวะ หรือกวาดซ้าย-ขวา (Auto-pan) ใช้เป็นลูกเล่น", {140, 200, 70}},
    {"Exciter", 0, "เติมความใสและประกายในย่านแหลม ใช้เมื่อเสียงทึบ", {240, 210, 70}},
    {"Pitch Shift", 0, "เปลี่ยนระดับเสียงสูง/ต่ำ แล้วผสมกับเสียงเดิม ใช้ทำเสียงประสานหรือเสียงสอง", {240, 150, 190}},
    {"Guitar Amp · Clean",
     guitar,
     "หัวแอมป์กีตาร์เสียงใส (Clean) ใช้กับกีตาร์โปร่งหรือกีตาร์ไฟฟ้าเสียงสะอาด ต่อก่อนตู้ลำโพง (Guitar Cabinet)",
     {225, 215, 170}},
    {"Guitar Amp · Crunch",
     guitar,
     "หัวแอมป์กีตาร์เสียงแตกกำลังดี (Crunch) เสียงร็อกคลาสสิก ต่อก่อนตู้ลำโพง",
     {215, 170, 80}},
    {"Guitar Amp · Lead",
     guitar,
     "หัวแอมป์กีตาร์เสียงแตกหนัก (Lead) สำหรับร็อกหนักและโซโล่ ต่อก่อนตู้ลำโพง",
     {210, 70, 60}},
    {"Bass Amp", bass, "หัวแอมป์เบส ทำให้เสียงเบสหนาและแน่น", {110, 150, 220}},
    {"Guitar Cabinet", guitar, "จำลองเสียงตู้ลำโพงกีตาร์ ต่อท้ายหัวแอมป์ ทำให้เสียงไม่แหลมแสบ", {170, 130, 90}},
    {"Overdrive Pedal",
     guitar | bass,
     "แป้นเหยียบโอเวอร์ไดรฟ์ ทำให้เสียงแตกพร่านุ่ม ๆ แบบหลอด ใช้ก่อนหัวแอมป์เพื่อดันให้แตกขึ้น",
     {80, 190, 100}},
    {"Distortion Pedal", guitar | bass, "แป้นเหยียบดิสทอร์ชัน เสียงแตกดุดันแบบร็อกและเมทัล", {240, 120, 40}},
    {"Fuzz Pedal", guitar | bass, "แป้นเหยียบฟัซซ์ เสียงฟูหนาแตกพร่าแบบกีตาร์ยุค 60-70", {150, 100, 220}},
    {"Wah Pedal",
     guitar,
     "แป้นเหยียบวาห์ เสียงร้อง \"วา\" แบบกีตาร์ฟังก์ ปรับตำแหน่งเองหรือให้กวาดอัตโนมัติ",
     {170, 180, 195}},
    {"Tape Warmth", 0, "ความอุ่นแบบเทปอนาล็อก ใส่ความหนาและนุ่มให้เสียง ใช้ได้กับทุกเครื่อง", {80, 190, 175}},
    {"Drum Punch",
     drums,
     "เพิ่มความหนักแน่นตอนตีกลอง (Attack) หรือลดเสียงก้องท้าย (Sustain) สำหรับกลองโดยเฉพาะ",
     {90, 150, 240}},
}};

// The reference stays valid for the whole run, since the table and `unknown` are both static. The
// bounds check lets a number from outside the enum be looked up without reading past the table.
const InsertEntry& insert_entry(synth::InsertKind kind) {
  static constexpr InsertEntry unknown{};  // for a number that no kind has
  const auto index = static_cast<std::size_t>(kind);
  return index < INSERT_CATALOGUE.size() ? INSERT_CATALOGUE[index] : unknown;
}

std::string_view insert_label(synth::InsertKind kind) {
  return insert_entry(kind).label;
}

std::string_view insert_hint(synth::InsertKind kind) {
  return insert_entry(kind).hint;
}

config::Rgb insert_tint(synth::InsertKind kind) {
  return insert_entry(kind).tint;
}

// The result is a set of bits to be tested with `&`, not a single family. Zero stands for a kind
// that suits any instrument, so testing a bit alone would wrongly turn such a kind away.
Families insert_families(synth::InsertKind kind) {
  return insert_entry(kind).families;
}

// True only for the five kinds named here, and only for a family they are made for: `wah` passes
// for the guitar and fails for the bass. The amps carry family bits too, but are left out because
// they belong to the rig.
bool insert_kind_in_category(InsertFamily family, synth::InsertKind kind) {
  using enum synth::InsertKind;
  const bool bound = kind == overdrive || kind == distortion || kind == fuzz || kind == wah || kind == punch;
  return bound && (insert_families(kind) & family_bit(family)) != 0;
}

std::vector<InsertGroup> grouped_insert_picks(InsertFamily family) {
  using enum synth::InsertKind;
  // The first group has no title and a single pick that holds no kind. A new kind without family
  // bits has to be added to one of these lists by hand to appear here; the flat list takes it from
  // the table by itself.
  std::vector<InsertGroup> groups{
      {{}, {std::nullopt}},
      {"พื้นฐาน", {compressor, gate, reverb, delay, chorus}},
      {"ขั้นสูง / โปร",
       {tape, de_esser, limiter, drive, exciter, flanger, phaser, tremolo, pitch, filter, width}},
  };
  // Any family other than guitar and bass gets the drum title, so a further family needs a case of
  // its own.
  InsertGroup own{family == InsertFamily::guitar ? "สำหรับกีตาร์"
                  : family == InsertFamily::bass ? "สำหรับเบส"
                                                 : "สำหรับกลอง",
                  {}};
  for (std::size_t index = 0; index < INSERT_CATALOGUE.size(); ++index) {
    // The row number is turned back into the kind, which holds only while the rows follow the
    // order of the enum. The picks come out in that same order.
    const auto kind = static_cast<synth::InsertKind>(index);
    if (insert_kind_in_category(family, kind)) own.picks.push_back(kind);
  }
  // The group is left out when nothing was found, so that no title stands over an empty list.
  if (!own.picks.empty()) groups.push_back(std::move(own));
  return groups;
}

// Starts with the pick that holds no kind, then follows the table's order without groups.
std::vector<InsertPick> flat_insert_picks(InsertFamily family) {
  std::vector<InsertPick> picks{std::nullopt};
  for (std::size_t index = 0; index < INSERT_CATALOGUE.size(); ++index) {
    const auto kind = static_cast<synth::InsertKind>(index);
    const Families made_for = INSERT_CATALOGUE[index].families;
    // Rig parts are dropped for each family, the guitar included. Of the rest, a row with no bits
    // stays, and a row with bits stays only if the family's bit is among them. For the bass,
    // `compressor` stays with 0, `fuzz` stays through its bass bit, and `wah` goes because it has
    // the guitar's bit alone.
    if (belongs_to_rig(kind) || (made_for != 0 && (made_for & family_bit(family)) == 0)) continue;
    picks.push_back(kind);
  }
  return picks;
}

}  // namespace zov::player::gear
