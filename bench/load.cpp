// How long an instrument takes to load, and what it holds.
#include "zov_synth/instrument/load.h"

#include "bench.h"
#include "zov_base/time.h"

namespace zov::bench {
namespace {

// `arguments[0]` needs no check here, because `run` calls a verb only with a count that its usage
// allows.
Result<Figures> load(Arguments arguments) {
  const double start = steady_seconds();
  const auto instrument = ZOV_TRY(synth::instrument::load(arguments[0]));
  // Taken before the regions are counted, so that `wall_s` covers the load alone; `cpu_s` is read
  // after the count and has no start subtracted.
  const double wall_seconds = steady_seconds() - start;

  std::size_t regions = 0;
  for (const auto& preset : instrument.presets) regions += preset.regions.size();
  return Figures{{"wall_s", wall_seconds},
                 {"cpu_s", cpu_seconds()},
                 {"presets", instrument.presets.size()},
                 {"regions", regions},
                 {"sample_bytes", static_cast<std::size_t>(instrument.sample_bytes)}};
}

const Verb verb("load", "BANK", load);

}  // namespace
}  // namespace zov::bench
