/*
 * Brings settings into the ranges that the engine works with. Each clamp() changes a copy and
 * returns it, and leaves the original alone. Most plain fields go through tables of ranges, while
 * arrays, insert slots and decibel bands are handled one by one. Saved equaliser curves are
 * unpacked here as well and leave through the same clamp.
 */
#include "zov_synth/params.h"

#include <algorithm>

#include "zov_base/numeric.h"
#include "zov_synth/effects/param_specs.h"

namespace zov::synth {
namespace {

struct Range {
  float min;
  float max;
};

// The lower end is the level at which Fader::gain_of gives silence.
constexpr Range fader_db{-60, 12};
constexpr Range band_db{-18, 18};
constexpr Range band_q{0.3f, 8};
constexpr Range extra_band_hz{30, 18000};
constexpr Range send_level{0, 2};
constexpr Range unit{0, 1};
constexpr Range plus_minus_one{-1, 1};
// Outputs 0 to 7 at two bits each just fill a 16-bit route mask.
constexpr std::uint8_t last_output = 7;

constexpr Range curve_db{-12, 12};
// The outermost bands have ranges of their own, and all bands between them share one.
constexpr Range curve_hz(std::size_t band) {
  if (band == 0) return {30, 800};
  if (band == EqCurve::band_count - 1) return {1000, 18000};
  return {40, 16000};
}

// The test for NaN comes first because std::clamp would pass a NaN through. Infinities go to the
// nearer end: an infinite fader gain becomes 12 dB.
void limit(float& value, Range range, float when_nan) {
  value = std::isnan(value) ? when_nan : std::clamp(value, range.min, range.max);
}

// Here an infinity is replaced as well: an infinite band gain becomes 0 dB where limit() would
// give 18.
void limit_finite(float& value, Range range, float when_not_finite) {
  value = std::clamp(finite_or(value, when_not_finite), range.min, range.max);
}

// Empty slots stay empty; only filled ones are bounded.
void limit(std::span<InsertSlot> slots) {
  for (auto& slot : slots) {
    if (slot) slot = slot->clamp();
  }
}

template <class Record>
struct FieldRange {
  // A pointer to the member lets one loop serve every record type that has a table.
  float Record::*field;
  Range range;
};

// A field that is not a number goes back to its default.
template <class Record, std::size_t N>
void limit_fields(Record& record, const FieldRange<Record> (&table)[N]) {
  // The fallback values come from the record's own initialisers, so a changed default needs no
  // change here. It must lie within its range, as it is stored unclamped.
  static constexpr Record defaults;
  for (const auto& [field, range] : table) limit(record.*field, range, defaults.*field);
}

// Band gains and the extra bands are missing here, because clamp() treats their infinities
// differently.
constexpr FieldRange<StripParams> strip_ranges[] = {
    {&StripParams::gain_db, fader_db},          {&StripParams::pan, plus_minus_one},
    {&StripParams::eq_low_hz, {40, 800}},       {&StripParams::eq_mid_hz, {100, 10000}},
    {&StripParams::eq_mid_q, band_q},           {&StripParams::eq_hmid_hz, {500, 16000}},
    {&StripParams::eq_hmid_q, band_q},          {&StripParams::eq_high_hz, {1000, 16000}},
    {&StripParams::hpf_hz, {20, 2000}},         {&StripParams::lpf_hz, {500, 20000}},
    {&StripParams::reverb, send_level},         {&StripParams::chorus, send_level},
    {&StripParams::reverb_add, plus_minus_one}, {&StripParams::chorus_add, plus_minus_one},
};

constexpr FieldRange<FxParams> fx_ranges[] = {
    {&FxParams::reverb_return, send_level}, {&FxParams::reverb_room, unit},
    {&FxParams::reverb_damp, unit},         {&FxParams::reverb_width, unit},
    {&FxParams::chorus_return, send_level}, {&FxParams::chorus_rate, {0.05f, 8}},
    {&FxParams::chorus_depth, {0, 15}},     {&FxParams::chorus_delay, {2, 30}},
};

}  // namespace

// Specs and values share their order: spec 0 describes values[0]. There must not be more specs
// than values.
InsertParams InsertParams::of(InsertKind kind) {
  InsertParams params{.kind = kind};
  std::ranges::transform(insert_param_specs(kind), params.values.begin(), &ParamSpec::default_value);
  return params;
}

InsertParams InsertParams::clamp() const {
  auto limited = *this;
  const auto specs = insert_param_specs(kind);
  // Only values that have a spec are bounded; any beyond them are copied as they are.
  for (std::size_t i = 0; i < specs.size(); ++i) {
    limit_finite(limited.values[i], {specs[i].min, specs[i].max}, specs[i].default_value);
  }
  return limited;
}

StripParams StripParams::clamp() const {
  auto strip = *this;
  limit_fields(strip, strip_ranges);
  // A gain that is not finite becomes 0 dB, which leaves its band flat.
  for (auto* db : {&strip.eq_low_db, &strip.eq_mid_db, &strip.eq_hmid_db, &strip.eq_high_db}) {
    limit_finite(*db, band_db, 0);
  }
  for (auto& db : strip.eq_x_db) limit_finite(db, band_db, 0);
  for (auto& hz : strip.eq_x_hz) limit_finite(hz, extra_band_hz, 1000);
  for (auto& q : strip.eq_x_q) limit_finite(q, band_q, 1);
  // The output is an unsigned number, so only its upper end needs a limit.
  strip.output = std::min(output, last_output);
  limit(strip.fx);
  limit(strip.rig);
  return strip;
}

GroupParams GroupParams::clamp() const {
  auto group = *this;
  limit(group.gain_db, fader_db, 0);
  limit(group.fx);
  group.eq = eq.clamp();
  return group;
}

FxParams FxParams::clamp() const {
  auto fx = *this;
  limit_fields(fx, fx_ranges);
  return fx;
}

EqCurve EqCurve::clamp() const {
  constexpr EqCurve flat;
  auto curve = *this;
  for (std::size_t band = 0; band < band_count; ++band) {
    limit_finite(curve.gains[band], curve_db, 0);
    // Each band falls back to its own default frequency, as one common value would not suit both
    // ends of the spectrum.
    limit_finite(curve.freqs[band], curve_hz(band), flat.freqs[band]);
  }
  return curve;
}

// Four gains with four frequencies are spread over bands 0, 2, 5 and 7, so the gains 3, 0, 0, -2
// put 3 dB on band 0 and -2 dB on band 7. The bands between keep their defaults. Any other sizes
// are copied in order: missing entries keep their defaults and surplus ones are dropped.
EqCurve EqCurve::from_saved(std::span<const float> gains, std::span<const float> freqs) {
  constexpr std::array<std::size_t, 4> older_bands{0, 2, 5, 7};
  EqCurve curve;
  if (gains.size() == older_bands.size() && freqs.size() == older_bands.size()) {
    for (std::size_t i = 0; i < older_bands.size(); ++i) {
      curve.gains[older_bands[i]] = gains[i];
      curve.freqs[older_bands[i]] = freqs[i];
    }
  } else {
    std::copy_n(gains.begin(), std::min(gains.size(), band_count), curve.gains.begin());
    std::copy_n(freqs.begin(), std::min(freqs.size(), band_count), curve.freqs.begin());
  }
  return curve.clamp();
}

}  // namespace zov::synth
