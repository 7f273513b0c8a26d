/*
 * Each frame `follow_song_with_guitar_amps` compares the current song with the one whose strips it
 * last changed, and takes those changes back when they differ. It then voices the new song once:
 * each sounding channel except the drums goes through `guitar_rig_for_program`, and a strip that
 * comes back is written through `change_strip`, which gets the same log that the undo reads. The
 * uid in that log is the shared state: it says whose strips are changed and keeps the work from
 * being repeated every frame.
 */
#include "gear/real_guitar.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "gear/effect.h"
#include "mix/mix_memory.h"
#include "synth/mixer.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace gear {
namespace {

using enum synth::InsertKind;

// Floors and ceilings on what the strip has, and the chain that takes the place of its inserts.
struct Limits {
  // The voices below fill these by position, so a change of order here must be made in each of
  // them too.
  float least_hpf_hz, most_lpf_hz, least_low_db, most_mid_db, least_hmid_db;
};

struct GuitarVoice {
  Limits limits;
  // An empty element leaves its slot without an insert.
  std::array<std::optional<Effect>, 4> chain;
};

constexpr GuitarVoice nylon{{80, 12000, 1.5f, -2.5f, 1.5f},
                            {Effect{compressor, {-22, 2.5f, 25, 200}}, Effect{tape, {2, 6, 5, 0}},
                             Effect{chorus, {0.4f, 1.5f, 14, 12}}, Effect{reverb, {32, 50, 90, 14}}}};
constexpr GuitarVoice steel{{90, 14000, 1, -3, 2.5f},
                            {Effect{compressor, {-22, 2.5f, 20, 180}}, Effect{tape, {2, 6, 5, 0}},
                             Effect{chorus, {0.4f, 1.5f, 14, 14}}, Effect{reverb, {30, 50, 90, 14}}}};
constexpr GuitarVoice jazz{{80, 9000, 1, -1.5f, 0},
                           {Effect{compressor, {-20, 3, 15, 160}}, Effect{amp_clean, {2.5f, 6, 4.5f, 5}},
                            Effect{cabinet, {2, 4, 6, 0}}, Effect{reverb, {35, 45, 100, 12}}}};
constexpr GuitarVoice clean{{80, 11000, 0, -1.5f, 1},
                            {Effect{compressor, {-20, 3, 12, 140}}, Effect{amp_clean, {3, 5, 6, 5}},
                             Effect{cabinet, {2, 5, 5, 0}}, Effect{reverb, {35, 40, 100, 14}}}};
// Already distorted by the sound itself: only a cabinet to take the fizz off.
constexpr GuitarVoice driven{{90, 7500, 0, -1, 0},
                             {Effect{compressor, {-18, 4, 10, 120}}, Effect{cabinet, {4, 5, 5, 0}},
                              Effect{reverb, {30, 45, 100, 12}}}};

constexpr std::uint8_t first_guitar = 24;
// Nylon, steel, jazz, clean, muted, overdriven, distorted, harmonics.
constexpr const GuitarVoice* guitar_voices[] = {&nylon, &steel,  &jazz,   &clean,
                                                &clean, &driven, &driven, &clean};

}  // namespace

std::optional<synth::StripParams> guitar_rig_for_program(std::uint8_t program, synth::StripParams strip) {
  // The first test keeps the index from going below zero. Program 24 is index 0 and 31 is index 7;
  // 32 would be index 8 and gets nothing.
  if (program < first_guitar || program - first_guitar >= std::ssize(guitar_voices)) return std::nullopt;
  const GuitarVoice* const voice = guitar_voices[program - first_guitar];

  // The gain limits below are meant for these centres, so the strip's own frequencies and widths
  // are replaced, not limited.
  strip.eq_low_hz = 120;
  strip.eq_mid_hz = 400;
  strip.eq_mid_q = 1.2f;
  strip.eq_hmid_hz = 3200;
  strip.eq_hmid_q = 0.9f;
  strip.fx_off = strip.eq_off = strip.fx_bypass = false;
  // A value that is not a number takes the limit.
  strip.hpf_hz = std::fmax(strip.hpf_hz, voice->limits.least_hpf_hz);
  // For nylon, a strip open to 20000 Hz comes down to 12000, while one already at 9000 stays
  // there.
  strip.lpf_hz = std::fmin(strip.lpf_hz, voice->limits.most_lpf_hz);
  strip.eq_low_db = std::fmax(strip.eq_low_db, voice->limits.least_low_db);
  strip.eq_mid_db = std::fmin(strip.eq_mid_db, voice->limits.most_mid_db);
  strip.eq_hmid_db = std::fmax(strip.eq_hmid_db, voice->limits.least_hmid_db);
  // Cleared first, so that a slot the voice leaves empty, such as the last of `driven`, keeps no
  // earlier insert.
  strip.fx = {};
  for (std::size_t slot = 0; slot < voice->chain.size(); ++slot) {
    if (const auto& effect = voice->chain[slot]) strip.fx[slot] = insert_of(*effect);
  }
  return strip.clamp();
}

}  // namespace gear

void follow_song_with_guitar_amps(App& app) {
  SynthControl& synth = app.synth;
  StripChanges& log = app.mix.pending_strips;
  const auto& current = app.playing.current;
  // Comes before the checks of the setting and the lock, so a song that has gone is undone
  // whatever they say.
  if (log.uid && (!current || current->song.uid != *log.uid)) undo_strip_changes(synth, log);
  if (!app.settings.feel.guitar_real || log.uid || !current || is_mix_locked(app)) return;
  // Returns without setting the uid, so the next frame tries again.
  if (!has_chosen_instruments(synth)) return;

  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    // One bit for each channel: a mask of 5 means that channels 0 and 2 have notes.
    const bool plays = synth.transport.song->note_channels >> channel & 1;
    const auto live = channel_live_program(synth, channel);
    if (!plays || channel == drum_channel || !live) continue;
    if (const auto strip = gear::guitar_rig_for_program(live->program, synth.mixer.channels[channel])) {
      change_strip(synth, log, channel, *strip);
    }
  }
  // Set even when no channel had a guitar, so that the search is not made again for this song.
  log.uid = current->song.uid;
}

}  // namespace zov::player
