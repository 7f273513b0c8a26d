/*
 * Finds the stem that holds the voice alone, tracks its notes on a worker and moves them onto the
 * song's time line. The receiver of the result is left in the score's `reference_job`.
 */
#include "pitch/pitch_job.h"

#include "app/app.h"
#include "pitch/pitch_track.h"
#include "score/score.h"
#include "stems/stems.h"
#include "zov_base/thread.h"
#include "zov_synth/engine/clips.h"

namespace zov::player {
namespace {

// A stem song without a lead stem ends here with none; it does not go on to the rule for painted
// songs.
std::optional<std::size_t> voice_stem(const Stems& stems) {
  if (stems.stem_song_on) {
    if (stems.lead_stems.empty()) return std::nullopt;
    return stems.lead_stems.front();
  }
  // A painted song whose right channel holds the vocal alone has it as its second stem.
  if (stems.guide_vocal && stems.painted_layout == song::ChannelLayout::vocal_only) return 1;
  return std::nullopt;
}

}  // namespace

Receiver<std::vector<NoteSegment>> start_pitch_track(SharedStems stems, std::size_t index) {
  // The job owns its handle on the stems while it runs. The index is not checked here, so the
  // caller does that.
  return start_job("pitch", [stems = std::move(stems), index] {
    const synth::Stem& stem = (*stems)[index];
    // A mono stem has no right channel and passes its left one twice.
    auto notes = pitchtrack::track(stem.left, stem.right.empty() ? stem.left : stem.right, stem.rate);
    for (auto& note : notes) {
      note.start += stem.offset;
      note.end += stem.offset;
    }
    return notes;
  });
}

void track_lead_voice(App& app, const SharedStems& stems) {
  const auto index = voice_stem(app.stems);
  if (index && stems && *index < stems->size()) app.score.reference_job = start_pitch_track(stems, *index);
}

}  // namespace zov::player
