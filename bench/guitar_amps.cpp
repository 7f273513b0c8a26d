// `guitar-amps BANK SONG.zov`: a song's guitars alone, as the outputs that a split gives them would carry
// them, once plain and once through the chains that real guitar gives them, with the level above 9 kHz and
// the whole level of each from 0.6 s on. The player's own steps that follow the song are left out.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "bench.h"
#include "gear/real_guitar.h"
#include "zov_song/song_doc.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/instrument/load.h"
#include "zov_synth/midi/smf.h"

namespace zov::bench {
namespace {

using namespace synth;

constexpr std::uint32_t rate = 48000;
constexpr std::size_t block_frames = 1024;
constexpr double from_seconds = 0.6;

// Only what lies above 9 kHz: a linear-phase high-pass whose window keeps its side lobes 92 dB down. A chain
// of high-passes lets through enough of the loud band just below, which the amps' compressor raises, to stand
// for most of what it calls the top end.
std::vector<float> above_9k_taps() {
  constexpr std::size_t count = 1023;
  constexpr double middle = (count - 1) / 2.0, cut = 9000.0 / rate, pi = std::numbers::pi;
  std::vector<float> taps(count);
  for (std::size_t n = 0; n < count; ++n) {
    const double t = double(n) - middle, phase = 2 * pi * double(n) / (count - 1);
    const double window =
        0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2 * phase) - 0.01168 * std::cos(3 * phase);
    const double low_pass = t == 0 ? 2 * cut : std::sin(2 * pi * cut * t) / (pi * t);
    taps[n] = float((t == 0 ? 1 : 0) - low_pass * window);
  }
  return taps;
}

// The energy of `signal` from frame `from` on, after `taps`: tap by tap over a stretch that stays in the
// cache, which vectorises.
double filtered_energy(const std::vector<float>& signal, const std::vector<float>& taps, std::size_t from) {
  constexpr std::size_t stretch = 2048;
  std::array<float, stretch> out;
  double energy = 0;
  for (std::size_t start = std::max(from, taps.size() - 1); start < signal.size(); start += stretch) {
    const std::size_t frames = std::min(stretch, signal.size() - start);
    out.fill(0);
    for (std::size_t k = 0; k < taps.size(); ++k) {
      const float* const in = signal.data() + start - k;
      for (std::size_t i = 0; i < frames; ++i) out[i] += taps[k] * in[i];
    }
    for (std::size_t i = 0; i < frames; ++i) energy += double(out[i]) * out[i];
  }
  return energy;
}

// Whether the measure keeps a tone at 11 kHz and all but loses one at 7 kHz, as loud.
bool measure_holds(const std::vector<float>& taps) {
  const auto tone_energy = [&](double hz) {
    std::vector<float> tone(rate);
    for (std::size_t i = 0; i < tone.size(); ++i)
      tone[i] = float(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return filtered_energy(tone, taps, 0);
  };
  const double kept = tone_energy(11000), lost = tone_energy(7000), whole = 0.5 * (rate - taps.size() + 1);
  return kept > 0.9 * whole && lost < 1e-6 * kept;
}

struct Levels {
  double top_db = 0;
  double whole_db = 0;
};

// The first program of each channel that plays notes.
std::array<std::optional<std::uint8_t>, 16> programs_of(const Smf& song) {
  std::array<std::optional<std::uint8_t>, 16> programs;
  for (const SmfEvent& event : song.events) {
    if (event.kind() == midi::program_change && !programs[event.channel()])
      programs[event.channel()] = event.data1;
  }
  return programs;
}

Levels play(const std::shared_ptr<const Instrument>& bank, const std::shared_ptr<const Smf>& song,
            const std::vector<float>& above_9k, bool amped) {
  const auto link = make_engine_link();
  Engine engine(rate, link, 4);
  link.commands->try_push(cmd::AddSlot{make_slot(bank)});
  const auto programs = programs_of(*song);
  for (std::size_t channel = 0; channel < 16; ++channel) {
    const bool guitar =
        channel != 9 && programs[channel] && *programs[channel] >= 24 && *programs[channel] < 32;
    StripParams strip;
    if (guitar && amped) strip = *player::gear::guitar_rig_for_program(*programs[channel], strip);
    for (std::size_t slot = 0; slot < fx_slot_count; ++slot) {
      if (strip.fx[slot]) {
        link.commands->try_push(
            cmd::SetStripInsert{.strip = channel,
                                .position = slot,
                                .insert = std::make_unique<Insert>(*strip.fx[slot], float(rate))});
      }
    }
    link.commands->try_push(cmd::SetStrip{.strip = channel, .params = strip});
  }
  // The guitars' family to outputs 7 and 8, everything else to 1 and 2.
  SplitMap split{.on = true};
  split.family_mask[5] = 0b11000000;
  link.commands->try_push(cmd::SetOutputSplit{split});
  link.commands->try_push(cmd::LoadSong{song});
  link.commands->try_push(cmd::Play{});
  flush_denormals_to_zero();

  std::vector<float> left, right;
  const auto blocks = static_cast<std::size_t>(song->duration * rate) / block_frames;
  for (std::size_t block = 0; block < blocks; ++block) {
    engine.render(block_frames);
    const auto out = engine.bus(3);
    left.insert(left.end(), out.left.begin(), out.left.end());
    right.insert(right.end(), out.right.begin(), out.right.end());
  }
  const auto from = static_cast<std::size_t>(from_seconds * rate);
  static const std::vector<float> all = {1};
  const double top = filtered_energy(left, above_9k, from) + filtered_energy(right, above_9k, from);
  const double whole = filtered_energy(left, all, from) + filtered_energy(right, all, from);
  return {10 * std::log10(top + 1e-30), 10 * std::log10(whole + 1e-30)};
}

Result<Figures> guitar_amps(Arguments arguments) {
  const auto bank = std::make_shared<const Instrument>(ZOV_TRY(instrument::load(arguments[0])));
  const auto doc = song::SongDoc::read_file(arguments[1]);
  if (!doc) return fail("the song cannot be read");
  const auto song = std::make_shared<const Smf>(ZOV_TRY(smf::parse(doc->midi)));
  const std::vector<float> above_9k = above_9k_taps();
  if (!measure_holds(above_9k)) return fail("the measure above 9 kHz lets the band below through");
  const Levels plain = play(bank, song, above_9k, false);
  const Levels amped = play(bank, song, above_9k, true);
  return Figures{{"top_drop_db", plain.top_db - amped.top_db},
                 {"whole_rise_db", amped.whole_db - plain.whole_db},
                 {"share_drop_db", (plain.top_db - plain.whole_db) - (amped.top_db - amped.whole_db)}};
}

const Verb verb("guitar-amps", "BANK SONG.zov", guitar_amps);

}  // namespace
}  // namespace zov::bench
