// `human SONG`: how long a committed change of the human feel holds the UI thread, which re-times the
// song that is loaded and sends it to the engine again at its place; beside it, the plain send of the same
// song. The player keeps the change within 50 ms on a dense song of five minutes.
#include "bench.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_song/song_doc.h"
#include "zov_synth/midi/smf.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 11;

Result<Figures> measure_human(Arguments arguments) {
  // A song file of ours gives its MIDI data; anything else is taken for a Standard MIDI File.
  auto bytes = ZOV_TRY(read_file(arguments[0]));
  if (auto doc = song::SongDoc::from_bytes(bytes)) bytes = std::move(doc->midi);
  auto smf = ZOV_TRY(synth::smf::parse(bytes, arguments[0]));
  TestApp app;
  SynthControl& synth = app->synth;
  const auto song = std::make_shared<const synth::Smf>(std::move(smf));
  set_song(synth, song, nullptr);
  play(synth);
  app.advance(1);

  int turn = 0;
  const double change_ms = median_ms(runs, [&] {
    HumanAmounts amounts{};
    amounts.fill(++turn % 2 ? 1.0f : 0.3f);
    set_human_feel(synth, amounts);
  });
  const double resend_ms = median_ms(runs, [&] { resend_song(synth, song_position(synth)); });
  return Figures{
      {"song_seconds", song_length(synth)},
      {"change_ms", change_ms},
      {"plain_resend_ms", resend_ms},
  };
}

const Verb verb("human", "SONG", measure_human);

}  // namespace
}  // namespace zov::bench
