/*
 * Carries the stored settings into the synth at start-up and repairs what no longer fits, such as
 * a missing drum file or a click device that will not open. `choose_sound_files` settles the list
 * that `restore_sound` hands to the rack, so it has to run first. Some steps write back to the
 * settings, so that a choice given up or a one-time change is remembered.
 */
#include "sound/start_sound.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "command/show_pass.h"
#include "config/bank_list.h"
#include "config/settings.h"
#include "sound/audio_io.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/stored_rack.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_i18n/tr.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using config::Settings;
using synth::MicParam;

constexpr std::size_t snare = 1;

// A stored list may be too short or too long.
template <class T>
PerPiece<T> per_piece(const std::vector<T>& stored) {
  // Pieces beyond a short list keep the default value, and surplus entries are dropped.
  PerPiece<T> values{};
  std::copy_n(stored.begin(), std::min(stored.size(), values.size()), values.begin());
  return values;
}

void restore_drum_kit(SynthControl& synth, const Settings& settings) {
  auto files = per_piece(settings.kit.files);
  for (auto& file : files) {
    // Only the local copy is cleared. The settings still name the file, so it can be used at a
    // later start if it is back.
    if (file && !is_file(*file)) file.reset();
  }
  set_kit_tune(synth, per_piece(settings.kit.tune));
  set_kit_decay(synth, per_piece(settings.kit.decay));
  set_drum_kit(synth, files, settings.kit.free);
  set_kit_mix(synth, settings.kit.mix);
}

void restore_mixer(SynthControl& synth, const Settings& settings) {
  auto fx = settings.master.fx;
  // Zeroed in a copy: both returns start at 0 whatever is stored, and the stored values stay.
  fx.reverb_return = fx.chorus_return = 0;
  set_send_fx(synth, fx);
  set_master_eq(synth, settings.master.eq_gains, settings.master.eq_q, settings.master.eq_on);
  set_melody_off(synth, settings.mixer.melody_off);
  for (std::size_t slot = 0; slot < settings.master.inserts.size(); ++slot)
    set_master_fx(synth, slot, settings.master.inserts[slot]);
  for (std::size_t group = 0; group < settings.mixer.groups.size(); ++group)
    set_group(synth, group, settings.mixer.groups[group]);
  if (settings.mixer.general_mix)
    load_strips(synth, settings.mixer.general_mix->first, settings.mixer.general_mix->second);
}

// Once for each host, and only where the snare has not been touched.
void soften_snare(SynthControl& synth, Settings& settings) {
  // The mark is set before the checks below, so a snare that is left alone now is not looked at
  // again at a later start.
  if (std::exchange(settings.retired.snare_soft, true)) return;
  auto tuning = synth.mixer.kit_tune;
  if (tuning[snare] == 0) tuning[snare] = -250;
  set_kit_tune(synth, tuning);

  auto strip = synth.mixer.kit[snare];
  // Tuning and equaliser are judged apart: a snare tuned by hand can still get the curve below.
  // One gain other than 0 here, or an equaliser already on, keeps the whole strip as it is.
  if (!strip.eq_off || strip.eq_mid_db != 0 || strip.eq_hmid_db != 0 || strip.eq_high_db != 0) return;
  strip.eq_off = false;
  strip.eq_mid_hz = 900;
  strip.eq_mid_q = 1.6f;
  strip.eq_mid_db = -4;
  strip.eq_hmid_db = -3;
  strip.eq_high_hz = 6000;
  strip.eq_high_db = -4;
  set_strip(synth, StripKind::piece, snare, strip);
}

// False without a toast when no device is chosen, and with one when the device fails to open.
bool open_click_device(App& app, ShowPass pass) {
  const auto& device = app.settings.outputs.click_device;
  if (!device) return false;
  const auto opened = open_click_output(app.synth, device, pass);
  if (!opened)
    report_error(app.toasts, trf("เปิดอุปกรณ์เสียงของเมโทรนอมไม่ได้ ({}): {}", *device, opened.error().message));
  return opened.has_value();
}

void restore_click_route(App& app, ShowPass pass) {
  auto& route = app.settings.outputs.click_route;
  // `route` refers to the setting itself, so the fallback is stored too, and the next start does
  // not try the device again.
  if (route == synth::ClickRoute::device && !open_click_device(app, pass)) route = synth::ClickRoute::mixed;
  set_click_route(app.synth, route, pass);
}

