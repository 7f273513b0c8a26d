// `guitar-amps BANK SONG.zov`: a song's guitars alone, as the outputs that a split gives them would carry
// them, once plain and once through the chains that real guitar gives them, with the level above 9 kHz and
// the whole level of each from 0.6 s on. The player's own steps that follow the song are left out.
#include <cmath>

#include "bench.h"
#include "gear/real_guitar.h"
#include "zov_song/song_doc.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/dsp/eq_stage.h"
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
            bool amped) {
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

  std::array<EqStage, 4> above_9k;
  above_9k.fill(EqStage::high_pass(rate, 9000, 0.707f));
  double top = 0, whole = 0;
  const auto blocks = static_cast<std::size_t>(song->duration * rate) / block_frames;
  for (std::size_t block = 0; block < blocks; ++block) {
    engine.render(block_frames);
    const auto out = engine.bus(3);
    for (std::size_t i = 0; i < out.left.size(); ++i) {
      const float x = out.left[i];
      const float high = tick_chain(std::span(above_9k), x);
      if (double(block * block_frames + i) < from_seconds * rate) continue;
      top += double(high) * high;
      whole += double(x) * x;
    }
  }
  return {10 * std::log10(top + 1e-30), 10 * std::log10(whole + 1e-30)};
}

Result<Figures> guitar_amps(Arguments arguments) {
  const auto bank = std::make_shared<const Instrument>(ZOV_TRY(instrument::load(arguments[0])));
  const auto doc = song::SongDoc::read_file(arguments[1]);
  if (!doc) return fail("the song cannot be read");
  const auto song = std::make_shared<const Smf>(ZOV_TRY(smf::parse(doc->midi)));
  const Levels plain = play(bank, song, false);
  const Levels amped = play(bank, song, true);
  return Figures{{"top_drop_db", plain.top_db - amped.top_db},
                 {"whole_rise_db", amped.whole_db - plain.whole_db},
                 {"share_drop_db", (plain.top_db - plain.whole_db) - (amped.top_db - amped.whole_db)}};
}

const Verb verb("guitar-amps", "BANK SONG.zov", guitar_amps);

}  // namespace
}  // namespace zov::bench
