/*
 * Turns fixed tables into settings for the master and drum strips. For the master, a style's chain
 * of inserts is fitted to a venue, softened, and written slot by slot. For the drums, a table row
 * becomes a `DrumStyle`, which `piece_strip` turns into EQ and effects for each piece. Sound and
 * level are kept apart: the functions that give the drums a sound preserve each piece's gain, and
 * `snapshot_groups` and `restore_groups` move the gains alone, as a list read by position.
 */
#include "mix/genre_presets.h"

#include <algorithm>
#include <cmath>

#include "synth/readings.h"
#include "zov_i18n/tr.h"

namespace zov::player::genre_presets {
namespace {

using synth::InsertKind;
using synth::InsertParams;

// The meaning of the four values depends on the kind, and the helpers below fix their order. Code
// further down that changes `values[n]` relies on that order.
InsertParams insert(InsertKind kind, synth::InsertValues values) {
  return InsertParams{.kind = kind, .bypass = false, .values = values}.clamp();
}

InsertParams eq(float low, float mid, float mid_hz, float high) {
  return insert(InsertKind::eq, {low, mid, mid_hz, high});
}
InsertParams compressor(float threshold, float ratio, float attack, float release) {
  return insert(InsertKind::compressor, {threshold, ratio, attack, release});
}
InsertParams limiter(float gain, float ceiling, float release) {
  return insert(InsertKind::limiter, {gain, ceiling, release, 0});
}
InsertParams delay(float ms, float feedback, float mix, float tone) {
  return insert(InsertKind::delay, {ms, feedback, mix, tone});
}
InsertParams reverb(float room, float damp, float width, float mix) {
  return insert(InsertKind::reverb, {room, damp, width, mix});
}
InsertParams chorus(float rate, float depth, float ms, float mix) {
  return insert(InsertKind::chorus, {rate, depth, ms, mix});
}
InsertParams drive(float db, float tone, float mix, float output) {
  return insert(InsertKind::drive, {db, tone, mix, output});
}
InsertParams width(float percent) {
  return insert(InsertKind::width, {percent, 0, 0, 0});
}
InsertParams exciter(float hz, float db, float amount) {
  return insert(InsertKind::exciter, {hz, db, amount, 0});
}

// The list order is the order of the master slots. Each chain ends in a limiter, so that it
// catches what the inserts before it add. Style 0 and any index past 9 get the plain chain at the
// end.
std::vector<InsertParams> genre_chain(std::size_t genre) {
  switch (genre) {
    case 1:
      return {eq(2, 2, 1500, 1),      compressor(-18, 3.5, 15, 160), exciter(4000, 10, 15),
              chorus(0.5, 3, 12, 18), reverb(58, 45, 100, 20),       limiter(1, -1, 80)};
    case 2:
      return {eq(1, -1, 800, 3), compressor(-18, 3, 12, 150), exciter(3500, 12, 25), reverb(45, 40, 100, 16),
              width(125),        limiter(1, -1, 80)};
    case 3:
      return {eq(2, 3, 900, 1),         compressor(-20, 4, 8, 140), drive(4, 7000, 22, -2),
              delay(380, 22, 10, 5000), reverb(40, 50, 90, 14),     limiter(1.5, -1, 80)};
    case 4:
      return {eq(1, 0, 1000, 2.5),      compressor(-16, 3, 10, 120), chorus(0.6, 4.5, 14, 40),
              delay(300, 32, 16, 7000), reverb(72, 30, 100, 28),     width(130),
              limiter(1, -1, 80)};
    case 5:
      return {eq(3, -2, 700, 3), compressor(-22, 6, 5, 110), drive(8, 8000, 35, -3), reverb(32, 50, 90, 11),
              width(110),        limiter(2, -0.8, 60)};
    case 6:
      return {eq(1, 3, 1800, 3),        compressor(-18, 4, 10, 130), exciter(4500, 14, 35),
              delay(140, 15, 12, 8000), reverb(38, 45, 100, 15),     limiter(1.5, -1, 80)};
    case 7:
      return {eq(0, 1, 2500, 1.5), compressor(-14, 2, 30, 300), reverb(75, 55, 100, 30), width(115),
              limiter(0, -1, 100)};
    // The longest chain, with eight inserts, and so the first to lose some when there are fewer
    // slots.
    case 8:
      return {eq(2, -1, 1000, 2.5),
              compressor(-18, 4, 12, 140),
              exciter(3800, 12, 20),
              chorus(0.7, 3, 12, 25),
              delay(360, 28, 12, 6500),
              reverb(50, 40, 100, 20),
              width(120),
              limiter(2, -1, 80)};
    case 9:
      return {eq(1.5, -1.5, 3000, 1),  compressor(-16, 2, 25, 250), chorus(0.35, 2.5, 10, 15),
              delay(420, 18, 8, 4500), reverb(70, 50, 100, 26),     width(118),
              limiter(0, -1, 100)};
    default:
      return {eq(0, 0, 1000, 1), compressor(-16, 2.5, 20, 200), reverb(40, 50, 100, 10), limiter(0, -1, 80)};
  }
}

// The two tone values are added to the style's EQ, whereas delay, reverb and width replace the
// style's own. No delay means that the venue takes the style's away.
struct Venue {
  float low_db, high_db;
  std::optional<synth::InsertValues> delay;
  synth::InsertValues reverb;
  float width;
};

// Venue 1 is the first row; venue 0 leaves the style's chain alone and has none.
const std::array<Venue, venue_count - 1> venues = {{
    {1, 1.5, synth::InsertValues{120, 20, 8, 6000}, {30, 35, 70, 14}, 100},
    {0, 0, std::nullopt, {55, 45, 100, 22}, 110},
    {0, -1, synth::InsertValues{260, 22, 10, 5000}, {88, 55, 100, 36}, 125},
    {2, -2, synth::InsertValues{420, 30, 18, 4500}, {20, 70, 60, 6}, 100},
    {-2, -1, std::nullopt, {35, 60, 80, 10}, 90},
    {2, 2, synth::InsertValues{340, 26, 14, 6500}, {78, 45, 100, 30}, 130},
}};

using Chain = std::vector<InsertParams>;

// Gives the end when the kind is missing. Inserting or erasing makes the iterator invalid, so
// `fit_to_venue` searches again at each step.
Chain::iterator first_of(Chain& chain, InsertKind kind) {
  return std::find_if(chain.begin(), chain.end(),
                      [&](const InsertParams& each) { return each.kind == kind; });
}

// Before the first limiter, or at the end.
void insert_before_limiter(Chain& chain, const InsertParams& insert) {
  chain.insert(first_of(chain, InsertKind::limiter), insert);
}

// Existing inserts keep their place and take new values; missing ones are put in ahead of the
// limiter.
void fit_to_venue(Chain& chain, const Venue& venue) {
  // Comes first, so that the steps below have a limiter to insert in front of.
  if (first_of(chain, InsertKind::limiter) == chain.end()) chain.push_back(limiter(1, -1, 80));
  if (const auto at = first_of(chain, InsertKind::eq); at != chain.end()) {
    // Values 0 and 3 are the low and high gain; the middle band stays the style's. Low 1 and high
    // 3 in the first venue become 2 and 4.5, before the clamp.
    at->values[0] += venue.low_db;
    at->values[3] += venue.high_db;
    *at = at->clamp();
  } else {
    // A flat EQ that carries only the venue's tone, placed ahead of everything else.
    chain.insert(chain.begin(), eq(venue.low_db, 0, 1000, venue.high_db));
  }
  if (venue.delay) {
    if (const auto at = first_of(chain, InsertKind::delay); at != chain.end())
      at->values = *venue.delay;
    else
      insert_before_limiter(chain, insert(InsertKind::delay, *venue.delay));
  } else {
    // Erases every delay, not just the first.
    std::erase_if(chain, [](const InsertParams& each) { return each.kind == InsertKind::delay; });
  }
  if (const auto at = first_of(chain, InsertKind::reverb); at != chain.end())
    at->values = venue.reverb;
  else
    insert_before_limiter(chain, insert(InsertKind::reverb, venue.reverb));
  if (const auto at = first_of(chain, InsertKind::width); at != chain.end())
    at->values[0] = venue.width;
  else
    insert_before_limiter(chain, width(venue.width));
  const auto at = first_of(chain, InsertKind::limiter);
  // Copied before the erase, which makes `at` invalid. This puts the limiter last even if
  // something stood behind it.
  const auto last = *at;
  chain.erase(at);
  chain.push_back(last);
  // Drops colouring inserts from the front until the chain fits: style 8 loses its exciter before
  // its chorus. EQ, compressor, delay, reverb, width and limiter are never dropped, and the loop
  // ends when no colour is left.
  while (chain.size() > synth::master_slot_count) {
    const auto colour = std::find_if(chain.begin(), chain.end(), [](const InsertParams& each) {
      return each.kind == InsertKind::chorus || each.kind == InsertKind::drive ||
             each.kind == InsertKind::exciter;
    });
    if (colour == chain.end()) break;
    chain.erase(colour);
  }
}

// The master takes the room effects gentler than a strip would.
InsertParams master_scaled(InsertParams insert) {
  auto& v = insert.values;
  switch (insert.kind) {
    case InsertKind::delay:
      // Feedback and mix, while time and tone stay: feedback 20 and mix 8 become 17 and 5.2.
      v[1] *= 0.85f;
      v[2] *= 0.65f;
      break;
    case InsertKind::reverb:
    // The mix is the fourth value of both kinds: 30 becomes 19.5.
    case InsertKind::chorus: v[3] *= 0.65f; break;
    // 100 percent is the neutral width, so the distance from it is scaled: 130 becomes 118 and 90
    // becomes 94.
    case InsertKind::width: v[0] = 100 + 0.6f * (v[0] - 100); break;
    case InsertKind::exciter: v[2] *= 0.75f; break;
    default: break;
  }
  return insert.clamp();
}

// kick low, kick hmid, snare low, snare hmid, snare reverb, tom reverb, cymbal high
constexpr std::array<std::array<float, 7>, drum_style_count> style_table = {{
    {1.5, 3, -1, 4, 6, 5, 3},
    {1.5, 1, 1, 1, 14, 10, 0},
    {2, 2, -1, 2.5, 12, 8, 2},
    {4, 4, 1, 3.5, 14, 12, 2},
    {3, 7, -2, 4, 6, 6, 3},
    {0, 0, 1, 0.5, 10, 12, -1},
    {1, 0, 1, 0.5, 22, 16, -1},
    {2, 3, -3, 3, 30, 20, 2},
    {3, 3, 0, 3, 26, 18, 2},
    {2, 2, -2, 2, 0, 0, 0},
}};

// kick, snare, hi-hat, toms, cymbals, other, cowbell
constexpr std::array<std::array<float, 7>, drum_style_count> style_levels = {{
    {1, 4, 2, 0, 0, 3, 5},
    {0, 1, -1, 0, -2, 2, 1},
    {1, 1.5, 0, 0, -1, -2, -2},
    {3, 3, 0, 2, 1, -4, -3},
    {4, 3, -1, 2, 1, -5, -4},
    {-2, 0, 1, 1, 1, 0, -2},
    {-2, -1, -3, -1, -3, -3, -3},
    {2, 4, 0, 3, 0, -3, -1},
    {3, 2, 0, 2, 2, -2, -1},
    {0, 0, 0, 0, 0, 0, 0},
}};

// kick low, snare hmid, snare reverb, tom reverb, cymbal high; by music style, the first row also for any
// style past the last
constexpr std::array<std::array<float, 5>, genre_count> genre_drums = {{
    {1, 1.5, 8, 6, 0},
    {1.5, 1, 14, 10, 0},
    {2, 2.5, 12, 8, 2},
    {2, 2, 10, 8, 1},
    {2, 3, 28, 18, 2},
    {4, 3.5, 12, 10, 2},
    {1.5, 3, 10, 8, 2},
    {0, 0, 0, 0, 0},
    {2.5, 2.5, 16, 12, 2},
    {0.5, -1, 20, 14, -1.5},
}};

// An index past the last style takes the first row, unlike `drum_style`, which takes the last. The
// upper kick band and the low snare band are the same for all music styles.
DrumStyle genre_drum_style(std::size_t genre) {
  const auto& row = genre_drums[genre < genre_count ? genre : 0];
  return {.kick_low_db = row[0],
          .snare_hmid_db = row[1],
          .snare_reverb_mix = row[2],
          .tom_reverb_mix = row[3],
          .cymbal_high_db = row[4],
          .kick_hmid_db = 0,
          .snare_low_db = -2};
}

// Each strip starts from the one in force, so gain, pan and routing come through unchanged.
void apply_drum_style(SynthControl& synth, const DrumStyle& style) {
  for (std::size_t piece = 0; piece < synth::drum_piece_count; ++piece)
    set_strip(synth, StripKind::piece, piece, piece_strip(synth.mixer.kit[piece], piece, style).clamp());
}

// This grouping must agree with `piece_column` in genre.cpp, which gives the same pieces the
// levels of toms and cymbals.
bool is_tom(std::size_t piece) {
  return piece == 3 || piece == 7 || piece == 8;
}
bool is_cymbal(std::size_t piece) {
  return piece == 4 || (piece >= 9 && piece <= 13);
}

// The groups that the level list holds after the pieces: all but the melody's.
constexpr std::array<std::size_t, 5> listed_groups = {0, 1, 3, 4, 5};

}  // namespace

const std::array<DrumStyleName, drum_style_count> drum_style_names = {{
    {"หมอลำ", "กลองสดใสกระชับ สแนร์แหลมชัด ฉาบและไฮแฮตสว่าง เหมาะกับหมอลำซิ่ง"},
    {"ลูกทุ่ง", "กลองอุ่นนุ่ม เสียงก้องพอดี ไม่แหลมจัด เหมาะกับลูกทุ่ง"},
    {"สตริง / ป็อป", "กลองสะอาด สแนร์ชัด กระเดื่องแน่น ใช้ได้กับเพลงสตริงและป๊อปทั่วไป"},
    {"ร็อค", "กระเดื่องหนักหน่วง สแนร์แน่นมีห้องก้อง ทอมกระหึ่ม เหมาะกับร็อค"},
    {"เมทัล", "กระเดื่องรัวชัดมีเสียงตีแหลม สแนร์แข็ง ก้องน้อย เหมาะกับเมทัล"},
    {"แจ๊ส", "กลองนุ่ม ฉาบเบา ทอมก้อง เสียงเป็นธรรมชาติแบบวงแจ๊ส"},
    {"บัลลาด", "กลองนุ่มเบา ก้องยาว เหมาะกับเพลงช้าและบัลลาด"},
    {"ยุค 80", "สแนร์ก้องใหญ่ ทอมก้องยาว เสียงกลองแบบยุค 80-90"},
    {"คอนเสิร์ต", "กลองกว้างใหญ่แบบเวทีคอนเสิร์ต ก้องกว้าง กระเดื่องแน่น"},
    {"สตูดิโอแห้ง", "กลองแห้งชัดแบบห้องอัด ไม่มีเสียงก้อง เหมาะกับผสมต่อเอง"},
}};

// The columns of the table and the fields stand in a different order, so they are matched by name:
// the second column is the upper kick band, not the snare. An index past the last takes the last
// row.
DrumStyle drum_style(std::size_t index) {
  const auto& row = style_table[std::min(index, drum_style_count - 1)];
  return {.kick_low_db = row[0],
          .snare_hmid_db = row[3],
          .snare_reverb_mix = row[4],
          .tom_reverb_mix = row[5],
          .cymbal_high_db = row[6],
          .kick_hmid_db = row[1],
          .snare_low_db = row[2]};
}

// First flattens the bands and clears the effects, then sets what the piece needs, so nothing of
// an earlier style shows through. Fields not named here, such as gain, pan, the Q values and the
// low-pass, stay as they are in `current`.
synth::StripParams piece_strip(const synth::StripParams& current, std::size_t piece, const DrumStyle& style) {
  synth::StripParams strip = current;
  strip.eq_off = false;
  strip.fx_bypass = false;
  // Without this a reverb from the previous style would stay on when the new one has none.
  strip.fx = {};
  strip.eq_low_hz = 200;
  strip.eq_low_db = 0;
  strip.eq_mid_hz = 1000;
  strip.eq_mid_db = 0;
  strip.eq_hmid_hz = 3500;
  strip.eq_hmid_db = 0;
  strip.eq_high_hz = 5000;
  strip.eq_high_db = 0;
  strip.hpf_hz = 20;
  if (piece == 0) {
    strip.hpf_hz = 35;
    strip.eq_low_hz = 80;
    strip.eq_low_db = style.kick_low_db;
    strip.eq_mid_hz = 400;
    strip.eq_mid_db = -3;
    // Zero keeps the flat band set above, and a NaN is passed on to the clamp at the end.
    if (style.kick_hmid_db != 0 || std::isnan(style.kick_hmid_db)) strip.eq_hmid_db = style.kick_hmid_db;
    strip.fx[0] = compressor(-20, 4, 12, 120);
  } else if (piece == 1) {
    strip.eq_low_db = style.snare_low_db;
    strip.eq_hmid_db = style.snare_hmid_db;
    // A mix of 0 leaves the slot empty instead of running a silent reverb, as in the dry last
    // style.
    if (style.snare_reverb_mix > 0) strip.fx[0] = reverb(45, 50, 80, style.snare_reverb_mix);
  } else if (piece == 2) {
    strip.eq_high_hz = 8000;
    // The hi-hat has no tone value of its own and shares that of the cymbals.
    strip.eq_high_db = style.cymbal_high_db;
    strip.hpf_hz = 350;
  } else if (is_tom(piece)) {
    strip.hpf_hz = 60;
    strip.eq_low_hz = 100;
    strip.eq_low_db = 2;
    if (style.tom_reverb_mix > 0) strip.fx[0] = reverb(50, 50, 90, style.tom_reverb_mix);
  } else if (is_cymbal(piece)) {
    strip.eq_high_hz = 8000;
    strip.eq_high_db = style.cymbal_high_db;
    strip.hpf_hz = 300;
  } else {
    // Pieces 5 and 6 get the high-pass and otherwise stay flat.
    strip.hpf_hz = 200;
  }
  return strip.clamp();
}

// Changes the sound alone; the levels that go with it come from `group_levels` through
// `restore_groups`.
void apply_group_style(SynthControl& synth, std::size_t index) {
  apply_drum_style(synth, drum_style(index));
}

// Spreads the seven columns over the 14 pieces: for index 3, piece 8 counts as a tom and gets 2,
// and piece 12 counts as a cymbal and gets 1.
PerPiece<float> group_levels(std::size_t index) {
  const auto& row = style_levels[std::min(index, drum_style_count - 1)];
  PerPiece<float> levels{};
  for (std::size_t piece = 0; piece < levels.size(); ++piece) {
    if (piece == 0 || piece == 1 || piece == 2)
      levels[piece] = row[piece];
    else if (is_tom(piece))
      levels[piece] = row[3];
    else if (is_cymbal(piece))
      levels[piece] = row[4];
    else if (piece == 5)
      levels[piece] = row[5];
    else
      levels[piece] = row[6];
  }
  return levels;
}

// Gives 14 piece gains and then 5 bus gains. Saved lists rely on this order, so a change to it
// would put old levels on the wrong strips.
std::vector<float> snapshot_groups(const SynthControl& synth) {
  std::vector<float> levels;
  for (const auto& piece : synth.mixer.kit) levels.push_back(piece.gain_db);
  for (const auto group : listed_groups) levels.push_back(synth.mixer.groups[group].gain_db);
  return levels;
}

// Sets as many strips as the list reaches: 14 values touch the pieces only, and 16 also reach
// groups 0 and 1. Values past the nineteenth are ignored.
void restore_groups(SynthControl& synth, std::span<const float> levels) {
  const auto pieces = std::min(levels.size(), synth::drum_piece_count);
  for (std::size_t piece = 0; piece < pieces; ++piece) {
    auto strip = synth.mixer.kit[piece];
    strip.gain_db = levels[piece];
    set_strip(synth, StripKind::piece, piece, strip.clamp());
  }
  for (std::size_t n = 0; n < listed_groups.size() && synth::drum_piece_count + n < levels.size(); ++n) {
    auto group = synth.mixer.groups[listed_groups[n]];
    group.gain_db = levels[synth::drum_piece_count + n];
    set_group(synth, listed_groups[n], group.clamp());
  }
}

// Touches the pieces and not the buses. Gain, pan, output, mute and solo are carried over, and
// everything else falls back to the defaults of a new strip with EQ and effects off.
void reset_groups(SynthControl& synth) {
  for (std::size_t piece = 0; piece < synth::drum_piece_count; ++piece) {
    const auto& current = synth.mixer.kit[piece];
    synth::StripParams flat;
    flat.gain_db = current.gain_db;
    flat.pan = current.pan;
    flat.output = current.output;
    flat.mute = current.mute;
    flat.solo = current.solo;
    flat.fx_off = true;
    flat.eq_off = true;
    flat.fx_bypass = false;
    set_strip(synth, StripKind::piece, piece, flat.clamp());
  }
}

// The softening comes after the fitting, so that it covers the venue's values too; the other way
// round the venue would overwrite softened values with full ones.
std::vector<synth::InsertParams> master_inserts(std::size_t genre, std::size_t venue) {
  auto chain = genre_chain(genre);
  if (venue >= 1 && venue < venue_count) fit_to_venue(chain, venues[venue - 1]);
  for (auto& each : chain) each = master_scaled(each);
  return chain;
}

void master_chain(SynthControl& synth, std::size_t genre, std::size_t venue) {
  const auto chain = master_inserts(genre, venue);
  // Writes every slot, so that a shorter chain empties what a longer one left behind.
  for (std::size_t slot = 0; slot < synth::master_slot_count; ++slot)
    set_master_fx(synth, slot, slot < chain.size() ? synth::InsertSlot(chain[slot]) : std::nullopt);
  apply_drum_style(synth, genre_drum_style(genre));
}

// Also takes the inserts off the channels that play programs 24 to 39, the guitars and basses;
// their levels and EQ stay.
void clear_master(SynthControl& synth) {
  for (std::size_t slot = 0; slot < synth::master_slot_count; ++slot)
    set_master_fx(synth, slot, std::nullopt);
  reset_groups(synth);
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    // On the drum channel the program number picks a kit, so 24 to 39 would not mean a guitar or a
    // bass there.
    if (channel == drum_channel) continue;
    const auto program = channel_live_program(synth, channel);
    if (!program || program->program < 24 || program->program > 39) continue;
    auto strip = synth.mixer.channels[channel];
    strip.fx = {};
    set_strip(synth, StripKind::channel, channel, strip);
  }
}

}  // namespace zov::player::genre_presets
