/*
 * Two separate ways to a starting sound, both read from constant tables and returned as a new
 * preset. `amp_preset` copies the role's row of `ROLE_PRESETS`, with its chain and amp.
 * `default_rig` starts from the role's row of `ROLE_BASE` and shifts its gain, pan, reverb and low
 * end by one column of `GENRE_VOICING`. The tables are read by position, so their rows must stay
 * in step with the role numbers and with `StyleRow`.
 */
#include "gear/voicing.h"

#include <algorithm>
#include <optional>

#include "gear/amp_models.h"
#include "gear/effect.h"

namespace zov::player::gear {
namespace {

using enum synth::InsertKind;

// Which list of models the rig of a preset is taken from; with `none` the rig stays as a new
// `StemFx` has it.
enum class AmpFrom : std::uint8_t { none, bass_amp, guitar_amp };

// Filled by position in the table below. The threshold and ratio are copied into the preset even
// where `comp` is false.
struct Levels {
  float gain_db;
  bool comp;
  float thr_db;
  float ratio;
  float reverb;
};

// One row of the full presets. An empty element of `chain` leaves that slot as a new `StemFx` has
// it.
struct RolePreset {
  std::array<std::array<float, 2>, synth::EqCurve::band_count> bands;  // Hz and dB, not always in order
  Levels levels;
  std::array<std::optional<Effect>, synth::stem_chain_slot_count> chain;
  AmpFrom amp = AmpFrom::none;
};

constexpr std::array<std::array<float, 2>, synth::EqCurve::band_count> flat_bands = {
    {{80, 0}, {200, 0}, {400, 0}, {800, 0}, {1600, 0}, {3200, 0}, {6400, 0}, {10000, 0}}};

// The two toms differ only in the centre of the low boost and in where the filter starts: 120 and
// 70 Hz for the first, 90 and 50 Hz for the second.
constexpr RolePreset tom_preset(float low_hz, float filter_low_hz) {
  return {{{{low_hz, 2}, {200, 0}, {400, -3}, {800, 0}, {1600, 0}, {4000, 1.5f}, {6400, 0}, {9000, 0}}},
          {-2, false, -18, 3, 0.1f},
          {Effect{gate, {-42, 1, 250, -35}}, Effect{filter, {filter_low_hz, 15000}},
           Effect{compressor, {-20, 3, 20, 200}}, Effect{punch, {3, 1, 0}}}};
}

// In role order; a role past the last is flat and dry.
constexpr std::array<RolePreset, role::count> ROLE_PRESETS = {{
    {{{{60, 3}, {200, 0}, {350, -3}, {800, 0}, {1600, 0}, {4000, 2}, {6400, 0}, {9000, 0}}},
     {0, false, -18, 3, 0},
     {Effect{gate, {-40, 0.5f, 120, -40}}, Effect{filter, {30, 12000}}, Effect{compressor, {-18, 4, 25, 80}},
      Effect{punch, {4, -2, 0}}}},
    {{{{200, 2}, {200, 0}, {900, -2}, {800, 0}, {1600, 0}, {5000, 2}, {6400, 0}, {9000, 1}}},
     {0, false, -18, 3, 0.1f},
     {Effect{gate, {-38, 0.5f, 150, -30}}, Effect{filter, {90, 18000}}, Effect{compressor, {-20, 4, 15, 120}},
      Effect{punch, {3, 0, 0}}}},
    tom_preset(120, 70),
    tom_preset(90, 50),
    {{{{100, 0}, {200, 0}, {400, 0}, {800, 0}, {1600, 0}, {3000, -1.5f}, {6400, 0}, {10000, 1.5f}}},
     {-4, false, -18, 3, 0.04f},
     {Effect{filter, {250, 20000}}, Effect{compressor, {-22, 2.5f, 10, 100}}}},
    {{{{100, 0}, {200, 0}, {400, -1.5f}, {800, 0}, {1600, 0}, {3000, -1}, {6400, 0}, {10000, 1.5f}}},
     {-3, false, -18, 3, 0.06f},
     {Effect{filter, {120, 20000}}, Effect{compressor, {-22, 3, 20, 200}}, Effect{width, {120}}}},
    {{{{80, 2}, {200, 0}, {250, -2}, {800, 0}, {1600, 0}, {900, 1.5f}, {6400, 0}, {8000, 0}}},
     {0, false, -18, 3, 0},
     {Effect{filter, {35, 8000}}, Effect{compressor, {-20, 4, 15, 150}}, Effect{tape, {3, 5, 5, 0}}},
     AmpFrom::bass_amp},
    {{{{100, 0}, {200, 0}, {400, -1.5f}, {800, 0}, {1600, 0}, {2500, 1.5f}, {6400, 0}, {8000, 0}}},
     {-1, false, -18, 3, 0.08f},
     {Effect{filter, {100, 9000}}, Effect{delay, {380, 20, 10, 4000}}},
     AmpFrom::guitar_amp},
    {{{{250, -3}, {200, 0}, {1000, -1.5f}, {800, 0}, {1600, 0}, {3000, 0}, {6400, 0}, {10000, 2}}},
     {-1, true, -20, 3, 0.12f},
     {Effect{filter, {90, 20000}}, Effect{exciter, {5000, 8, 20}}, Effect{width, {130}}}},
    {{{{100, 0}, {200, 0}, {300, -1.5f}, {800, 0}, {1600, 0}, {2500, 0}, {6400, 0}, {8000, 1}}},
     {-2, true, -22, 2.5f, 0.1f},
     {Effect{filter, {60, 20000}}, Effect{width, {120}}}},
    {{{{100, 0}, {200, 0}, {300, -1.5f}, {800, 0}, {1600, 0}, {4000, -1}, {6400, 0}, {10000, 1.5f}}},
     {-3, true, -24, 2, 0.22f},
     {Effect{filter, {120, 20000}}, Effect{width, {130}}}},
    {{{{100, 0}, {200, 0}, {400, -1}, {800, 0}, {1600, 0}, {2500, 1}, {6400, 0}, {8000, 0}}},
     {-2, true, -20, 3, 0.14f},
     {Effect{filter, {100, 20000}}, Effect{tape, {2, 5, 5, 3}}}},
    {{{{100, 0}, {200, 0}, {400, 0}, {800, 0}, {1600, 0}, {5000, 1.5f}, {6400, 0}, {8000, 0}}},
     {-4, true, -20, 3, 0.1f},
     {Effect{filter, {150, 20000}}, Effect{width, {120}}}},
    {flat_bands, {-4, true, -24, 2, 0.08f}, {Effect{filter, {40, 20000}}}},
    {{{{150, -1}, {200, 0}, {250, -1.5f}, {800, 0}, {1600, 0}, {3000, 2}, {6400, 0}, {10000, 2}}},
     {1, true, -22, 2.5f, 0.18f},
     {Effect{filter, {90, 20000}}, Effect{compressor, {-14, 6, 2, 60}}, Effect{de_esser, {6500, -30, 60}},
      Effect{delay, {320, 18, 10, 4500}}}},
    {{{{200, -2}, {200, 0}, {300, -1.5f}, {800, 0}, {1600, 0}, {3000, 0}, {6400, 0}, {10000, 1.5f}}},
     {-4, false, -18, 3, 0.25f},
     {Effect{filter, {150, 20000}}, Effect{compressor, {-22, 4, 5, 100}}, Effect{de_esser, {6500, -32, 70}},
      Effect{width, {150}}}},
}};

// Stands in for a role number past the table, so that `amp_preset` never reads beyond its end.
constexpr RolePreset unknown_role_preset{flat_bands, {0, false, -18, 3, 0}, {}};

// The rows of the style table; its columns are the styles 1 to 9, then the one of every other style.
enum StyleRow : std::size_t {
  drums_gain,  // the gains are changed by twice these dB
  bass_gain,
  guitar1_gain,
  guitar2_gain,
  keys_gain,
  strings_gain,
  brass_gain,
  perc_and_other_gain,
  lead_gain,
  backing_gain,
  low_boost_db,  // on the lowest band of kick and bass
  pan_width,
  reverb_factor,
  lead_delay_ms,
  lead_delay_mix,  // %
  style_row_count,
};

// The table has one column more than this, and that last one serves style 0 and each style above
// 9.
constexpr std::size_t styled_genres = 9;

// Style 4 reads the fourth column: reverb times 1.35 and a lead delay of 360 ms at 16 %. The last
// column has no gain changes and factors of 1, but still gives the lead a delay of 320 ms at 10 %.
constexpr float GENRE_VOICING[style_row_count][styled_genres + 1] = {
    {-0.5f, 0.5f, -1, 0, 1, 0.5f, -2, 0, -1.5f, 0},
    {0.5f, 0.5f, 0, 0, 0.5f, 1.5f, -0.5f, 0, -0.5f, 0},
    {-1, 0, 0, 0, 1, 0, -1, 0, -1, 0},
    {0, 0, 1.5f, 0, -1, 0, 0.5f, 0, 0, 0},
    {0.5f, 0.5f, 0, 1, -0.5f, 0, 0, 0, 1, 0},
    {0.5f, 0, 0, 0.5f, -1, 0, 1, 0, 1.5f, 0},
    {1.5f, 0, 0.5f, 0.5f, -0.5f, 0.5f, 1, 0, 1, 0},
    {0, -0.5f, 0.5f, 0, -0.5f, 1.5f, 1.5f, 0, -0.5f, 0},
    {1.5f, 1, 1, 1, 0.5f, 1.5f, 1, 0, 1.5f, 0},
    {-1, 0, -1, 0, 0, -0.5f, 0, 0, 0, 0},
    {0.5f, 1, 0, 0, 1.5f, 1.5f, -0.5f, 0, -0.5f, 0},
    {0.9f, 1.1f, 1.0f, 1.1f, 1.25f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f},
    {1.2f, 1.0f, 0.85f, 1.35f, 0.8f, 1.1f, 1.3f, 1.1f, 1.3f, 1.0f},
    {300, 280, 260, 360, 340, 280, 300, 320, 380, 320},
    {16, 12, 8, 16, 10, 18, 6, 12, 14, 10},
};

// A style number as `genre` has it, not a column; its column is 3.
constexpr std::size_t eighties = 4;

// From bass to brass the roles and the rows run in the same order, so one offset maps them:
// `guitar2` is role 8, and 1 + 8 - 6 gives row 3, `guitar2_gain`. A role or row put in between
// would shift the rest.
StyleRow gain_row(std::size_t role) {
  if (role <= role::cymbals) return drums_gain;
  if (role <= role::brass) return static_cast<StyleRow>(bass_gain + role - role::bass);
  if (role <= role::other) return perc_and_other_gain;
  return role == role::lead ? lead_gain : backing_gain;
}

// Every delay of the chain takes the style's time and mix; without one, the first free slot gets one.
void add_lead_delay(synth::StemFx& fx, float time_ms, float mix) {
  bool has_delay = false;
  for (auto& slot : fx.chain) {
    if (!slot || slot->kind != delay) continue;
    // Only the time and the mix change; the other values of a delay already there are kept.
    slot->values[0] = time_ms;
    slot->values[2] = mix;
    *slot = slot->clamp();
    has_delay = true;
  }
  if (has_delay) return;
  // A free slot is one equal to a default `InsertSlot`. With none left the chain stays as it is
  // and no delay is added.
  const auto free = std::ranges::find(fx.chain, synth::InsertSlot{});
  if (free != fx.chain.end()) *free = insert_of({delay, {time_ms, 18, mix, 4500}});
}

}  // namespace

synth::EqCurve RoleVoicing::curve() const {
  synth::EqCurve curve;
  curve.freqs = {100, 200, 400, 800, 1600, 2500, 6400, 8000};
  // The kick's {2, -1, 0.5, 0} becomes {2, 0, -1, 0, 0, 0.5, 0, 0}.
  curve.gains = {eq_db[0], 0, eq_db[1], 0, 0, eq_db[2], 0, eq_db[3]};
  return curve.clamp();
}

AmpPreset amp_preset(std::size_t role) {
  const RolePreset& row = role < ROLE_PRESETS.size() ? ROLE_PRESETS[role] : unknown_role_preset;
  const Levels& levels = row.levels;
  // The pan is not set and stays at 0; only `default_rig` places a role on the stage.
  AmpPreset preset{.gain_db = levels.gain_db,
                   .fx = {.on = true,
                          .comp = levels.comp,
                          .thr_db = levels.thr_db,
                          .ratio = levels.ratio,
                          .reverb = levels.reverb}};
  for (std::size_t band = 0; band < row.bands.size(); ++band) {
    preset.eq.freqs[band] = row.bands[band][0];
    preset.eq.gains[band] = row.bands[band][1];
  }
  // Clamped only once all bands are in, as the rows hold raw values.
  preset.eq = preset.eq.clamp();
  for (std::size_t slot = 0; slot < row.chain.size(); ++slot) {
    if (row.chain[slot]) preset.fx.chain[slot] = insert_of(*row.chain[slot]);
  }
  if (row.amp == AmpFrom::bass_amp) preset.fx.rig = rig_from_model(BASS_AMP_MODELS[0], true);
  if (row.amp == AmpFrom::guitar_amp) preset.fx.rig = rig_from_model(AMP_MODELS[3], false);
  return preset;
}

AmpPreset default_rig(std::size_t genre, std::size_t role) {
  // Role 20 becomes 15, so the lookups by role below stay in range.
  const std::size_t r = std::min(role, role::backing);
  // The test for at least 1 also keeps style 0 from wrapping round to a huge column in the
  // subtraction.
  const std::size_t column = genre >= 1 && genre <= styled_genres ? genre - 1 : styled_genres;
  const auto style = [&](StyleRow row) { return GENRE_VOICING[row][column]; };
  const RoleVoicing& base = ROLE_BASE[r];

  // The lead in style 1 gets 3 + 2 * 1.5 = 6 dB, and `guitar2` there stands at 0.9 * 0.4 = 0.36. A
  // role without compression takes a threshold of -18 and a ratio of 3, whatever its row says.
  AmpPreset preset{.eq = base.curve(),
                   .gain_db = base.gain_db + 2 * style(gain_row(r)),
                   .pan = std::clamp(style(pan_width) * ROLE_PAN[r], -1.0f, 1.0f),
                   .fx = {.on = true,
                          .comp = base.comp,
                          .thr_db = base.comp ? base.thr_db : -18,
                          .ratio = base.comp ? base.ratio : 3}};
  // The floor applies before the style's factor, so the result can still be lower: in style 3 the
  // lead's 0.1 is raised to 0.12, then 0.85 of that gives 0.102.
  const float least_reverb = r == role::lead ? 0.12f : 0;
  preset.fx.reverb = std::min(1.0f, style(reverb_factor) * std::max(base.reverb, least_reverb));
  // The factor alone would leave this snare at 1.35 * 0.04 = 0.054, so it is raised to 0.3.
  if (genre == eighties && r == role::snare) preset.fx.reverb = std::max(preset.fx.reverb, 0.3f);
  if (r == role::kick || r == role::bass) {
    // `curve` clamped the gains before this boost, hence a second clamp. The kick in style 5 goes
    // from 2 to 3.5 dB.
    preset.eq.gains[0] = std::clamp(preset.eq.gains[0] + style(low_boost_db), -12.0f, 12.0f);
  }
  // Comes after `fx` is set up, since the delay looks for a free slot in that chain.
  if (r == role::lead) add_lead_delay(preset.fx, style(lead_delay_ms), style(lead_delay_mix));
  return preset;
}

}  // namespace zov::player::gear
