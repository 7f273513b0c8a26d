/*
 * Holds fixed effect chains for three instrument families and copies a chosen one into a strip. A
 * lookup by family returns a view of a constant table, and the caller passes one entry of it back
 * to be applied. The order inside a chain matters, because the slots work from the first to the
 * fifth.
 */
#include "full/stripdetail/insert_presets.h"

#include <array>

namespace zov::player::ui::stripdetail {
namespace {

using synth::InsertKind;
using synth::InsertParams;
using synth::InsertSlot;

// Every preset effect starts switched on. What the four numbers mean depends on the kind, so they
// must keep that kind's own order.
constexpr InsertSlot fx(InsertKind kind, float a, float b, float c, float d) {
  return InsertParams{.kind = kind, .bypass = false, .values = {a, b, c, d}};
}

// In each guitar chain the cabinet stands directly after the amp and the reverb comes last. All
// five slots are filled.
const std::array<InsertPreset, 5> guitar = {{
    {"คลีน",
     "กีตาร์เสียงใสสะอาด มีคอรัสและเสียงก้องเบา ๆ (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -20, 3, 15, 150), fx(InsertKind::amp_clean, 3, 5, 6, 5),
      fx(InsertKind::cabinet, 2, 5, 5, 0), fx(InsertKind::chorus, 0.8f, 3, 12, 35),
      fx(InsertKind::reverb, 40, 40, 100, 18)}},
    {"ร็อก",
     "กีตาร์ร็อกแตกกำลังดี มีเสียงสะท้อนและเสียงก้องเล็กน้อย (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -18, 4, 10, 120), fx(InsertKind::amp_crunch, 6, 5, 6, 5),
      fx(InsertKind::cabinet, 4, 5, 5, 0), fx(InsertKind::delay, 320, 25, 14, 6000),
      fx(InsertKind::reverb, 35, 45, 100, 14)}},
    {"เมทัล",
     "กีตาร์เมทัลแตกหนัก คมและแน่น มีเกตตัดเสียงรบกวน (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::gate, -48, 2, 100, -70), fx(InsertKind::overdrive, 6, 6, 5, 0),
      fx(InsertKind::amp_lead, 8, 6, 5, 5), fx(InsertKind::cabinet, 4, 6, 5, 0),
      fx(InsertKind::reverb, 20, 50, 100, 10)}},
    {"บลูส์",
     "กีตาร์บลูส์ แตกนุ่มและอุ่น เสียงก้องกำลังดี (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -16, 3, 20, 200), fx(InsertKind::overdrive, 3, 5, 5, 0),
      fx(InsertKind::amp_crunch, 4, 5, 6, 5), fx(InsertKind::cabinet, 2, 5, 5, 0),
      fx(InsertKind::reverb, 45, 40, 100, 22)}},
    {"วาห์ฟังก์",
     "กีตาร์ฟังก์ที่มีเสียงวาห์กวาดตามจังหวะ (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -18, 4, 5, 100), fx(InsertKind::wah, 5, 8, 2, 7),
      fx(InsertKind::amp_clean, 4, 5, 6, 5), fx(InsertKind::cabinet, 2, 5, 5, 0),
      fx(InsertKind::reverb, 25, 40, 100, 12)}},
}};

// The two empty slots are part of the chain: applying it also clears whatever the strip held
// there.
const std::array<InsertPreset, 2> bass = {{
    {"เบสหนา",
     "เบสหนาแน่นและอุ่น (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -22, 5, 10, 120), fx(InsertKind::amp_bass, 3.5f, 6, 4, 5),
      fx(InsertKind::tape, 3, 6, 5, 0), std::nullopt, std::nullopt}},
    {"เบสแตก",
     "เบสแตกพร่าแบบร็อก (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::compressor, -20, 4, 10, 120), fx(InsertKind::overdrive, 5, 4, 5, 0),
      fx(InsertKind::amp_bass, 4, 6, 5, 5), std::nullopt, std::nullopt}},
}};

// Both chains start with a punch, whose first value is what the punch knob of a drum piece reads:
// 6 for the first chain, 3 for the second.
const std::array<InsertPreset, 2> drums = {{
    {"กลองหนัก",
     "กลองหนักแน่น ตีแล้วมีพลัง (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::punch, 6, 0, 0, 0), fx(InsertKind::compressor, -16, 4, 15, 100),
      fx(InsertKind::tape, 3, 6, 6, 0), fx(InsertKind::reverb, 25, 60, 100, 12), std::nullopt}},
    {"กลองสด",
     "กลองสดใส คมชัด (ตั้งเอฟเฟกต์แทนที่ของเดิม)",
     {fx(InsertKind::punch, 3, 2, 0, 0), fx(InsertKind::exciter, 3500, 12, 30, 0),
      fx(InsertKind::reverb, 20, 60, 100, 10), std::nullopt, std::nullopt}},
}};

}  // namespace

// The spans point at tables that live as long as the program, so they may be kept. Other families
// get an empty span, on which `preset_row` draws nothing.
std::span<const InsertPreset> insert_presets(player::gear::InsertFamily family) {
  switch (family) {
    case player::gear::InsertFamily::guitar: return guitar;
    case player::gear::InsertFamily::bass: return bass;
    case player::gear::InsertFamily::drums: return drums;
    default: return {};
  }
}

void apply_insert_preset(synth::StripParams& strip, const InsertPreset& preset) {
  strip.fx = preset.slots;
  // Without this, a chain picked while the effects are switched off would stay switched off.
  strip.fx_bypass = false;
}

}  // namespace zov::player::ui::stripdetail
