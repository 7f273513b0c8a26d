#include "app/app.h"
#include "app/edition.h"
#include "app/life_cycle.h"
#include "app/toasts.h"
#include "config/settings_file.h"
#include "library/library_steps.h"
#include "mix/mix_memory.h"
#include "sound/audio_io.h"
#include "synth/mixer.h"
#include "synth/stored_rack.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

template <class T, std::size_t count>
std::vector<T> as_list(const std::array<T, count>& values) {
  return {values.begin(), values.end()};
}

void store_mixer(App& app) {
  config::Settings& settings = app.settings;
  const SynthControl& synth = app.synth;
  const MixerState mix = general_mix(app);
  settings.mixer.general_mix = {as_list(mix.channels), as_list(mix.kit)};
  settings.master.fx = mix.fx;
  settings.master.volume = synth.mixer.volume;
  settings.kit.tune = as_list(synth.mixer.kit_tune);
  settings.kit.decay = as_list(synth.mixer.kit_decay);
  settings.master.inserts = synth.mixer.inserts;
  settings.mixer.groups = synth.mixer.groups;
}

// A save that fails leaves the file owed, so the next one, 30 seconds later or at closing, tries again and
// says again how it went.
void write_settings(App& app) {
  const auto saved = app.settings_file.save(app.settings);
  if (!saved) report_error(app.toasts, trf("บันทึกการตั้งค่าไม่ได้: {}", saved.error().message));
}

}  // namespace

// After a reset the settings file holds the defaults and is left alone; the catalogue is still written, so
// that a folder removed or a play counted before the reset is kept.
void save(App& app) {
  if (!app.settings_file.was_reset()) {
    if (app.settings.mic.enabled) store_mic_strips(app);
    keep_locked_strips(app);
    store_mixer(app);
    store_rack(app.synth, app.settings);
    write_settings(app);
  }
  flush_library(app);
  app.edition.save(app);
}

}  // namespace zov::player
