/*
 * A constant table gives the name, unit, range and default of each insert's knobs, and one lookup
 * returns the part of a row that is in use. Position is the only link between the table and the
 * effects: the row is the number of the kind, and the column is the index in InsertValues that the
 * effect's tune() unpacks. The Delay row, for example, lists time, feedback, mix and tone, just as
 * Delay::tune() reads them. Reordering knobs here without changing tune() would therefore send a
 * value to the wrong parameter, with no error from the compiler.
 */
#include "zov_synth/effects/param_specs.h"

#include <algorithm>

namespace zov::synth {
namespace {

// In the order of `InsertKind`. A kind's knobs end at the first one without a name.
constexpr ParamSpec INSERT_PARAM_SPECS[insert_kind_count][InsertValues{}.size()] = {
    // Eq
    {{"Low", "dB", -12, 12, 0},
     {"Mid", "dB", -12, 12, 0},
     {"Mid freq", "Hz", 200, 5000, 1000},
     {"High", "dB", -12, 12, 0}},
    // Compressor
    {{"Threshold", "dB", -40, 0, -18},
     {"Ratio", ":1", 1, 20, 4},
     {"Attack", "ms", 1, 100, 10},
     {"Release", "ms", 20, 1000, 150}},
    // Limiter
    {{"Gain", "dB", 0, 12, 0}, {"Ceiling", "dB", -12, 0, -1}, {"Release", "ms", 10, 500, 80}},
    // Delay
    {{"Time", "ms", 20, 1500, 350},
     {"Feedback", "%", 0, 90, 35},
     {"Mix", "%", 0, 100, 25},
     {"Tone", "Hz", 1000, 16000, 6000}},
    // Reverb
    {{"Room", "%", 0, 100, 60},
     {"Damp", "%", 0, 100, 40},
     {"Width", "%", 0, 100, 100},
     {"Mix", "%", 0, 100, 25}},
    // Chorus
    {{"Rate", "Hz", 0.05f, 5, 0.8f},
     {"Depth", "ms", 0, 10, 3},
     {"Delay", "ms", 2, 30, 12},
     {"Mix", "%", 0, 100, 50}},
    // Drive
    {{"Drive", "dB", 0, 30, 8},
     {"Tone", "Hz", 1000, 16000, 8000},
     {"Mix", "%", 0, 100, 100},
     {"Output", "dB", -24, 0, -6}},
    // Filter
    {{"Low cut", "Hz", 20, 1000, 20}, {"High cut", "Hz", 1000, 20000, 20000}},
    // Width
    {{"Width", "%", 0, 200, 100}},
    // Gate
    {{"Threshold", "dB", -80, 0, -45},
     {"Attack", "ms", 0.1f, 50, 2},
     {"Release", "ms", 10, 1000, 120},
     {"Range", "dB", -80, 0, -60}},
    // DeEsser
    {{"Freq", "Hz", 3000, 12000, 6500}, {"Threshold", "dB", -60, 0, -30}, {"Amount", "%", 0, 100, 60}},
    // Flanger
    {{"Rate", "Hz", 0.05f, 5, 0.3f},
     {"Depth", "%", 0, 100, 70},
     {"Feedback", "%", -90, 90, 50},
     {"Mix", "%", 0, 100, 50}},
    // Phaser
    {{"Rate", "Hz", 0.05f, 5, 0.4f},
     {"Depth", "%", 0, 100, 70},
     {"Feedback", "%", 0, 90, 40},
     {"Mix", "%", 0, 100, 50}},
    // Tremolo
    {{"Rate", "Hz", 0.1f, 20, 4}, {"Depth", "%", 0, 100, 50}, {"Auto-pan", "%", 0, 100, 0}},
    // Exciter
    {{"Freq", "Hz", 1000, 10000, 3500}, {"Drive", "dB", 0, 24, 12}, {"Amount", "%", 0, 100, 30}},
    // Pitch
    {{"Pitch", "st", -12, 12, 7},
     {"Fine", "cents", -50, 50, 0},
     {"Window", "ms", 20, 100, 50},
     {"Mix", "%", 0, 100, 50}},
    // AmpClean
    {{"Gain", "", 0, 10, 3}, {"Bass", "", 0, 10, 5}, {"Treble", "", 0, 10, 6}, {"Volume", "", 0, 10, 5}},
    // AmpCrunch
    {{"Gain", "", 0, 10, 6}, {"Bass", "", 0, 10, 5}, {"Treble", "", 0, 10, 6}, {"Volume", "", 0, 10, 5}},
    // AmpLead
    {{"Gain", "", 0, 10, 7.5f}, {"Bass", "", 0, 10, 5}, {"Treble", "", 0, 10, 6}, {"Volume", "", 0, 10, 5}},
    // AmpBass
    {{"Gain", "", 0, 10, 3.5f}, {"Bass", "", 0, 10, 6}, {"Treble", "", 0, 10, 4}, {"Volume", "", 0, 10, 5}},
    // Cabinet
    {{"Size", "x12", 1, 4, 2},
     {"Bright", "", 0, 10, 5},
     {"Thump", "", 0, 10, 5},
     {"Level", "dB", -12, 12, 0}},
    // Overdrive
    {{"Drive", "", 0, 10, 4}, {"Tone", "", 0, 10, 5}, {"Level", "", 0, 10, 5}},
    // Distortion
    {{"Level", "", 0, 10, 5}, {"Low", "", -10, 10, 0}, {"High", "", -10, 10, 0}, {"Dist", "", 0, 10, 6}},
    // Fuzz
    {{"Fuzz", "", 0, 10, 7}, {"Tone", "", 0, 10, 5}, {"Level", "", 0, 10, 5}},
    // Wah
    {{"Pedal", "", 0, 10, 5}, {"Auto", "", 0, 10, 0}, {"Speed", "Hz", 0.2f, 8, 1.5f}, {"Peak", "", 1, 10, 6}},
    // Tape
    {{"Drive", "", 0, 10, 3}, {"Warmth", "", 0, 10, 5}, {"Tone", "", 0, 10, 6}, {"Level", "dB", -12, 12, 0}},
    // Punch
    {{"Attack", "dB", -12, 12, 4}, {"Sustain", "dB", -12, 12, 0}, {"Level", "dB", -12, 12, 0}},
};

}  // namespace

// The result is a view into the static table, so it stays valid for the whole run and the caller
// owns nothing. The kind must be a real insert kind with a row of its own, because its number is
// used directly as the index.
std::span<const ParamSpec> insert_param_specs(InsertKind kind) {
  // This covers the whole row, including the unnamed entries that pad a kind with fewer knobs than
  // InsertValues has room for.
  const std::span knobs = INSERT_PARAM_SPECS[static_cast<std::size_t>(kind)];
  // The search gives the end of the view: Width stops after one knob and Limiter after three. Eq
  // names all four, so nothing is found and the end of the row serves instead.
  return {knobs.begin(), std::ranges::find(knobs, "", &ParamSpec::name)};
}

}  // namespace zov::synth
