/*
 * Holds the drum fills as constant tables and hands them out as one span. A table row is a beat, a
 * drum note and a velocity, in order of time, which the players of a fill rely on when they
 * reverse the list. Each table ends with a crash and a kick on the same beat, and that beat is
 * repeated as the length in the fill's row of the list, so the two must change together.
 */
#include "flow/medley_fills.h"

namespace zov::player {
namespace {

// General MIDI drum notes.
enum : std::uint8_t {
  // The enum is unscoped and has the type of FillHit's note, so a name goes straight into a table
  // row without a cast.
  kick = 36,
  snare = 38,
  closed_hat = 42,
  low_tom = 45,
  open_hat = 46,
  low_mid_tom = 47,
  high_mid_tom = 48,
  crash = 49,
  high_tom = 50,
  ride = 51,
  ride_bell = 53,
  cowbell = 56,
  high_conga = 63,
  low_conga = 64,
};

// The one length that is not a whole number of beats: it lands on 3.5, which at the preview's 110
// beats per minute is about 1.91 s after the start.
constexpr FillHit standard_hits[] = {
    {0, kick, 120},    {0.5, snare, 115}, {1, kick, 110},    {1.25, kick, 105},    {1.5, kick, 112},
    {1.75, kick, 108}, {2, kick, 115},    {2.25, kick, 110}, {2.5, high_tom, 118}, {2.75, high_mid_tom, 120},
    {3, low_tom, 122}, {3.5, crash, 127}, {3.5, kick, 127}};
// No two beats here are closer than half a beat, and the toms grow from 105 to 114 as they fall
// towards the landing.
constexpr FillHit ballad_hits[] = {{0, kick, 100},       {1, snare, 95},         {2, kick, 100},
                                   {2.5, high_tom, 105}, {3, high_mid_tom, 108}, {3.5, low_tom, 114},
                                   {4, crash, 120},      {4, kick, 120}};
// The snare runs in quarter beats from 0.5, with the hits on whole and half beats louder than
// those between, such as 112 on 1 and 104 on 1.25.
constexpr FillHit dance_hits[] = {{0, kick, 120},     {0.5, snare, 110},  {0.75, snare, 100},
                                  {1, snare, 112},    {1.25, snare, 104}, {1.5, snare, 116},
                                  {1.75, snare, 108}, {2, crash, 127},    {2, kick, 127}};
// Four toms from high to low, two hits each, a quarter beat apart. The second of a pair is softer
// by 8 or 10, which keeps the beat audible in the roll.
constexpr FillHit tom_roll_hits[] = {{0, kick, 115},
                                     {1, high_tom, 115},
                                     {1.25, high_tom, 105},
                                     {1.5, high_mid_tom, 112},
                                     {1.75, high_mid_tom, 104},
                                     {2, low_mid_tom, 115},
                                     {2.25, low_mid_tom, 105},
                                     {2.5, low_tom, 118},
                                     {2.75, low_tom, 110},
                                     {3, crash, 127},
                                     {3, kick, 127}};
constexpr FillHit simple_hits[] = {{0, kick, 110}, {1, snare, 105}, {2, crash, 125}, {2, kick, 125}};
// Two toms share beat 1.5. Hits with equal times are struck in the same pass of poll_fill_hits, so
// they sound together.
constexpr FillHit rock_hits[] = {{0, kick, 120},
                                 {0.5, kick, 112},
                                 {1, snare, 118},
                                 {1.5, high_tom, 118},
                                 {1.5, high_mid_tom, 112},
                                 {2, high_mid_tom, 118},
                                 {2.25, low_mid_tom, 112},
                                 {2.5, low_tom, 120},
                                 {2.75, low_tom, 112},
                                 {3, crash, 127},
                                 {3, kick, 127}};
// The snare climbs from 60 by 6 a hit up to 120, then to 124, staying under 127, the highest MIDI
// velocity. From beat 2 the hits come twice as often.
constexpr FillHit snare_swell_hits[] = {
    {0, snare, 60},    {0.5, snare, 66},   {1, snare, 72},     {1.5, snare, 78}, {2, snare, 84},
    {2.25, snare, 90}, {2.5, snare, 96},   {2.75, snare, 102}, {3, snare, 108},  {3.25, snare, 114},
    {3.5, snare, 120}, {3.75, snare, 124}, {4, crash, 127},    {4, kick, 127}};
// Kicks fill the first beat in quarters, stronger on 0 and 0.5; from then on the snare marks beats
// 1 and 2.
constexpr FillHit kick_roll_hits[] = {
    {0, kick, 118},     {0.25, kick, 108}, {0.5, kick, 114}, {0.75, kick, 106}, {1, snare, 116},
    {1.5, kick, 112},   {1.75, kick, 106}, {2, snare, 116},  {2.25, kick, 110}, {2.5, snare, 118},
    {2.75, snare, 112}, {3, crash, 127},   {3, kick, 127}};
// Has the toms of tom_roll_hits on the same beats, but from low to high.
constexpr FillHit toms_rising_hits[] = {{0, kick, 112},
                                        {1, low_tom, 112},
                                        {1.25, low_tom, 104},
                                        {1.5, low_mid_tom, 112},
                                        {1.75, low_mid_tom, 104},
                                        {2, high_mid_tom, 114},
                                        {2.25, high_mid_tom, 106},
                                        {2.5, high_tom, 118},
                                        {2.75, high_tom, 110},
                                        {3, crash, 127},
                                        {3, kick, 127}};
// Beat 1 is left empty on purpose of the half-time feel: after the kick nothing sounds until the
// snare on 2.
constexpr FillHit half_time_hits[] = {{0, kick, 118},      {2, snare, 112}, {3, low_tom, 118},
                                      {3.5, low_tom, 124}, {4, crash, 127}, {4, kick, 127}};
// The cowbell holds beats 0, 1 and 2 while the congas alternate high and low between them.
constexpr FillHit latin_hits[] = {{0, cowbell, 100},       {0.5, high_conga, 108},  {0.75, low_conga, 104},
                                  {1, cowbell, 100},       {1.5, high_conga, 110},  {1.75, low_conga, 106},
                                  {2, cowbell, 104},       {2.25, high_conga, 112}, {2.5, low_conga, 108},
                                  {2.75, high_conga, 114}, {3, crash, 125},         {3, kick, 125}};
// The extra hat on 1.75 leads into a landing at 118, softer than the 127 of the louder fills.
constexpr FillHit hi_hat_count_hits[] = {{0, closed_hat, 100},  {0.5, closed_hat, 90},  {1, closed_hat, 104},
                                         {1.5, closed_hat, 92}, {1.75, closed_hat, 96}, {2, crash, 118},
                                         {2, kick, 118}};
// A kick on each beat with the open hat halfway between, until two snares take the hat's place
// after beat 3.
constexpr FillHit disco_hits[] = {{0, kick, 118},       {0.5, open_hat, 100}, {1, kick, 116},
                                  {1.5, open_hat, 100}, {2, kick, 118},       {2.5, open_hat, 102},
                                  {3, kick, 118},       {3.5, snare, 114},    {3.75, snare, 120},
                                  {4, crash, 127},      {4, kick, 127}};
// The cowbell stays off the beat, on 0.5, 1.5 and 2.5, around toms that step downwards.
constexpr FillHit ramwong_hits[] = {
    {0, kick, 112},       {0.5, cowbell, 96},    {1, high_tom, 112},   {1.25, high_mid_tom, 106},
    {1.5, cowbell, 96},   {2, low_mid_tom, 114}, {2.25, low_tom, 108}, {2.5, cowbell, 98},
    {2.75, low_tom, 116}, {3, crash, 125},       {3, kick, 125}};
// The shortest fill that has hits: one beat, about 0.55 s at the preview's tempo.
constexpr FillHit snare_burst_hits[] = {{0, snare, 112},    {0.25, snare, 104}, {0.5, snare, 116},
                                        {0.75, snare, 122}, {1, crash, 127},    {1, kick, 127}};
constexpr FillHit cymbals_hits[] = {{0, ride, 90},         {1, ride, 96},   {2, ride, 104},
                                    {2.5, ride_bell, 100}, {3, crash, 118}, {3, kick, 118}};

// Counted from 1 by the settings, so 1 is standard_hits and 17 the last row; a row put in between
// would shift what a saved number picks. The last row has length 0 and an empty span, so code that
// uses a fill can't assume a first hit.
constexpr MedleyFill fills[] = {
    {"มาตรฐาน", "กระเดื่อง สแนร์ รัวกระเดื่อง แล้วทอมไล่ลง จบด้วยฉาบ ใช้ได้กับเพลงส่วนใหญ่", 3.5, standard_hits},
    {"ช้า (บัลลาด)", "ตีห่างๆ นุ่มๆ ทอมไล่ลงช้าๆ เหมาะกับเพลงช้า", 4, ballad_hits},
    {"เร็ว (แดนซ์)", "รัวสแนร์ถี่ๆ แล้วเข้าด้วยฉาบ สั้นกระชับ เหมาะกับเพลงเร็ว", 2, dance_hits},
    {"ทอมกลิ้ง", "ทอมไล่จากสูงลงต่ำเป็นจังหวะต่อเนื่อง ฟังโล่งและหนักแน่น", 3, tom_roll_hits},
    {"เรียบง่าย", "กระเดื่อง สแนร์ แล้วฉาบ สั้นและเรียบ ไม่แย่งความสนใจจากเพลง", 2, simple_hits},
    {"ร็อก (ทอมคู่)", "กระเดื่องหนักๆ ตามด้วยทอมสูงและทอมกลางตีคู่ แล้วทอมต่ำ จบด้วยฉาบ เหมาะกับเพลงร็อกและลูกทุ่งร็อก", 3,
     rock_hits},
    {"สแนร์รัวไล่เสียง", "รัวสแนร์เบาๆ แล้วค่อยๆ ดังขึ้นไปเรื่อยๆ เหมือนเร่งอารมณ์ก่อนเข้าเพลง ยาว 4 จังหวะ", 4,
     snare_swell_hits},
    {"กระเดื่องรัว", "รัวกระเดื่องถี่ๆ หนักแน่น เหมาะกับเพลงมันส์ๆ และเพลงเต้น", 3, kick_roll_hits},
    {"ทอมไล่ขึ้น", "ทอมไล่จากต่ำขึ้นไปสูง ให้ความรู้สึกเร่งขึ้น แล้วเข้าเพลงด้วยฉาบ", 3, toms_rising_hits},
    {"หนักช้า (ฮาล์ฟไทม์)", "ตีห่างๆ หนักๆ ทอมต่ำและฉาบ ฟังสง่า เหมาะกับเพลงช้าที่อยากให้ขึ้นเพลงถัดไปอย่างมีน้ำหนัก", 4,
     half_time_hits},
    {"ลาติน (คองก้า)", "ใช้กลองคองก้าและคาวเบลล์ตีสลับ ได้บรรยากาศแซมบ้า รุมบ้า เหมาะกับเพลงจังหวะลาติน", 3, latin_hits},
    {"ไฮแฮตนับ", "ไฮแฮตนับจังหวะเบาๆ แล้วเข้าเพลงด้วยฉาบ เหมือนวงนับให้ เหมาะกับเพลงที่ไม่อยากให้กลองดังมาก", 2,
     hi_hat_count_hits},
    {"ดิสโก้", "กระเดื่องทุกจังหวะ ไฮแฮตเปิดคั่น ให้ความรู้สึกสนุกครื้นเครง เหมาะกับเพลงแดนซ์และเพลงจังหวะ 4/4", 4, disco_hits},
    {"รำวง (ทอมสนุก)", "ทอมและคาวเบลล์ตีสนุกๆ แบบวงดนตรีไทย เหมาะกับเพลงรำวง ลูกทุ่งจังหวะสนุก", 3, ramwong_hits},
    {"สแนร์สั้นเร็ว", "สแนร์สองสามที แล้วเข้าเพลงทันที สั้นมาก เหมาะกับเพลงเร็วที่ไม่อยากเสียเวลา", 1, snare_burst_hits},
    {"ฉาบนำ", "ตีฉาบและไรด์ก่อนแล้วลงด้วยกระเดื่อง นุ่มและกว้าง เหมาะกับเพลงเศร้าหรือเพลงฟังสบาย", 3, cymbals_hits},
    {"ไม่มีลูกส่ง", "ต่อเพลงถัดไปทันที ไม่มีกลองคั่น", 0, {}},
};

}  // namespace

// Indexes into this span start at 0, one below the settings' numbers. The span views a static
// array and stays valid as long as the program runs.
std::span<const MedleyFill> medley_fills() {
  return fills;
}

}  // namespace zov::player
