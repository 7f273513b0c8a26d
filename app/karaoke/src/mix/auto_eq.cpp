/*
 * Lays an EQ, chosen by the program that sounds, over the channels of the current song, and takes
 * it back when that song is over. `follow_song_with_eq` is called again and again and does its
 * work once for each song: the uid in the log marks the song as treated. `family_for` finds the
 * row of the table, `with_eq` writes it into a copy of the strip, and the change goes through the
 * log so that it can be undone.
 */
#include "mix/auto_eq.h"

#include <algorithm>

#include "app/app.h"
#include "flow/now_playing.h"
#include "mix/mix_memory.h"
#include "synth/mixer.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

using synth::StripParams;

// A row covers the programs after the previous row's `last_program` up to and including its own,
// so the rows must stay in rising order for the binary search.
struct FamilyEq {
  std::uint8_t last_program;
  float low_db, mid_hz, mid_db, hmid_hz, hmid_db, high_db, hpf_hz, lpf_hz;
};

// The sound effects, from program 120 on, have none.
constexpr FamilyEq families[] = {
    {7, -1.5f, 400, -2, 2500, -1.5f, 1, 60, 20000},       // pianos
    {15, -2, 500, -2, 2500, -1, 1, 150, 20000},           // tuned percussion
    {23, -1, 300, -2, 2500, -2, 0, 80, 12000},            // organs
    {31, -2, 350, -2.5f, 2500, -1.5f, 1.5f, 100, 12000},  // guitars
    {39, 1, 300, -2, 900, 1, -3, 35, 6000},               // basses
    {55, -1.5f, 300, -2, 2800, -2, 1, 120, 16000},        // strings and ensembles
    {71, -1, 350, -1.5f, 2500, -1.5f, 0, 120, 16000},     // brass and reeds
    {79, -1, 500, -1, 2500, -1, 0, 200, 18000},           // pipes
    {87, -1, 400, -1, 2500, -2, 0, 150, 16000},           // synth leads
    {95, -2, 400, -2, 2500, -3, 0, 150, 10000},           // pads
    {119, -1, 400, -1, 2500, -1.5f, 0.5f, 100, 18000},    // the rest
};

// Sets the EQ and the two filters alone; level, pan and the rest of the strip pass through.
StripParams with_eq(StripParams strip, const FamilyEq& family) {
  strip.eq_off = false;
  strip.eq_low_hz = 200;
  strip.eq_low_db = family.low_db;
  strip.eq_mid_hz = family.mid_hz;
  strip.eq_mid_q = 1;
  strip.eq_mid_db = family.mid_db;
  strip.eq_hmid_hz = family.hmid_hz;
  strip.eq_hmid_q = 1.2f;
  strip.eq_hmid_db = family.hmid_db;
  strip.eq_high_hz = 5000;
  strip.eq_high_db = family.high_db;
  strip.hpf_hz = family.hpf_hz;
  strip.lpf_hz = family.lpf_hz;
  return strip;
}

// Null for a channel without notes, the melody, the drums, a channel with no live program, and
// programs above 119. A song must be loaded, as its note mask is read at once.
const FamilyEq* family_for(const SynthControl& synth, std::size_t channel) {
  const bool plays = synth.transport.song->note_channels >> channel & 1;
  if (!plays || channel == melody_channel || channel == drum_channel) return nullptr;
  const auto live = channel_live_program(synth, channel);
  if (!live) return nullptr;
  // Finds the first row whose last program is not below this one: program 24 passes 23 and lands
  // on 31, the guitars.
  const auto family = std::ranges::lower_bound(families, live->program, {}, &FamilyEq::last_program);
  return family == std::end(families) ? nullptr : family;
}

}  // namespace

void follow_song_with_eq(App& app) {
  SynthControl& synth = app.synth;
  StripChanges& log = app.mix.auto_eq_strips;
  const auto& current = app.playing.current;
  // This comes before the test below, which lets no new song in while the log still carries a uid.
  if (log.uid && (!current || current->song.uid != *log.uid)) undo_strip_changes(synth, log);
  if (log.uid || !current || is_mix_locked(app) || !has_chosen_instruments(synth)) return;

  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const StripParams& strip = synth.mixer.channels[channel];
    const FamilyEq* const family = family_for(synth, channel);
    if (family && strip.eq_off) change_strip(synth, log, channel, with_eq(strip, *family));
  }
  // Set even when no channel was changed, so that the song is not gone through again on the next
  // call.
  log.uid = current->song.uid;
}

}  // namespace zov::player
