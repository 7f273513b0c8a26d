/*
 * Turns small integers into MIDI messages and songs, makes one-cycle instruments, and drives an
 * engine through its command queue. Commands queued by `send` take effect at the engine's next
 * render, so their order in the queue is the order of events. Sound is then read back from the
 * engine's buses block by block, while MIDI output and discarded objects are drained from the
 * queues of the shared link. Matchers compare the last rendered frame with a multiple of
 * `steady_level`.
 */
#include "engine/rig.h"

namespace zov::synth {

void PrintTo(const Frame& frame, std::ostream* out) {
  *out << frame.left << '|' << frame.right;
}

void PrintTo(const MidiMessage& message, std::ostream* out) {
  *out << fmt::format("{:02X} {} {}", message.status, message.data1, message.data2);
}

namespace rig {
namespace {

constexpr float settling_seconds = 0.15f;

Region looped(signals::Mono cycle) {
  // 100 frames at 44000 Hz repeat 440 times a second, so key 69 plays the cycle at its own pitch.
  Region region = whole_sample_region(make_sample(std::move(cycle)), 44000);
  region.loop_mode = LoopMode::continuous;
  region.pitch_keycenter = a440;
  return region;
}

MidiMessage message(std::uint8_t kind, int channel, int data1, int data2 = 0) {
  return MidiMessage::make(kind, channel, static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2));
}

}  // namespace

Region steady_region() {
  return looped(signals::Mono(100, steady_level));
}

Region sine_region() {
  auto cycle = signals::tone(440, steady_level, 0.01f, 44000);
  // Cuts the tone to 44000 / 440 = 100 frames, one whole period, so that the loop closes without a
  // jump.
  cycle.resize(100);
  return looped(cycle);
}

SharedInstrument instrument_of(std::vector<Region> regions) {
  return std::make_shared<const Instrument>(Instrument{.presets = {{.regions = std::move(regions)}}});
}

MidiMessage note_on(int channel, int key, int velocity) {
  return message(midi::note_on, channel, key, velocity);
}

MidiMessage note_off(int channel, int key) {
  return message(midi::note_off, channel, key);
}

MidiMessage control(int channel, std::uint8_t controller, int value) {
  return message(midi::control_change, channel, controller, value);
}

MidiMessage program(int channel, int number) {
  return message(midi::program_change, channel, number);
}

MidiMessage bend(int channel, int value) {
  // The low seven bits go first: a bend of 100 becomes 8292, sent as 100 and 64.
  return message(midi::pitch_bend, channel, (value + midi::bend_centre) & 0x7F,
                 (value + midi::bend_centre) >> 7);
}

Messages rpn(int channel, int number, int value) {
  // The selection stays in force afterwards, so a later data entry on this channel still reaches
  // `number`.
  return {control(channel, cc::rpn_msb, 0), control(channel, cc::rpn_lsb, number),
          control(channel, cc::data_entry_msb, value)};
}

Messages operator+(Messages a, const Messages& b) {
  for (const auto& each : b) a.push_back(each);
  return a;
}

std::shared_ptr<const Smf> song_of(double duration, const std::vector<std::pair<double, Messages>>& moments) {
  Smf song{.duration = duration};
  for (const auto& [time, messages] : moments) {
    // Events keep the order given and nothing sorts them, so `moments` must ascend in time.
    for (const auto [status, data1, data2] : messages) song.events.push_back({time, status, data1, data2});
  }
  return std::make_shared<const Smf>(std::move(song));
}

Rig::Rig(std::size_t bus_count) : engine(rate, link, bus_count) {}

Rig::Rig(SharedInstrument instrument, const SlotLayout& layout, std::size_t bus_count) : Rig(bus_count) {
  send(cmd::AddSlot{make_slot(std::move(instrument), 0, layout)});
}

void Rig::send(EngineCmd command) {
  // A full queue fails the test, but the assertion leaves only this function and the caller runs
  // on.
  ASSERT_TRUE(link.commands->try_push(std::move(command)));
}

void Rig::midi(const Messages& messages) {
  for (const auto& each : messages) send(cmd::LiveMidi{each});
}

void Rig::play(std::shared_ptr<const Smf> song) {
  send(cmd::LoadSong{std::move(song)});
  send(cmd::Play{});
}

signals::Stereo Rig::render(float seconds, std::size_t pair, std::size_t block) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  signals::Stereo sound;
  // With zero frames the loop never runs and commands stay queued, which is why `apply` renders
  // directly.
  while (sound.left.size() < frames) {
    engine.render(std::min(block, frames - sound.left.size()));
    const auto [left, right] = engine.bus(pair);
    sound.left.insert(sound.left.end(), left.begin(), left.end());
    sound.right.insert(sound.right.end(), right.begin(), right.end());
  }
  return sound;
}

// Moves the song on by 0.15 s, which callers must count in their positions.
Frame Rig::level(std::size_t pair) {
  const auto sound = render(settling_seconds, pair);
  return {sound.left.back(), sound.right.back()};
}

float Rig::hertz() {
  render(settling_seconds);
  return signals::frequency(render(0.25f).left);
}

Messages Rig::take_midi_out() {
  Messages sent;
  while (const auto next = live.midi_out.try_pop()) sent.push_back(*next);
  return sent;
}

std::size_t Rig::take_garbage() {
  std::size_t count = 0;
  while (link.garbage->try_pop()) ++count;
  return count;
}

testing::Matcher<Frame> is_gain(float left, float right) {
  // The tolerance is on the level: 4e-4 / 0.25 allows the gain to be off by 0.0016.
  const auto is_near = [](float gain) { return testing::FloatNear(gain * steady_level, 4e-4f); };
  return testing::FieldsAre(is_near(left), is_near(right));
}

testing::Matcher<Frame> is_gain(float both) {
  return is_gain(both, both);
}

}  // namespace rig
}  // namespace zov::synth
