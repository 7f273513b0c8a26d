/*
 * Holds the ready-made amps and converts both ways between a model and a rig. `rig_from_model`
 * spreads a model's numbers over the rig's slots, and `match_model` goes back by measuring
 * `model_distance` to each model of one table and taking the nearest. The two have to agree on
 * which slot and which knob holds a value, above all the EQ's second value, the middle's level.
 */
#include "gear/amp_models.h"

#include <cmath>

#include "gear/effect.h"

namespace zov::player::gear {

using enum synth::InsertKind;

// `match_model` gives a position in this table and settles a tie for the earlier row, so moving
// rows changes what an index means.
constexpr std::array<AmpModel, 7> AMP_MODELS = {{
    {"คลีนใส 2x12",
     "แอมป์คลีนตัวใหญ่สไตล์อเมริกันยุค 60: ดังแค่ไหนก็ยังใส ย่านกลางบาง แหลมประกาย มีปุ่ม Bright และสปริงรีเวิร์บ "
     "เหมาะกับคลีน ฟังก์ ลูกทุ่ง หมอลำ",
     amp_clean,
     {3.0f, 4.5f, 7.0f, 5.6f},
     -4,
     600,
     2,
     2,
     22},
    {"คลีนอุ่น 1x12",
     "แอมป์ขนาดกลางสไตล์อเมริกัน ลำโพง 12 นิ้วดอกเดียว: คลีนอุ่นกลม เริ่มแตกเร็วเมื่อเร่งเกน เหมาะกับบลูส์ ป๊อป ลูกทุ่ง",
     amp_clean,
     {4.5f, 5.0f, 6.0f, 4.9f},
     -2.5f,
     700,
     1,
     1,
     18},
    {"คลีนนุ่ม 1x10",
     "แอมป์เล็กสำหรับห้องอัด ลำโพง 10 นิ้ว: เสียงนุ่ม กลมกล่อม เหมาะกับอัดเสียง แจ๊ส บัลลาด",
     amp_clean,
     {4.0f, 4.0f, 5.5f, 5.6f},
     -1.5f,
     800,
     0,
     1,
     15},
    {"ทวีดแตกกลาง 4x10",
     "แอมป์หุ้มผ้าทวีดยุค 50 ลำโพงหลายดอก: ย่านกลางหนาคำราม แตกนุ่มเมื่อเร่ง เหมาะกับร็อคแอนด์โรล บลูส์ เพื่อชีวิต "
     "สตริง",
     amp_crunch,
     {5.5f, 4.0f, 6.0f, 5.0f},
     2.5f,
     800,
     1,
     4,
     6},
    {"ฮอตร็อดแตก 1x12",
     "แอมป์สมัยใหม่ที่มีช่องแตก (Drive): แตกหนาแน่น ย่านกลางเด่น เหมาะกับป๊อปร็อค อินดี้ วาไรตี้",
     amp_lead,
     {6.5f, 5.0f, 6.0f, 7.0f},
     1,
     900,
     0.5f,
     1,
     10},
    {"บริติชแตก 4x12",
     "แอมป์สไตล์อังกฤษกับตู้ 4x12: ครั้นช์คม ย่านกลางพุ่ง เหมาะกับร็อคคลาสสิก ริฟฟ์กีตาร์",
     amp_crunch,
     {6.5f, 5.0f, 6.5f, 4.6f},
     3,
     1000,
     0,
     4,
     5},
    {"ไฮเกน 4x12",
     "แอมป์แตกหนักสมัยใหม่: เกนสูง ทุ้มแน่น ย่านกลางคว้าน เหมาะกับร็อคหนัก เมทัล โซโล่",
     amp_lead,
     {8.0f, 6.0f, 6.0f, 8.6f},
     -2,
     700,
     0,
     4,
     4},
}};

constexpr std::array<AmpModel, 3> BASS_AMP_MODELS = {{
    {"เบสสตูดิโอ", "แอมป์เบสคลีน ทุ้มแน่น ชัดทุกโน้ต ใช้ได้ทุกแนว", amp_bass, {3.5f, 6.0f, 4.0f, 5.0f}, 0, 600, 0, 0, 0},
    {"เบสทวีดอุ่น",
     "แอมป์เบสหลอดแบบเก่า (ทวีด): อุ่น กลม ย่านกลางหนา เหมาะกับลูกทุ่ง หมอลำ โซล",
     amp_bass,
     {5.0f, 6.5f, 3.5f, 5.0f},
     2,
     500,
     0,
     0,
     0},
    {"เบสร็อคแตก",
     "แอมป์เบสเร่งให้แตกนิดๆ: คำราม ฝ่าวงได้ดี เหมาะกับร็อค",
     amp_bass,
     {6.5f, 6.0f, 5.0f, 5.0f},
     3,
     800,
     0,
     0,
     0},
}};

std::span<const AmpModel> amp_models(bool bass) {
  if (bass) return BASS_AMP_MODELS;
  return AMP_MODELS;
}

// Slots that are not set stay empty, the loop among them. `insert_of` clamps the numbers, so a
// table value outside its kind's range would not arrive in the rig as written.
Rig rig_from_model(const AmpModel& model, bool amp_only) {
  Rig rig{};
  rig[rig_slot::head] = insert_of({model.kind, model.amp});
  rig[rig_slot::eq] = insert_of({eq, {0, model.eq_mid_db, model.eq_mid_hz, model.eq_high_db}});
  if (amp_only) return rig;
  const bool has_spring = model.spring > 0;
  // A model without a spring still gets a mix of 15 behind the bypass, so that switching the
  // reverb on is audible; a mix of 0 would not be.
  rig[rig_slot::spring] = insert_of({reverb, {35, 30, 70, has_spring ? model.spring : 15}}, !has_spring);
  rig[rig_slot::tremolo] = insert_of({tremolo, {4.5f, 40, 0, 0}}, true);
  rig[rig_slot::cabinet] = insert_of({cabinet, {model.cab_size, 6.5f, 6.0f, 0}});
  return rig;
}

// A sum of squares without a root: one knob off by 1 and the middle off by 0.5 dB give 1.25. An
// empty EQ slot counts as 0 dB. Another kind adds 100, as much as one knob off by 10, so it weighs
// heavily but does not rule a model out. The other EQ values, the cabinet and the spring are not
// compared.
float model_distance(const AmpModel& model, const Rig& rig) {
  constexpr float other_kind = 100;
  const synth::InsertParams& head = *rig[rig_slot::head];
  const auto& eq_slot = rig[rig_slot::eq];
  const float mid_db = eq_slot ? eq_slot->values[1] : 0;
  float distance = 0;
  for (std::size_t i = 0; i < model.amp.size(); ++i) {
    distance += (model.amp[i] - head.values[i]) * (model.amp[i] - head.values[i]);
  }
  distance += (model.eq_mid_db - mid_db) * (model.eq_mid_db - mid_db);
  return head.kind == model.kind ? distance : distance + other_kind;
}

// {NaN, 3, 3} gives 1: the first number replaces the NaN, and an equal one does not replace it. An
// empty list also gives 0, so the caller must know that there is an element before using the
// index.
std::size_t nearest_by_distance(std::span<const float> distances) {
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < distances.size(); ++i) {
    const float least = distances[nearest];
    if (!std::isnan(distances[i]) && (std::isnan(least) || distances[i] < least)) nearest = i;
  }
  return nearest;
}

std::optional<ModelMatch> match_model(const Rig& rig, bool bass) {
  constexpr float exactly = 0.01f;
  if (!rig[rig_slot::head]) return std::nullopt;
  const auto models = amp_models(bass);
  std::array<float, AMP_MODELS.size()> distances{};
  for (std::size_t i = 0; i < models.size(); ++i) distances[i] = model_distance(models[i], rig);
  // The array is sized for the longer guitar table. For a bass only the first three places are
  // filled, and the zeros left in the rest would win if they were searched too.
  const std::size_t nearest = nearest_by_distance(std::span(distances).first(models.size()));
  // The limit applies to the squared sum: a single knob off by 0.05 gives 0.0025 and is exact, one
  // off by 0.2 gives 0.04 and is not.
  return ModelMatch{.index = nearest, .exact = distances[nearest] < exactly};
}

}  // namespace zov::player::gear
