// The render cycle. The order of its steps is the signal path.
#include "zov_synth/engine/engine.h"

#include "engine/engine_state.h"
#include "mixer/meters.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::synth {
namespace {

// The microphone and the one-shots keep their level whatever the master volume, down to this.
constexpr float lowest_offset_master_gain = 0.02f;

void render_stems(EngineState& engine, std::size_t offset, std::size_t frames, bool any_solo) {
  // While stopped or without engaged stems nothing is added to the bus, but the stem meters still
  // get their call, so that they do not freeze at the last level.
  if (!engine.stems.engaged() || !engine.sequencer.playing()) return engine.stems.let_meters_fall();
  engine.stems.render({.position = engine.sequencer.position(),
                       .seconds_per_frame = engine.sequencer.seconds_per_frame(),
                       .any_solo = any_solo,
                       .level = engine.loudness.stem_level(),
                       .out = engine.mixer.bus(0).subspan(offset, frames),
                       .reverb_send = engine.mixer.reverb_send().subspan(offset, frames)});
}

// The block is cut at every song event, so that each starts on its exact frame.
void render_music(EngineState& engine, std::size_t frames) {
  // Slots and stems share one solo state: a solo on either side is passed to both renderers.
  const bool any_solo = engine.rack.any_solo() || engine.stems.any_solo();
  for (std::size_t offset = 0; offset < frames;) {
    // While playing, the answer lies between 1 and the limit, and otherwise it is the limit
    // itself, so the loop always moves on.
    const auto length = engine.sequencer.play_due_events(std::min(frames - offset, max_sub_block_frames));
    engine.mixer.render_slots(engine.rack.slots(), offset, length, any_solo);
    render_stems(engine, offset, length, any_solo);
    // The clock moves only after slots and stems are rendered, since the stems read the position
    // of the first frame of this stretch.
    engine.sequencer.advance(length);
    offset += length;
  }
}

void adjust_loudness(EngineState& engine, std::size_t frames) {
  if (frames == 0) return;
  const float mean_square = engine.leveler.process(engine.mixer.buses(), frames);
  engine.live.leveler_gain.store(engine.leveler.gain());
  // The leveler runs even while stopped, but silence between songs must not count towards the
  // learnt loudness.
  if (!engine.sequencer.playing()) return;

  const float seconds = static_cast<float>(frames) / engine.rate;
  // The measured level is credited to one source: to the stems when they are engaged and heard, to
  // the MIDI sound only when no stems are loaded.
  if (engine.stems.engaged()) {
    if (engine.stems.any_heard()) engine.loudness.hear_stems(mean_square, seconds);
  } else if (!engine.stems.loaded() && !engine.stems.only()) {
    engine.loudness.hear_midi(mean_square, seconds);
  }
  // A fresh engine must not wipe out what the one before it had learnt.
  if (engine.loudness.midi_loudness() > 0) engine.live.midi_loudness.store(engine.loudness.midi_loudness());
  engine.live.stem_level.store(engine.loudness.stem_level());
}

// Neither levelled nor coloured by the master effects.
void add_live_sounds(EngineState& engine, std::size_t frames) {
  // The limiter stage applies the master gain to the whole bus later, so these sounds are raised
  // by its inverse first. At a gain of 0.5 the factor is 2 and the level comes out unchanged; at
  // 0.01 the factor stops at 50 and half the level is left. The metronome does not get the factor
  // and follows the master volume.
  const float undo_master_gain = 1 / std::max(engine.master_gain, lowest_offset_master_gain);
  engine.metronome.mix_into(engine.mixer.buses(), frames);
  mic::process(*engine.live.mic, engine.mixer.bus(0), undo_master_gain);
  engine.one_shots.mix_into(engine.mixer.bus(0), undo_master_gain);
  engine.live.one_shots.store(static_cast<std::uint32_t>(engine.one_shots.playing()));
}

void publish(EngineState& engine, float decay) {
  publish_slots(engine.live, engine.rack.slots(), decay, engine.rate);
  // Note-ons feed these meters from the sequencer during the block; here they get only the block's
  // decay.
  for (auto& meter : engine.live.note_meters) feed_meter(meter, 0, decay);
  engine.sequencer.publish();
}

}  // namespace

// At least one bus exists whatever the caller asks for, which the unconditional uses of bus 0 rely
// on.
Engine::Engine(float rate, EngineLink link, std::size_t bus_count)
    : state_(new EngineState{.link = std::move(link),
                             .rate = rate,
                             .bus_count = std::clamp<std::size_t>(bus_count, 1, max_buses)}) {
  prepare_kernels();
  state_->live.output_pairs.store(static_cast<std::uint32_t>(state_->bus_count));
  publish_slots(state_->live, {}, 0, rate);
}

// Defaulted here, where EngineState is a complete type and can be destroyed.
Engine::Engine(Engine&&) noexcept = default;
Engine& Engine::operator=(Engine&&) noexcept = default;
Engine::~Engine() = default;

double Engine::render(std::size_t frames) {
  EngineState& engine = *state_;
  // A longer request is cut, not split. Fixed buffers such as the metronome's hold
  // max_block_frames and rely on this.
  frames = std::min(frames, max_block_frames);
  const float decay = meter_decay(frames, engine.rate);

  apply_commands(engine);
  engine.mixer.begin_block(engine.rack.slots(), frames);
  render_music(engine, frames);
  engine.mixer.finish_music(decay);
  if (!engine.stems.only()) engine.master.process(engine.mixer.bus(0));
  // Measured after the master effects but before the live sounds, so that the microphone and the
  // one-shots cannot sway the leveler or the learnt loudness.
  adjust_loudness(engine, frames);
  add_live_sounds(engine, frames);
  engine.mixer.limit(engine.master_gain, decay);
  publish(engine, decay);
  // Song time in seconds at the end of this block, as the sequencer has already advanced.
  return engine.sequencer.position();
}

std::size_t Engine::bus_count() const {
  return state_->bus_count;
}

Engine::Output Engine::bus(std::size_t pair) const {
  const auto bus = state_->mixer.bus(pair);
  return {bus.left, bus.right};
}

}  // namespace zov::synth
