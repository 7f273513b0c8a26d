/*
 * Opens the audio output, watches over it and keeps the microphone and click streams in line with
 * it. `start_output` ends the old engine, opens a device stream or falls back to a silent engine,
 * and then sends the stored settings, the stems, the rack and the song again. The setters store a
 * value as well as send it, so that this can be repeated for the next output. `output_check_due`
 * compares counters from the audio side once per call to tell when the output needs a look.
 */
#include "synth/output.h"

#include "synth/engine_host.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/silent_engine.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_platform/scheduling.h"
#include "zov_synth/device/click_stream.h"
#include "zov_synth/device/mic_stream.h"
#include "zov_synth/device/output_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/garbage.h"

namespace zov::player {
namespace {

namespace audio = synth::audio;

constexpr LoopThread::Pause garbage_interval(100);
constexpr double first_check_delay = 3;  // seconds
constexpr double check_interval = 5;
constexpr double longest_stall = 4;

// The audio thread may wake nobody, so what it lets go of is fetched by a thread that looks for itself.
void start_garbage_thread(EngineHost& engine) {
  auto thread = LoopThread::start("zov-garbage", [queue = engine.link.garbage, lowered = false]() mutable {
    // Done in the first step because it has to run on the new thread itself.
    if (!std::exchange(lowered, true)) platform::lower_thread_priority();
    while (queue->try_pop()) continue;
    return garbage_interval;
  });
  // If the thread could not start, `garbage` stays empty and the next `start_output` tries again.
  if (thread) engine.garbage.emplace(std::move(*thread));
}

// The old engine has wholly ended when this returns, so it cannot take commands meant for the next.
void stop_engine(EngineHost& engine) {
  engine.click.reset();
  engine.mic.reset();
  engine.stream.reset();
  engine.silent_engine.reset();
  // The next output starts with a new watch, so that silence during the change does not count as a
  // stall.
  engine.watch.reset();
  while (engine.link.commands->try_pop()) continue;
}

void use_stream(SynthControl& synth, audio::AudioStream stream) {
  synth.outputs.output = OutputKind::stream;
  synth.outputs.output_error.reset();
  synth.outputs.output_device = stream.device;
  synth.outputs.output_host = stream.host;
  synth.outputs.status = fmt::format("{} · {} Hz · buffer {}", stream.device, stream.rate, stream.buffer);
  // Effects are built for this rate, so it must be set before `send_mirrors` runs.
  synth.outputs.rate = static_cast<float>(stream.rate);
  synth.outputs.stream_channels = stream.channels;
  synth.engine->stream = std::move(stream);
}

// Keeps the engine running without a device. The reason stays in `output_error`, and
// `output_check_due` goes on asking for checks while the output is silent.
void use_silent_engine(SynthControl& synth, const Error& reason) {
  synth.outputs.output = OutputKind::silent;
  synth.outputs.output_error = reason.message;
  synth.outputs.output_device.clear();
  synth.outputs.output_host.clear();
  synth.outputs.status = "no audio output";
  synth.outputs.rate = silent_engine_rate;
  synth.outputs.stream_channels = 2;
  synth.engine->silent_engine.emplace(start_silent_engine(synth.engine->link));
}

Result<> reopen_click_output(SynthControl& synth) {
  EngineHost& engine = *synth.engine;
  // Closed first, so a missing device or a failed start leaves no click stream at the old rate.
  engine.click.reset();
  if (!synth.outputs.click_device) return {};
  engine.click =
      ZOV_TRY(audio::start_click_stream(*engine.backend, *synth.outputs.click_device,
                                        saturate<std::uint32_t>(synth.outputs.rate), engine.click_buffer));
  return {};
}

// The song comes last, so that no note of it is played before its instruments and their mix are there.
void send_mirrors(SynthControl& synth, double position) {
  push_engine_settings(synth);
  send(synth, cmd::SetOutputSplit{synth.outputs.out_split});
  send(synth, cmd::SetClickRoute{synth.outputs.click_route});
  send(synth, cmd::SetClickQueue{synth.engine->click_buffer});
  push_stems(synth);
  set_stem_rate(synth, synth.stems.tempo, synth.stems.pitch);
  // These notes describe what the old engine held, so they are cleared before the slots are built
  // again.
  synth.rack.layers.clear();
  synth.engine->group_kinds = {};
  rebuild_slots(synth);
  resend_song(synth, position);
}

}  // namespace

void start_output(SynthControl& synth, const std::optional<std::string>& device) {
  EngineHost& engine = *synth.engine;
  if (!engine.garbage) start_garbage_thread(engine);
  // Read before the old engine is stopped, so that the song can go on from there.
  const double position = song_position(synth);
  stop_engine(engine);

  const audio::OutputRequest request{.device = device,
                                     .preferred_rate = synth.outputs.preferred_rate,
                                     .buffer_frames = audio::steady_buffer_frames(synth.mixer.audio_steady),
                                     .channels = synth.outputs.out_channels};
  // A device that fails to open is no failure here: the silent engine takes its place and the rest
  // goes on as usual.
  if (auto stream = audio::start_output(*engine.backend, request, engine.link)) {
    use_stream(synth, std::move(*stream));
  } else {
    use_silent_engine(synth, stream.error());
  }
  send_mirrors(synth, position);

  // Both are tied to the engine's rate, and may have died with the output.
  if (synth.outputs.mic_on) open_mic(synth, synth.outputs.mic_device);
  (void)reopen_click_output(synth);
}

// Due when errors were counted, callbacks stopped or the output is silent, but not before
// `check_after`. With a first call at 10 seconds and no callbacks, the earliest check is at 13,
// yet the stall only shows after 14. A silent output is due at 13 and then every 5 seconds.
bool output_check_due(SynthControl& synth, double now) {
  if (synth.outputs.output == OutputKind::none) return false;
  const auto callbacks = synth.live.callback_count.load();
  const auto errors = synth.live.stream_errors.load();
  auto& watch = synth.engine->watch;
  // Starts from the present counts, so errors from before the first call are not taken for new
  // ones.
  if (!watch) watch = OutputWatch{callbacks, errors, now, now + first_check_delay};

  if (std::exchange(watch->callbacks, callbacks) != callbacks) watch->callback_seen_at = now;
  const bool failed = std::exchange(watch->errors, errors) != errors;
  const bool stalled = now - watch->callback_seen_at > longest_stall;
  if (!(failed || stalled || synth.outputs.output == OutputKind::silent) || now < watch->check_after)
    return false;
  watch->check_after = now + check_interval;
  // Gives the output a whole stall time again before it counts as stalled once more.
  watch->callback_seen_at = now;
  return true;
}

void set_out_split(SynthControl& synth, const synth::SplitMap& split, ShowPass) {
  synth.outputs.out_split = split;
  send(synth, cmd::SetOutputSplit{split});
}

void set_mono_pairs(SynthControl& synth, std::uint32_t mask, ShowPass) {
  // Goes through an atomic that is shared with the audio side, not through the command queue.
  synth.live.mono_mask.store(mask);
}

// `device` is taken by value because `start_output` passes `outputs.mic_device` itself, which is
// assigned here.
Result<> open_mic(SynthControl& synth, std::optional<std::string> device) {
  close_mic(synth);
  // Set before the stream is opened, so that after a failure the wish stands and the next
  // `start_output` tries again.
  synth.outputs.mic_on = true;
  synth.outputs.mic_device = std::move(device);
  auto stream = synth::micin::start(*synth.engine->backend, synth.outputs.mic_device,
                                    saturate<std::uint32_t>(synth.outputs.rate), synth.live.mic);
  // The message is kept for display before the next line returns the error to the caller.
  if (!stream) synth.outputs.mic_error = stream.error().message;
  synth.engine->mic = ZOV_TRY(std::move(stream));
  return {};
}

void close_mic(SynthControl& synth) {
  synth.engine->mic.reset();
  synth.outputs.mic_on = false;
  synth.outputs.mic_error.reset();
}

// The pointer is good only until the microphone is closed or opened again, which a new output also
// does.
const audio::AudioStream* mic_stream(const SynthControl& synth) {
  return synth.engine->mic ? &*synth.engine->mic : nullptr;
}

Result<> open_click_output(SynthControl& synth, std::optional<std::string> device, ShowPass) {
  // Stored even if opening fails, so the next output tries this device again. No device closes the
  // click stream.
  synth.outputs.click_device = std::move(device);
  return reopen_click_output(synth);
}

void set_click_route(SynthControl& synth, synth::ClickRoute route, ShowPass) {
  synth.outputs.click_route = route;
  send(synth, cmd::SetClickRoute{route});
}

}  // namespace zov::player