// Neither strip sounds yet.
void restore_mic_strips(synth::MicShared& mic, const config::MicSettings& stored) {
  for (std::size_t strip = 0; strip < synth::mic_strip_count; ++strip) {
    // The stored lists may be shorter or longer than the engine's. Parameters that are not stored
    // keep their live value, and surplus ones are ignored.
    const auto count = strip < stored.strips.size() ? stored.strips[strip].size() : 0;
    for (std::size_t param = 0; param < std::min(count, synth::mic_param_count); ++param) {
      mic.set_param(strip, static_cast<MicParam>(param), stored.strips[strip][param]);
    }
    // Comes after the loop, which may just have restored a stored `on`. `start_microphone`
    // switches on the strips that are to start so.
    mic.set_param(strip, MicParam::on, 0);
  }
}

}  // namespace

void start_sound_output(App& app) {
  SynthControl& synth = app.synth;
  Settings& settings = app.settings;
  set_master_volume(synth, settings.master.volume);
  set_human_feel(synth, human_amounts(settings));
  set_audio_steady(synth, static_cast<std::uint8_t>(settings.engine.audio_steady));
  set_low_spec(synth, settings.engine.lowspec);
  // The new engine is given these with the rest of its mirrors.
  synth.outputs.out_split = settings.outputs.split;
  synth.outputs.preferred_rate = settings.outputs.sample_rate;
  synth.outputs.out_channels = settings.outputs.channels;
  synth.live.mono_mask.store(settings.outputs.mono);

  give_up_asio(app);
  // Reads the device only after `give_up_asio`, which may have emptied it. The other way round,
  // the output would be asked for a device already given up.
  start_output(synth, settings.outputs.device);
  if (synth.outputs.output_error)
    report_failure(app.toasts, no_output, trf("ไม่มีเสียงออก: {}", *synth.outputs.output_error));
}

void start_microphone(App& app) {
  config::MicSettings& stored = app.settings.mic;
  synth::MicShared& mic = *app.synth.live.mic;
  restore_mic_strips(mic, stored);
  // The strips are restored even with the feature off, so their values are in place when it is
  // switched on later.
  if (!stored.feature) return;

  const auto starts_on = [&](std::size_t strip) {
    return strip < stored.start_on.size() && stored.start_on[strip];
  };
  const bool wanted = stored.enabled || starts_on(synth::voice_strip) || starts_on(synth::instrument_strip);
  if (wanted) open_mic(app);
  // Holds the wish and not the outcome: it is true even when `open_mic` failed, and `auto_on`
  // alone sets it without opening the input here.
  app.audio.mic_open = wanted || stored.auto_on;
  for (std::size_t strip = 0; strip < synth::mic_strip_count; ++strip) {
    if (starts_on(strip)) mic.set_param(strip, MicParam::on, 1);
  }
}

void choose_sound_files(App& app, bool first_run) {
  Settings& settings = app.settings;
  auto bank = find_default_bank(app.host.folders);
  if (bank) config::adopt_pro_bank(settings, *bank);
  if (!settings.sounds.soundfonts.empty()) return;

  if (!bank && first_run) {
    // Taken out of the settings as it is read, so the older choice is considered once. If its file
    // is gone, a shared sound file is looked for.
    const auto older_choice = std::exchange(settings.retired.soundfont, std::nullopt);
    bank = older_choice && is_file(*older_choice) ? older_choice : find_shared_soundfont(app.host.folders);
  }
  if (bank) settings.sounds.soundfonts.push_back(*bank);
}

void restore_sound(App& app) {
  restore_drum_kit(app.synth, app.settings);
  restore_rack(app, app.settings.sounds.soundfonts);
  restore_mixer(app.synth, app.settings);
  // Reads the snare's tuning and strip from the synth, so the stored kit and mixer must be in
  // place before it.
  soften_snare(app.synth, app.settings);
  // Show mode is off at every start, so the door lets the stored route through.
  if (const auto pass = show_pass(app, LockedButton::sound_output)) restore_click_route(app, *pass);
}

}  // namespace zov::player
