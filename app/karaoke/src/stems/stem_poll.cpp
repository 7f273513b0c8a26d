/*
 * Looks once a frame whether the decoding job has ended, and passes its stems to the engine or its
 * error to the user. While a job is pending it keeps asking for frames, since without them nobody
 * would collect the result.
 */
#include "stems/stem_poll.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/toasts.h"
#include "pitch/pitch_job.h"
#include "stems/stem_mix.h"
#include "stems/stem_stretch.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

constexpr double waiting_frame_interval = 0.03;

// The order counts: the audio and the gains are noted before load_song() takes them by move, and
// the saved mix comes last, as it would otherwise be overwritten by the loaded levels.
void hand_to_engine(App& app, LoadedStems loaded) {
  auto& stems = app.stems;
  if (stems.has_tracks()) stems.kept = loaded.audio;
  track_lead_voice(app, loaded.audio);
  std::ranges::transform(loaded.levels, stems.gains.begin(), &StemLevel::gain_db);
  load_song(app.synth, std::move(loaded.audio), std::move(loaded.levels));
  restore_stem_mix(app);
}

void poll_stem_job(App& app) {
  const auto died = [] { return fail(std::string(tr("อ่านแทร็กเสียงไม่จบ หยุดกลางทาง"))); };
  auto loaded = take_result(app.stems.job, died);
  if (!loaded) return;
  if (*loaded) {
    hand_to_engine(app, std::move(**loaded));
  } else {
    app.stems.error = loaded->error().message;
    // The music is missing, or a part of it, and the host has to know why.
    report_error(app.toasts, trf("เปิดไฟล์เสียงของเพลงนี้ไม่ได้: {}", *app.stems.error));
  }
  // Also after a failure, or the song would wait for good.
  release_hold(app.synth, Hold::audio);
}

}  // namespace

void poll_stems(App& app) {
  poll_stem_job(app);
  if (app.stems.job) app.host.repaint(waiting_frame_interval);
  follow_stem_rate(app);
}

}  // namespace zov::player
